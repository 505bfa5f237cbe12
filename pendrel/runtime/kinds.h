// The non-window element kinds and the child containers. Points are registered in each
// constructor; the enums give their numbers.
#pragma once

#include "element.h"
#include "network.h"

#include <atomic>
#include <memory>

namespace pendrel {

// Any input fires onEvent1 … onEventM in that order, each with a copy of the incoming value.
// Settings InCount (inputs doEvent1 …) and OutCount (outputs onEvent1 …), 1 each by default.
class Hub : public Element {
  public:
    Hub();
    void applySetting(std::string_view name, const TData& value) override;
    void work(std::uint16_t in, TData& data) override;
};

// doData fires onEventData with Data (a data input: its link, else the setting); the incoming
// value is ignored.
class DoData : public Element {
  public:
    enum : std::uint16_t { doData = 0 };
    enum : std::uint16_t { onEventData = 0 };
    enum : std::uint16_t { Data = 0 };
    DoData();
    void work(std::uint16_t in, TData& data) override;
};

// Each of its data outputs Var1 … VarN (setting OutCount, 1 by default) pulls through its one
// Data link into the reader's value; unlinked, a non-null Data setting answers.
class GetData : public Element {
  public:
    enum : std::uint16_t { Data = 0 };
    GetData();
    void applySetting(std::string_view name, const TData& value) override;
    void answer(std::uint16_t out, TData& data) override;
};

// The comparison of If_else: Op1's kind decides (null: false; int or real: numeric with op2
// converted to that kind; text: = and <> exact, the others by character count).
// type: 0 =, 1 <, 2 >, 3 <=, 4 >=, 5 <>; any other: false.
bool compareData(const TData& op1, const TData& op2, std::int32_t type);

// doCompare reads Op1 then Op2 (whole values; with DataMode 0 or 2 the incoming value is offered
// to them) and fires onTrue or onFalse, with the incoming value when DataMode is 1 or 2, else
// with null. Settings Type, DataMode, Op1, Op2.
class If_else : public Element {
  public:
    enum : std::uint16_t { doCompare = 0 };
    enum : std::uint16_t { onTrue = 0, onFalse = 1 };
    enum : std::uint16_t { Op1 = 0, Op2 = 1 };
    If_else();
    void work(std::uint16_t in, TData& data) override;
};

// doCase: the incoming value equal to Value (If_else's rule for =) fires onMatch with null, else
// onElse with the incoming value.
class Case : public Element {
  public:
    enum : std::uint16_t { doCase = 0 };
    enum : std::uint16_t { onMatch = 0, onElse = 1 };
    enum : std::uint16_t { Value = 0 };
    Case();
    void work(std::uint16_t in, TData& data) override;
};

// doFor fires onEvent with each index from Start to End, both included, by Step (nothing when
// Step is 0 or points away from End); End is read again at every test. doStop sets the index to
// End and ends the loop after the current pass; it may come from another thread (the index and
// the stop request are atomics). Every loop test first offers the network gate to a thread that
// waits for it (Gate::yield), so its doStop ends the loop at that test.
class For : public Element {
  public:
    enum : std::uint16_t { doFor = 0, doStop = 1 };
    enum : std::uint16_t { onEvent = 0 };
    enum : std::uint16_t { Start = 0, End = 1, Step = 2 };
    enum : std::uint16_t { Index = 0 };
    For();
    void work(std::uint16_t in, TData& data) override;
    void answer(std::uint16_t out, TData& data) override;

  private:
    void run(TData& data);
    std::atomic<std::int32_t> index_{0};
    std::atomic<bool> stop_{false};
};

// An integer value between Min and Max. The first doNext starts from Min (Direction 0, up) or Max
// (down); every doNext steps by Step, wraps past a bound to the other bound and fires onNext with
// the new value. doReset goes back to Min (up) or Max (down) without an event. Count reads the
// value (0 before the first step).
class Counter : public Element {
  public:
    enum : std::uint16_t { doNext = 0, doReset = 1 };
    enum : std::uint16_t { onNext = 0 };
    enum : std::uint16_t { Count = 0 };
    Counter();
    void work(std::uint16_t in, TData& data) override;
    void answer(std::uint16_t out, TData& data) override;

  private:
    std::int32_t start() const;
    std::int32_t value_ = 0;
    bool started_ = false;
};

// Holds a value, starting at Default. doValue stores the incoming value and fires onData with
// it; doClear puts Default back and fires onData with it; Value reads the held value.
class Memory : public Element {
  public:
    enum : std::uint16_t { doValue = 0, doClear = 1 };
    enum : std::uint16_t { onData = 0 };
    enum : std::uint16_t { Value = 0 };
    Memory();
    void applySetting(std::string_view name, const TData& value) override;
    void work(std::uint16_t in, TData& data) override;
    void answer(std::uint16_t out, TData& data) override;

  private:
    TData value_;
};

// The inside face of a container: the same points as its container, mirrored. The container's
// work input n fires its event output doWorkN; its event input onEventN fires the container's
// event output n; its data output DataN answers through the container's data input n; the
// container's data output n answers through its data input VarN.
class ChildContainer;

class EditMulti : public Element {
  public:
    void setCounts(std::size_t work, std::size_t event, std::size_t data, std::size_t var);
    void joinContainer(ChildContainer* container) { container_ = container; }
    void work(std::uint16_t in, TData& data) override;
    void answer(std::uint16_t out, TData& data) override;
    using Element::fire;

  private:
    ChildContainer* container_ = nullptr;
};

// A child container: work inputs doWork1 …, event outputs onEvent1 …, data inputs Data1 …, data
// outputs Var1 … (settings WorkCount, EventCount, DataCount, VarCount), each passed straight
// through to point n of the same name on the inner EditMulti. The content schema (set by the
// element row) is built when the container is configured: it holds exactly one EditMulti, and
// its host row, if any, is the container's window part (a panel or group box, a window kind).
class ChildContainer : public Element {
  public:
    ChildContainer();
    void applySetting(std::string_view name, const TData& value) override;
    void setContent(const Schema& content) override;
    void configure(const BuildContext& context) override;
    void work(std::uint16_t in, TData& data) override;
    void answer(std::uint16_t out, TData& data) override;

    const Network* content() const { return content_.get(); }
    Element* host() const { return content_ ? content_->host() : nullptr; }
    EditMulti* inner() const { return inner_; }
    using Element::fire;

  private:
    const Schema* schema_ = nullptr;
    std::unique_ptr<Network> content_;
    EditMulti* inner_ = nullptr;
};

class ChildPanel : public ChildContainer {};
class ChildGroupBox : public ChildContainer {};

} // namespace pendrel
