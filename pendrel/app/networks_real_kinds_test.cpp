// The tables with the window layer's own kinds: the stand-ins have the points of the real kinds,
// and the calculation networks run with the real timers, worker thread, message box and key state.
#include "networks_fixture.h"
#include "platform_kinds.h"
#include "register.h"
#include "window_harness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace pendrel {
namespace {

using test::Journal;
using test::Networks;
using test::pumpUntil;

// Every window and platform kind has a stand-in, with the points of the kind it stands in for.
TEST(StandIns, HaveThePointsOfTheRealKinds) {
    KindRegistry real, standIns;
    registerWindowKinds(real);
    Journal journal;
    test::addStandIns(standIns, journal);
    auto names = [](const Element& e, PointKind kind) {
        std::vector<std::string> all;
        for (std::uint16_t n = 0; n < e.pointCount(kind); ++n)
            all.push_back(e.pointName(kind, n));
        std::sort(all.begin(), all.end());
        return all;
    };
    const std::vector<std::string> kinds = real.names();
    EXPECT_EQ(kinds, standIns.names()) << "a kind without its stand-in, or a stand-in too many";
    for (const std::string& kind : kinds) {
        SCOPED_TRACE(kind);
        const auto a = real.create(kind);
        std::unique_ptr<Element> b;
        ASSERT_NO_THROW(b = standIns.create(kind));
        for (PointKind k :
             {PointKind::EventIn, PointKind::EventOut, PointKind::DataIn, PointKind::DataOut})
            EXPECT_EQ(names(*a, k), names(*b, k));
    }
}

// The window layer's own timers, worker thread, message box and key state in place of the
// stand-ins; this thread is the GUI thread.
TEST_F(Networks, RealTimersAndWorkerThread) {
    kinds.add("Timer", [] { return std::make_unique<Timer>(); });
    kinds.add("Thread", [] { return std::make_unique<Thread>(); });
    kinds.add("Message", [] { return std::make_unique<Message>(); });
    kinds.add("Keyboard", [] { return std::make_unique<Keyboard>(); });
    build();
    auto shows = [this](std::string_view role, std::string text) {
        return pumpUntil([&] { return shown(role) == text; });
    };
    EXPECT_TRUE(shows("Label_IminValue", "0")) << "the start-up tick";

    type("Edit_Uout", "5");
    click();
    EXPECT_EQ(shown("Label_R2Value"), "712");
    EXPECT_TRUE(shows("Label_RloadValue", "1053"));
    EXPECT_EQ(shown("Label_IminValue"), "4.74833808167141");
    EXPECT_FALSE(net->get<Timer>("Timer_Limits").enabled());

    auto& r2 = label("Label_R2Value").captions;
    r2.clear();
    type("Edit_Uout", "12");
    tickBox(true);
    click();
    click(); // ignored while the search runs
    auto& search = net->get<Thread>("Thread_Search");
    ASSERT_TRUE(pumpUntil([&] { return !search.running(); }));
    EXPECT_EQ(r2.size(), 2039u);
    EXPECT_EQ(shown("Label_R2Value"), "2040");
    EXPECT_TRUE(shows("Label_RloadValue", "2533"));
    EXPECT_EQ(shown("Label_IminValue"), "4.73746545598105");
}

} // namespace
} // namespace pendrel
