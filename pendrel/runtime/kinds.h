// The non-window element kinds and the child containers. Each kind keeps the numbers of its
// points as addPoint gives them; points whose count follows a setting are numbered in order.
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
    void work(std::uint16_t in, TData& data) override;

  private:
    const std::uint16_t doData_ = addPoint(PointKind::EventIn, "doData");
    const std::uint16_t onEventData_ = addPoint(PointKind::EventOut, "onEventData");
    const std::uint16_t data_ = addPoint(PointKind::DataIn, "Data");
};

// Each of its data outputs Var1 … VarN (setting OutCount, 1 by default) pulls through its one
// Data link into the reader's value; unlinked, a non-null Data setting answers.
class GetData : public Element {
  public:
    GetData();
    void applySetting(std::string_view name, const TData& value) override;
    void answer(std::uint16_t out, TData& data) override;

  private:
    const std::uint16_t data_ = addPoint(PointKind::DataIn, "Data");
};

// doCompare reads Op1 then Op2 (whole values; DataMode says whether the incoming value is offered
// to them) and fires onTrue or onFalse, with the incoming value or null as DataMode says.
// Settings Type (Comparison), DataMode, Op1, Op2.
class If_else : public Element {
  public:
    // The codes of Type; any other code compares false.
    enum Comparison : std::int32_t {
        Equal = 0,
        Less = 1,
        Greater = 2,
        LessOrEqual = 3,
        GreaterOrEqual = 4,
        NotEqual = 5,
    };
    // The codes of DataMode: whether the operands are offered the incoming value, and whether
    // onTrue and onFalse carry it (else null).
    enum DataMode : std::int32_t {
        OfferToOperands = 0, // offered; the result fires null
        PassOn = 1,          // not offered; the result fires the incoming value
        OfferAndPassOn = 2,  // both
    };
    If_else();
    void configure(const BuildContext& context) override;
    void work(std::uint16_t in, TData& data) override;

  private:
    const std::uint16_t doCompare_ = addPoint(PointKind::EventIn, "doCompare");
    const std::uint16_t onTrue_ = addPoint(PointKind::EventOut, "onTrue");
    const std::uint16_t onFalse_ = addPoint(PointKind::EventOut, "onFalse");
    const std::uint16_t op1_ = addPoint(PointKind::DataIn, "Op1");
    const std::uint16_t op2_ = addPoint(PointKind::DataIn, "Op2");
    Comparison type_ = Equal;
    DataMode mode_ = OfferToOperands;
};

// The comparison of If_else: Op1's kind decides (null: false; int or real: numeric with op2
// converted to that kind; text: Equal and NotEqual exact, the others by character count).
bool compareData(const TData& op1, const TData& op2, If_else::Comparison type);

// doCase: the incoming value equal to Value (If_else's rule for =) fires onMatch with null, else
// onElse with the incoming value.
class Case : public Element {
  public:
    void work(std::uint16_t in, TData& data) override;

  private:
    const std::uint16_t doCase_ = addPoint(PointKind::EventIn, "doCase");
    const std::uint16_t onMatch_ = addPoint(PointKind::EventOut, "onMatch");
    const std::uint16_t onElse_ = addPoint(PointKind::EventOut, "onElse");
    const std::uint16_t value_ = addPoint(PointKind::DataIn, "Value");
};

// doFor fires onEvent with each index from Start to End, both included, by Step (nothing when
// Step is 0 or points away from End); End is read again at every test. doStop sets the index to
// End and ends the loop after the current pass; it may come from another thread (the index and
// the stop request are atomics). Every loop test first offers the network's gate to a thread that
// waits for it (Gate::yield), so its doStop ends the loop at that test.
class For : public Element {
  public:
    For();
    void configure(const BuildContext& context) override;
    void work(std::uint16_t in, TData& data) override;
    void answer(std::uint16_t out, TData& data) override;

  private:
    void run(TData& data);
    const std::uint16_t doFor_ = addPoint(PointKind::EventIn, "doFor");
    const std::uint16_t doStop_ = addPoint(PointKind::EventIn, "doStop");
    const std::uint16_t onEvent_ = addPoint(PointKind::EventOut, "onEvent");
    const std::uint16_t start_ = addPoint(PointKind::DataIn, "Start");
    const std::uint16_t end_ = addPoint(PointKind::DataIn, "End");
    const std::uint16_t step_ = addPoint(PointKind::DataIn, "Step");
    const std::uint16_t indexOut_ = addPoint(PointKind::DataOut, "Index");
    std::atomic<std::int32_t> index_{0};
    std::atomic<bool> stop_{false};
    Gate* gate_ = nullptr;
};

// An integer value between Min and Max. The first doNext starts from Min (Direction Up) or Max
// (Down, and every code but Up); every doNext steps by Step, wraps past a bound to the other bound
// and fires onNext with the new value. doReset goes back to Min (up) or Max (down) without an
// event. Count reads the value (0 before the first step).
class Counter : public Element {
  public:
    // The codes of Direction.
    enum Direction : std::int32_t { Up = 0, Down = 1 };
    Counter();
    void configure(const BuildContext& context) override;
    void work(std::uint16_t in, TData& data) override;
    void answer(std::uint16_t out, TData& data) override;

  private:
    std::int32_t start() const { return up_ ? min_ : max_; }
    const std::uint16_t doNext_ = addPoint(PointKind::EventIn, "doNext");
    const std::uint16_t doReset_ = addPoint(PointKind::EventIn, "doReset");
    const std::uint16_t onNext_ = addPoint(PointKind::EventOut, "onNext");
    const std::uint16_t count_ = addPoint(PointKind::DataOut, "Count");
    std::int32_t min_ = 0, max_ = 10, step_ = 1;
    bool up_ = true;
    std::int32_t value_ = 0;
    bool started_ = false;
};

// Holds a value, starting at Default. doValue stores the incoming value and fires onData with
// it; doClear puts Default back and fires onData with it; Value reads the held value.
class Memory : public Element {
  public:
    Memory();
    void applySetting(std::string_view name, const TData& value) override;
    void work(std::uint16_t in, TData& data) override;
    void answer(std::uint16_t out, TData& data) override;

  private:
    const std::uint16_t doValue_ = addPoint(PointKind::EventIn, "doValue");
    const std::uint16_t doClear_ = addPoint(PointKind::EventIn, "doClear");
    const std::uint16_t onData_ = addPoint(PointKind::EventOut, "onData");
    const std::uint16_t value_ = addPoint(PointKind::DataOut, "Value");
    TData default_;
    TData held_;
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
