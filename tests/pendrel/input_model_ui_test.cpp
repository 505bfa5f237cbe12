// What the network reads of an input is what the window shows of it, whatever the user did with
// the input: every way of using the R1 list (keys, mouse, wheel, first letters, a choice
// confirmed or cancelled), the edits and the check box; checked by calculating, and by a seeded
// random run over all inputs. The random run's seeds and length can be set by hand:
//   PENDREL_RANDOM_SEEDS=7,8,9 PENDREL_RANDOM_SECONDS=60 pendrel_input_ui_tests.exe
#include "pendrel_window.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <functional>
#include <map>
#include <ostream>
#include <random>
#include <string>
#include <tuple>
#include <vector>

namespace {

using namespace pendrel_test;
using Pendrel = PendrelWindow;

// A search walks up to 100000 candidates, each one shown through the GUI thread.
constexpr int kSearchWait = 60000;

// The four inputs as the window shows them.
struct Inputs {
    std::wstring uout, r1, iload;
    bool exact = false;
    auto operator<=>(const Inputs&) const = default;
};

Inputs shown(const Pendrel& p) {
    return {ui::text(p.uout), ui::text(p.r1), ui::text(p.iload),
            SendMessageW(p.exact, BM_GETCHECK, 0, 0) == BST_CHECKED};
}

std::string describe(const Inputs& in) {
    return "Uout \"" + utf8(in.uout) + "\", R1 \"" + utf8(in.r1) + "\", Iload \"" + utf8(in.iload) +
           "\", exact " + (in.exact ? "ticked" : "clear");
}

void PrintTo(const Inputs& in, std::ostream* os) {
    *os << describe(in);
}

bool dropped(const Pendrel& p) {
    return SendMessageW(p.r1, CB_GETDROPPEDSTATE, 0, 0) != 0;
}

// Keys and clicks reach the program some time after they were sent: waits until what the window
// shows, the list open or closed included, has stayed the same for a while.
void settle(const Pendrel& p) {
    auto state = [&] { return std::pair(shown(p), dropped(p)); };
    auto last = state();
    int same = 0;
    ui::waitUntil(
        [&] {
            const auto now = state();
            same = now == last ? same + 1 : 0;
            last = now;
            return same >= 6;
        },
        3000, 40);
}

int selected(const Pendrel& p) {
    return static_cast<int>(SendMessageW(p.r1, CB_GETCURSEL, 0, 0));
}

// With the labels marked, a search started: true once it has ended, with or without success.
bool searchEnded(const Pendrel& p) {
    return ui::waitUntil(
        [&] { return ui::text(p.labels[1]) != L"?" || ui::text(p.labels[0]) == L"1"; },
        kSearchWait);
}

// One calculation by a click on Calculate: the six labels once the calculation has written its
// last: the load limits, or with the exact search ticked and no candidate reaching Uout, the
// wrapped candidate 1 in R2 (the other labels then keep the mark). The range warning is answered;
// it must show exactly when a calculation wrote an R3 outside 0.8 to 125 ohms.
::testing::AssertionResult calculate(const Pendrel& p, Results& out) {
    const bool exact = shown(p).exact;
    p.mark();
    // A tooltip of the control below a mouse left where a list entry was may cover the button:
    // move the mouse to an empty place of the window and try again.
    auto clicked = [&] { return ui::click(p.calc); };
    if (!clicked()) {
        POINT empty{300, 215};
        ClientToScreen(p.main, &empty);
        if (!ui::moveMouse(empty) || !ui::waitUntil(clicked, 3000, 200))
            return ::testing::AssertionFailure() << "Calculate took no click";
    }
    auto done = [&] {
        return ui::text(p.labels[1]) != L"?" || (exact && ui::text(p.labels[0]) == L"1");
    };
    if (!ui::waitUntil(done, kSearchWait, 5))
        return ::testing::AssertionFailure() << "no result after Calculate";
    out = p.results();
    const double r3 = std::wcstod(out[3].c_str(), nullptr);
    const bool warns = out[3] != L"?" && !(r3 >= 0.8 && r3 <= 125);
    auto box = ui::waitMessageBox(p.app.pid(), warns ? ui::kWait : 0);
    if (warns != box.has_value())
        return ::testing::AssertionFailure()
               << (box ? "a warning" : "no warning") << " for R3 " << utf8(out[3]);
    if (box && !ui::answer(*box, L"OK"))
        return ::testing::AssertionFailure() << "the warning did not close";
    return ::testing::AssertionSuccess();
}

// The results of the inputs the window shows, each input set again through its control's own
// message (text, selection, tick), which nothing can read wrong; the window shows the same after.
::testing::AssertionResult reference(const Pendrel& p, Results& out) {
    const Inputs in = shown(p);
    if (!ui::setText(p.uout, in.uout) || !ui::setText(p.iload, in.iload) ||
        SendMessageW(p.r1, CB_SETCURSEL, SendMessageW(p.r1, CB_GETCURSEL, 0, 0), 0) == CB_ERR)
        return ::testing::AssertionFailure() << "the inputs could not be set";
    SendMessageW(p.exact, BM_SETCHECK, in.exact ? BST_CHECKED : BST_UNCHECKED, 0);
    return calculate(p, out);
}

// --- The R1 list, as a user works it ----------------------------------------------------------

// The open list's window (a top-level window of the program), or null.
HWND openList(const Pendrel& p) {
    for (HWND w : ui::findTopWindows(p.app.pid()))
        if (ui::className(w) == L"ComboLBox") return w;
    return nullptr;
}

bool openByClick(const Pendrel& p) {
    return ui::click(p.r1) && ui::waitUntil([&] { return dropped(p) && openList(p); });
}

bool openByKey(const Pendrel& p, WORD vk, unsigned modifiers = ui::NoModifier) {
    return ui::focus(p.r1) && ui::pressKey(vk, modifiers) &&
           ui::waitUntil([&] { return dropped(p) && openList(p); });
}

// The screen point in the middle of `entry` of the open list, scrolled there first if needed.
std::optional<POINT> entryPoint(const Pendrel& p, int entry) {
    HWND list = openList(p);
    if (!list) return {};
    const int height = static_cast<int>(SendMessageW(list, LB_GETITEMHEIGHT, 0, 0));
    RECT client;
    GetClientRect(list, &client);
    const int rows = height > 0 ? client.bottom / height : 0;
    int top = static_cast<int>(SendMessageW(list, LB_GETTOPINDEX, 0, 0));
    if (rows <= 0) return {};
    if (entry < top || entry >= top + rows) {
        SendMessageW(list, LB_SETTOPINDEX, entry, 0);
        top = static_cast<int>(SendMessageW(list, LB_GETTOPINDEX, 0, 0));
    }
    POINT pt{client.right / 3, (entry - top) * height + height / 2};
    ClientToScreen(list, &pt);
    return pt;
}

// Moves the mouse over `entry` of the open list; true once the list highlights it.
bool hover(const Pendrel& p, int entry) {
    auto pt = entryPoint(p, entry);
    if (!pt || !ui::moveMouse({pt->x, pt->y - 1})) return false;
    return ui::moveMouse(*pt) && ui::waitUntil([&] {
               HWND list = openList(p);
               return list && SendMessageW(list, LB_GETCURSEL, 0, 0) == entry;
           });
}

// A click on `entry` of the open list (a list opened by a key may not follow the mouse before).
bool clickEntry(const Pendrel& p, int entry) {
    auto pt = entryPoint(p, entry);
    if (!pt) return false;
    hover(p, entry);
    return ui::moveMouse(*pt, MOUSEEVENTF_LEFTDOWN) && ui::moveMouse(*pt, MOUSEEVENTF_LEFTUP);
}

bool keys(std::initializer_list<WORD> vks) {
    for (WORD vk : vks)
        if (!ui::pressKey(vk)) return false;
    return true;
}

// One notch of the mouse wheel towards the user over the closed list, which has the focus.
bool wheelTowardsUser(const Pendrel& p) {
    RECT r;
    GetWindowRect(p.r1, &r);
    return ui::focus(p.r1) && ui::moveMouse({r.left + 10, r.top + 8}) && ui::wheel(-1);
}

bool closed(const Pendrel& p) {
    return ui::waitUntil([&] { return !dropped(p); });
}

// --- Every way of using the list --------------------------------------------------------------

constexpr int kR1_160 = 4, kR1_750 = 20, kR1_510 = 16, kR1_3000 = 25;

struct ListCase {
    const char* what;
    std::function<bool(const Pendrel&)> act;
    // The entry the closed box shows afterwards; -1: whichever it shows, where Windows' list and
    // Wine's may differ (Wine keeps the highlighted entry at Esc, Windows puts the one of before
    // back). The box and what a calculation reads must agree either way.
    int entry;
};

// With R1 130 picked, each way of using the list leaves the box showing an entry, and a
// calculation gives that entry's results: those of the entry set by its message.
TEST(PendrelInputs, EveryWayOfUsingTheR1ListCalculatesWithTheEntryShown) {
    // clang-format off
    const ListCase cases[] = {
        // The list open: the highlight moves, then the choice is cancelled.
        {"opened by a click, Down twice, Esc",                             [](auto& p) { return openByClick(p) && keys({VK_DOWN, VK_DOWN, VK_ESCAPE}); },                                 -1},
        {"opened by a click, the mouse on the empty entry, Esc",           [](auto& p) { return openByClick(p) && hover(p, kR1_Empty) && keys({VK_ESCAPE}); },                            -1},
        {"opened by a click, Down twice, a click on the title panel",      [](auto& p) { return openByClick(p) && keys({VK_DOWN, VK_DOWN}) && ui::click(p.title); },                      kR1_130},
        {"opened by a click, the mouse on 750, a click in Uout",           [](auto& p) { return openByClick(p) && hover(p, kR1_750) && ui::click(p.uout); },                              kR1_130},
        {"opened by a click, '7' typed, Esc",                              [](auto& p) { return openByClick(p) && keys({'7', VK_ESCAPE}); },                                              -1},
        // The list open: the choice is confirmed.
        {"opened by a click, Down twice, Enter",                           [](auto& p) { return openByClick(p) && keys({VK_DOWN, VK_DOWN, VK_RETURN}); },                                 kR1_160},
        {"opened by a click, a click on 750",                              [](auto& p) { return openByClick(p) && clickEntry(p, kR1_750); },                                              kR1_750},
        {"opened by a click, '7' typed, Enter",                            [](auto& p) { return openByClick(p) && keys({'7', VK_RETURN}); },                                              kR1_750},
        {"opened by a click, the mouse on the empty entry, a click on it", [](auto& p) { return openByClick(p) && clickEntry(p, kR1_Empty); },                                            kR1_Empty},
        // The list opened and closed by keys, and left by Tab.
        {"F4, Down, F4",                                                   [](auto& p) { return openByKey(p, VK_F4) && keys({VK_DOWN, VK_F4}); },                                         -1},
        {"Alt+Down, Up, Alt+Up",                                           [](auto& p) { return openByKey(p, VK_DOWN, ui::Alt) && ui::pressKey(VK_UP) && ui::pressKey(VK_UP, ui::Alt); }, -1},
        {"opened by a click, Down, Tab",                                   [](auto& p) { return openByClick(p) && keys({VK_DOWN, VK_TAB}); },                                             -1},
        // The list closed.
        {"Down, Down, Up",                                                 [](auto& p) { return ui::focus(p.r1) && keys({VK_DOWN, VK_DOWN, VK_UP}); },                                    kR1_130 + 1},
        {"End",                                                            [](auto& p) { return ui::focus(p.r1) && keys({VK_END}); },                                                     kR1_3000},
        {"'5' typed",                                                      [](auto& p) { return ui::focus(p.r1) && keys({'5'}); },                                                        kR1_510},
        {"the wheel one notch towards the user",                           wheelTowardsUser,                                                                                              kR1_130 + 1},
    };
    // clang-format on

    Pendrel p;
    ASSERT_TRUE(p.ready());
    ASSERT_TRUE(p.enter(L"25.3", kR1_130, L"0.0187"));
    // The results of each entry, set by its message.
    std::map<int, Results> byEntry;
    auto entryResults = [&](int entry) -> const Results& {
        if (!byEntry.contains(entry)) {
            EXPECT_NE(SendMessageW(p.r1, CB_SETCURSEL, entry, 0), CB_ERR);
            EXPECT_TRUE(calculate(p, byEntry[entry])) << "entry " << entry;
        }
        return byEntry[entry];
    };
    const Results& r130 = entryResults(kR1_130);
    EXPECT_EQ(r130[0], L"2486");
    EXPECT_EQ(r130[1], L"76959");
    EXPECT_EQ(r130[2], L"0.32874647539599");

    for (const ListCase& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(SendMessageW(p.r1, CB_SETCURSEL, kR1_130, 0), CB_ERR);
        ASSERT_TRUE(c.act(p));
        ASSERT_TRUE(closed(p)) << "the list is still open";
        settle(p);
        const int entry = selected(p);
        if (c.entry >= 0) {
            EXPECT_EQ(entry, c.entry);
        }
        ASSERT_TRUE(ui::activate(p.main));
        Results got;
        ASSERT_TRUE(calculate(p, got));
        EXPECT_EQ(got, entryResults(entry)) << "R1 shows \"" << utf8(ui::text(p.r1)) << "\"";
    }
}

// The list opened with R1 240 shown, the highlight moved, the choice cancelled by a click on the
// title panel: Uout 50 with R1 240 gives R2 9254.
TEST(PendrelInputs, ACancelledChoiceLeavesR1AsShown) {
    Pendrel p;
    ASSERT_TRUE(p.ready());
    ASSERT_TRUE(p.enter(L"50", kR1_240));
    ASSERT_TRUE(openByClick(p));
    ASSERT_TRUE(keys({VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN}));
    ASSERT_TRUE(ui::click(p.title));
    ASSERT_TRUE(closed(p));
    EXPECT_EQ(ui::text(p.r1), L"240");
    Results got;
    ASSERT_TRUE(calculate(p, got));
    EXPECT_EQ(got[0], L"9254");
}

// The edits and the check box, each way a user changes them, and while a search runs.
TEST(PendrelInputs, EditsAndTheCheckBoxCalculateWithWhatTheyShow) {
    struct Case {
        const char* what;
        std::function<bool(const Pendrel&)> act;
        bool changes = true; // the inputs shown afterwards differ from those before
    };
    const Case cases[] = {
        {"Uout typed", [](auto& p) { return ui::typeText(p.uout, L"7"); }},
        // Undone, the text is that of before, while the model went through the deletion.
        {"Uout: the last character deleted by Backspace, then Ctrl+Z",
         [](auto& p) {
             return ui::focus(p.uout) && keys({VK_END, VK_BACK}) && ui::pressKey('Z', ui::Ctrl);
         },
         false},
        {"Uout: a part cut with Ctrl+X",
         [](auto& p) {
             return ui::focus(p.uout) && keys({VK_END}) && ui::pressKey(VK_LEFT, ui::Shift) &&
                    ui::pressKey('X', ui::Ctrl);
         }},
        {"Iload: what was cut pasted at its end",
         [](auto& p) {
             return ui::focus(p.iload) && keys({VK_END}) && ui::pressKey('V', ui::Ctrl);
         }},
        {"Iload: '5' typed, then Ctrl+Z",
         [](auto& p) {
             return ui::typeText(p.iload, L"5") &&
                    ui::waitUntil([&] { return ui::text(p.iload).ends_with(L"5"); }) &&
                    ui::pressKey('Z', ui::Ctrl);
         },
         false},
        {"the check box clicked", [](auto& p) { return ui::click(p.exact); }},
        {"the check box cleared by Space",
         [](auto& p) { return ui::focus(p.exact) && ui::pressKey(VK_SPACE); }},
        {"the check box ticked by Space",
         [](auto& p) { return ui::focus(p.exact) && ui::pressKey(VK_SPACE); }},
        {"Uout typed while a search runs",
         [](auto& p) {
             p.mark();
             return ui::click(p.calc) && ui::typeText(p.uout, L"1") && searchEnded(p);
         }},
        {"the check box cleared by a click while a search runs",
         [](auto& p) {
             p.mark();
             return ui::click(p.calc) && ui::click(p.exact) && searchEnded(p);
         }},
    };
    Pendrel p;
    ASSERT_TRUE(p.ready());
    ASSERT_TRUE(p.enter(L"4.5", kR1_240, L"0.25"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Inputs before = shown(p);
        ASSERT_TRUE(c.act(p));
        if (auto box = ui::waitMessageBox(p.app.pid(), 300)) {
            ASSERT_TRUE(ui::answer(*box, L"OK"));
        }
        const Inputs after = shown(p);
        EXPECT_EQ(after != before, c.changes) << describe(before) << " before";
        Results got, expected;
        ASSERT_TRUE(calculate(p, got));
        ASSERT_TRUE(reference(p, expected));
        EXPECT_EQ(got, expected) << describe(after);
    }
}

// --- The random run ---------------------------------------------------------------------------

struct RandomRun {
    const Pendrel& p;
    std::mt19937 random;
    std::vector<std::string> steps;

    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); }
    template <class T, size_t N> const T& pick(const T (&items)[N]) {
        return items[pick(static_cast<int>(N))];
    }

