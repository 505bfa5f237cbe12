// The main window in the test's own process, under a change of the system colours while it runs.
#include "main_window.h"
#include "resource.h"
#include "system_colours.h"

#include <gtest/gtest.h>

namespace {

using test_colours::showsOnly;
using test_colours::SystemColours;

// A scheme whose texts of the default black become white on a black face, while the result
// boxes' background (the active border) turns white and txUo's (the title-bar text) yellow:
// every text repainted at once, each readable on what it stands on.
TEST(pStabra, AChangeOfColoursRepaintsEveryTextReadably) {
    const COLORREF black = RGB(0, 0, 0), white = RGB(255, 255, 255), yellow = RGB(255, 255, 0);
    stabra::pStabra window;
    ASSERT_TRUE(window.create(GetModuleHandleW(nullptr), SW_SHOWNOACTIVATE));
    auto control = [&](int id) { return GetDlgItem(window.hwnd(), id); };
    EXPECT_TRUE(
        showsOnly(control(IDC_LBLR1), {GetSysColor(COLOR_BTNFACE), GetSysColor(COLOR_BTNTEXT)}));
    {
        const SystemColours colours({{COLOR_BTNFACE, black},
                                     {COLOR_BTNTEXT, white},
                                     {COLOR_WINDOW, black},
                                     {COLOR_WINDOWTEXT, white},
                                     {COLOR_ACTIVEBORDER, white},
                                     {COLOR_CAPTIONTEXT, yellow},
                                     {COLOR_GRAYTEXT, RGB(63, 242, 63)}});
        ASSERT_TRUE(colours.set());
        EXPECT_TRUE(showsOnly(control(IDC_LBLR1), {black, white}));
        EXPECT_TRUE(showsOnly(control(IDC_TXR1), {white, black})) << "white text on white";
        EXPECT_TRUE(showsOnly(control(IDC_TXUO), {yellow, black})) << "white text on yellow";
    }
    EXPECT_TRUE(
        showsOnly(control(IDC_LBLR1), {GetSysColor(COLOR_BTNFACE), GetSysColor(COLOR_BTNTEXT)}));
    DestroyWindow(window.hwnd());
}

} // namespace
