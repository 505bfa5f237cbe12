// pendrel's calculations through the real window: the direct calculation by click and by Enter,
// the current regulator with its range warning, and the exact search on its worker thread.
#include "pendrel_window.h"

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

using namespace pendrel_test;
using Pendrel = PendrelWindow;
constexpr auto kTyped = PendrelWindow::Uout::Typed;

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
            ASSERT_TRUE(p.enter(c.uout, c.r1Entry, L"1.5", kTyped));
        }

        ASSERT_TRUE(ui::click(p.calc));
        EXPECT_TRUE(p.shows(c.expected)) << "after a click";

        // Held down, Enter calculates again and again: see R2 written three times.
        p.mark();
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

// Enter counts only while a pendrel window has the keyboard: held down in another program's
// window it calculates nothing, and back in pendrel it does.
TEST(PendrelDirect, EnterInAnotherProgramCalculatesNothing) {
    Pendrel p;
    ASSERT_TRUE(p.ready());
    ASSERT_TRUE(p.enter(L"5", kR1_240));
    p.mark();
    ui::App other(L"C:\\windows\\notepad.exe");
    const HWND otherWindow = other.waitMainWindow();
    ASSERT_TRUE(otherWindow);
    const HWND otherEdit = ui::findChild(otherWindow, L"Edit");
    ASSERT_TRUE(otherEdit);
    auto calculated = [&] { return ui::text(p.labels[0]) != L"?"; };
    EXPECT_FALSE(holdEnter(otherEdit, calculated, 1500)) << "Enter in another program calculated";
    EXPECT_TRUE(holdEnter(p.uout, calculated)) << "Enter back in pendrel did not calculate";
    EXPECT_TRUE(p.shows({L"712", L"1053", L"4.74833808167141", kR3[0], kR3[1], kR3[2]}));
}

// Each load current: R3, its power and rating, and whether the range warning shows.
TEST(PendrelCurrentRegulator, R3PowerRatingAndTheRangeWarning) {
    Pendrel p;
    ASSERT_TRUE(p.ready());
    ASSERT_TRUE(p.enter(L"5", kR1_240, L"1.5", kTyped));
    for (const Load& c : kLoads) {
        SCOPED_TRACE("Iload " + utf8(c.iload));
        ASSERT_TRUE(ui::setText(p.iload, c.iload));
        p.mark();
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
    p.mark();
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
        ASSERT_TRUE(p.enter(c.uout, c.r1Entry, L"1.5", kTyped));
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
    ASSERT_TRUE(p.enter(L"900", kR1_130, L"1.5", kTyped));
    p.mark();
    // Two single clicks (apart, so not a double click), the second while the count runs.
    ASSERT_TRUE(ui::clickAt(p.calc, 10, 10));
    ASSERT_TRUE(ui::waitUntil([&] { return ui::text(p.labels[0]) != L"?"; }, ui::kWait, 1));
    ASSERT_TRUE(ui::clickAt(p.calc, 60, 10));
    const std::wstring afterSecond = ui::text(p.labels[0]);
    EXPECT_NE(afterSecond, expected[0]) << "the search ended before the second press";

    // Until every label shows the end: the count reaches the window with the GUI thread's next
    // look at the controls' models, which on a busy machine may come after Rн is shown.
    std::vector<int> seen; // candidates as the test saw them, in order
    ui::waitUntil(
        [&] {
            const std::wstring t = ui::text(p.labels[0]);
            const int n = t.empty() || t == L"?" ? 0 : std::stoi(t);
            if (seen.empty() || seen.back() != n) seen.push_back(n);
            return p.results() == expected;
        },
        kSearchWait, 1);
    EXPECT_TRUE(p.shows(expected, 0));
    for (size_t n = 1; n < seen.size(); ++n)
        ASSERT_LT(seen[n - 1], seen[n]) << "the count went back: a second search started";

    p.mark();
    Sleep(2000); // no wait for the window: time for a write that must not come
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

    ASSERT_TRUE(p.enter(L"", kR1_240, L"1.5", kTyped));
    EXPECT_TRUE(searchShows(p, firstCandidate)) << "first search";

    ASSERT_TRUE(p.enter(L"5", kR1_240, L"1.5", kTyped));
    EXPECT_TRUE(searchShows(p, found));
    ASSERT_TRUE(p.enter(L"", kR1_240, L"1.5", kTyped));
    EXPECT_TRUE(searchShows(p, firstCandidate)) << "after a found R2";

    ASSERT_TRUE(p.enter(L"5", kR1_240, L"1.5", kTyped));
    ASSERT_TRUE(p.setExact(false));
    p.mark();
    ASSERT_TRUE(ui::click(p.calc));
    EXPECT_TRUE(p.shows(found)) << "direct calculation";
    ASSERT_TRUE(p.setExact(true));
    ASSERT_TRUE(p.enter(L"", kR1_240, L"1.5", kTyped));
    EXPECT_TRUE(searchShows(p, firstCandidate)) << "after a direct calculation";
}

// Uout 10 with the empty R1 entry is never reached: all 100000 steps run, the label ends at 1
// (the wrapped counter), no other label is written, and the next search starts at 2 again.
TEST(PendrelSearch, SearchThatFindsNothingEndsAtOne) {
    const Results before{L"712", L"1053", L"4.74833808167141", kR3[0], kR3[1], kR3[2]};
    Pendrel p;
    ASSERT_TRUE(p.ready());
    ASSERT_TRUE(p.enter(L"5", kR1_240, L"1.5", kTyped));
    ASSERT_TRUE(ui::click(p.calc));
    ASSERT_TRUE(p.shows(before));

    ASSERT_TRUE(p.setExact(true));
    ASSERT_TRUE(p.enter(L"10", kR1_Empty, L"1.5", kTyped));
    p.mark(); // any write to a label shows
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

    ASSERT_TRUE(p.enter(L"", kR1_240, L"1.5", kTyped));
    EXPECT_TRUE(searchShows(p, {L"2", L"0", L"0", kR3[0], kR3[1], kR3[2]}))
        << "the search after it";
}

} // namespace
