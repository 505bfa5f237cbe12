// pendrel's calculations through the real window: the direct calculation by click and by Enter,
// the current regulator with its range warning, and the exact search on its worker thread.
#include "uidriver.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

// A search walks up to 100000 candidates, each one shown through the GUI thread: wait long.
constexpr int kSearchWait = 60000;
constexpr int kFullSearchWait = 180000;

// R1 list entries used here.
constexpr int kR1_240 = 0;
constexpr int kR1_Empty = 1;
constexpr int kR1_130 = 2;

// The child of `parent` of class `cls` whose top-left corner lies at (left, top) of the
// parent's client area.
HWND childAt(HWND parent, std::wstring_view cls, int left, int top) {
    for (HWND c = GetWindow(parent, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
        RECT r;
        GetWindowRect(c, &r);
        POINT p{r.left, r.top};
        ScreenToClient(parent, &p);
        if (p.x == left && p.y == top && _wcsicmp(ui::className(c).c_str(), cls.data()) == 0)
            return c;
    }
    return nullptr;
}

std::string utf8(std::wstring_view s) {
    std::string out(s.size() * 3, '\0');
    out.resize(WideCharToMultiByte(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), out.data(),
                                   static_cast<int>(out.size()), nullptr, nullptr));
    return out;
}

// The six result labels, in this order: R2, Rн, Iн min, R3, P(R3), rating.
using Results = std::array<std::wstring, 6>;

std::string show(const Results& r) {
    std::string s;
    for (const auto& t : r)
        s += (s.empty() ? "\"" : ", \"") + utf8(t) + "\"";
    return s;
}

// A fresh pendrel.exe and the controls the tests use, found by their fixed places.
struct Pendrel {
    Pendrel() : app(ui::programPath(L"pendrel.exe")) {}

    ui::App app;
    HWND main = app.waitMainWindow();
    HWND uout = childAt(main, L"Edit", 280, 60);
    HWND r1 = childAt(main, L"ComboBox", 275, 90);
    HWND iload = childAt(main, L"Edit", 275, 275);
    HWND calc = childAt(main, L"Button", 265, 235);
    HWND exact = childAt(childAt(main, L"Static", 242, 178), L"Button", 1, 0);
    std::array<HWND, 6> labels{
        childAt(main, L"Static", 275, 115), childAt(main, L"Static", 275, 135),
        childAt(main, L"Static", 280, 155), childAt(main, L"Static", 280, 300),
        childAt(main, L"Static", 290, 325), childAt(main, L"Static", 300, 345)};

    // All controls found, the start-up tick done (it turns the last label from "Label" to "0")
    // and the window active.
    bool ready() const {
        for (HWND h : {main, uout, r1, iload, calc, exact})
            if (!h) return false;
        for (HWND h : labels)
            if (!h) return false;
        if (!ui::waitText(labels[2], L"0") || !ui::activate(main)) return false;
        // Now and then (a few times in a hundred starts) the first click on a window this new
        // was lost under Wine without a window manager: let its activation settle.
        Sleep(300);
        return true;
    }

    Results results() const {
        Results r;
        for (size_t n = 0; n < labels.size(); ++n)
            r[n] = ui::text(labels[n]);
        return r;
    }

    // Overwrites the result labels with a mark that no calculation writes, so that a wait for
    // the expected texts sees only what the next calculation writes.
    void markResults() const {
        for (HWND h : labels)
            ui::setText(h, L"?");
    }

    // Types Uout as a user does (real keystrokes into the emptied edit), picks an R1 entry and
    // sets the load current.
    bool enter(std::wstring_view u, int r1Entry, std::wstring_view i = L"1.5") const {
        return ui::setText(uout, L"") && ui::typeText(uout, u) && ui::waitText(uout, u) &&
               SendMessageW(r1, CB_SETCURSEL, r1Entry, 0) == r1Entry && ui::setText(iload, i);
    }

    // Ticks or clears the exact-search check box with a real click.
    bool setExact(bool ticked) const {
        auto state = [&] { return SendMessageW(exact, BM_GETCHECK, 0, 0) == BST_CHECKED; };
        if (state() != ticked && !ui::click(exact)) return false;
        return ui::waitUntil([&] { return state() == ticked; });
    }

