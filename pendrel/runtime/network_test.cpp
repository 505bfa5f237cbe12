/*
 * Checks the builder, the joining of shares and the containers on small tables made mostly of
 * Probe elements. Faulty tables must throw a SchemaError, and where the place of the fault matters
 * the text of the message is searched for it. Sound tables are built, then values are sent or read
 * at one Probe and looked for at another, which shows that the links lead where the rows say. The
 * container tests nest one schema in another and follow values across the border in both
 * directions.
 */
#include "pendrel_test_support.h"
#include "row_settings.h"

#include <gtest/gtest.h>

using namespace pendrel;
using pendrel::test::kindsWithProbe;
using pendrel::test::Probe;

namespace {

using tables::number;
using tables::operator+;

// Each fault fails the build with a message that names where it is: the element and the setting,
// or the whole link row.
TEST(Builder, FaultsInTheTablesFailAtBuildTimeNamingTheirRow) {
    const auto kinds = kindsWithProbe();
    // The sound pair of elements that most link cases start from, so that the link row is the only
    // fault.
    const std::vector<ElementRow> two{{"A", "Probe"}, {"B", "Probe"}};
    // Has no rows, but its address is not null, and that alone makes the builder call setContent
    // on the Probe.
    static const Schema empty;
    // A case passes when all its parts occur in the message. "Outcount" against "OutCount" shows
    // that setting names are case-sensitive, and OutCount 2 ends the hub's outputs at onEvent2.
    // Where a point is linked twice, the message has to carry the second row, the one that broke
    // the rule.
    const struct {
        const char* name;
        Schema schema;
        std::vector<std::string> named; // each appears in the message
    } cases[] = {
        {"unknown kind", {{{"A", "Gadget"}}}, {"Gadget"}},
        {"duplicate role", {{{"A", "Probe"}, {"A", "Hub"}}}, {"A"}},
        {"unknown setting", {{{"A", "Hub", number("Outcount", 2)}}}, {"A", "Outcount"}},
        {"negative count", {{{"A", "Hub", number("OutCount", -1)}}}, {"A", "OutCount"}},
        {"event link to unknown element",
         {two, {{"A", "onOut", "C", "doEvent"}}},
         {"A onOut -> C doEvent", "no element C"}},
        {"event link from unknown element",
         {two, {{"C", "onOut", "A", "doEvent"}}},
         {"C onOut -> A doEvent", "no element C"}},
        {"unknown event output",
         {two, {{"A", "onOut2", "B", "doEvent"}}},
         {"A onOut2 -> B doEvent", "no event output onOut2"}},
        {"unknown event input",
         {two, {{"A", "onOut", "B", "doOut"}}},
         {"A onOut -> B doOut", "no event input doOut"}},
        {"event input named as output",
         {two, {{"A", "doEvent", "B", "doEvent"}}},
         {"A doEvent -> B doEvent", "no event output doEvent"}},
        {"data link to unknown element",
         {two, {}, {{"A", "In", "C", "Out"}}},
         {"A In <- C Out", "no element C"}},
        {"unknown data input",
         {two, {}, {{"A", "Out", "B", "Out"}}},
         {"A Out <- B Out", "no data input Out"}},
        {"unknown data output",
         {two, {}, {{"A", "In", "B", "In"}}},
         {"A In <- B In", "no data output In"}},
        {"hub output beyond its count",
         {{{"A", "Probe"}, {"H", "Hub", number("OutCount", 2)}},
          {{"H", "onEvent3", "A", "doEvent"}}},
         {"H onEvent3 -> A doEvent"}},
        {"one output linked twice",
         {two, {{"A", "onOut", "B", "doEvent"}, {"A", "onOut", "A", "doEvent"}}},
         {"A onOut -> A doEvent", "A onOut is linked twice"}},
        {"one data input linked twice",
         {two, {}, {{"A", "In", "B", "Out"}, {"A", "In", "A", "Out"}}},
         {"A In <- A Out", "A In is linked twice"}},
        {"host not first", {two, {}, {}, "B"}, {"B"}},
        {"content on a kind without one", {{{"A", "Probe", {}, &empty}}}, {"A"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            // The result is dropped; the case is about the exception.
            Network::build(c.schema, kinds);
            ADD_FAILURE() << "built without a fault";
        } catch (const SchemaError& e) {
            for (const std::string& part : c.named)
                EXPECT_NE(std::string(e.what()).find(part), std::string::npos) << e.what();
        }
    }
}

TEST(Builder, PartialBuildLeavesOutLinksToAbsentElementsOnly) {
    std::vector<std::string> log;
    const auto kinds = kindsWithProbe(&log);
    // Three links, of which only A to B has both ends in the share.
    const Schema share{
        {{"A", "Probe"}, {"B", "Probe"}},
        {{"A", "onOut", "B", "doEvent"}, {"B", "onOut", "Elsewhere", "doEvent"}},
        {{"A", "In", "Elsewhere", "Out"}},
    };
    auto net = Network::build(share, kinds, {.partial = true});
    net->get<Probe>("A").send(TData::fromInt(1));
    // The link between present elements works although the two others were left out.
    EXPECT_EQ(net->get<Probe>("B").count(), 1u);
    EXPECT_EQ(net->find("Elsewhere"), nullptr);
    // The same share fails as a full build, where each link needs both its ends.
    EXPECT_THROW(Network::build(share, kinds), SchemaError);

    Schema badPoint = share;
    // The wrong point name does no harm here: Elsewhere is absent, so the row is skipped before
    // its points are looked up.
    badPoint.events.push_back({"A", "onMissing", "Elsewhere", "doEvent"});
    EXPECT_NO_THROW(Network::build(badPoint, kinds, {.partial = true}));
    // Now both ends are present, so onMissing is looked up and even the partial build fails.
    badPoint.events.push_back({"B", "onMissing", "A", "doEvent"});
    EXPECT_THROW(Network::build(badPoint, kinds, {.partial = true}), SchemaError);
}

TEST(Builder, ConfiguresInOrderAndLinksEachElementAfterItsConfiguration) {
    std::vector<std::string> log;
    const auto kinds = kindsWithProbe(&log);
    // The event rows name Second before First, while the log below must follow the element rows.
    // The two elements also link to each other, so neither could be linked if targets had to be
    // configured first.
    const Schema schema{
        {{"Window", "Probe"}, {"First", "Probe"}, {"Second", "Probe"}},
        {{"Second", "onOut", "First", "doEvent"}, {"First", "onOut", "Second", "doEvent"}},
        {},
        "Window",
    };
    // Declared before the network, which holds its address as the parent of the host, so it is
    // destroyed after it.
    Probe outside;
    auto net = Network::build(schema, kinds, {.parent = &outside});
    // Nothing fired while building; each configure saw its own links not yet set.
    EXPECT_EQ(
        log, (std::vector<std::string>{"configure Window", "configure First", "configure Second"}));
    EXPECT_EQ(net->host(), &net->at("Window"));
    EXPECT_EQ(net->at("Window").parent(), &outside);
    EXPECT_EQ(net->at("First").parent(), &net->at("Window"));
    const auto& first = net->get<Probe>("First");
    // First is linked to Second, which stands later in the table. That works because all elements
    // exist before links are resolved.
    EXPECT_TRUE(first.eventLink(first.onOut).isSet());
}

TEST(Builder, CombineSortsSharesByTheGivenOrder) {
    const Schema one{{{"C", "Probe"}, {"A", "Probe"}}, {{"A", "onOut", "C", "doEvent"}}};
    const Schema two{{{"B", "Probe"}}, {}, {{"B", "In", "A", "Out"}}};
    const Schema* shares[] = {&one, &two};
    const std::string_view order[] = {"A", "B", "C"};
    const Schema all = combine(shares, order);
    ASSERT_EQ(all.elements.size(), 3u);
    // Joining the three roles checks the whole order in one comparison.
    EXPECT_EQ(all.elements[0].role + all.elements[1].role + all.elements[2].role, "ABC");
    EXPECT_EQ(all.events.size(), 1u);
    EXPECT_EQ(all.data.size(), 1u);
    // Without an order the shares are just strung together as C, A, B, which puts B at index 2.
    EXPECT_EQ(combine(shares).elements[2].role, "B");

    // The order and the rows must match one to one.
    const struct {
        // Neither list may be empty, because combine takes an empty order as none and skips the
        // checks.
        std::vector<std::string_view> order;
        const char* named;
    } faults[] = {
        {{"A", "C"}, "B"},           // a row missing from the order
        {{"A", "B", "C", "D"}, "D"}, // an entry without a row
    };
    for (const auto& f : faults) {
        try {
            combine(shares, f.order);
            ADD_FAILURE() << "combined with the order ending " << f.order.back();
        } catch (const SchemaError& e) {
            EXPECT_NE(std::string(e.what()).find(f.named), std::string::npos) << e.what();
        }
    }
}

// The content of a container: its window part, an inner hub and probes joined to EditMulti.
const Schema& content() {
    // Static because the container's row stores only a pointer to it. EditMulti is the inner side
    // of the container, so its points are mirrored: doWork2 is an event output and onEvent1 an
    // event input here, Data1 answers and Var1 reads. The hub sends work first to Inner and then
    // straight out through onEvent1.
    static const Schema schema{
        {{"Panel_X", "Probe"},
         {"EditMulti", "EditMulti"},
         {"Hub_Inner", "Hub", number("OutCount", 2)},
         {"Inner", "Probe"},
         {"InnerReader", "Probe"}},
        {{"EditMulti", "doWork2", "Hub_Inner", "doEvent1"},
         {"Hub_Inner", "onEvent1", "Inner", "doEvent"},
         {"Hub_Inner", "onEvent2", "EditMulti", "onEvent1"},
         {"Inner", "onOut", "EditMulti", "onEvent2"}},
        {{"InnerReader", "In", "EditMulti", "Data1"}, {"EditMulti", "Var1", "Inner", "Out"}},
        "Panel_X",
    };
    return schema;
}

TEST(Containers, PointsPassStraightThroughEditMulti) {
    const auto kinds = kindsWithProbe();
    // Both container kinds have to behave alike, so the same network is built for each.
    for (const char* kind : {"ChildPanel", "ChildGroupBox"}) {
        SCOPED_TRACE(kind);
        const Schema schema{
            {{"Form", "Probe"},
             {"Src", "Probe"},
             {"Child_X", kind,
              number("WorkCount", 2) + number("EventCount", 2) + number("DataCount", 1) +
                  number("VarCount", 1),
              &content()},
             {"Out1", "Probe"},
             {"Out2", "Probe"},
             {"OuterReader", "Probe"},
             {"OuterSource", "Probe"}},
            {{"Src", "onOut", "Child_X", "doWork2"},
             {"Child_X", "onEvent1", "Out1", "doEvent"},
             {"Child_X", "onEvent2", "Out2", "doEvent"}},
            {{"OuterReader", "In", "Child_X", "Var1"}, {"Child_X", "Data1", "OuterSource", "Out"}},
            "Form",
        };
        auto net = Network::build(schema, kinds);
        auto& child = net->get<ChildContainer>("Child_X");
        // An assertion that ends the test, since the next line dereferences the content.
        ASSERT_NE(child.content(), nullptr);
        auto& inner = child.content()->get<Probe>("Inner");
        // Makes Inner pass on what it receives. Without this nothing would reach EditMulti
        // onEvent2, and Out2 would stay empty.
        inner.action = [&inner](TData& d) { inner.send(d); };

        // Work input 2 -> EditMulti doWork2 -> hub inside -> event outputs 1 and 2 outside.
        net->get<Probe>("Src").send(TData::fromText("w"));
        EXPECT_EQ(inner.values(), std::vector<TData>{TData::fromText("w")});
        // Out1 is served by the hub's second output, Out2 by Inner's forwarding. Comparing whole
        // lists also shows that each got the value exactly once.
        EXPECT_EQ(net->get<Probe>("Out1").values(), std::vector<TData>{TData::fromText("w")});
        EXPECT_EQ(net->get<Probe>("Out2").values(), std::vector<TData>{TData::fromText("w")});

        // Data output Var1 answers from inside; data input Data1 from outside.
        inner.value = TData::fromInt(1);
        // The read travels inwards: OuterReader asks Child_X Var1, which EditMulti Var1 answers
        // from Inner.
        EXPECT_EQ(net->get<Probe>("OuterReader").read(), TData::fromInt(1));
        net->get<Probe>("OuterSource").value = TData::fromInt(0x1234);
        // The opposite way: InnerReader asks EditMulti Data1, and the answer comes from
        // OuterSource through the container's Data1.
        EXPECT_EQ(child.content()->get<Probe>("InnerReader").read().toInt(), 0x1234);

        // The window part hangs on the container's parent; the content hangs on it.
        EXPECT_EQ(child.host(), &child.content()->at("Panel_X"));
        // Panel_X gets Form as its parent, not Child_X, so the container itself does not appear in
        // the chain of parents.
        EXPECT_EQ(child.host()->parent(), &net->at("Form"));
        EXPECT_EQ(child.content()->at("Inner").parent(), child.host());
    }
}

TEST(Containers, ContentFaultsFailAtBuildTime) {
    const auto kinds = kindsWithProbe();
    // Content without an EditMulti gives the container nothing to join its points to.
    const Schema none{{{"Inner", "Probe"}}};
    // Two EditMulti elements under different roles pass the duplicate check, yet a container
    // accepts just one.
    const Schema two{{{"EditMulti", "EditMulti"}, {"EditMulti2", "EditMulti"}}};
    // doWork2 goes beyond the WorkCount of 1 that the container below is given.
    const Schema beyond{{{"EditMulti", "EditMulti"}, {"Inner", "Probe"}},
                        {{"EditMulti", "doWork2", "Inner", "doEvent"}}};
    for (const Schema* inside : {&none, &two, &beyond}) {
        const Schema schema{{{"Child_X", "ChildPanel", number("WorkCount", 1), inside}}};
        // The fault lies in the inner schema, but it has to surface from the outer build.
        EXPECT_THROW(Network::build(schema, kinds), SchemaError);
    }
}

} // namespace
