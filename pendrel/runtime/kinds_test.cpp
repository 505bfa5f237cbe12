/*
 * Checks the runtime's kinds by wiring them into small networks and watching what comes out. A
 * Schema lists elements with their settings, then event links, then data links; Network::build
 * turns it into live elements with the help of a kind registry. Probe elements stand at the edges:
 * they send values in, answer or make data reads, and record what reaches them. Sending runs the
 * linked elements before it returns, so expectations can follow at once. Registries and networks
 * are local to a test or fixture, and no test relies on another's state.
 */
#include "pendrel_test_support.h"
#include "row_settings.h"

#include <gtest/gtest.h>

#include <climits>
#include <thread>

using namespace pendrel;
using pendrel::test::kindsWithProbe;
using pendrel::test::Probe;

namespace {

using tables::number;
using tables::operator+;
using tables::text;

// Keeps only the integer reading of each value, so a check made through this says nothing about
// the kind that was fired.
std::vector<std::int32_t> ints(const std::vector<TData>& values) {
    std::vector<std::int32_t> out;
    for (const auto& v : values)
        out.push_back(v.toInt());
    return out;
}

// Hub_A's first output leads into Hub_B, whose two outputs must reach P1 and P2 before Hub_A goes
// on to P3 and P4. A breadth-first hub would log P3 and P4 ahead of them.
TEST(Hub, FiresOutputsInOrderDepthFirstWithCopies) {
    std::vector<std::string> log;
    const auto kinds = kindsWithProbe(&log);
    const Schema schema{
        {
            {"Src", "Probe"},
            {"Hub_A", "Hub", number("InCount", 2) + number("OutCount", 3)},
            {"P3", "Probe"},
            {"Hub_B", "Hub", number("OutCount", 2)},
            {"P1", "Probe"},
            {"P2", "Probe"},
            {"P4", "Probe"},
        },
        {
            // Rows out of order on purpose: the hub's outputs decide.
            {"Hub_A", "onEvent3", "P4", "doEvent"},
            {"Hub_A", "onEvent2", "P3", "doEvent"},
            {"Hub_B", "onEvent2", "P2", "doEvent"},
            {"Src", "onOut", "Hub_A", "doEvent2"},
            {"Hub_B", "onEvent1", "P1", "doEvent"},
            {"Hub_A", "onEvent1", "Hub_B", "doEvent1"},
        },
    };
    auto net = Network::build(schema, kinds);
    // P1 is reached first and overwrites its value. Were one value shared between the outputs, P2,
    // P3 and P4 would log -1 instead of x.
    net->get<Probe>("P1").action = [](TData& d) { d = TData::fromInt(-1); };
    // Leaves only the entries of the send below in the log that is compared whole.
    log.clear();
    // Src enters at doEvent2, the second input; the outputs still fire from onEvent1 on.
    net->get<Probe>("Src").send(TData::fromText("x"));
    EXPECT_EQ(log, (std::vector<std::string>{"P1:x", "P2:x", "P3:x", "P4:x"}));
}

TEST(DoData, FiresItsDataAndIgnoresTheIncomingValue) {
    const auto kinds = kindsWithProbe();
    const Schema schema{
        {{"Src", "Probe"},
         {"DoData_Text", "DoData", text("Data", "Design")},
         {"DoData_Linked", "DoData", number("Data", 5)},
         {"Value", "Probe"},
         {"Out", "Probe"}},
        {{"Src", "onOut", "DoData_Text", "doData"},
         {"DoData_Text", "onEventData", "DoData_Linked", "doData"},
         {"DoData_Linked", "onEventData", "Out", "doEvent"}},
        {{"DoData_Linked", "Data", "Value", "Out"}},
    };
    auto net = Network::build(schema, kinds);
    auto& value = net->get<Probe>("Value");
    value.value = TData::fromReal(2.5);
    // The 9 stops at DoData_Text, which fires "Design"; DoData_Linked drops that in turn and fires
    // the 2.5 it reads through its Data link.
    net->get<Probe>("Src").send(TData::fromInt(9));
    value.answers = false; // a source that fills nothing leaves the setting
    // With no answer from the link the setting 5 is fired. Getting 2.5 again would mean that the
    // earlier linked value had replaced the setting.
    net->get<Probe>("Src").send(TData::fromInt(9));
    EXPECT_EQ(net->get<Probe>("Out").values(),
              (std::vector<TData>{TData::fromReal(2.5), TData::fromInt(5)}));
}

// Covers the three sources of a GetData output: a link, a setting, and neither of them.
TEST(GetData, EveryOutputPullsThroughItsLinkAtTheMomentOfTheRead) {
    const auto kinds = kindsWithProbe();
    const Schema schema{
        {{"Source", "Probe"},
         {"GetData_Handle", "GetData", number("OutCount", 2)},
         {"GetData_Unlinked", "GetData", number("Data", 4)},
         {"GetData_Empty", "GetData"},
         {"A", "Probe"},
         {"B", "Probe"},
         {"C", "Probe"},
         {"D", "Probe", text("In", "keep")}},
        {},
        {{"GetData_Handle", "Data", "Source", "Out"},
         {"A", "In", "GetData_Handle", "Var1"},
         {"B", "In", "GetData_Handle", "Var2"},
         {"C", "In", "GetData_Unlinked", "Var1"},
         {"D", "In", "GetData_Empty", "Var1"}},
    };
    auto net = Network::build(schema, kinds);
    auto& source = net->get<Probe>("Source");
    source.value = TData::fromInt(1);
    EXPECT_EQ(net->get<Probe>("A").read().toInt(), 1);
    source.value = TData::fromInt(2);
    // Var2 must give the new 2 although Var1 was read while the source held 1, and the next read
    // of Var1 must follow as well: no output keeps an old value.
    EXPECT_EQ(net->get<Probe>("B").read().toInt(), 2);
    EXPECT_EQ(net->get<Probe>("A").read().toInt(), 2);
    // One read of the source for each of the three reads above. A cached value would make the
    // count smaller, a read during the build larger.
    EXPECT_EQ(source.reads, 3);
    EXPECT_EQ(net->get<Probe>("C").read().toInt(), 4);
    // GetData_Empty has neither setting nor link, so it fills nothing and the reader falls back to
    // its own In setting.
    EXPECT_EQ(net->get<Probe>("D").read(), TData::fromText("keep"));
}

// Op2 is converted to the kind of Op1 before the two are compared, so swapping the operands can
// change the result: integer 1 equals real 1.4, which rounds to 1, while real 2.679 is greater
// than integer 2. Text is equal by content but ordered by length: "10" is greater than 9 because
// two characters are more than one, and "b" <= "a" holds because the lengths match. As a real, the
// text "1,5" reads as 15, not as one and a half.
TEST(Compare, KindOfOp1Decides) {
    const auto i = TData::fromInt;
    const auto r = TData::fromReal;
    const auto t = TData::fromText;
    constexpr auto eq = If_else::Equal, lt = If_else::Less, gt = If_else::Greater,
                   le = If_else::LessOrEqual, ge = If_else::GreaterOrEqual, ne = If_else::NotEqual;
    const struct {
        TData op1, op2;
        If_else::Comparison type;
        bool expected;
    } cases[] = {
        {i(1), i(1), eq, true},
        {i(1), t("1"), eq, true},
        {i(1), r(1.4), eq, true}, // op2 becomes an integer
        {i(0), r(0.5), eq, true}, // 0.5 rounds to the even 0
        {i(2), r(2.5), ge, true},
        {r(2.0), i(2), gt, false},
        {r(2.679), i(2), gt, true},
        {r(0.125), r(0.125), le, true},
        {r(0.8), r(0.8), lt, false},
        {r(125.0), i(125), gt, false},
        {r(15), t("1,5"), eq, true},
        {t("abc"), t("abc"), eq, true},
        {t("abc"), t("abd"), eq, false},
        {t("abc"), t("abd"), ne, true},
        {t("A"), t("a"), eq, false}, // case-sensitive
        {t("b"), t("a"), lt, false}, // ordering by character count only
        {t("b"), t("a"), le, true},
        {t("ab"), t("abc"), lt, true},
        {t("10"), i(9), gt, true},
        {t(""), TData::null(), eq, true},
        {TData::null(), TData::null(), eq, false}, // null Op1 is always false
        {TData::null(), i(1), ne, false},
        {i(1), i(1), If_else::Comparison{6}, false}, // unknown codes
        {i(1), i(2), If_else::Comparison{-1}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(compareData(c.op1, c.op2, c.type), c.expected)
            << c.op1.toText() << " type " << c.type << " " << c.op2.toText();
}

// The mode settles two separate things: whether unlinked operands may take the incoming value, and
// whether the fired output carries that value or null. The rows pair the modes with a linked and
// an unlinked Op1 to tell these apart.
TEST(If_else, DataModeOffersAndPassesTheIncomingValue) {
    const struct {
        If_else::DataMode mode;
        bool op1Linked;
        bool expectTrue;
        TData expectedOut;
    } cases[] = {
        // Op1 unlinked with setting 0: it takes the incoming 7 when offered; Op2 is 7.
        {If_else::OfferToOperands, false, true, TData::null()},
        {If_else::PassOn, false, false, TData::fromInt(7)},
        {If_else::OfferAndPassOn, false, true, TData::fromInt(7)},
        // Op1 linked (answers 7): Op2, a whole-value reader, then takes the offered value 3.
        {If_else::OfferToOperands, true, false, TData::null()},
        {If_else::PassOn, true, true, TData::fromInt(3)},
    };
    const auto kinds = kindsWithProbe();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        Schema schema{
            {{"Src", "Probe"},
             {"If_else_X", "If_else",
              number("Type", If_else::Equal) + number("Op1", 0) + number("Op2", 7) +
                  number("DataMode", c.mode)},
             {"Seven", "Probe"},
             {"True", "Probe"},
             {"False", "Probe"}},
            {{"Src", "onOut", "If_else_X", "doCompare"},
             {"If_else_X", "onTrue", "True", "doEvent"},
             {"If_else_X", "onFalse", "False", "doEvent"}},
        };
        // The link has to be in the schema before the build, which does the wiring.
        if (c.op1Linked) schema.data.push_back({"If_else_X", "Op1", "Seven", "Out"});
        auto net = Network::build(schema, kinds);
        net->get<Probe>("Seven").value = TData::fromInt(7);
        // With Op1 linked, the incoming 3 differs from the 7 that Seven answers and from the
        // setting of Op2. Offered to Op2 it gives 7 = 3, false; not offered, 7 = 7 stays true. An
        // incoming 7 would hide the difference.
        net->get<Probe>("Src").send(TData::fromInt(c.op1Linked ? 3 : 7));
        const auto& hit = net->get<Probe>(c.expectTrue ? "True" : "False").values();
        // Has to stop the test on a mismatch, as hit[0] is read next.
        ASSERT_EQ(hit.size(), 1u);
        EXPECT_EQ(hit[0], c.expectedOut);
        EXPECT_TRUE(net->get<Probe>(c.expectTrue ? "False" : "True").values().empty());
    }
}

TEST(Case, MatchFiresNullElsePassesTheValue) {
    const auto kinds = kindsWithProbe();
    const Schema schema{
        {{"Src", "Probe"},
         {"Case_EnterDown", "Case", number("Value", 1)},
         {"Match", "Probe"},
         {"Else", "Probe"}},
        {{"Src", "onOut", "Case_EnterDown", "doCase"},
         {"Case_EnterDown", "onMatch", "Match", "doEvent"},
         {"Case_EnterDown", "onElse", "Else", "doEvent"}},
    };
    auto net = Network::build(schema, kinds);
    auto& src = net->get<Probe>("Src");
    // The incoming value is Op1: its kind decides.
    for (const TData& v :
         {TData::fromInt(1), TData::fromReal(1.0), TData::fromText("1"), TData::fromInt(0),
          TData::null(), TData::fromReal(1.2), TData::fromText("01")})
        src.send(v);
    // Integer 1, real 1.0 and text "1" match, and each fires null rather than the value that
    // matched.
    EXPECT_EQ(net->get<Probe>("Match").values(), std::vector<TData>(3, TData::null()));
    // The real 1.2 is compared as a real and misses; with Value as Op1 it would round to 1 and
    // match. "01" is compared as text and differs from "1". A null never matches, and onElse
    // passes it on as it came.
    EXPECT_EQ(net->get<Probe>("Else").values(),
              (std::vector<TData>{TData::fromInt(0), TData::null(), TData::fromReal(1.2),
                                  TData::fromText("01")}));
}

// A For driven by Src, its indexes collected by Body (whose onOut stops it), its Index read by
// Reader; End may be linked to EndSource.
struct ForFixture {
    explicit ForFixture(Settings settings, bool linkEnd = false) {
        Schema schema{
            {{"Src", "Probe"},
             {"For_X", "For", std::move(settings)},
             {"Body", "Probe"},
             {"EndSource", "Probe"},
             {"Reader", "Probe"}},
            {{"Src", "onOut", "For_X", "doFor"},
             {"Body", "onOut", "For_X", "doStop"},
             {"For_X", "onEvent", "Body", "doEvent"}},
            {{"Reader", "In", "For_X", "Index"}},
        };
        // The linked End takes the place of the End setting whenever EndSource answers.
        if (linkEnd) schema.data.push_back({"For_X", "End", "EndSource", "Out"});
        net = Network::build(schema, kinds);
    }
    // Returns everything Body has collected since it was last cleared, not just this run. The
    // whole loop is over when send returns, because event links run on the calling thread.
    std::vector<std::int32_t> run() {
        net->get<Probe>("Src").send(TData::null());
        return ints(body().values());
    }
    Probe& body() { return net->get<Probe>("Body"); }
    std::int32_t index() { return net->get<Probe>("Reader").read().toInt(); }
    // Declared ahead of net: it is ready when the constructor body builds the network, and is
    // destroyed after it.
    KindRegistry kinds = kindsWithProbe();
    std::unique_ptr<Network> net;
};

Settings loop(std::int32_t start, std::int32_t end, std::int32_t step) {
    return number("Start", start) + number("End", end) + number("Step", step);
}

// The end is included when a step lands on it: 1 to 6 by 2 stops at 5, since 7 would be past it. A
// zero step, or one that leads away from the end, gives no pass at all. The rows at INT_MAX and
// INT_MIN need a loop that finishes without computing an index beyond the type's range.
TEST(For, IndexesFromStartToEndByStep) {
    using V = std::vector<std::int32_t>;
    const struct {
        std::int32_t start, end, step;
        V expected;
    } cases[] = {
        {1, 5, 2, {1, 3, 5}},
        {1, 6, 2, {1, 3, 5}},
        {3, 1, -1, {3, 2, 1}},
        {4, 4, 1, {4}},
        {1, 5, 0, {}},
        {5, 1, 1, {}},
        {1, 5, -1, {}},
        {INT_MAX - 1, INT_MAX, 1, {INT_MAX - 1, INT_MAX}}, // ends without overflow
        {INT_MIN + 1, INT_MIN, -1, {INT_MIN + 1, INT_MIN}},
    };
    for (const auto& c : cases) {
        ForFixture f(loop(c.start, c.end, c.step));
        EXPECT_EQ(f.run(), c.expected) << c.start << ".." << c.end << " by " << c.step;
    }
}

TEST(For, StopEndsAfterThePassAndTheEndIsReadAtEveryTest) {
    // The end lies far off, so only the stop can explain a run of three.
    ForFixture stop(loop(1, 100000, 1));
    Probe& body = stop.body();
    body.action = [&body](TData& d) {
        if (d.toInt() == 3) body.send(TData::null()); // doStop from inside the pass
    };
    EXPECT_EQ(stop.run(), (std::vector<std::int32_t>{1, 2, 3}));
    // The stop request belongs to that loop: the next doFor runs in full.
    body.action = nullptr;
    // run() returns all that was collected, so the first run's 1, 2, 3 must go first.
    body.clear();
    // Changes the setting on the live element, keeping the same For that was just stopped.
    stop.net->at("For_X").applySetting("End", intValue(4));
    EXPECT_EQ(stop.run(), (std::vector<std::int32_t>{1, 2, 3, 4}));

    // The setting 0 alone would allow no pass from 1 upwards; any pass shows that End came through
    // the link.
    ForFixture moving(loop(1, 0, 1), true);
    Probe& end = moving.net->get<Probe>("EndSource");
    end.value = TData::fromInt(10);
    // End drops from 10 to 3 during pass 2. The next test reads 3 and still lets index 3 through,
    // then 4 is past it; a loop that read End once at the start would run to 10.
    moving.body().action = [&end](TData& d) {
        if (d.toInt() == 2) end.value = TData::fromInt(3);
    };
    EXPECT_EQ(moving.run(), (std::vector<std::int32_t>{1, 2, 3}));
}

// The stop lands wherever the loop happens to be, so it is given many times; the index it sets
// must never be overwritten by the loop's step (once in a while it was, under load).
TEST(For, StopFromAnotherThread) {
    // Large enough that the loop is still running when the stop arrives.
    constexpr std::int32_t end = 50'000'000;
    for (int round = 0; round < 200; ++round) {
        ForFixture f(loop(1, end, 1));
        // Written by the loop's thread and polled by the stopper, hence atomic.
        std::atomic<std::int32_t> last{0};
        f.body().action = [&last](TData& d) { last = d.toInt(); };
        std::thread stopper([&] {
            // Waits until the loop is under way. The threshold grows with the round, so the stop
            // is aimed at a different index each time.
            while (last < 100 + round)
                ;
            f.body().send(TData::null()); // Body's onOut is the loop's doStop
        });
        f.net->get<Probe>("Src").send(TData::null());
        // Joined before the asserts: they may leave the round early, and a thread still joinable
        // at its destruction ends the program. The index is also settled only once doStop has
        // returned.
        stopper.join();
        // A loop that missed the stop would have run its last pass with the index at end.
        ASSERT_LT(last, end) << "round " << round;
        ASSERT_GT(f.index(), end - 1) << "round " << round; // doStop moved the index to the end
    }
}

// A Counter driven by Next and Reset, with its onNext values collected by Out.
struct CounterFixture {
    explicit CounterFixture(Settings settings) {
        const Schema schema{
            {{"Next", "Probe"},
             {"Reset", "Probe"},
             {"Counter_X", "Counter", std::move(settings)},
             {"Out", "Probe"},
             {"Reader", "Probe"}},
            {{"Next", "onOut", "Counter_X", "doNext"},
             {"Reset", "onOut", "Counter_X", "doReset"},
             {"Counter_X", "onNext", "Out", "doEvent"}},
            {{"Reader", "In", "Counter_X", "Count"}},
        };
        net = Network::build(schema, kinds);
    }
    // Sends one doNext per step; zero or a negative count sends nothing.
    void next(int times = 1) {
        while (times-- > 0)
            net->get<Probe>("Next").send(TData::null());
    }
    void reset() { net->get<Probe>("Reset").send(TData::null()); }
    // Reads Count through the data link, which neither steps the counter nor fires onNext.
    std::int32_t count() { return net->get<Probe>("Reader").read().toInt(); }
    std::vector<std::int32_t> fired() { return ints(net->get<Probe>("Out").values()); }
    KindRegistry kinds = kindsWithProbe();
    std::unique_ptr<Network> net;
};

Settings counter(std::int32_t min, std::int32_t max, std::int32_t step,
                 Counter::Direction direction) {
    return number("Min", min) + number("Max", max) + number("Step", step) +
           number("Direction", direction);
}

// The first step counts from Min when going up and from Max when going down, so 0 to 1 downwards
// fires 0 first. A step past the limit lands on the opposite limit with no remainder carried over:
// 0 to 5 by 2 gives 2, 4, then 0. In the INT_MAX row the second sum would not fit 32 bits and must
// wrap to 0.
TEST(Counter, StepsAndWraps) {
    using V = std::vector<std::int32_t>;
    const struct {
        const char* name;
        Settings settings;
        int steps;
        V expected;
    } cases[] = {
        {"search candidates", counter(1, 100000, 1, Counter::Up), 3, {2, 3, 4}},
        {"page: down from Max", counter(0, 1, 1, Counter::Down), 4, {0, 1, 0, 1}},
        {"on top: up from Min", counter(0, 1, 1, Counter::Up), 3, {1, 0, 1}},
        {"wraps past Max to Min", counter(1, 3, 1, Counter::Up), 4, {2, 3, 1, 2}},
        {"wraps past Min to Max", counter(1, 3, 1, Counter::Down), 3, {2, 1, 3}},
        {"step 2", counter(0, 5, 2, Counter::Up), 4, {2, 4, 0, 2}},
        {"no overflow", counter(0, INT_MAX, INT_MAX, Counter::Up), 2, {INT_MAX, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CounterFixture f(c.settings);
        // Count reads 0 even where Min is 1: the starting point is not visible until a step or
        // reset.
        EXPECT_EQ(f.count(), 0); // before the first step
        f.next(c.steps);
        EXPECT_EQ(f.fired(), c.expected);
        EXPECT_EQ(f.count(), c.expected.back());
    }
}

TEST(Counter, ResetGoesBackWithoutAnEvent) {
    CounterFixture up(counter(1, 100000, 1, Counter::Up));
    up.next(99999); // the last candidate 100000, then one more wraps to 1
    EXPECT_EQ(up.count(), 100000);
    up.next();
    EXPECT_EQ(up.count(), 1);
    up.next(5);
    up.reset();
    // 99999 + 1 + 5 steps fired one event each; the reset added none.
    EXPECT_EQ(up.fired().size(), 100005u);
    EXPECT_EQ(up.count(), 1);
    // After the reset, stepping starts from Min again, so 2 comes next and not 7.
    up.next();
    EXPECT_EQ(up.fired().back(), 2);

    CounterFixture down(counter(0, 1, 1, Counter::Down));
    down.reset(); // before any step: Max for a downward counter
    EXPECT_EQ(down.count(), 1);
    down.next();
    // Only the step has fired: the reset to 1 left no entry ahead of the 0.
    EXPECT_EQ(down.fired(), (std::vector<std::int32_t>{0}));
}

// Value reads as Default until something is stored. Storing and clearing both fire onData with the
// value now held, so Out sees 416 and then the default 38.
TEST(Memory, HoldsStoresAndClears) {
    const auto kinds = kindsWithProbe();
    const Schema schema{
        {{"Store", "Probe"},
         {"Clear", "Probe"},
         {"Memory_ShadeHeight", "Memory", number("Default", 38)},
         {"Out", "Probe"},
         {"Reader", "Probe"}},
        {{"Store", "onOut", "Memory_ShadeHeight", "doValue"},
         {"Clear", "onOut", "Memory_ShadeHeight", "doClear"},
         {"Memory_ShadeHeight", "onData", "Out", "doEvent"}},
        {{"Reader", "In", "Memory_ShadeHeight", "Value"}},
    };
    auto net = Network::build(schema, kinds);
    auto& reader = net->get<Probe>("Reader");
    EXPECT_EQ(reader.read(), TData::fromInt(38));
    net->get<Probe>("Store").send(TData::fromInt(416));
    EXPECT_EQ(reader.read(), TData::fromInt(416));
    // The text sent along must not be stored; doClear only brings the default back.
    net->get<Probe>("Clear").send(TData::fromText("ignored"));
    EXPECT_EQ(reader.read(), TData::fromInt(38));
    EXPECT_EQ(net->get<Probe>("Out").values(),
              (std::vector<TData>{TData::fromInt(416), TData::fromInt(38)}));
}

} // namespace
