/*
 * Runs formulas through small networks and compares the value that comes out with the expected
 * one. The fixture's build makes a fresh network around one calculating element, calc fires it and
 * picks up what a Probe caught, and readResult asks for the stored value afterwards. A network has
 * to exist before calc or readResult is called, since both go through net. The reporter lives as
 * long as the fixture, so its count of parse errors adds up across the networks of one test unless
 * the test sets it back.
 */
#include "mathparse.h"
#include "pendrel_test_support.h"
#include "row_settings.h"

#include <gtest/gtest.h>

#include <iomanip>
#include <memory>
#include <sstream>
#include <vector>

namespace pendrel {
namespace {

using tables::number;
using tables::operator+;
using tables::text;

using test::CountingReporter;
using test::Probe;

// Seventeen significant digits tell any two different doubles apart, so a mismatch in the last bit
// still shows in the failure text.
std::string show(const TData& d) {
    std::ostringstream os;
    os << "kind " << static_cast<int>(d.kind) << " i " << d.i << " r " << std::setprecision(17)
       << d.r << " s \"" << d.s << '"';
    return os.str();
}

class MathParseTest : public ::testing::Test {
  protected:
    // KindRegistry::create throws for a kind without a factory, so the registration has to happen
    // before the first build.
    void SetUp() override { registerMathParse(kinds); }

    // One MathParse "Calc" whose inputs X1 … Xn are answered by GetData "In1" … with the given
    // values (null: X k stays unlinked), and whose onResult goes to the Probe "Out".
    void build(const std::string& formula, int resultType, const std::vector<TData>& inputs) {
        // ArgCount counts the null inputs too. With {5, null, null} the element gets X1 to X3, but
        // a link on X1 only.
        Schema s;
        s.elements.push_back({"Calc",
                              "MathParse",
                              {{"ArgCount", intValue(static_cast<std::int32_t>(inputs.size()))},
                               {"MathStr", TData::fromText(formula)},
                               {"ResultType", intValue(resultType)}}});
        s.elements.push_back({"Out", "Probe", {}});
        s.events.push_back({"Calc", "onResult", "Out", "doEvent"});
        for (std::size_t k = 1; k <= inputs.size(); ++k) {
            // Skipping keeps the numbering: the source of the third value is still In3 and answers
            // X3, even when X2 has no link.
            if (inputs[k - 1].isNull()) continue;
            const std::string source = "In" + std::to_string(k);
            s.elements.push_back({source, "GetData", {{"Data", inputs[k - 1]}}});
            s.data.push_back({"Calc", "X" + std::to_string(k), source, "Var1"});
        }
        // The assignment destroys the previous network, so a Probe reference taken from it must
        // not be used after a rebuild.
        net = Network::build(s, kinds, {.reporter = &reporter});
    }

    // Fires doCalc with `d`; returns what onResult carried (exactly one firing expected).
    TData calc(TData d = {}) {
        // Values of earlier calls are cleared first, so the size check below counts the firings of
        // this call alone.
        auto& out = net->get<Probe>("Out");
        out.clear();
        test::fireIn(net->at("Calc"), "doCalc", d);
        const auto fired = out.values();
        EXPECT_EQ(fired.size(), 1u);
        // The size check does not stop the test, so an empty list has to be caught here before
        // front() is called on it.
        return fired.empty() ? TData{} : fired.front();
    }

    // What the data output Result of `role` reads.
    TData readResult(std::string_view role = "Calc") {
        return test::readOut(net->at(role), "Result");
    }

