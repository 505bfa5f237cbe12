// Drives the real pendrel.exe. Controls are found by class and by their place in the parent's
// client area, which the program fixes for every control.
#include "pendrel_window.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using namespace std::string_literals;

// Screen coordinates as left, top, right, bottom: 364 wide and 416 high, so the right edge is 694
// and the bottom 592. The start, roll-up, restore and drag tests all measure against it.
constexpr RECT kFullWindow{330, 176, 330 + 364, 176 + 416};

RECT windowRect(HWND hwnd) {
    RECT r{};
    GetWindowRect(hwnd, &r);
    return r;
}

// The masked style is a single bit or 0, and the conversion to bool makes it comparable with a
// plain true or false.
bool isTopmost(HWND hwnd) {
    return GetWindowLongPtrW(hwnd, GWL_EXSTYLE) & WS_EX_TOPMOST;
}

// `index` must name an existing entry, because neither reply is checked for CB_ERR.
std::wstring listEntry(HWND combo, int index) {
    // CB_GETLBTEXTLEN leaves out the terminating null but CB_GETLBTEXT writes it, hence the extra
    // character. The resize then cuts it off again: an empty entry gets a buffer of 1 and ends
    // with length 0.
    std::wstring s(static_cast<size_t>(SendMessageW(combo, CB_GETLBTEXTLEN, index, 0)) + 1, L'\0');
    s.resize(static_cast<size_t>(
        SendMessageW(combo, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(s.data()))));
    return s;
}

// Rests the mouse on the middle of `hwnd` (real input, no click).
void hover(HWND hwnd) {
    const RECT r = windowRect(hwnd);
    ui::moveMouse({(r.left + r.right) / 2, (r.top + r.bottom) / 2});
}

// The text of the tooltip that `pid` shows now, or empty.
std::wstring shownTip(DWORD pid) {
    for (HWND w : ui::findTopWindows(pid))
        if (_wcsicmp(ui::className(w).c_str(), L"tooltips_class32") == 0) return ui::text(w);
    return {};
}

using namespace pendrel_test;
using Pendrel = PendrelWindow;

TEST(PendrelStartUp, FreshWindowShowsTheDesignPageAndTheStartValues) {
    Pendrel p;
    ASSERT_NE(p.main, nullptr);
    EXPECT_EQ(ui::text(p.main), L"Pendrel ver 1.8.1");
    const RECT placed = windowRect(p.main);
    EXPECT_TRUE(EqualRect(&placed, &kFullWindow));
    // WS_CAPTION is two bits, WS_BORDER and WS_DLGFRAME, so the whole mask is compared: a window
    // with only a border still counts as having no caption.
    EXPECT_NE(GetWindowLongPtrW(p.main, GWL_STYLE) & WS_CAPTION, WS_CAPTION); // no caption bar

    EXPECT_EQ(ui::text(p.uout), L"1.25");
    EXPECT_EQ(ui::text(p.r1), L"240");
    EXPECT_EQ(ui::text(p.iload), L"1.5");
    EXPECT_EQ(SendMessageW(p.exact, BM_GETCHECK, 0, 0), BST_UNCHECKED);
    EXPECT_EQ(ui::text(p.exact), L"Точний результат (slow)");

    // Results and captions, the mixed Latin and Cyrillic ones letter by letter.
    const struct {
        int left, top;
        std::wstring text;
    } labels[] = {
        {275, 115, L"0"},
        {300, 345, L""},
        {250, 280, L"I\u043d"},
        {250, 135, L"R\u043d<"},
        {250, 155, L"(I\u043d>"},
        {330, 155, L"\u043cA)"},
        {330, 65, L"B"},
        {330, 95, L"\u041e\u043c"},
        {330, 325, L"\u0412\u0442"},
        {330, 345, L"\u0412\u0442)"},
        {330, 280, L"A"},
    };
    // The positions are used as they stand, without the scaling of PendrelWindow::px, so they
    // match at 96 DPI.
    for (const auto& l : labels) {
        HWND label = childAt(p.main, L"Static", l.left, l.top);
        ASSERT_NE(label, nullptr) << l.left << "," << l.top;
        EXPECT_EQ(ui::text(label), l.text) << l.left << "," << l.top;
    }

    // The first showing turned the page over to the Design page.
    ASSERT_NE(p.aboutPage, nullptr);
    EXPECT_EQ(ui::text(p.aboutPage), L"About");
    EXPECT_EQ(ui::text(p.designPage), L"Design");
    EXPECT_FALSE(IsWindowVisible(p.aboutPage));
    EXPECT_TRUE(IsWindowVisible(p.designPage));
    // The button names the page it would turn to, so "About" goes with a visible Design page.
    EXPECT_EQ(ui::text(p.about), L"About");
}

