// The non-window element kinds and the child containers. Each kind declares its surface once, in
// its Surface (surface.h); points whose count follows a setting are numbered in order.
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
    struct Surface {
        static constexpr std::string_view kind = "Hub";
        static constexpr Points points{}; // numbered, as the counts say
        struct Settings {
            PointCount inCount{1}, outCount{1};
            void fields(FieldVisitor& f) {
                f("InCount", inCount);
                f("OutCount", outCount);
            }
        };
    };
    Hub();
    void numberPoints() override;
    void work(std::uint16_t in, TData& data) override;
};

// doData fires onEventData with Data (a data input: its link, else the setting); the incoming
// value is ignored.
class DoData : public Element {
  public:
    struct Surface {
        static constexpr std::string_view kind = "DoData";
        static constexpr Points points{
            .eventIn = {"doData"}, .eventOut = {"onEventData"}, .dataIn = {"Data"}};
    };
    DoData() { declareSurface<Surface>(); }
    void work(std::uint16_t in, TData& data) override;

  private:
    static constexpr auto onEventData_ = Surface::points.eventOut["onEventData"];
    static constexpr auto data_ = Surface::points.dataIn["Data"];
};

// Each of its data outputs Var1 … VarN (setting OutCount, 1 by default) pulls through its one
// Data link into the reader's value; unlinked, a non-null Data setting answers.
class GetData : public Element {
  public:
    struct Surface {
        static constexpr std::string_view kind = "GetData";
        static constexpr Points points{.dataIn = {"Data"}}; // and Var1 …, as OutCount says
        struct Settings {
            PointCount outCount{1};
            void fields(FieldVisitor& f) { f("OutCount", outCount); }
        };
    };
    GetData();
    void numberPoints() override;
    void answer(std::uint16_t out, TData& data) override;

  private:
    static constexpr auto data_ = Surface::points.dataIn["Data"];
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
    struct Surface {
        static constexpr std::string_view kind = "If_else";
        static constexpr Points points{
            .eventIn = {"doCompare"}, .eventOut = {"onTrue", "onFalse"}, .dataIn = {"Op1", "Op2"}};
        struct Settings {
            Comparison type = Equal;
            DataMode dataMode = OfferToOperands;
            void fields(FieldVisitor& f) {
                f("Type", type);
                f("DataMode", dataMode);
            }
        };
    };
    If_else();
    void configure(const BuildContext& context) override;
    void work(std::uint16_t in, TData& data) override;

  private:
    static constexpr auto onTrue_ = Surface::points.eventOut["onTrue"];
    static constexpr auto onFalse_ = Surface::points.eventOut["onFalse"];
    static constexpr auto op1_ = Surface::points.dataIn["Op1"];
    static constexpr auto op2_ = Surface::points.dataIn["Op2"];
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
    struct Surface {
        static constexpr std::string_view kind = "Case";
        static constexpr Points points{
            .eventIn = {"doCase"}, .eventOut = {"onMatch", "onElse"}, .dataIn = {"Value"}};
    };
    Case() { declareSurface<Surface>(); }
    void work(std::uint16_t in, TData& data) override;

  private:
    static constexpr auto onMatch_ = Surface::points.eventOut["onMatch"];
    static constexpr auto onElse_ = Surface::points.eventOut["onElse"];
    static constexpr auto value_ = Surface::points.dataIn["Value"];
};

// doFor fires onEvent with each index from Start to End, both included, by Step (nothing when
// Step is 0 or points away from End); End is read again at every test. doStop sets the index to
// End and ends the loop after the current pass; it may come from another thread (the index and
// the stop request are atomics). Every loop test first offers the network's gate to a thread that
// waits for it (Gate::yield), so its doStop ends the loop at that test.
class For : public Element {
  public:
    struct Surface {
        static constexpr std::string_view kind = "For";
        static constexpr Points points{.eventIn = {"doFor", "doStop"},
                                       .eventOut = {"onEvent"},
                                       .dataIn = {"Start", "End", "Step"},
                                       .dataOut = {"Index"}};
        struct Settings { // the data inputs' own values
            std::int32_t start = 0, end = 10, step = 1;
            void fields(FieldVisitor& f) {
                f("Start", start);
                f("End", end);
                f("Step", step);
            }
        };
    };
    For() { declareSurface<Surface>(); }
    void configure(const BuildContext& context) override;
    void work(std::uint16_t in, TData& data) override;
    void answer(std::uint16_t out, TData& data) override;