    // One random step of a user, noted in `steps`; false when it could not be done.
    bool step() {
        static const wchar_t* const kUoutTokens[] = {L"5", L"12", L"1.5", L"25.3",
                                                     L"0", L".",  L"3"};
        static const wchar_t* const kIloadTokens[] = {L"0.5", L"0.1", L"1", L"2", L".", L"0", L"3"};
        static const WORD kEditKeys[] = {VK_BACK, VK_DELETE, VK_LEFT, VK_HOME, VK_END};
        static const WORD kListKeys[] = {VK_DOWN, VK_UP, VK_HOME, VK_END, VK_NEXT, VK_PRIOR,
                                         '1',     '2',   '3',     '5',    '7',     '9'};
        const bool uout = pick(2) == 0;
        const HWND edit = uout ? p.uout : p.iload;
        const std::string editName = uout ? "Uout" : "Iload";
        switch (pick(12)) {
        case 0:
        case 1: {
            const wchar_t* token = uout ? pick(kUoutTokens) : pick(kIloadTokens);
            note("type \"" + utf8(token) + "\" into " + editName);
            return typeInto(edit, token);
        }
        case 2: {
            const WORD vk = pick(kEditKeys);
            note("key " + std::to_string(vk) + " in " + editName);
            return ui::focus(edit) && ui::pressKey(vk);
        }
        case 3: {
            static const std::pair<WORD, unsigned> kEditChords[] = {
                {'X', ui::Ctrl},      {'C', ui::Ctrl},      {'V', ui::Ctrl},    {'Z', ui::Ctrl},
                {VK_HOME, ui::Shift}, {VK_LEFT, ui::Shift}, {VK_END, ui::Shift}};
            const auto [vk, modifiers] = pick(kEditChords);
            note("chord " + std::to_string(vk) + "+" + std::to_string(modifiers) + " in " +
                 editName);
            return ui::focus(edit) && ui::pressKey(vk, modifiers);
        }
        case 4: {
            RECT r;
            GetClientRect(edit, &r);
            const int x = 1 + pick(static_cast<int>(r.right) - 2);
            note("click into " + editName + " at x " + std::to_string(x));
            return ui::clickAt(edit, x, r.bottom / 2);
        }
        case 5:
            if (pick(2)) {
                note("click the check box");
                return ui::click(p.exact);
            }
            note("Space on the check box");
            return ui::focus(p.exact) && ui::pressKey(VK_SPACE);
        case 6: {
            const WORD vk = pick(kListKeys);
            note("key " + std::to_string(vk) + " on the closed list");
            return ui::focus(p.r1) && ui::pressKey(vk);
        }
        case 7: {
            const int notches = pick(2) ? 1 : -1;
            note("wheel " + std::to_string(notches) + " on the closed list");
            RECT r;
            GetWindowRect(p.r1, &r);
            return ui::focus(p.r1) && ui::moveMouse({r.left + 10, r.top + 8}) && ui::wheel(notches);
        }
        case 8:
        case 9:
        case 10:
            return listStep();
        default: {
            if (!shown(p).exact) {
                note("Tab");
                return ui::activate(p.main) &&
                       ui::pressKey(VK_TAB, pick(2) ? ui::Shift : ui::NoModifier);
            }
            const wchar_t* token = uout ? pick(kUoutTokens) : pick(kIloadTokens);
            note("Calculate, then \"" + utf8(token) + "\" typed into " + editName +
                 " while the search runs");
            p.mark();
            return ui::click(p.calc) && ui::typeText(edit, token) && searchEnded(p) &&
                   answerWarning();
        }
        }
    }

