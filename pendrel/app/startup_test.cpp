// A fault in the tables at start-up: the box that says which row, then exit code 1.
#include "shares.h"
#include "startup.h"
#include "uidriver.h"

#include <gtest/gtest.h>

#include <future>
#include <vector>

namespace pendrel {
namespace {

TEST(StartUp, AFaultInTheTablesIsShownAndTheProgramEndsWithCodeOne) {
    // The program's tables with the title bar's close link mistyped.
    Schema title = titleBar();
    for (auto& row : title.events)
        if (row.to == "Hub_Close") row.to = "Hub_Closed";
    std::vector<const Schema*> shares;
    for (const Schema* share : allShares())
        shares.push_back(share == &titleBar() ? &title : share);

    auto code = std::async(std::launch::async, [&] { return runNetwork(shares, creationOrder()); });
    const auto box = ui::waitMessageBox(GetCurrentProcessId());
    ASSERT_TRUE(box);
    EXPECT_EQ(box->title, L"Pendrel");
    EXPECT_NE(box->text.find(L"Hub_Closed"), std::wstring::npos) << box->text;
    EXPECT_NE(box->text.find(L"ChildPanel_Title"), std::wstring::npos) << box->text;
    EXPECT_EQ(box->icon, ui::Icon::Error);
    EXPECT_EQ(box->buttons, std::vector<std::wstring>{L"OK"});
    EXPECT_EQ(ui::findTopWindows(GetCurrentProcessId()), std::vector<HWND>{box->hwnd})
        << "the box alone, no main window";
    ASSERT_TRUE(ui::answer(*box, L"OK"));
    EXPECT_EQ(code.get(), 1);
}

} // namespace
} // namespace pendrel
