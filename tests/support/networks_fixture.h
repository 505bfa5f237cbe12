// The fixture of the tests that build the whole network from the program's own tables (the
// tables' tests natively, and under Windows with the real Timer, Thread, Message and Keyboard).
#pragma once

#include "kinds.h"
#include "mathparse.h"
#include "pendrel_test_support.h"
#include "shares.h"
#include "stand_in_kinds.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pendrel::test {

// The whole network as the program builds it, every window and platform kind a stand-in.
class Networks : public ::testing::Test {
  protected:
    void SetUp() override {
        registerCoreKinds(kinds);
        registerMathParse(kinds);
        test::addStandIns(kinds, journal);
        build();
    }
    void TearDown() override {
        EXPECT_EQ(parseErrors.count, 0) << "every formula of the network parses";
    }

    // All shares; with `only`, those shares alone and a partial build. Either way in the
    // program's order.
    void build(std::vector<const Schema*> only = {}) {
        const bool partial = !only.empty();
        schema = partial ? combineShares(only) : combine(allShares(), creationOrder());
        net = Network::build(schema, kinds, {.partial = partial, .reporter = &parseErrors});
    }

    void type(std::string_view role, std::string text) { net->get<TextInput>(role).text = text; }
    void tickBox(bool ticked) {
        auto& panel = net->get<ChildPanel>("ChildPanel_Exact");
        panel.content()->get<CheckBoxStandIn>("CheckBox_Exact").ticked = ticked;
    }
    void click(std::string_view button = "BitBtn_Calc") {
        net->get<StandIn>(button).fireOut("onClick");
    }
    bool tick(std::string_view timer) { return net->get<HandTimer>(timer).tick(); }
    RecordingLabel& label(std::string_view role) { return net->get<RecordingLabel>(role); }
    std::string shown(std::string_view role) { return label(role).caption; }
    int boxes() { return net->get<CountingMessage>("Message_R3Range").boxes; }

    // One calculation from the window's inputs, then the load-limit tick.
    void calculate(std::string uout, std::string r1, bool exact) {
        type("Edit_Uout", std::move(uout));
        type("ComboBox_R1", std::move(r1));
        tickBox(exact);
        click();
        EXPECT_TRUE(tick("Timer_Limits")) << "the follow-up starts the limits timer";
    }

    KindRegistry kinds;
    test::CountingReporter parseErrors;
    Journal journal;
    Schema schema;
    std::unique_ptr<Network> net;
};

} // namespace pendrel::test