    // Types `token` over the selection of `edit` and waits until it shows the result.
    bool typeInto(HWND edit, const std::wstring& token) {
        if (!ui::focus(edit)) return false;
        const auto selection = static_cast<DWORD>(SendMessageW(edit, EM_GETSEL, 0, 0));
        const size_t from = LOWORD(selection), to = HIWORD(selection);
        std::wstring expected = ui::text(edit);
        if (from > to || to > expected.size()) return false;
        expected.replace(from, to - from, token);
        return ui::typeText(edit, token) && ui::waitText(edit, expected);
    }

    // Opens the list, moves the highlight a few times, and closes it one way or another.
    bool listStep() {
        bool ok = true;
        switch (pick(3)) {
        case 0:
            note("open the list by a click");
            ok = openByClick(p);
            break;
        case 1:
            note("open the list by F4");
            ok = openByKey(p, VK_F4);
            break;
        default:
            note("open the list by Alt+Down");
            ok = openByKey(p, VK_DOWN, ui::Alt);
        }
        for (int n = pick(4); ok && n > 0; --n) {
            if (pick(3) == 0) {
                const int entry = pick(26);
                note("  the mouse on entry " + std::to_string(entry));
                hover(p, entry); // the list may not follow a mouse that did not press it
            } else {
                static const WORD kOpenListKeys[] = {VK_DOWN, VK_UP, VK_NEXT, '5', '7'};
                const WORD vk = pick(kOpenListKeys);
                note("  key " + std::to_string(vk) + " in the open list");
                ok = ui::pressKey(vk);
            }
        }
        if (!ok) return false;
        switch (pick(8)) {
        case 0:
            note("  Esc");
            ok = ui::pressKey(VK_ESCAPE);
            break;
        case 1:
            note("  Enter");
            ok = ui::pressKey(VK_RETURN) && answerWarning();
            break;
        case 2: {
            const int entry = pick(26);
            note("  a click on entry " + std::to_string(entry));
            ok = clickEntry(p, entry);
            break;
        }
        case 3:
            note("  a click on the title panel");
            ok = ui::click(p.title);
            break;
        case 4:
            note("  a click in Uout");
            ok = ui::click(p.uout);
            break;
        case 5:
            note("  F4");
            ok = ui::pressKey(VK_F4);
            break;
        case 6:
            note("  Alt+Up");
            ok = ui::pressKey(VK_UP, ui::Alt);
            break;
        default:
            note("  Tab");
            ok = ui::pressKey(VK_TAB);
        }
        if (ok && !closed(p)) {
            note("  (still open: Esc)");
            ok = ui::pressKey(VK_ESCAPE) && closed(p);
        }
        return ok;
    }

