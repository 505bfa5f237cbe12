// A fault found while the network is built at start-up: the box that names it, then exit code 1.
#include "shares.h"
#include "startup.h"
#include "uidriver.h"

#include <gtest/gtest.h>

#include <functional>
#include <future>
#include <string>
#include <vector>

namespace pendrel {
namespace {

// Starts the program's network from `shares` on a thread of its own (after `prepare` there), and
// checks the fault box that must come instead of the main window: titled "Pendrel", an error
// with OK alone, naming each of `named`. Answers it and expects exit code 1.
void expectFaultBox(
    std::vector<const Schema*> shares, const std::vector<std::wstring>& named,
    const std::function<void()>& prepare = [] {}) {
    auto code = std::async(std::launch::async, [&] {
        prepare();
        return runNetwork(shares, creationOrder());
    });
    const auto box = ui::waitMessageBox(GetCurrentProcessId());
    if (!box) { // the program runs without the box and ends the process when it ends
        ADD_FAILURE() << "no fault box";
        ExitProcess(1);
    }
    EXPECT_EQ(box->title, L"Pendrel");
    for (const std::wstring& name : named)
        EXPECT_NE(box->text.find(name), std::wstring::npos) << box->text;
    EXPECT_EQ(box->icon, ui::Icon::Error);
    EXPECT_EQ(box->buttons, std::vector<std::wstring>{L"OK"});
    EXPECT_EQ(ui::findTopWindows(GetCurrentProcessId()), std::vector<HWND>{box->hwnd})
        << "the box alone, no main window";
    ASSERT_TRUE(ui::answer(*box, L"OK"));
    EXPECT_EQ(code.get(), 1);
}

std::vector<const Schema*> sharesWith(const Schema& original, const Schema& replacement) {
    std::vector<const Schema*> shares;
    for (const Schema* share : allShares())
        shares.push_back(share == &original ? &replacement : share);
    return shares;
}

TEST(StartUp, AFaultInTheTablesIsShownAndTheProgramEndsWithCodeOne) {
    // The program's tables with the title bar's close link mistyped.
    Schema title = titleBar();
    for (auto& row : title.events)
        if (row.to == "Hub_Close") row.to = "Hub_Closed";
    expectFaultBox(sharesWith(titleBar(), title), {L"Hub_Closed", L"ChildPanel_Title"});
}

// Refuses to let the thread make a window of the class "ComboBox".
LRESULT CALLBACK refuseComboBox(int code, WPARAM wp, LPARAM lp) {
    wchar_t name[32] = L"";
    if (code == HCBT_CREATEWND && GetClassNameW(reinterpret_cast<HWND>(wp), name, 32) &&
        lstrcmpiW(name, L"ComboBox") == 0)
        return 1;
    return CallNextHookEx(nullptr, code, wp, lp);
}

TEST(StartUp, AWindowThatCannotBeMadeIsShownAsAFaultWithItsKindAndRow) {
    expectFaultBox(allShares(), {L"ComboBox_R1", L"(ComboBox)"}, [] {
        SetWindowsHookExW(WH_CBT, refuseComboBox, nullptr, GetCurrentThreadId());
    });
}

} // namespace
} // namespace pendrel
