// The exact search of pendrel.exe (or a variant of it) timed through its window, as a user runs
// it: R1 the empty entry and Uout "10", so no candidate succeeds and the worker runs all 100000
// steps. Each run starts the program next to this one, ticks the check box, clicks Calculate and
// times the click until R2 shows the wrapped counter "1" (the last step); meanwhile it reads the R2
// label and checks that the main window answers.
//
//   search_bench [program] [runs] [until]
//
// `program` is a program file beside this one: pendrel.exe (the default) or pendrel_each.exe.
// With `until` (a candidate between 2 and 100000) a run ends once R2 shows that candidate or a
// later one, and the time of the whole search is extrapolated from it (for the slow variant).
// Prints one line per run and the median. Not a test: it asserts nothing about the time.
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cwchar>
#include <optional>
#include <string>
#include <vector>

#include "uidriver.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kSteps = 100000;
constexpr double kAnswerLimitMs = 100;

double msSince(Clock::time_point t) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

// The child of `main` whose window rectangle starts at client point (x, y).
HWND childAt(HWND main, int x, int y) {
    for (HWND h : ui::descendants(main)) {
        RECT r;
        GetWindowRect(h, &r);
        MapWindowPoints(nullptr, main, reinterpret_cast<POINT*>(&r), 2);
        if (r.left == x && r.top == y) return h;
    }
    return nullptr;
}

struct Run {
    double ms = 0;          // click to the end (or extrapolated from `until`)
    int candidates = 0;     // different R2 texts read during the run
    double worstAnswer = 0; // ms the main window took at worst to answer WM_NULL
    int lastCandidate = 0;
};

std::optional<Run> runOnce(const std::wstring& program, int until) {
    ui::App app(ui::programPath(program));
    HWND main = app.waitMainWindow();
    if (!main) return std::nullopt;
    HWND uout = ui::findChild(main, L"Edit", L"1.25");
    HWND r1 = ui::findChild(main, L"ComboBox");
    HWND exact = ui::findChild(main, L"Button", L"Точний результат (slow)");
    HWND calc = ui::findChild(main, L"Button", L"Calculate");
    HWND r2 = childAt(main, 275, 115); // Label_R2Value
    if (!uout || !r1 || !exact || !calc || !r2) {
        std::fwprintf(stderr, L"pendrel's controls were not found\n");
        return std::nullopt;
    }
    SendMessageW(r1, CB_SETCURSEL, 1, 0); // the empty entry
    ui::setText(uout, L"10");
    if (!ui::click(exact) ||
        !ui::waitUntil([&] { return SendMessageW(exact, BM_GETCHECK, 0, 0) == BST_CHECKED; })) {
        std::fwprintf(stderr, L"the check box could not be ticked\n");
        return std::nullopt;
    }

    Run run;
    std::wstring last = ui::text(r2);
    const Clock::time_point start = Clock::now();
    if (!ui::click(calc)) return std::nullopt;
    for (;;) {
        const Clock::time_point asked = Clock::now();
        DWORD_PTR ignored = 0;
        SendMessageTimeoutW(main, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 5000, &ignored);
        run.worstAnswer = std::max(run.worstAnswer, msSince(asked));
        const std::wstring now = ui::text(r2);
        const double elapsed = msSince(start);
        if (now != last) {
            ++run.candidates;
            last = now;
        }
        const int candidate = _wtoi(now.c_str());
        if (now == L"1") { // the counter wrapped at the last step
            run.ms = elapsed;
            run.lastCandidate = kSteps;
            break;
        }
        if (until > 0 && candidate >= until) {
            run.ms = elapsed * kSteps / (candidate - 1); // candidate c is step c - 1
            run.lastCandidate = candidate;
            break;
        }
        if (elapsed > 600000 || !app.running()) {
            std::fwprintf(stderr, L"no end after %.0f ms (R2 shows %ls)\n", elapsed, now.c_str());
            return std::nullopt;
        }
        Sleep(1);
    }
    std::wstring after;
    if (until == 0 && ui::waitUntil([&] { return (after = ui::text(r2)) != L"1"; }, 300)) {
        std::fwprintf(stderr, L"R2 went on to \"%ls\" after 1\n", after.c_str());
        return std::nullopt;
    }
    return run; // it stays at 1: the search is over
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    const std::wstring program = argc > 1 ? argv[1] : L"pendrel.exe";
    const int runs = argc > 2 ? std::max(1, _wtoi(argv[2])) : 5;
    const int until = argc > 3 ? std::clamp(_wtoi(argv[3]), 0, kSteps) : 0;
    std::vector<double> times;
    bool answered = true;
    for (int i = 1; i <= runs; ++i) {
        std::optional<Run> run = runOnce(program, until);
        if (!run) return 1;
        times.push_back(run->ms);
        answered = answered && run->worstAnswer <= kAnswerLimitMs;
        std::wprintf(L"run %d: %.0f ms%ls, %d R2 texts seen, window answered within %.1f ms\n", i,
                     run->ms, until ? L" (extrapolated)" : L"", run->candidates, run->worstAnswer);
        std::fflush(stdout);
    }
    std::sort(times.begin(), times.end());
    const size_t n = times.size();
    const double median = n % 2 ? times[n / 2] : (times[n / 2 - 1] + times[n / 2]) / 2;
    std::wprintf(L"median %.0f ms for %d steps over %d runs%ls; window %ls\n", median, kSteps, runs,
                 until ? L" (extrapolated from partial searches)" : L"",
                 answered ? L"answered within 100 ms throughout" : L"was slow to answer");
    return 0;
}
