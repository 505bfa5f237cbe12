// The main window in the test's own process, under a change of the system colours while it runs.
#include "forms.h"
#include "main_window.h"
#include "resource.h"
#include "system_colours.h"

#include <gtest/gtest.h>

namespace {

namespace forms = stabra::forms;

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

// A change of the colours or the contrast repaints the window; a change of any other setting
// leaves it as it is.
TEST(pStabra, OnlyAChangeOfColoursOrContrastRepaints) {
    stabra::pStabra window;
    ASSERT_TRUE(window.create(GetModuleHandleW(nullptr), SW_SHOWNOACTIVATE));
    for (const test_colours::SettingChange& change : test_colours::kSettingChanges) {
        SCOPED_TRACE(testing::Message()
                     << change.wParam << " " << (change.area ? change.area : L""));
        EXPECT_EQ(test_colours::repaintsAfter(window.hwnd(), change), change.colours);
    }
    DestroyWindow(window.hwnd());
}

// Under a contrast theme that Windows reports, every colour is the system's: the window's pair
// for the edit boxes (the voltage box and the result boxes leave the title-bar text's and the
// active border's colours), the button face's for the rest, the hot-tracking colour for the link
// lines instead of their blue.
TEST(forms, UnderAContrastThemeEveryColourIsTheSystems) {
    const win32::Scheme scheme = test_colours::reportedContrastTheme();
    using forms::Colours;
    const struct {
        Colours colours;
        int background;
        int text;
    } cases[] = {
        {Colours::Face, COLOR_BTNFACE, COLOR_BTNTEXT},
        {Colours::Window, COLOR_WINDOW, COLOR_WINDOWTEXT},
        {Colours::TitleText, COLOR_WINDOW, COLOR_WINDOWTEXT},
        {Colours::Border, COLOR_WINDOW, COLOR_WINDOWTEXT},
        {Colours::Link, COLOR_BTNFACE, COLOR_HOTLIGHT},
    };
    HDC dc = CreateCompatibleDC(nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.colours));
        EXPECT_EQ(forms::setColours(dc, c.colours, scheme), GetSysColorBrush(c.background));
        EXPECT_EQ(GetBkColor(dc), scheme[c.background]);
        EXPECT_EQ(GetTextColor(dc), scheme[c.text]);
    }
    DeleteDC(dc);
}

} // namespace