TEST(PendrelStartUp, R1ListHoldsTheResourceEntriesInOrder) {
    Pendrel p;
    ASSERT_NE(p.r1, nullptr);
    // Must hold before the loop below, which indexes `expected` up to 25.
    ASSERT_EQ(SendMessageW(p.r1, CB_GETCOUNT, 0, 0), 26);
    EXPECT_EQ(SendMessageW(p.r1, CB_GETCURSEL, 0, 0), 0);
    // "240" stands at index 0 and again at index 8, and index 1 is empty, so an entry has to be
    // picked by index and not by text. The kR1_ constants in pendrel_window.h rely on the first
    // three places.
    const std::vector<std::wstring> expected{
        L"240", L"",    L"130", L"150", L"160", L"180",  L"200",  L"220", L"240",
        L"270", L"300", L"330", L"360", L"390", L"430",  L"470",  L"510", L"560",
        L"620", L"680", L"750", L"820", L"910", L"1000", L"2000", L"3000"};
    for (int n = 0; n < 26; ++n)
        EXPECT_EQ(listEntry(p.r1, n), expected[static_cast<size_t>(n)]) << "entry " << n;
}

TEST(PendrelStartUp, InformationSwitchShowsOnlyTheBox) {
    // Started as a bare ui::App, since PendrelWindow would wait for a main window and this run is
    // expected to show only the box.
    ui::App app(ui::programPath(L"pendrel.exe"), L"/i");
    auto box = ui::waitMessageBox(app.pid());
    ASSERT_TRUE(box);
    EXPECT_EQ(box->title, L"Zvenko Info");
    EXPECT_EQ(box->text, L"This program made by Zvenko.");
    EXPECT_EQ(box->buttons, std::vector<std::wstring>{L"OK"});
    EXPECT_EQ(box->owner, nullptr);
    EXPECT_EQ(box->icon, ui::Icon::None);
    // The box is the only top-level window, which shows that no main window was made beside it.
    EXPECT_EQ(ui::findTopWindows(app.pid()), std::vector<HWND>{box->hwnd});
    ASSERT_TRUE(ui::answer(*box, L"OK"));
    EXPECT_EQ(app.waitExit(), 0u);
}

TEST(PendrelStartUp, OtherArgumentsStartNormally) {
    // Near misses of the switch: upper case, a character joined on after the closing quote, and /i
    // behind another argument.
    for (const wchar_t* args : {L"/I", L"\"/i\"x", L"x /i"}) {
        Pendrel p(args);
        EXPECT_NE(p.main, nullptr) << args;
        EXPECT_EQ(ui::text(p.main), L"Pendrel ver 1.8.1") << args;
        // Only one copy can run at a time, so this one has to be gone before the next pass starts
        // another.
        p.app.kill();
    }
}

TEST(PendrelStartUp, OnlyOneCopyRuns) {
    Pendrel first;
    ASSERT_NE(first.main, nullptr);
    {
        ui::App second(ui::programPath(L"pendrel.exe"));
        EXPECT_EQ(second.waitExit(), 0u);
    }
    EXPECT_TRUE(first.app.running());
    EXPECT_TRUE(IsWindowVisible(first.main));

    // Close ends the first copy; then a new one runs on.
    ASSERT_TRUE(ui::click(first.close));
    // The third copy may start only after this exit, or it would end at once as the second did.
    EXPECT_EQ(first.app.waitExit(), 0u);
    Pendrel third;
    EXPECT_NE(third.main, nullptr);
    EXPECT_FALSE(third.app.waitExit(1500));
}

TEST(PendrelKeyboard, TabWalksTheTabPositionsBothWays) {
    Pendrel p;
    const std::vector<HWND> order{p.uout, p.iload, p.calc, p.about, p.exact};
    ASSERT_TRUE(ui::focus(p.uout));
    // Starts at 1 because Uout, order[0], already has the focus. The fifth Tab gives 5 % 5 = 0 and
    // so checks the wrap back to Uout.
    for (size_t n = 1; n <= order.size(); ++n) {
        ASSERT_TRUE(ui::pressKey(VK_TAB));
        HWND expected = order[n % order.size()];
        // The key is handled in another process, so the focus is polled and not read once.
        EXPECT_TRUE(ui::waitUntil([&] { return ui::focusedWindow(p.main) == expected; }, 3000))
            << "Tab " << n;
    }
    // The focus is on Uout again here, so the first Shift+Tab wraps to order[4], the check box,
    // and the last ends on order[0]. The test before the decrement keeps the unsigned index from
    // going below 0 inside the body.
    for (size_t n = order.size(); n-- > 0;) {
        ASSERT_TRUE(ui::pressKey(VK_TAB, ui::Shift));
        HWND expected = order[n];
        EXPECT_TRUE(ui::waitUntil([&] { return ui::focusedWindow(p.main) == expected; }, 3000))
            << "Shift+Tab to " << n;
    }
}

