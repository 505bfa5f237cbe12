// Drives the real pendrel.exe. Controls are found by class and by their place in the parent's
// client area, which the program fixes for every control.
#include "pendrel_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace std::string_literals;

constexpr RECT kFullWindow{330, 176, 330 + 364, 176 + 416};

RECT windowRect(HWND hwnd) {
    RECT r{};
    GetWindowRect(hwnd, &r);
    return r;
}

bool isTopmost(HWND hwnd) {
    return GetWindowLongPtrW(hwnd, GWL_EXSTYLE) & WS_EX_TOPMOST;
}

std::wstring listEntry(HWND combo, int index) {
    std::wstring s(static_cast<size_t>(SendMessageW(combo, CB_GETLBTEXTLEN, index, 0)) + 1, L'\0');
    s.resize(static_cast<size_t>(
        SendMessageW(combo, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(s.data()))));
    return s;
}

// Waits until `hwnd` has the keyboard focus in pendrel.
bool tookFocus(const pendrel_test::PendrelWindow& p, HWND hwnd) {
    return ui::waitUntil([&] { return ui::focusedWindow(p.main) == hwnd; }, 3000);
}

// The selection of an edit: its first character and the one after it.
std::pair<int, int> selection(HWND edit) {
    const auto sel = static_cast<DWORD>(SendMessageW(edit, EM_GETSEL, 0, 0));
    return {LOWORD(sel), HIWORD(sel)};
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
    EXPECT_EQ(ui::text(p.about), L"About");
}

TEST(PendrelStartUp, R1ListHoldsTheResourceEntriesInOrder) {
    Pendrel p;
    ASSERT_NE(p.r1, nullptr);
    ASSERT_EQ(SendMessageW(p.r1, CB_GETCOUNT, 0, 0), 26);
    EXPECT_EQ(SendMessageW(p.r1, CB_GETCURSEL, 0, 0), 0);
    const std::vector<std::wstring> expected{
        L"240", L"",    L"130", L"150", L"160", L"180",  L"200",  L"220", L"240",
        L"270", L"300", L"330", L"360", L"390", L"430",  L"470",  L"510", L"560",
        L"620", L"680", L"750", L"820", L"910", L"1000", L"2000", L"3000"};
    for (int n = 0; n < 26; ++n)
        EXPECT_EQ(listEntry(p.r1, n), expected[static_cast<size_t>(n)]) << "entry " << n;
}

TEST(PendrelStartUp, InformationSwitchShowsOnlyTheBox) {
    ui::App app(ui::programPath(L"pendrel.exe"), L"/i");
    auto box = ui::waitMessageBox(app.pid());
    ASSERT_TRUE(box);
    EXPECT_EQ(box->title, L"Zvenko Info");
    EXPECT_EQ(box->text, L"This program made by Zvenko.");
    EXPECT_EQ(box->buttons, std::vector<std::wstring>{L"OK"});
    EXPECT_EQ(box->owner, nullptr);
    EXPECT_EQ(box->icon, ui::Icon::None);
    EXPECT_EQ(ui::findTopWindows(app.pid()), std::vector<HWND>{box->hwnd});
    ASSERT_TRUE(ui::answer(*box, L"OK"));
    EXPECT_EQ(app.waitExit(), 0u);
}

