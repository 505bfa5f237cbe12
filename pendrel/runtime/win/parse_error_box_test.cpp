// The Windows parse-error box, read back as a user sees it.
#include "evaluator.h"
#include "parse_error_box.h"
#include "uidriver.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>

namespace pendrel {
namespace {

using namespace std::chrono_literals;

TEST(ParseErrorBox, EachFailureWaitsForItsBox) {
    Gate gate;
    ParseErrorBox box(gate);
    Evaluator evaluator(&box);
    // "(x)+2": x fails, then the group around it: two boxes, one after the other.
    auto result = std::async(std::launch::async, [&] { return evaluator.calculate("(x)+2", {}); });
    for (int n = 1; n <= 2; ++n) {
        const auto shown = ui::waitMessageBox(GetCurrentProcessId());
        ASSERT_TRUE(shown) << "box " << n;
        EXPECT_EQ(shown->title, L"Debug");
        EXPECT_EQ(shown->text, L"Parse error!");
        EXPECT_EQ(shown->buttons, std::vector<std::wstring>{L"OK"});
        EXPECT_EQ(shown->owner, nullptr);
        EXPECT_EQ(shown->icon, ui::Icon::None);
        EXPECT_EQ(result.wait_for(200ms), std::future_status::timeout) << "box " << n;
        ASSERT_TRUE(ui::answer(*shown, L"OK"));
    }
    ASSERT_EQ(result.wait_for(10s), std::future_status::ready);
    EXPECT_EQ(result.get(), 2);
    EXPECT_FALSE(ui::waitMessageBox(GetCurrentProcessId(), 300));
}

TEST(ParseErrorBox, TheOtherThreadRunsTheNetworkWhileTheBoxIsOpen) {
    Gate gate;
    ParseErrorBox box(gate);
    Evaluator evaluator(&box);
    // The evaluating thread holds the gate, as the GUI thread in an event or the search worker do.
    auto result = std::async(std::launch::async, [&] {
        GateLock hold(gate);
        return evaluator.calculate("x", {});
    });
    const auto shown = ui::waitMessageBox(GetCurrentProcessId());
    ASSERT_TRUE(shown);
    auto other = std::async(std::launch::async, [&] {
        GateLock hold(gate);
        return gate.held();
    });
    EXPECT_EQ(other.wait_for(10s), std::future_status::ready) << "the other thread stalls";
    EXPECT_EQ(result.wait_for(0ms), std::future_status::timeout) << "the box is open";
    ASSERT_TRUE(ui::answer(*shown, L"OK"));
    ASSERT_EQ(result.wait_for(10s), std::future_status::ready);
    EXPECT_TRUE(other.get());
}

} // namespace
} // namespace pendrel