TEST(PendrelPages, AboutButtonTurnsThePageOverByMouseAndBySpace) {
    Pendrel p;
    ASSERT_NE(p.about, nullptr);
    ASSERT_TRUE(ui::click(p.about));
    // The caption change is the sign that the click was handled; the page's visibility is read
    // after it.
    EXPECT_TRUE(ui::waitText(p.about, L"Design"));
    EXPECT_TRUE(IsWindowVisible(p.aboutPage));

    ASSERT_TRUE(ui::click(p.about));
    EXPECT_TRUE(ui::waitText(p.about, L"About"));
    EXPECT_FALSE(IsWindowVisible(p.aboutPage));

    ASSERT_TRUE(ui::focus(p.about));
    ASSERT_TRUE(ui::pressKey(VK_SPACE));
    EXPECT_TRUE(ui::waitText(p.about, L"Design"));
    EXPECT_TRUE(IsWindowVisible(p.aboutPage));
}

TEST(PendrelTitleBar, ShadeRollsUpOnTopAndBackAlternately) {
    Pendrel p;
    ASSERT_NE(p.shade, nullptr);
    // Odd clicks roll up and even ones roll down, so the heights go 38, 416, 38. The third click
    // shows that the button still works after a full round.
    for (int click = 1; click <= 3; ++click) {
        const bool rolled = click % 2 == 1;
        ASSERT_TRUE(ui::click(p.shade));
        RECT expected = kFullWindow;
        expected.bottom = expected.top + (rolled ? 38 : 416);
        // Declared outside the lambda so that the failure message can print the last rectangle
        // polled.
        RECT r{};
        EXPECT_TRUE(ui::waitUntil([&] {
            r = windowRect(p.main);
            // Size and topmost state must both be right in the same poll, as they may change one
            // after the other.
            return EqualRect(&r, &expected) && isTopmost(p.main) == rolled;
        })) << "click "
            << click << ": " << r.left << "," << r.top << " " << r.right - r.left << "x"
            << r.bottom - r.top << (isTopmost(p.main) ? " topmost" : "");
    }
}

TEST(PendrelTitleBar, MinimizeAndClose) {
    Pendrel p;
    ASSERT_TRUE(ui::click(p.minimize));
    EXPECT_TRUE(ui::waitUntil([&] { return IsIconic(p.main) != 0; }));
    // Restored, the window is as it was; the page stays where it was.
    ShowWindow(p.main, SW_RESTORE);
    EXPECT_TRUE(ui::waitUntil([&] {
        const RECT r = windowRect(p.main);
        return !IsIconic(p.main) && EqualRect(&r, &kFullWindow);
    }));
    EXPECT_EQ(ui::text(p.about), L"About");

    ASSERT_TRUE(ui::click(p.close));
    EXPECT_EQ(p.app.waitExit(2000), 0u);
}

TEST(PendrelTitleBar, PressingOnTheTitleDragsTheWindow) {
    Pendrel p;
    ASSERT_TRUE(ui::activate(p.main));
    const RECT placed = windowRect(p.main);
    // Makes sure the drag starts from the known place; dragTitle itself measures only the shift
    // from wherever the window stands.
    ASSERT_TRUE(EqualRect(&placed, &kFullWindow));
    // From 330,176 the window should end at 370,196. The grab point is 100 px from the left edge,
    // clear of the title buttons, which begin at 290.
    EXPECT_TRUE(dragTitle(p, 4)); // 40 px right, 20 px down
}

TEST(PendrelHints, RestingTheMouseShowsTheHint) {
    Pendrel p;
    // A standard tooltip without TTS_ALWAYSTIP shows only while its owner window is active.
    ASSERT_TRUE(ui::activate(p.main));
    const struct {
        HWND control;
        std::wstring hint;
    } cases[] = {
        {p.uout, L"Напруга на навантаженні"},
        {p.r1, L"Резистор R1 по схемі"},
        {p.iload, L"Струм в навантаженні"},
        {p.calc, L"Розрахунок"},
        {p.title, L"Simple tool to quick design your stabra project"},
        {p.shade, L"Shade-On top"},
        {p.minimize, L"Minimize"},
        {p.close, L"Close"},
    };
    for (const auto& c : cases) {
        hover(c.control);
        std::wstring seen;
        // The result is dropped on purpose: `seen` keeps the last text polled, so the check below
        // reports what was shown instead. Comparing with the wanted hint also waits out a tip left
        // over from the previous control.
        ui::waitUntil([&] { return (seen = shownTip(p.app.pid())) == c.hint; }, 5000);
        EXPECT_EQ(seen, c.hint);
    }
}

} // namespace