TEST(PendrelStartUp, OtherArgumentsStartNormally) {
    for (const wchar_t* args : {L"/I", L"\"/i\"x", L"x /i"}) {
        Pendrel p(args);
        EXPECT_NE(p.main, nullptr) << args;
        EXPECT_EQ(ui::text(p.main), L"Pendrel ver 1.8.1") << args;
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
    EXPECT_EQ(first.app.waitExit(), 0u);
    Pendrel third;
    EXPECT_NE(third.main, nullptr);
    EXPECT_FALSE(third.app.waitExit(1500));
}

// From the start (nothing focused) Tab goes through the inputs, the buttons, the check box and
// the title buttons, and wraps; Shift+Tab goes back.
TEST(PendrelKeyboard, TabWalksTheTabPositionsBothWays) {
    Pendrel p;
    ASSERT_TRUE(p.ready());
    const std::vector<HWND> order{p.uout,  p.r1,    p.iload,    p.calc, p.about,
                                  p.exact, p.shade, p.minimize, p.close};
    for (size_t n = 0; n <= order.size(); ++n) {
        ASSERT_TRUE(ui::pressKey(VK_TAB));
        EXPECT_TRUE(tookFocus(p, order[n % order.size()])) << "Tab " << n + 1;
    }
    for (size_t n = order.size(); n-- > 0;) {
        ASSERT_TRUE(ui::pressKey(VK_TAB, ui::Shift));
        EXPECT_TRUE(tookFocus(p, order[n])) << "Shift+Tab to " << n;
    }
}

// Tab and Shift+Tab select the whole text of the edit they land on, so that typing replaces
// it; a click leaves the caret where it lands.
TEST(PendrelKeyboard, TabSelectsTheEditsTextAndAClickDoesNot) {
    Pendrel p;
    ASSERT_TRUE(p.ready());
    ASSERT_TRUE(ui::click(p.uout));
    ASSERT_TRUE(tookFocus(p, p.uout));
    const auto [start, end] = selection(p.uout);
    EXPECT_EQ(start, end) << "a click selected text";

    ASSERT_TRUE(ui::pressKey(VK_TAB)); // R1
    ASSERT_TRUE(ui::pressKey(VK_TAB)); // Iн
    ASSERT_TRUE(tookFocus(p, p.iload));
    EXPECT_EQ(selection(p.iload), std::pair(0, 3));
    ASSERT_TRUE(ui::pressKey(VK_TAB, ui::Shift));
    ASSERT_TRUE(ui::pressKey(VK_TAB, ui::Shift));
    ASSERT_TRUE(tookFocus(p, p.uout));
    EXPECT_EQ(selection(p.uout), std::pair(0, 4));
    ASSERT_TRUE(ui::typeText(p.uout, L"5"));
    EXPECT_TRUE(ui::waitText(p.uout, L"5"));
}

// The whole job without the mouse: Tab to each input, type over it, pick R1 with the arrow
// keys, press Enter and read the results.
TEST(PendrelKeyboard, KeyboardAloneCalculates) {
    Pendrel p;
    ASSERT_TRUE(p.ready());
    ASSERT_TRUE(ui::pressKey(VK_TAB));
    ASSERT_TRUE(tookFocus(p, p.uout));
    ASSERT_TRUE(ui::typeText(p.uout, L"5"));
    EXPECT_TRUE(ui::waitText(p.uout, L"5"));

    ASSERT_TRUE(ui::pressKey(VK_TAB));
    ASSERT_TRUE(tookFocus(p, p.r1));
    ASSERT_TRUE(ui::pressKey(VK_DOWN));
    ASSERT_TRUE(ui::pressKey(VK_DOWN));
    EXPECT_TRUE(ui::waitText(p.r1, L"130"));

    ASSERT_TRUE(ui::pressKey(VK_TAB));
    ASSERT_TRUE(tookFocus(p, p.iload));
    ASSERT_TRUE(ui::typeText(p.iload, L"0.5"));
    EXPECT_TRUE(ui::waitText(p.iload, L"0.5"));

    p.mark();
    const Results expected{L"388", L"14389", L"0.347487664187921", L"2.5", L"0.625", L"1"};
    EXPECT_TRUE(holdEnter(p.iload, [&] { return p.results() == expected; }));
    EXPECT_TRUE(p.shows(expected));
}

// The range warning, answered with Enter, leaves the focus where it was: in Iн.
TEST(PendrelKeyboard, TheFocusComesBackAfterTheWarningBox) {
    Pendrel p;
    ASSERT_TRUE(p.ready());
    for (int n = 0; n < 3; ++n)
        ASSERT_TRUE(ui::pressKey(VK_TAB));
    ASSERT_TRUE(tookFocus(p, p.iload));
    ASSERT_TRUE(ui::typeText(p.iload, L"0.005"));
    ASSERT_TRUE(ui::waitText(p.iload, L"0.005"));
    // Enter goes up as soon as the box shows (before the box is read): every tick that still found
    // it down would calculate again, and show a second box behind this one.
    EXPECT_TRUE(holdEnter(p.iload, [&] { return !ui::messageBoxes(p.app.pid()).empty(); }));
    // Once holdEnter is back, the program has read the release: a tick that still found Enter
    // down before it (a busy machine can hold the test back longer than the 50 ms between ticks)
    // has warned again, in a box over the first. Each box the hold opened is answered with Enter,
    // the topmost first.
    const std::vector<HWND> boxes = ui::messageBoxes(p.app.pid());
    ASSERT_FALSE(boxes.empty());
    for (HWND w : boxes) {
        const auto box = ui::readMessageBox(w);
        ASSERT_TRUE(box);
        EXPECT_EQ(box->title, L"Warning!");
        ASSERT_TRUE(ui::activate(w));
        ASSERT_TRUE(ui::pressKey(VK_RETURN));
        EXPECT_TRUE(ui::waitUntil([&] { return !IsWindowVisible(w); }));
    }
    EXPECT_TRUE(ui::waitUntil([&] {
        return std::none_of(boxes.begin(), boxes.end(), [](HWND w) { return IsWindow(w); });
    }));
    EXPECT_TRUE(tookFocus(p, p.iload));
    EXPECT_FALSE(ui::waitMessageBox(p.app.pid(), 500)) << "Enter on the box calculated again";
    EXPECT_EQ(ui::text(p.labels[3]), L"250");
}

// Enter and Space on a focused title button do what its click does; Enter there does not
// calculate.
TEST(PendrelKeyboard, TitleButtonsBySpaceAndEnterWithoutCalculating) {
    Pendrel p;
    ASSERT_TRUE(p.ready());
    p.mark();
    for (HWND expected : {p.close, p.minimize, p.shade}) {
        ASSERT_TRUE(ui::pressKey(VK_TAB, ui::Shift));
        ASSERT_TRUE(tookFocus(p, expected));
    }
    auto rolledUp = [&] { return windowRect(p.main).bottom - windowRect(p.main).top == 38; };
    // Held through several polls of the Enter key.
    const ULONGLONG pressed = GetTickCount64();
    EXPECT_TRUE(holdEnter(p.shade, [&] { return rolledUp() && GetTickCount64() - pressed > 300; }))
        << "Enter on the roll-up button";
    EXPECT_TRUE(isTopmost(p.main));
    ASSERT_TRUE(ui::pressKey(VK_SPACE));
    EXPECT_TRUE(ui::waitUntil([&] { return !rolledUp() && !isTopmost(p.main); }))
        << "Space on the roll-up button";
    Sleep(300); // no wait for the window: time for a calculation that must not come
    EXPECT_EQ(ui::text(p.labels[0]), L"?") << "Enter on a title button calculated";

    ASSERT_TRUE(ui::pressKey(VK_TAB));
    ASSERT_TRUE(tookFocus(p, p.minimize));
    ASSERT_TRUE(ui::pressKey(VK_SPACE));
    EXPECT_TRUE(ui::waitUntil([&] { return IsIconic(p.main) != 0; }));

    ShowWindow(p.main, SW_RESTORE);
    ASSERT_TRUE(ui::focus(p.close));
    EXPECT_TRUE(holdEnter(p.close, [&] { return !p.app.running(); }));
    EXPECT_EQ(p.app.waitExit(), 0u);
}

// A screen reader goes through the window in the window order and names each input after the
// window just before it: each row reads caption, input or value, unit, the rows from the top.
TEST(PendrelScreenReader, RowsReadCaptionValueUnitAndInputsAreNamedByTheirCaptions) {
    Pendrel p;
    ASSERT_TRUE(p.ready());
    const struct {
        std::wstring caption;
        HWND control;
        std::wstring unit;
    } rows[] = {
        {L"Uout", p.uout, L"B"},
        {L"R1", p.r1, L"\u041e\u043c"},
        {L"R2=", p.labels[0], L"\u041e\u043c"},
        {L"R\u043d<", p.labels[1], L"\u041e\u043c"},
        {L"(I\u043d>", p.labels[2], L"\u043cA)"},
        {L"I\u043d", p.iload, L"A"},
        {L"R3=", p.labels[3], L"\u041e\u043c"},
        {L"P(R3)=", p.labels[4], L"\u0412\u0442"},
        {L"(R3power=", p.labels[5], L"\u0412\u0442)"},
    };
    std::vector<HWND> windowOrder;
    for (HWND c = GetWindow(p.main, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
        windowOrder.push_back(c);
    auto place = [&](HWND h) { return std::find(windowOrder.begin(), windowOrder.end(), h); };
    auto previousRow = windowOrder.begin();
    for (const auto& row : rows) {
        SCOPED_TRACE(utf8(row.caption));
        EXPECT_EQ(ui::text(GetWindow(row.control, GW_HWNDPREV)), row.caption);
        EXPECT_EQ(ui::text(GetWindow(row.control, GW_HWNDNEXT)), row.unit);
        EXPECT_GT(place(row.control), previousRow);
        previousRow = place(row.control);
    }
    // Through MSAA. Wine's proxy names an edit after the caption before it; it names a combo box
    // by its own text (the picked entry), so R1's caption is checked by the window order alone.
    EXPECT_EQ(ui::accessibleName(p.uout), L"Uout");
    EXPECT_EQ(ui::accessibleName(p.iload), L"I\u043d");
    EXPECT_EQ(ui::accessibleName(p.calc), L"Calculate");
    EXPECT_EQ(ui::accessibleName(p.exact), L"Точний результат (slow)");
}

// What a screen reader says for every control (the name of each child window's client object
// through MSAA), walking all child windows depth first in the window order: the title buttons by
// what they do (their hints' words) while they show their symbols, each input after its
// caption, the list of R1 too, the schematic by what it shows, the lines of underscores as
// separators; every other control by its text.
TEST(PendrelScreenReader, EveryControlIsNamedForWhatItIs) {
    Pendrel p;
    ASSERT_TRUE(p.ready());
    // Class and name of each child window.
    using Named = std::pair<std::wstring, std::wstring>;
    const std::vector<Named> expected = {
        // The title bar: its caption, then the buttons by what they do, not by "-", "_", "X".
        {L"Static", L"Pendrel ver 1.8.1"},
        {L"Button", L"Shade-On top"},
        {L"Button", L"Minimize"},
        {L"Button", L"Close"},
        // The About page: its group box and the legend, the rule as a separator.
        {L"Button", L"About"},
        {L"Static", L"Pendrel (c) 2026 Pendrel team"},
        {L"Static", L"Thanks to the Zvenko tool."},
        {L"Static", L"Uout"},
        {L"Static", L" - напруга на навантаженні."},
        {L"Static", L"R1"},
        {L"Static", L" - вибір опору резистора R1."},
        {L"Static", L"R2"},
        {L"Static", L" - розраховане значення резистора R2."},
        {L"Static", L"R\u043d"},
        {L"Static", L" - максимальне значення опору "},
        {L"Static", L"навантаження при якому стабілізатор ще ."},
        {L"Static", L"працює в лінійному режимі."},
        {L"Static", L"I\u043d"},
        {L"Static", L" - мінімальне значення струму через "},
        {L"Static", L"навантаження при якому стабілізатор ще "},
        {L"Static", L"працює в лінійному режимі."},
        {L"Static", L"Роздільник"},
        {L"Static", L"I\u043d"},
        {L"Static", L" - струм в навантаженні."},
        {L"Static", L"R3"},
        {L"Static", L"- розрахований опір резистора R3."},
        {L"Static", L"P(R3)"},
        {L"Static", L" - потужність яка виділяється на "},
        {L"Static", L"резисторі R3."},
        {L"Static", L"R3power"},
        {L"Static", L" - потужність резистора R3 розра-"},
        {L"Static", L"хована з вимогами надійності (70%P(R3)) "},
        {L"Static", L"і підігнана до найближчого стандартного "},
        {L"Static", L"значення."},
        // The Design page: its group box and the schematic, by what it shows.
        {L"Button", L"Design"},
        {L"Static", L"Схеми стабілізатора напруги і стабілізатора струму"},
        // The right-hand column row by row: caption, input (named after its caption, the list of
        // R1 too) or value, unit; the check box's frame has no text and nothing to do, the
        // rating is empty before the first calculation.
        {L"Static", L"Uout"},
        {L"Edit", L"Uout"},
        {L"Static", L"B"},
        {L"Static", L"R1"},
        {L"ComboBox", L"R1"},
        {L"Static", L"Ом"},
        {L"Static", L"R2="},
        {L"Static", L"0"},
        {L"Static", L"Ом"},
        {L"Static", L"R\u043d<"},
        {L"Static", L"0"},
        {L"Static", L"Ом"},
        {L"Static", L"(I\u043d>"},
        {L"Static", L"0"},
        {L"Static", L"\u043cA)"},
        {L"Static", L""},
        {L"Button", L"Точний результат (slow)"},
        {L"Button", L"Calculate"},
        {L"Static", L"Роздільник"},
        {L"Static", L"I\u043d"},
        {L"Edit", L"I\u043d"},
        {L"Static", L"A"},
        {L"Static", L"R3="},
        {L"Static", L"0"},
        {L"Static", L"Ом"},
        {L"Static", L"P(R3)="},
        {L"Static", L"0"},
        {L"Static", L"Вт"},
        {L"Static", L"(R3power="},
        {L"Static", L""},
        {L"Static", L"Вт)"},
        {L"Button", L"About"},
    };
    std::vector<Named> seen;
    std::string listed;
    for (HWND c : ui::descendants(p.main)) {
        seen.push_back({ui::className(c), ui::accessibleName(c)});
        listed += "  " + utf8(seen.back().first) + " \"" + utf8(ui::text(c)) + "\": \"" +
                  utf8(seen.back().second) + "\"\n";
    }
    EXPECT_EQ(seen, expected) << "class \"text\": name\n" << listed;

    // The title buttons show their symbols still.
    EXPECT_EQ(ui::text(p.shade), L"-");
    EXPECT_EQ(ui::text(p.minimize), L"_");
    EXPECT_EQ(ui::text(p.close), L"X");
}

TEST(PendrelPages, AboutButtonTurnsThePageOverByMouseAndBySpace) {
    Pendrel p;
    ASSERT_NE(p.about, nullptr);
    ASSERT_TRUE(ui::click(p.about));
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
    for (int click = 1; click <= 3; ++click) {
        const bool rolled = click % 2 == 1;
        ASSERT_TRUE(ui::click(p.shade));
        RECT expected = kFullWindow;
        expected.bottom = expected.top + (rolled ? 38 : 416);
        RECT r{};
        EXPECT_TRUE(ui::waitUntil([&] {
            r = windowRect(p.main);
            return EqualRect(&r, &expected) && isTopmost(p.main) == rolled;
        })) << "click "
            << click << ": " << r.left << "," << r.top << " " << r.right - r.left << "x"
            << r.bottom - r.top << (isTopmost(p.main) ? " topmost" : "");
    }
}

TEST(PendrelTitleBar, MinimizeAndClose) {
    Pendrel p;
    // The first click on a window just shown may be lost under Wine: clicked until it minimises.
    ASSERT_TRUE(ui::repeatUntil([&] { return ui::click(p.minimize); },
                                [&] { return IsIconic(p.main) != 0; }));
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
    ASSERT_TRUE(EqualRect(&placed, &kFullWindow));
    EXPECT_TRUE(dragTitle(p, 4)); // 40 px right, 20 px down
}

TEST(PendrelHints, RestingTheMouseShowsTheHint) {
    Pendrel p;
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
        ui::waitUntil([&] { return (seen = shownTip(p.app.pid())) == c.hint; }, 5000);
        EXPECT_EQ(seen, c.hint);
    }
}

} // namespace