    ::testing::AssertionResult shows(const Results& expected, int ms = ui::kWait) const {
        Results seen;
        if (ui::waitUntil([&] { return (seen = results()) == expected; }, ms, 5))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << "the labels show " << show(seen) << " instead of " << show(expected);
    }
};

// Holds Enter down in the window (the program polls the key state every 50 ms) until `done`,
// then lets it go.
bool holdEnter(HWND focusTarget, const std::function<bool()>& done) {
    if (!ui::focus(focusTarget)) return false;
    INPUT key{};
    key.type = INPUT_KEYBOARD;
    key.ki.wVk = VK_RETURN;
    key.ki.wScan = static_cast<WORD>(MapVirtualKeyW(VK_RETURN, MAPVK_VK_TO_VSC));
    SendInput(1, &key, sizeof key);
    bool ok = ui::waitUntil(done);
    key.ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(1, &key, sizeof key);
    return ok;
}

// The R3 labels for the load current 1.5 A that the window starts with.
const std::wstring kR3[3] = {L"0.833333333333333", L"1.875", L"3"};

struct Case {
    const wchar_t* uout;
    int r1Entry;
    Results expected;
};

// The worked examples, each in a fresh program: first by a click, then by holding Enter.
TEST(PendrelDirect, ClickAndEnterGiveTheWorkedExamples) {
    const Case cases[] = {
        {L"1.25", kR1_240, {L"0", L"261", L"4.78927203065134", kR3[0], kR3[1], kR3[2]}},
        {L"5", kR1_240, {L"712", L"1053", L"4.74833808167141", kR3[0], kR3[1], kR3[2]}},
        {L"12", kR1_240, {L"2041", L"2532", L"4.739336492891", kR3[0], kR3[1], kR3[2]}},
        {L"5 V", kR1_240, {L"712", L"1053", L"4.74833808167141", kR3[0], kR3[1], kR3[2]}},
        {L"1,5", kR1_240, {L"2610", L"3167", L"4.73634354278497", kR3[0], kR3[1], kR3[2]}},
        {L"", kR1_240, {L"-237", L"0", L"0", kR3[0], kR3[1], kR3[2]}},
        {L"5", kR1_Empty, {L"0", L"500", L"10", kR3[0], kR3[1], kR3[2]}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("Uout \"" + utf8(c.uout) + "\", R1 entry " + std::to_string(c.r1Entry));
        Pendrel p;
        ASSERT_TRUE(p.ready());
        if (c.uout != std::wstring(L"1.25") || c.r1Entry != kR1_240) {
            ASSERT_TRUE(p.enter(c.uout, c.r1Entry));
        }

        ASSERT_TRUE(ui::click(p.calc));
        EXPECT_TRUE(p.shows(c.expected)) << "after a click";

        // Held down, Enter calculates again and again: see R2 written three times.
        p.markResults();
        int writes = 0;
        auto thirdWrite = [&] {
            if (ui::text(p.labels[0]) == L"?") return false;
            if (++writes == 3) return true;
            ui::setText(p.labels[0], L"?");
            return false;
        };
        EXPECT_TRUE(holdEnter(p.uout, thirdWrite))
            << "Enter held down calculated " << writes << " times";
        EXPECT_TRUE(p.shows(c.expected)) << "after Enter";
        EXPECT_FALSE(ui::waitMessageBox(p.app.pid(), 0));
    }
}

// Each load current: R3, its power and rating, and whether the range warning shows.
TEST(PendrelCurrentRegulator, R3PowerRatingAndTheRangeWarning) {
    const struct {
        const wchar_t* iload;
        const wchar_t* r3;
        const wchar_t* p3;
        const wchar_t* rating;
        bool warns;
    } cases[] = {
        {L"1.5", L"0.833333333333333", L"1.875", L"3", false},
        {L"0.5", L"2.5", L"0.625", L"1", false},
        {L"0.1", L"12.5", L"0.125", L"0.25", false},
        {L"0.01", L"125", L"0.0125", L"0.125", false},
        {L"2", L"0.625", L"2.5", L"3", true},
        {L"0.005", L"250", L"0.00625", L"0.125", true},
    };
    Pendrel p;
    ASSERT_TRUE(p.ready());
    ASSERT_TRUE(p.enter(L"5", kR1_240));
    for (const auto& c : cases) {
        SCOPED_TRACE("Iload " + utf8(c.iload));
        ASSERT_TRUE(ui::setText(p.iload, c.iload));
        p.markResults();
        const Results expected{L"712", L"1053", L"4.74833808167141", c.r3, c.p3, c.rating};
        ASSERT_TRUE(ui::click(p.calc));
        if (!c.warns) {
            EXPECT_TRUE(p.shows(expected));
            EXPECT_FALSE(ui::waitMessageBox(p.app.pid(), 1000)) << "an unexpected box";
            continue;
        }
        auto box = ui::waitMessageBox(p.app.pid());
        ASSERT_TRUE(box) << "no warning";
        // Written before the box showed.
        EXPECT_EQ(ui::text(p.labels[3]), c.r3);
        EXPECT_EQ(ui::text(p.labels[4]), c.p3);
        EXPECT_EQ(ui::text(p.labels[5]), c.rating);
        // The load limits come with the timer tick while the box is still open.
        EXPECT_TRUE(p.shows(expected));
        EXPECT_TRUE(IsWindowVisible(box->hwnd));
        EXPECT_EQ(box->title, L"Warning!");
        EXPECT_EQ(box->text, L"R3 - Out of range (0.8<R3<125)");
        EXPECT_EQ(box->buttons, std::vector<std::wstring>{L"OK"});
        EXPECT_EQ(box->icon, ui::Icon::Warning);
        EXPECT_EQ(box->owner, p.main);
        ASSERT_TRUE(ui::answer(*box, L"OK"));
        EXPECT_FALSE(ui::waitMessageBox(p.app.pid(), 500)) << "a second box";
    }
}

// Starts a search (the box must be ticked) and waits for the labels it ends with.
::testing::AssertionResult searchShows(const Pendrel& p, const Results& expected,
                                       int ms = kSearchWait) {
    p.markResults();
    if (!ui::click(p.calc)) return ::testing::AssertionFailure() << "cannot click Calculate";
    return p.shows(expected, ms);
}

TEST(PendrelSearch, FindsTheWorkedExamples) {
    const Case cases[] = {
        {L"5", kR1_240, {L"712", L"1053", L"4.74833808167141", kR3[0], kR3[1], kR3[2]}},
        {L"1.25", kR1_240, {L"2", L"259", L"4.82625482625483", kR3[0], kR3[1], kR3[2]}},
        {L"12", kR1_240, {L"2040", L"2533", L"4.73746545598105", kR3[0], kR3[1], kR3[2]}},
    };
    Pendrel p;
    ASSERT_TRUE(p.ready());
    ASSERT_TRUE(p.setExact(true));
    for (const Case& c : cases) {
        SCOPED_TRACE("Uout \"" + utf8(c.uout) + "\"");
        ASSERT_TRUE(p.enter(c.uout, c.r1Entry));
        const ULONGLONG start = GetTickCount64();
        EXPECT_TRUE(searchShows(p, c.expected));
        std::printf("search for Uout %s: %llu ms\n", utf8(c.uout).c_str(),
                    GetTickCount64() - start);
    }
    EXPECT_FALSE(ui::waitMessageBox(p.app.pid(), 0));
}

// A press while a search runs is ignored: Uout 900 with R1 130 counts up to 92789, and two
// presses give one count and one follow-up; nothing is written after the search has ended.
TEST(PendrelSearch, SecondPressDuringASearchIsIgnored) {
    const Results expected{L"92789", L"2864923", L"0.314144568632386", kR3[0], kR3[1], kR3[2]};
    Pendrel p;
    ASSERT_TRUE(p.ready());
    ASSERT_TRUE(p.setExact(true));
    ASSERT_TRUE(p.enter(L"900", kR1_130));
    p.markResults();
    // Two single clicks (apart, so not a double click), the second while the count runs.
    ASSERT_TRUE(ui::clickAt(p.calc, 10, 10));
    ASSERT_TRUE(ui::waitUntil([&] { return ui::text(p.labels[0]) != L"?"; }, ui::kWait, 1));
    ASSERT_TRUE(ui::clickAt(p.calc, 60, 10));
    const std::wstring afterSecond = ui::text(p.labels[0]);
    EXPECT_NE(afterSecond, expected[0]) << "the search ended before the second press";

    std::vector<int> seen; // candidates as the test saw them, in order
    ui::waitUntil(
        [&] {
            const std::wstring t = ui::text(p.labels[0]);
            const int n = t.empty() || t == L"?" ? 0 : std::stoi(t);
            if (seen.empty() || seen.back() != n) seen.push_back(n);
            return ui::text(p.labels[1]) == expected[1];
        },
        kSearchWait, 1);
    EXPECT_TRUE(p.shows(expected, 0));
    for (size_t n = 1; n < seen.size(); ++n)
        ASSERT_LT(seen[n - 1], seen[n]) << "the count went back: a second search started";

    p.markResults();
    Sleep(2000);
    EXPECT_EQ(p.results(), (Results{L"?", L"?", L"?", L"?", L"?", L"?"}))
        << "labels written after the search ended";
}

// Every search starts at candidate 2: after a found R2, after a direct calculation and after
// a search that found nothing. A Uout that the first candidate already exceeds shows it.
TEST(PendrelSearch, FirstCandidateIsAlwaysTwo) {
    const Results firstCandidate{L"2", L"0", L"0", kR3[0], kR3[1], kR3[2]}; // Uout empty
    const Results found{L"712", L"1053", L"4.74833808167141", kR3[0], kR3[1], kR3[2]};
    Pendrel p;
    ASSERT_TRUE(p.ready());
    ASSERT_TRUE(p.setExact(true));

    ASSERT_TRUE(p.enter(L"", kR1_240));
    EXPECT_TRUE(searchShows(p, firstCandidate)) << "first search";

    ASSERT_TRUE(p.enter(L"5", kR1_240));
    EXPECT_TRUE(searchShows(p, found));
    ASSERT_TRUE(p.enter(L"", kR1_240));
    EXPECT_TRUE(searchShows(p, firstCandidate)) << "after a found R2";

    ASSERT_TRUE(p.enter(L"5", kR1_240));
    ASSERT_TRUE(p.setExact(false));
    p.markResults();
    ASSERT_TRUE(ui::click(p.calc));
    EXPECT_TRUE(p.shows(found)) << "direct calculation";
    ASSERT_TRUE(p.setExact(true));
    ASSERT_TRUE(p.enter(L"", kR1_240));
    EXPECT_TRUE(searchShows(p, firstCandidate)) << "after a direct calculation";
}

// Uout 10 with the empty R1 entry is never reached: all 100000 steps run, the label ends at 1
// (the wrapped counter), no other label is written, and the next search starts at 2 again.
TEST(PendrelSearch, SearchThatFindsNothingEndsAtOne) {
    const Results before{L"712", L"1053", L"4.74833808167141", kR3[0], kR3[1], kR3[2]};
    Pendrel p;
    ASSERT_TRUE(p.ready());
    ASSERT_TRUE(p.enter(L"5", kR1_240));
    ASSERT_TRUE(ui::click(p.calc));
    ASSERT_TRUE(p.shows(before));

    ASSERT_TRUE(p.setExact(true));
    ASSERT_TRUE(p.enter(L"10", kR1_Empty));
    p.markResults(); // any write to a label shows
    const ULONGLONG start = GetTickCount64();
    ASSERT_TRUE(ui::click(p.calc));
    EXPECT_TRUE(ui::waitUntil([&] { return ui::text(p.labels[0]) != L"?"; }))
        << "the search did not start";
    const bool ended =
        ui::waitUntil([&] { return ui::text(p.labels[0]) == L"1"; }, kFullSearchWait);
    std::printf("100000-step search: %llu ms\n", GetTickCount64() - start);
    ASSERT_TRUE(ended) << "still at " << utf8(ui::text(p.labels[0])) << " after "
                       << kFullSearchWait / 1000 << " s";
    Sleep(500); // a follow-up, if one ran wrongly, would rewrite the labels within a tick
    EXPECT_EQ(p.results(), (Results{L"1", L"?", L"?", L"?", L"?", L"?"}));
    EXPECT_FALSE(ui::waitMessageBox(p.app.pid(), 0));

    ASSERT_TRUE(p.enter(L"", kR1_240));
    EXPECT_TRUE(searchShows(p, {L"2", L"0", L"0", kR3[0], kR3[1], kR3[2]}))
        << "the search after it";
}

} // namespace
