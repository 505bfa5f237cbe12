#include "test_probe.h"

#include <gtest/gtest.h>

using namespace pendrel;
using pendrel::test::kindsWithProbe;
using pendrel::test::Probe;

namespace {

TEST(Builder, FaultsInTheTablesFailAtBuildTime) {
    const auto kinds = kindsWithProbe();
    const std::vector<ElementRow> two{{"A", "Probe"}, {"B", "Probe"}};
    static const Schema empty;
    const struct {
        const char* name;
        Schema schema;
    } cases[] = {
        {"unknown kind", {{{"A", "Gadget"}}}},
        {"duplicate role", {{{"A", "Probe"}, {"A", "Hub"}}}},
        {"unknown setting", {{{"A", "Hub", {{"Outcount", intValue(2)}}}}}},
        {"negative count", {{{"A", "Hub", {{"OutCount", intValue(-1)}}}}}},
        {"event link to unknown element", {two, {{"A", "onOut", "C", "doIn"}}}},
        {"event link from unknown element", {two, {{"C", "onOut", "A", "doIn"}}}},
        {"unknown event output", {two, {{"A", "onOut2", "B", "doIn"}}}},
        {"unknown event input", {two, {{"A", "onOut", "B", "doOut"}}}},
        {"event input named as output", {two, {{"A", "doIn", "B", "doIn"}}}},
        {"data link to unknown element", {two, {}, {{"A", "In", "C", "Out"}}}},
        {"unknown data input", {two, {}, {{"A", "Out", "B", "Out"}}}},
        {"unknown data output", {two, {}, {{"A", "In", "B", "In"}}}},
        {"hub output beyond its count",
         {{{"A", "Probe"}, {"H", "Hub", {{"OutCount", intValue(2)}}}},
          {{"H", "onEvent3", "A", "doIn"}}}},
        {"one output linked twice",
         {two, {{"A", "onOut", "B", "doIn"}, {"A", "onOut", "A", "doIn"}}}},
        {"one data input linked twice",
         {two, {}, {{"A", "In", "B", "Out"}, {"A", "In", "A", "Out"}}}},
        {"host not first", {two, {}, {}, "B"}},
        {"content on a kind without one", {{{"A", "Probe", {}, &empty}}}},
    };
    for (const auto& c : cases)
        EXPECT_THROW(Network::build(c.schema, kinds), SchemaError) << c.name;
}

TEST(Builder, PartialBuildLeavesOutLinksToAbsentElementsOnly) {
    std::vector<std::string> log;
    const auto kinds = kindsWithProbe(&log);
    const Schema share{
        {{"A", "Probe"}, {"B", "Probe"}},
        {{"A", "onOut", "B", "doIn"}, {"B", "onOut", "Elsewhere", "doIn"}},
        {{"A", "In", "Elsewhere", "Out"}},
    };
    auto net = Network::build(share, kinds, {.partial = true});
    net->get<Probe>("A").send(TData::fromInt(1));
    EXPECT_EQ(net->get<Probe>("B").got.size(), 1u);
    EXPECT_EQ(net->find("Elsewhere"), nullptr);
    EXPECT_THROW(Network::build(share, kinds), SchemaError);

    Schema badPoint = share;
    badPoint.events.push_back({"A", "onMissing", "Elsewhere", "doIn"});
    EXPECT_NO_THROW(Network::build(badPoint, kinds, {.partial = true}));
    badPoint.events.push_back({"B", "onMissing", "A", "doIn"});
    EXPECT_THROW(Network::build(badPoint, kinds, {.partial = true}), SchemaError);
}

TEST(Builder, ConfiguresInOrderAndLinksEachElementAfterItsConfiguration) {
    std::vector<std::string> log;
    const auto kinds = kindsWithProbe(&log);
    const Schema schema{
        {{"Window", "Probe"}, {"First", "Probe"}, {"Second", "Probe"}},
        {{"Second", "onOut", "First", "doIn"}, {"First", "onOut", "Second", "doIn"}},
        {},
        "Window",
    };
    Probe outside;
    auto net = Network::build(schema, kinds, {.parent = &outside});
    // Nothing fired while building; each configure saw its own links not yet set.
    EXPECT_EQ(
        log, (std::vector<std::string>{"configure Window", "configure First", "configure Second"}));
    EXPECT_EQ(net->host(), &net->at("Window"));
    EXPECT_EQ(net->at("Window").parent(), &outside);
    EXPECT_EQ(net->at("First").parent(), &net->at("Window"));
    EXPECT_TRUE(net->at("First").eventLink(Probe::onOut).isSet());
}

TEST(Builder, CombineSortsSharesByTheGivenOrder) {
    const Schema one{{{"C", "Probe"}, {"A", "Probe"}}, {{"A", "onOut", "C", "doIn"}}};
    const Schema two{{{"B", "Probe"}}, {}, {{"B", "In", "A", "Out"}}};
    const Schema* shares[] = {&one, &two};
    const std::string_view order[] = {"A", "B", "C"};
    const Schema all = combine(shares, order);
    ASSERT_EQ(all.elements.size(), 3u);
    EXPECT_EQ(all.elements[0].role + all.elements[1].role + all.elements[2].role, "ABC");
    EXPECT_EQ(all.events.size(), 1u);
    EXPECT_EQ(all.data.size(), 1u);
    const std::string_view partOfOrder[] = {"A", "C"};
    EXPECT_THROW(combine(shares, partOfOrder), SchemaError);
    EXPECT_EQ(combine(shares).elements[2].role, "B");
}

// The content of a container: its window part, an inner hub and probes joined to EditMulti.
const Schema& content() {
    static const Schema schema{
        {{"Panel_X", "Probe"},
         {"EditMulti", "EditMulti"},
         {"Hub_Inner", "Hub", {{"OutCount", intValue(2)}}},
         {"Inner", "Probe"},
         {"InnerReader", "Probe"}},
        {{"EditMulti", "doWork2", "Hub_Inner", "doEvent1"},
         {"Hub_Inner", "onEvent1", "Inner", "doIn"},
         {"Hub_Inner", "onEvent2", "EditMulti", "onEvent1"},
         {"Inner", "onOut", "EditMulti", "onEvent2"}},
        {{"InnerReader", "In", "EditMulti", "Data1"}, {"EditMulti", "Var1", "Inner", "Out"}},
        "Panel_X",
    };
    return schema;
}

TEST(Containers, PointsPassStraightThroughEditMulti) {
    const auto kinds = kindsWithProbe();
    for (const char* kind : {"ChildPanel", "ChildGroupBox"}) {
        SCOPED_TRACE(kind);
        const Schema schema{
            {{"Form", "Probe"},
             {"Src", "Probe"},
             {"Child_X",
              kind,
              {{"WorkCount", intValue(2)},
               {"EventCount", intValue(2)},
               {"DataCount", intValue(1)},
               {"VarCount", intValue(1)}},
              &content()},
             {"Out1", "Probe"},
             {"Out2", "Probe"},
             {"OuterReader", "Probe"},
             {"OuterSource", "Probe"}},
            {{"Src", "onOut", "Child_X", "doWork2"},
             {"Child_X", "onEvent1", "Out1", "doIn"},
             {"Child_X", "onEvent2", "Out2", "doIn"}},
            {{"OuterReader", "In", "Child_X", "Var1"}, {"Child_X", "Data1", "OuterSource", "Out"}},
            "Form",
        };
        auto net = Network::build(schema, kinds);
        auto& child = net->get<ChildContainer>("Child_X");
        ASSERT_NE(child.content(), nullptr);
        auto& inner = child.content()->get<Probe>("Inner");
        inner.onWork = [&inner](TData& d) { inner.send(d); };

        // Work input 2 -> EditMulti doWork2 -> hub inside -> event outputs 1 and 2 outside.
        net->get<Probe>("Src").send(TData::fromText("w"));
        EXPECT_EQ(inner.got, std::vector<TData>{TData::fromText("w")});
        EXPECT_EQ(net->get<Probe>("Out1").got, std::vector<TData>{TData::fromText("w")});
        EXPECT_EQ(net->get<Probe>("Out2").got, std::vector<TData>{TData::fromText("w")});

        // Data output Var1 answers from inside; data input Data1 from outside.
        inner.value = TData::fromInt(1);
        EXPECT_EQ(net->get<Probe>("OuterReader").readValue(Probe::In), TData::fromInt(1));
        net->get<Probe>("OuterSource").value = TData::fromInt(0x1234);
        EXPECT_EQ(child.content()->get<Probe>("InnerReader").readInt(Probe::In), 0x1234);

        // The window part hangs on the container's parent; the content hangs on it.
        EXPECT_EQ(child.host(), &child.content()->at("Panel_X"));
        EXPECT_EQ(child.host()->parent(), &net->at("Form"));
        EXPECT_EQ(child.content()->at("Inner").parent(), child.host());
    }
}

TEST(Containers, ContentFaultsFailAtBuildTime) {
    const auto kinds = kindsWithProbe();
    const Schema none{{{"Inner", "Probe"}}};
    const Schema two{{{"EditMulti", "EditMulti"}, {"EditMulti2", "EditMulti"}}};
    const Schema beyond{{{"EditMulti", "EditMulti"}, {"Inner", "Probe"}},
                        {{"EditMulti", "doWork2", "Inner", "doIn"}}};
    for (const Schema* inside : {&none, &two, &beyond}) {
        const Schema schema{{{"Child_X", "ChildPanel", {{"WorkCount", intValue(1)}}, inside}}};
        EXPECT_THROW(Network::build(schema, kinds), SchemaError);
    }
}

// The page switch: a tiny network from tables, with probes for the group box and the button.
TEST(Network, PageSwitchTurnsOverOnEveryClick) {
    const auto kinds = kindsWithProbe();
    const Schema schema{
        {{"Shown", "Probe"},
         {"Click", "Probe"},
         {"GroupBox_About", "Probe"},
         {"BitBtn_About", "Probe"},
         {"Hub_Page", "Hub", {{"InCount", intValue(2)}, {"OutCount", intValue(2)}}},
         {"Counter_Page",
          "Counter",
          {{"Min", intValue(0)},
           {"Max", intValue(1)},
           {"Step", intValue(1)},
           {"Direction", intValue(1)}}},
         {"If_else_Page",
          "If_else",
          {{"Type", intValue(0)}, {"Op2", intValue(1)}, {"DataMode", intValue(0)}}},
         {"DoData_AboutCaption", "DoData", {{"Data", textValue("About")}}},
         {"DoData_DesignCaption", "DoData", {{"Data", textValue("Design")}}},
         {"Hub_PageCaption", "Hub", {{"InCount", intValue(2)}, {"OutCount", intValue(1)}}}},
        {{"Shown", "onOut", "Hub_Page", "doEvent1"},
         {"Click", "onOut", "Hub_Page", "doEvent2"},
         {"Hub_Page", "onEvent1", "Counter_Page", "doNext"},
         {"Hub_Page", "onEvent2", "If_else_Page", "doCompare"},
         {"Counter_Page", "onNext", "GroupBox_About", "doIn"},
         {"If_else_Page", "onTrue", "DoData_DesignCaption", "doData"},
         {"If_else_Page", "onFalse", "DoData_AboutCaption", "doData"},
         {"DoData_AboutCaption", "onEventData", "Hub_PageCaption", "doEvent1"},
         {"DoData_DesignCaption", "onEventData", "Hub_PageCaption", "doEvent2"},
         {"Hub_PageCaption", "onEvent1", "BitBtn_About", "doIn"}},
        {{"If_else_Page", "Op1", "Counter_Page", "Count"}},
    };
    auto net = Network::build(schema, kinds);
    net->get<Probe>("Shown").send(TData::null());
    for (int n = 0; n < 2; ++n)
        net->get<Probe>("Click").send(TData::null());
    EXPECT_EQ(net->get<Probe>("GroupBox_About").got,
              (std::vector<TData>{TData::fromInt(0), TData::fromInt(1), TData::fromInt(0)}));
    EXPECT_EQ(net->get<Probe>("BitBtn_About").got,
              (std::vector<TData>{TData::fromText("About"), TData::fromText("Design"),
                                  TData::fromText("About")}));
}

} // namespace