    KindRegistry kinds = test::kindsWithProbe();
    CountingReporter reporter;
    // Declared last and so destroyed first, while the reporter whose address the network was given
    // still exists.
    std::unique_ptr<Network> net;
};

// ResultType 1 gives a real and 0 a 32-bit integer. 12/1240*1000 is 9.677…, which becomes 10 as an
// integer; ties go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. Text counts by its
// digits: "12 V" reads 12, and "1,5" reads 15, which with 0.25 makes 15.25. With two inputs, %3
// stands for no input and the result is 3.
TEST_F(MathParseTest, ResultsByResultType) {
    const TData none;
    struct Row {
        std::string formula;
        int resultType;
        std::vector<TData> inputs;
        TData expected;
    } rows[] = {
        {"(%1/%2)*1000", 1, {intValue(12), intValue(1240)}, realValue(9.67741935483871)},
        {"(%1/%2)*1000", 0, {intValue(12), intValue(1240)}, intValue(10)},
        {"(%1-0.000059*%2)/1.25-1",
         1,
         {textValue("12"), realValue(8600)},
         realValue((12 - 0.000059 * 8600) / 1.25 - 1)},
        {"%1", 0, {realValue(2.5)}, intValue(2)},
        {"%1", 0, {realValue(3.5)}, intValue(4)},
        {"%1", 0, {realValue(-2.5)}, intValue(-2)},
        {"2^40+3", 0, {}, intValue(3)}, // low 32 bits
        {"%1+%2", 1, {textValue("12 V"), none}, realValue(12)},
        {"%1 +  %2", 1, {textValue("1,5"), textValue("0.25")}, realValue(15.25)},
        {"%3", 1, {intValue(1), intValue(2)}, realValue(3)},
    };
    for (const Row& row : rows) {
        build(row.formula, row.resultType, row.inputs);
        const TData fired = calc();
        EXPECT_EQ(fired, row.expected) << row.formula << ": " << show(fired);
        EXPECT_EQ(readResult(), row.expected) << row.formula;
    }
    // The count was not reset between rows, so this covers the whole table, including the odd
    // texts and %3.
    EXPECT_EQ(reporter.count, 0);
}

// A linked input whose source answers null reads 0.
TEST_F(MathParseTest, NullAnswerReadsZero) {
    // Written out by hand because build() leaves a null input unlinked, and this case needs a link
    // whose source has no Data.
    Schema s;
    s.elements = {{"Calc", "MathParse",
                   number("ArgCount", 1) + text("MathStr", "%1+1") + number("ResultType", 1)},
                  {"Empty", "GetData", {}},
                  {"Out", "Probe", {}}};
    s.events = {{"Calc", "onResult", "Out", "doEvent"}};
    s.data = {{"Calc", "X1", "Empty", "Var1"}};
    net = Network::build(s, kinds, {.reporter = &reporter});
    // X1 is linked, so the incoming 7 is not used: 0+1 gives 1, not 8.
    EXPECT_EQ(calc(intValue(7)), realValue(1));
}

// The first unlinked input takes the incoming value; later unlinked inputs read 0.
TEST_F(MathParseTest, UnlinkedInputsAndTheIncomingValue) {
    build("%1+%2", 0, {TData{}, TData{}});
    // 7+0: the incoming value goes to X1 and is not repeated for X2.
    EXPECT_EQ(calc(intValue(7)), intValue(7));
    build("%1*100+%2*10+%3", 1, {intValue(5), TData{}, TData{}});
    // X1 is linked to 5, so X2 is the first unlinked input: 5*100 + 7*10 + 0 = 570.
    EXPECT_EQ(calc(intValue(7)), realValue(570));
    EXPECT_EQ(calc(textValue("3")), realValue(530));
    // A null incoming value counts as 0 in X2, which leaves 500.
    EXPECT_EQ(calc(), realValue(500));
}

TEST_F(MathParseTest, StoredResult) {
    build("%1*2", 1, {TData{}});
    EXPECT_EQ(readResult(), realValue(0)); // before the first doCalc
    calc(intValue(21));
    EXPECT_EQ(readResult(), realValue(42));
    // A second read gives the same value, so reading does not use up the stored result.
    EXPECT_EQ(readResult(), realValue(42));
    // The rebuilt element starts again from 0, this time as an integer because ResultType is 0.
    build("%1*2", 0, {TData{}});
    EXPECT_EQ(readResult(), intValue(0));
}

// Every doCalc fires onResult once, also after a failure, with 0 in the result's kind.
TEST_F(MathParseTest, FailureFiresZero) {
    build("x+", 0, {});
    EXPECT_EQ(calc(), intValue(0));
    // One calculation may report more than once: this formula gives two errors but still a single
    // firing.
    EXPECT_EQ(reporter.count, 2);
    build("sqrt(%1)", 1, {TData{}});
    EXPECT_EQ(calc(intValue(16)), realValue(4));
    // The two errors of the first formula are still in the count, because the reporter outlives
    // the rebuild.
    reporter.count = 0;
    EXPECT_EQ(calc(intValue(-4)), realValue(0));
    // The failure also replaces the stored 4 of the previous calculation.
    EXPECT_EQ(readResult(), realValue(0));
    EXPECT_EQ(reporter.count, 1);
}

TEST_F(MathParseTest, ArgCountMakesInputs) {
    build("", 0, {TData{}, TData{}, TData{}});
    const Element& e = net->at("Calc");
    EXPECT_EQ(e.pointCount(PointKind::DataIn), 3u);
    // Point numbers start at 0 while the names start at X1, so number 2 is X3.
    EXPECT_EQ(e.pointName(PointKind::DataIn, 2), "X3");
    // 255 is the largest count accepted; 256 and -1 lie just outside the range and must fail the
    // build.
    for (const std::int32_t count : {255, 256, -1}) {
        const Schema one{{{"Calc", "MathParse", {{"ArgCount", intValue(count)}}}}};
        if (count == 255) {
            EXPECT_EQ(Network::build(one, kinds)->at("Calc").pointCount(PointKind::DataIn), 255u);
            continue;
        }
        try {
            Network::build(one, kinds);
            ADD_FAILURE() << count << " inputs built";
        } catch (const SchemaError& e) {
            EXPECT_NE(std::string(e.what()).find("Calc ArgCount out of range"), std::string::npos)
                << e.what();
        }
    }
}

// The build's reporter reaches a MathParse inside a container's content.
TEST_F(MathParseTest, ContentReportsToTheBuildsReporter) {
    // The formula "x" cannot be parsed, so running Calc once yields one report. WorkCount 1 on the
    // container gives both it and EditMulti their doWork1.
    const Schema content{
        {{"EditMulti", "EditMulti"},
         {"Calc", "MathParse", text("MathStr", "x") + number("ResultType", 1)}},
        {{"EditMulti", "doWork1", "Calc", "doCalc"}},
    };
    const Schema s{
        {{"Src", "Probe"}, {"Child", "ChildPanel", number("WorkCount", 1), &content}},
        {{"Src", "onOut", "Child", "doWork1"}},
    };
    // The reporter is given to the outer build alone; the inner Calc can reach it only if the
    // container hands it on.
    net = Network::build(s, kinds, {.reporter = &reporter});
    net->get<Probe>("Src").send(TData::null());
    EXPECT_EQ(reporter.count, 1);
}

} // namespace
} // namespace pendrel
