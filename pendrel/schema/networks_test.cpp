// The whole network from the program's own tables, with stand-ins of the window and platform
// kinds (same point and setting names), real core kinds and real MathParse. Every expected text was
// worked out apart from this code, from the formulas, with each intermediate result passed on as
// text of 15 significant digits as MathParse does.
#include "kinds.h"
#include "mathparse.h"
#include "networks_fixture.h"
#include "pendrel_test_support.h"
#include "shares.h"
#include "stand_in_kinds.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace pendrel {
namespace {

using test::HeldKeyboard;
using test::Journal;
using test::Networks;
using test::StandIn;
using test::SyncThread;

TEST_F(Networks, StartUpTickShowsZeroLimitsAndStopsTheTimer) {
    EXPECT_EQ(shown("Label_R2Value"), "0");
    EXPECT_EQ(shown("Label_IminValue"), "Label");
    EXPECT_TRUE(tick("Timer_EnterPoll")); // Enter is up: nothing happens
    EXPECT_TRUE(journal.empty());

    EXPECT_TRUE(tick("Timer_Limits"));
    EXPECT_EQ(journal, (Journal{"Label_RloadValue=0", "Label_IminValue=0"}));
    EXPECT_FALSE(tick("Timer_Limits"));
    EXPECT_TRUE(tick("Timer_EnterPoll"));
}

// R2 after the click; Rload and Imin after the tick.
struct DesignCase {
    const char* uout;
    const char* r1;
    const char* r2;
    const char* rload;
    const char* imin;
};

TEST_F(Networks, DirectCalculation) {
    const DesignCase cases[] = {
        {"1.25", "240", "0", "261", "4.78927203065134"}, // a press right after start-up
        {"5", "240", "712", "1053", "4.74833808167141"},
        {"12", "240", "2041", "2532", "4.739336492891"},
        {"12", "1000", "8194", "1380", "8.69565217391304"},
        {"5 V", "240", "712", "1053", "4.74833808167141"},
        {"1,5", "240", "2610", "3167", "4.73634354278497"},    // reads as 15
        {"", "240", "-237", "0", "0"},                         // Uout 0: Irest 10, Rload 0
        {"5", "", "0", "500", "10"},                           // the empty R1 entry
        {"4.375", "500", "1220", "587", "7.45315161839864"},   // 1220.5 goes to the even 1220
        {"10.625", "500", "3662", "1427", "7.44569025928521"}, // 3661.5 goes to 3662
        // The ideal R2 reaches the ratio unrounded: 330.24 gives 326.499…, where 330 would give
        // 326.502 and R2 327; 2046.72 gives 1967.504 (2047: 1967.493, R2 1967); 2085.12 gives
        // 2061.495 (2085: 2061.502, R2 2062).
        {"2.97", "240", "326", "625", "4.752"},
        {"4.37", "820", "1968", "518", "8.43629343629344"},
        {"12.11", "240", "2061", "2556", "4.73787167449139"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("Uout \"") + c.uout + "\", R1 \"" + c.r1 + "\"");
        calculate(c.uout, c.r1, false);
        EXPECT_EQ(shown("Label_R2Value"), c.r2);
        EXPECT_EQ(shown("Label_RloadValue"), c.rload);
        EXPECT_EQ(shown("Label_IminValue"), c.imin);
    }
    EXPECT_EQ(net->get<SyncThread>("Thread_Search").starts, 0);
}

TEST_F(Networks, ExactSearchCountsUpFromTwoEveryTime) {
    // One network for all rows: each search starts at 2 after the one before.
    const DesignCase cases[] = {
        {"5", "240", "712", "1053", "4.74833808167141"},
        {"12", "240", "2040", "2533", "4.73746545598105"},  // 2041 directly
        {"12", "1000", "8264", "1379", "8.70195794053662"}, // 8194 directly
        {"1.25", "240", "2", "259", "4.82625482625483"},    // 2 already exceeds 1.25 V
        {"", "240", "2", "0", "0"},                         // Uout 0: the first candidate
        // 104 reaches 2.26034 V exactly: the search ends at the first candidate above Uout.
        {"2.26034", "130", "105", "5924", "0.381556380823768"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("Uout \"") + c.uout + "\", R1 \"" + c.r1 + "\"");
        auto& r2 = label("Label_R2Value").captions;
        r2.clear();
        calculate(c.uout, c.r1, true);
        const int last = std::stoi(c.r2);
        ASSERT_EQ(r2.size(), static_cast<std::size_t>(last - 1));
        for (int k = 2; k <= last; ++k)
            ASSERT_EQ(r2[k - 2], std::to_string(k));
        EXPECT_EQ(shown("Label_RloadValue"), c.rload);
        EXPECT_EQ(shown("Label_IminValue"), c.imin);
    }
}

TEST_F(Networks, FailedSearchLeavesOneAndTheNextSearchStartsAtTwo) {
    tick("Timer_Limits"); // start-up
    journal.clear();
    // R1 empty: the model reaches at most 1.253 + 0.0000475 × 100000 = 6.003 V.
    type("Edit_Uout", "10");
    type("ComboBox_R1", "");
    tickBox(true);
    click();
    auto& r2 = label("Label_R2Value").captions;
    ASSERT_EQ(r2.size(), 100000u);
    EXPECT_EQ(r2.front(), "2");
    EXPECT_EQ(r2[99998], "100000");
    EXPECT_EQ(r2.back(), "1");
    EXPECT_EQ(journal.size(), r2.size()) << "no other label and no box";
    EXPECT_FALSE(tick("Timer_Limits")) << "the start-up tick has passed and nothing restarted it";

    r2.clear();
    calculate("5", "240", true);
    EXPECT_EQ(r2.front(), "2");
    EXPECT_EQ(shown("Label_R2Value"), "712");

    // A direct calculation rewinds a counter left part-way, as by a search that it interrupts.
    for (int step = 0; step < 3; ++step)
        test::fireIn(net->at("Counter_R2"), "doNext");
    calculate("5", "240", false);
    r2.clear();
    calculate("1.25", "240", true);
    EXPECT_EQ(r2, (std::vector<std::string>{"2"}));
    EXPECT_EQ(net->get<SyncThread>("Thread_Search").starts, 3);
}

struct RegulatorCase {
    const char* iload;
    const char* r3;
    const char* p3;
    const char* rating;
    bool warning;
};

// The rating's thresholds 0.125, 0.25, 0.5, 1 and 2 W, each from both sides: a need N = P3 / 0.7
// exactly at a threshold keeps the lower rating, the next Iн up takes the higher one.
TEST_F(Networks, CurrentRegulator) {
    const RegulatorCase cases[] = {
        {"1.5", "0.833333333333333", "1.875", "3", false},
        {"0.5", "2.5", "0.625", "1", false},
        {"0.1", "12.5", "0.125", "0.25", false},
        {"0.01", "125", "0.0125", "0.125", false}, // R3 exactly 125
        {"0.0099999", "125.0012500125", "0.012499875", "0.125", true},
        {"2", "0.625", "2.5", "3", true},
        {"0.005", "250", "0.00625", "0.125", true},
        {"1.5625", "0.8", "1.953125", "3", false}, // R3 exactly 0.8
        {"1.5626", "0.79994880327659", "1.95325", "3", true},
        {"1.12", "1.11607142857143", "1.4", "2", false},                           // N exactly 2
        {"0.560000000000001", "2.23214285714285", "0.7", "1", false},              // N exactly 1
        {"0.56", "2.23214285714286", "0.700000000000001", "2", false},             // N just above 1
        {"0.0700000000000001", "17.8571428571428", "0.0875", "0.125", false},      // N 0.125
        {"0.07", "17.8571428571429", "0.0875000000000002", "0.25", false},         // N above 0.125
        {"1.12000000000001", "1.11607142857142", "1.40000000000001", "3", false},  // N above 2
        {"0.28", "4.46428571428571", "0.35", "0.5", false},                        // N exactly 0.5
        {"0.280000000000001", "4.4642857142857", "0.350000000000001", "1", false}, // above 0.5
        {"0.14", "8.92857142857143", "0.175", "0.25", false},                      // N exactly 0.25
        {"0.140000000000001", "8.92857142857136", "0.175000000000001", "0.5", false}, // above
        {"10", "0.125", "12.5", "3", true},
        {"", "0", "0", "0.125", true},
        {"-1", "-1.25", "-1.25", "0.125", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("Iload \"") + c.iload + "\"");
        type("Edit_Iload", c.iload);
        const int before = boxes();
        calculate("5", "240", false);
        EXPECT_EQ(shown("Label_R3Value"), c.r3);
        EXPECT_EQ(shown("Label_P3Value"), c.p3);
        EXPECT_EQ(shown("Label_RatingValue"), c.rating);
        EXPECT_EQ(boxes() - before, c.warning ? 1 : 0);
    }
}

TEST_F(Networks, FollowUpWritesLabelsBeforeTheWarningAndLimitsOnTheTick) {
    type("Edit_Iload", "2");
    type("Edit_Uout", "5");
    click();
    const Journal followUp{
        "Label_R2Value=712",
        "Label_R3Value=0.625",
        "Label_P3Value=2.5",
        "Label_RatingValue=3",
        "box Warning!: R3 - Out of range (0.8<R3<125) buttons 0 icon 5",
    };
    EXPECT_EQ(journal, followUp);
    tick("Timer_Limits");
    Journal all = followUp;
    all.insert(all.end(), {"Label_RloadValue=1053", "Label_IminValue=4.74833808167141"});
    EXPECT_EQ(journal, all);

    // The same through the search: candidates first, then the same follow-up.
    journal.clear();
    tickBox(true);
    click();
    ASSERT_EQ(journal.size(), 711u + 4u);
    EXPECT_EQ(journal.front(), "Label_R2Value=2");
    EXPECT_EQ(Journal(journal.end() - 5, journal.end()), followUp);
}

TEST_F(Networks, EnterHeldDownCalculatesAtEveryPoll) {
    type("Edit_Uout", "5");
    auto& keyboard = net->get<HeldKeyboard>("Keyboard_Enter");
    keyboard.down = 32; // Space is not Enter
    tick("Timer_EnterPoll");
    EXPECT_TRUE(journal.empty());

    keyboard.down = 13;
    tick("Timer_EnterPoll");
    tick("Timer_EnterPoll");
    EXPECT_EQ(label("Label_R2Value").captions, (std::vector<std::string>{"712", "712"}));
    EXPECT_EQ(label("Label_R3Value").captions.size(), 2u);
}

TEST_F(Networks, SecondCalculationWithinTheIntervalGivesOneTick) {
    tick("Timer_Limits"); // start-up
    journal.clear();
    type("Edit_Uout", "5");
    click();
    type("Edit_Uout", "12");
    click();
    EXPECT_TRUE(tick("Timer_Limits"));
    EXPECT_FALSE(tick("Timer_Limits"));
    EXPECT_EQ(label("Label_RloadValue").captions, (std::vector<std::string>{"0", "2532"}));
    EXPECT_EQ(label("Label_IminValue").captions, (std::vector<std::string>{"0", "4.739336492891"}));
}

TEST_F(Networks, DesignShareWorksWithoutTheOtherTwo) {
    build({&designNetwork(), &controls()});
    type("Edit_Uout", "5");
    click();
    EXPECT_TRUE(tick("Timer_Limits"));
    EXPECT_EQ(journal, (Journal{"Label_R2Value=712", "Label_RloadValue=1053",
                                "Label_IminValue=4.74833808167141"}));
}

// Some shares alone keep the program's order: their elements interleave as in creationOrder(),
// whatever the order of the shares; a role that the order lacks fails the join.
TEST(Shares, APartialJoinKeepsTheProgramsOrder) {
    const std::vector<const Schema*> some{&designNetwork(), &controls()};
    const Schema joined = combineShares(some);
    ASSERT_EQ(joined.elements.size(), designNetwork().elements.size() + controls().elements.size());
    std::vector<std::string> first;
    for (std::size_t n = 0; n < 5; ++n)
        first.push_back(joined.elements[n].role);
    EXPECT_EQ(first, (std::vector<std::string>{"Label_R1Unit", "Label_R3Value", "DoData_Limits",
                                               "Hub_Calc", "BitBtn_Calc"}));

    const Schema stray{.elements = {{"Hub_Stray", "Hub"}}, .events = {}, .data = {}, .host = {}};
    EXPECT_THROW(combineShares(std::vector{&controls(), &stray}), SchemaError);
}

// Calculate pressed right after start-up works on the start values of the controls' table.
TEST_F(Networks, StartValuesComeFromTheControlsTable) {
    click();
    EXPECT_EQ(shown("Label_R2Value"), "0");
    EXPECT_EQ(shown("Label_R3Value"), "0.833333333333333");
    EXPECT_TRUE(tick("Timer_Limits"));
    EXPECT_EQ(shown("Label_RloadValue"), "261");
    EXPECT_EQ(shown("Label_IminValue"), "4.78927203065134");
}

// The direct calculation's intermediate results stay readable: R2 = Ratio × R1 with the ratio
// passed on as text of 15 significant digits (8.19408 × 1000, not 8.194080…).
TEST_F(Networks, RatioIsStoredAsTheR2FormulaReadsIt) {
    calculate("12", "1000", false);
    EXPECT_EQ(shown("Label_R2Value"), "8194");
    EXPECT_EQ(test::readOut(net->at("MathParse_Ratio"), "Result").toText(), "8.19408");
}

// The window's first showing opens the Design page; every click on BitBtn_About turns the page
// over and names the page that the next click brings up.
TEST_F(Networks, PageSwitchTurnsOverOnEveryClick) {
    auto& form = net->get<StandIn>(kMainForm);
    form.fireOut("onFirstShow");
    form.fireOut("onShow");
    click("BitBtn_About");
    click("BitBtn_About");
    auto& about = *net->get<ChildGroupBox>("ChildGroupBox_About").content();
    EXPECT_EQ(about.get<StandIn>("GroupBox_About").received("doVisible"),
              (std::vector<TData>{TData::fromInt(0), TData::fromInt(1), TData::fromInt(0)}));
    EXPECT_EQ(net->get<StandIn>("BitBtn_About").received("doCaption"),
              (std::vector<TData>{TData::fromText("About"), TData::fromText("Design"),
                                  TData::fromText("About")}));
    auto& design = *net->get<ChildGroupBox>("ChildGroupBox_Design").content();
    EXPECT_EQ(design.get<StandIn>("Image_Schematic").received("doLoad").size(), 1u);
}

// A copy of a schema with one role or point of one link row mistyped, and the mistyped name.
struct Mistyped {
    Schema schema;
    std::string named, other; // the mistyped name, a role at the row's other end
    std::vector<std::shared_ptr<const Schema>> contents; // changed contents that `schema` uses
};

// Every such copy of `good`, the rows of the containers' contents included.
std::vector<Mistyped> mistypings(const Schema& good) {
    std::vector<Mistyped> all;
    auto add = [&](auto change) {
        Mistyped m{good, {}, {}, {}};
        std::tie(m.named, m.other) = change(m.schema);
        all.push_back(std::move(m));
    };
    for (std::size_t n = 0; n < good.events.size(); ++n) {
        add([n](Schema& s) { return std::pair(s.events[n].to += "x", s.events[n].from); });
        add([n](Schema& s) { return std::pair(s.events[n].fromPoint += "x", s.events[n].to); });
    }
    for (std::size_t n = 0; n < good.data.size(); ++n) {
        add([n](Schema& s) { return std::pair(s.data[n].answerer += "x", s.data[n].reader); });
        add([n](Schema& s) { return std::pair(s.data[n].readerPoint += "x", s.data[n].answerer); });
    }
    for (std::size_t n = 0; n < good.elements.size(); ++n) {
        if (!good.elements[n].content) continue;
        for (Mistyped& inner : mistypings(*good.elements[n].content)) {
            Mistyped m{good, inner.named, inner.other, std::move(inner.contents)};
            auto content = std::make_shared<const Schema>(std::move(inner.schema));
            m.schema.elements[n].content = content.get();
            m.contents.push_back(content);
            all.push_back(std::move(m));
        }
    }
    return all;
}

// Each share's rows, mistyped one at a time: the build fails and says which row.
TEST(Shares, AMistypedRoleOrPointFailsTheBuildNamingTheRow) {
    KindRegistry kinds;
    registerCoreKinds(kinds);
    registerMathParse(kinds);
    test::Journal journal;
    test::addStandIns(kinds, journal);
    const Schema good = combine(allShares(), creationOrder());
    ASSERT_NO_THROW(Network::build(good, kinds));

    for (const Mistyped& bad : mistypings(good)) {
        SCOPED_TRACE(bad.named);
        try {
            Network::build(bad.schema, kinds);
            ADD_FAILURE() << "built without a fault";
        } catch (const SchemaError& e) {
            const std::string what = e.what();
            EXPECT_NE(what.find(bad.named), std::string::npos) << what;
            EXPECT_NE(what.find(bad.other), std::string::npos) << what;
        }
    }
    // An order entry without its row, a row missing from the order.
    std::vector<std::string_view> order(creationOrder().begin(), creationOrder().end());
    order.push_back("Hub_Nowhere");
    EXPECT_THROW(combine(allShares(), order), SchemaError);
    order.pop_back();
    order.erase(order.begin() + 5);
    EXPECT_THROW(combine(allShares(), order), SchemaError);
}

} // namespace
} // namespace pendrel