  private:
    void run(TData& data);
    static constexpr auto doFor_ = Surface::points.eventIn["doFor"];
    static constexpr auto onEvent_ = Surface::points.eventOut["onEvent"];
    static constexpr auto start_ = Surface::points.dataIn["Start"];
    static constexpr auto end_ = Surface::points.dataIn["End"];
    static constexpr auto step_ = Surface::points.dataIn["Step"];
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
    struct Surface {
        static constexpr std::string_view kind = "Counter";
        static constexpr Points points{
            .eventIn = {"doNext", "doReset"}, .eventOut = {"onNext"}, .dataOut = {"Count"}};
        struct Settings {
            std::int32_t min = 0, max = 10, step = 1;
            Direction direction = Up;
            void fields(FieldVisitor& f) {
                f("Min", min);
                f("Max", max);
                f("Step", step);
                f("Direction", direction);
            }
        };
    };
    Counter() { declareSurface<Surface>(); }
    void configure(const BuildContext& context) override;
    void work(std::uint16_t in, TData& data) override;
    void answer(std::uint16_t out, TData& data) override;

  private:
    std::int32_t start() const { return up_ ? min_ : max_; }
    static constexpr auto doReset_ = Surface::points.eventIn["doReset"];
    static constexpr auto onNext_ = Surface::points.eventOut["onNext"];
    std::int32_t min_ = 0, max_ = 10, step_ = 1;
    bool up_ = true;
    std::int32_t value_ = 0;
    bool started_ = false;
};

// Holds a value, starting at Default. doValue stores the incoming value and fires onData with
// it; doClear puts Default back and fires onData with it; Value reads the held value.
class Memory : public Element {
  public:
    struct Surface {
        static constexpr std::string_view kind = "Memory";
        static constexpr Points points{
            .eventIn = {"doValue", "doClear"}, .eventOut = {"onData"}, .dataOut = {"Value"}};
        struct Settings {
            TData defaultValue;
            void fields(FieldVisitor& f) { f("Default", defaultValue); }
        };
    };
    Memory() { declareSurface<Surface>(); }
    void configure(const BuildContext& context) override;
    void work(std::uint16_t in, TData& data) override;
    void answer(std::uint16_t out, TData& data) override;

  private:
    static constexpr auto doValue_ = Surface::points.eventIn["doValue"];
    static constexpr auto onData_ = Surface::points.eventOut["onData"];
    TData default_;
    TData held_;
};

class ChildContainer;

// The inside face of a container: the same points as its container, mirrored. The container's
// work input n fires its event output doWorkN; its event input onEventN fires the container's
// event output n; its data output DataN answers through the container's data input n; the
// container's data output n answers through its data input VarN.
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
    struct Surface {                      // the kinds ChildPanel and ChildGroupBox
        static constexpr Points points{}; // numbered, as the counts say
        struct Settings {
            PointCount workCount, eventCount, dataCount, varCount;
            void fields(FieldVisitor& f) {
                f("WorkCount", workCount);
                f("EventCount", eventCount);
                f("DataCount", dataCount);
                f("VarCount", varCount);
            }
        };
    };
    ChildContainer() { declareSurface<Surface>(); }
    void numberPoints() override;
    void setContent(const Schema& content) override;
    void configure(const BuildContext& context) override;
    void work(std::uint16_t in, TData& data) override;
    void answer(std::uint16_t out, TData& data) override;

    const Network* content() const { return content_.get(); }
    Element* host() const { return content_ ? content_->host() : nullptr; }
    using Element::fire;

  private:
    const Schema* schema_ = nullptr;
    std::unique_ptr<Network> content_;
    EditMulti* inner_ = nullptr;
};

class ChildPanel : public ChildContainer {};
class ChildGroupBox : public ChildContainer {};

} // namespace pendrel