    // Enter anywhere may have started a calculation: answer its range warning, if one comes.
    bool answerWarning() {
        auto box = ui::waitMessageBox(p.app.pid(), 300);
        return !box || ui::answer(*box, L"OK");
    }

    void note(std::string s) { steps.push_back(std::move(s)); }

    std::string history() const {
        std::string s;
        for (size_t n = 0; n < steps.size(); ++n)
            s += "  " + std::to_string(n + 1) + ". " + steps[n] + "\n";
        return s;
    }
};

std::vector<unsigned> randomSeeds() {
    std::vector<unsigned> seeds;
    if (const char* env = std::getenv("PENDREL_RANDOM_SEEDS")) {
        for (char* s = const_cast<char*>(env); *s;) {
            char* end = nullptr;
            seeds.push_back(static_cast<unsigned>(std::strtoul(s, &end, 10)));
            if (end == s) break;
            s = *end ? end + 1 : end;
        }
    }
    if (seeds.empty()) seeds = {1, 2, 3};
    return seeds;
}

int randomSeconds() {
    const char* env = std::getenv("PENDREL_RANDOM_SECONDS");
    return env ? std::atoi(env) : 20;
}

// Random keys, clicks and list actions; after each step a calculation must give what the inputs
// shown give when set by their controls' own messages.
TEST(PendrelInputs, RandomUseKeepsWhatTheNetworkReadsAsShown) {
    for (unsigned seed : randomSeeds()) {
        std::printf("random run: seed %u, %d s\n", seed, randomSeconds());
        std::fflush(stdout);
        SCOPED_TRACE("seed " + std::to_string(seed));
        Pendrel p;
        ASSERT_TRUE(p.ready());
        RandomRun run{p, std::mt19937(seed), {}};
        std::map<Inputs, Results> references;
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(randomSeconds());
        while (std::chrono::steady_clock::now() < end) {
            ASSERT_FALSE(ui::waitMessageBox(p.app.pid(), 0)) << "a box open\n" << run.history();
            // A step that did not take (a click the list did not follow, say) is noted; what
            // counts is that the window and the network agree afterwards.
            if (!run.step()) run.note("  (not done)");
            settle(p);
            for (int n = 0; n < 3 && dropped(p); ++n) { // Wine's list opens again now and then
                run.note("  (the list open: Esc)");
                ui::pressKey(VK_ESCAPE);
                settle(p);
            }
            ASSERT_FALSE(dropped(p)) << "the list stays open\n" << run.history();
            const Inputs in = shown(p);
            Results got;
            ASSERT_TRUE(ui::activate(p.main));
            ASSERT_TRUE(calculate(p, got)) << run.history();
            run.note("Calculate with " + describe(in) + ": " + show(got));
            if (!references.contains(in)) {
                ASSERT_TRUE(reference(p, references[in])) << run.history();
                ASSERT_EQ(shown(p), in) << "setting the inputs again changed them";
            }
            ASSERT_EQ(got, references[in])
                << "the window shows " << describe(in) << " but the network read other inputs "
                << "(results " << show(got) << ", expected " << show(references[in])
                << ") after these steps (seed " << seed << "):\n"
                << run.history();
        }
        std::printf("random run: seed %u, %zu steps\n", seed, run.steps.size());
    }
}

} // namespace
