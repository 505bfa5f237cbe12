// pendrel under a long mixed run through the real window: direct calculations by click and by
// Enter, searches that succeed or run out, box ticks, range warnings and closes, in an order
// drawn from a fixed seed; and the program's memory and object figures over many calculations.
#include "pendrel_window.h"

#include <gtest/gtest.h>
#include <psapi.h>
#include <winternl.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdio>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int kFullSearchWait = 180000;

using namespace pendrel_test;

// Watches a program as its debugger and records the first fault (an exception of error
// severity: access violation, illegal instruction, stack overflow, ...). A worker thread that
// faults while the program ends can leave the exit code at 0, so the exit code alone does not
// show every crash.
class CrashWatch {
  public:
    explicit CrashWatch(DWORD pid) : thread_([this, pid] { watch(pid); }) {
        ui::waitUntil([&] { return state_ != Attaching; });
    }
    ~CrashWatch() {
        stop_ = true;
        thread_.join();
    }
    bool attached() const { return state_ == Attached || state_ == Exited; }
    // Waits until the watch has seen the program end (and so every fault before it).
    bool waitEnd() const {
        return ui::waitUntil([&] { return state_ == Exited; });
    }
    // The first fault as "exception 0x... at 0x...", or empty.
    std::string fault() const {
        std::lock_guard lock(mutex_);
        return fault_;
    }

  private:
    enum State { Attaching, Attached, Exited, Failed };

    void watch(DWORD pid) {
        if (!DebugActiveProcess(pid)) {
            state_ = Failed;
            return;
        }
        DebugSetProcessKillOnExit(FALSE);
        state_ = Attached;
        bool exited = false;
        DEBUG_EVENT e;
        while (!exited && !stop_) {
            if (!WaitForDebugEvent(&e, 50)) continue;
            DWORD status = DBG_CONTINUE;
            switch (e.dwDebugEventCode) {
            case EXCEPTION_DEBUG_EVENT: {
                const EXCEPTION_RECORD& r = e.u.Exception.ExceptionRecord;
                if ((r.ExceptionCode & 0xF0000000u) == 0xC0000000u) record(r);
                if (r.ExceptionCode != EXCEPTION_BREAKPOINT) status = DBG_EXCEPTION_NOT_HANDLED;
                break;
            }
            case CREATE_PROCESS_DEBUG_EVENT:
                if (e.u.CreateProcessInfo.hFile) CloseHandle(e.u.CreateProcessInfo.hFile);
                break;
            case LOAD_DLL_DEBUG_EVENT:
                if (e.u.LoadDll.hFile) CloseHandle(e.u.LoadDll.hFile);
                break;
            case EXIT_PROCESS_DEBUG_EVENT:
                exited = true;
                state_ = Exited;
                break;
            }
            ContinueDebugEvent(e.dwProcessId, e.dwThreadId, status);
        }
        if (!exited) DebugActiveProcessStop(pid);
    }

    void record(const EXCEPTION_RECORD& r) {
        std::lock_guard lock(mutex_);
        if (!fault_.empty()) return;
        char s[80];
        std::snprintf(s, sizeof s, "exception 0x%08lX at %p", r.ExceptionCode, r.ExceptionAddress);
        fault_ = s;
    }

    std::atomic<State> state_{Attaching};
    std::atomic<bool> stop_{false};
    mutable std::mutex mutex_;
    std::string fault_;
    std::thread thread_; // last: starts once the rest is in place
};

// A fresh pendrel.exe, watched for crashes once it is ready.
struct WatchedPendrel : PendrelWindow {
    // Attached only once the program waits in its message loop: under Wine, a debugger that
    // attached while the program was still starting up now and then broke the program's C
    // library heap (about one start in thirty), and the program hung.
    std::optional<CrashWatch> crashes;

    bool ready() {
        // The start-up tick turns the Iн min label to "0": the program has started up.
        if (!labels[2] || !ui::waitText(labels[2], L"0")) return false;
        crashes.emplace(app.pid());
        return crashes->attached() && PendrelWindow::ready();
    }

    // The GUI thread still answers.
    bool answering() const {
        DWORD_PTR r = 0;
        return SendMessageTimeoutW(main, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 5000, &r) != 0;
    }
};

// Inputs with the upper three labels they give.
struct Design {
    const wchar_t* uout;
    int r1Entry;
    const wchar_t* r2;
    const wchar_t* rload;
    const wchar_t* imin;
};

const Design kDirect[] = {
    {L"1.25", kR1_240, L"0", L"261", L"4.78927203065134"},
    {L"5", kR1_240, L"712", L"1053", L"4.74833808167141"},
    {L"12", kR1_240, L"2041", L"2532", L"4.739336492891"},
    {L"1,5", kR1_240, L"2610", L"3167", L"4.73634354278497"},
    {L"", kR1_240, L"-237", L"0", L"0"},
    {L"5", kR1_Empty, L"0", L"500", L"10"},
};

const Design kSearch[] = {
    {L"5", kR1_240, L"712", L"1053", L"4.74833808167141"},
    {L"12", kR1_240, L"2040", L"2533", L"4.73746545598105"},
    {L"1.25", kR1_240, L"2", L"259", L"4.82625482625483"},
    {L"", kR1_240, L"2", L"0", L"0"},
    {L"900", kR1_130, L"92789", L"2864923", L"0.314144568632386"},
};

const Results kStartLabels{L"0", L"0", L"0", L"0", L"0", L""};

Results resultsOf(const Design& d, const Load& l) {
    return {d.r2, d.rload, d.imin, l.r3, l.p3, l.rating};
}

// Answers the range warning, after checking that it is the one expected, and waits for the main
// window to be back in front.
::testing::AssertionResult answerWarning(const WatchedPendrel& p) {
    auto box = ui::waitMessageBox(p.app.pid());
    if (!box)
        return ::testing::AssertionFailure()
               << "no warning box; the labels show " << show(p.results());
    if (box->title != L"Warning!" || box->text != L"R3 - Out of range (0.8<R3<125)" ||
        box->owner != p.main)
        return ::testing::AssertionFailure()
               << "a box \"" << utf8(box->title) << "\": \"" << utf8(box->text) << "\""
               << (box->owner == p.main ? "" : " not owned by the main window");
    if (!ui::answer(*box, L"OK")) return ::testing::AssertionFailure() << "the box stays open";
    if (!ui::activate(p.main))
        return ::testing::AssertionFailure() << "the main window did not come back to the front";
    return ::testing::AssertionSuccess();
}

TEST(PendrelStress, TwoHundredMixedRoundsEndWithTheRightLabels) {
    std::mt19937 rng(20240611); // fixed: the same rounds every run
    auto pick = [&](size_t n) { return static_cast<size_t>(rng() % n); };

    auto p = std::make_unique<WatchedPendrel>();
    ASSERT_TRUE(p->ready());
    Results expected = kStartLabels;
    int closes = 0, warnings = 0, searches = 0, direct = 0, overlaps = 0, lostClicks = 0;
    ULONGLONG longestClose = 0;

    for (int round = 1; round <= 200; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const Load& load = kLoads[pick(std::size(kLoads))];
        switch (pick(11)) {
        case 0:
        case 1:
        case 2:
        case 3: { // direct, by click or, when no box will show, by Enter
            const Design& d = kDirect[pick(std::size(kDirect))];
            ASSERT_TRUE(p->setExact(false));
            ASSERT_TRUE(p->enter(d.uout, d.r1Entry, load.iload));
            p->mark();
            if (!load.warns && pick(2) == 0) {
                ASSERT_TRUE(holdEnter(p->uout, [&] { return ui::text(p->labels[0]) != L"?"; }));
            } else {
                ASSERT_TRUE(ui::click(p->calc));
            }
            if (load.warns) {
                ASSERT_TRUE(answerWarning(*p));
                ++warnings;
            }
            expected = resultsOf(d, load);
            ++direct;
            break;
        }
        case 4:
        case 5:
        case 6: { // a search that finds R2
            const Design& d = kSearch[pick(std::size(kSearch))];
            ASSERT_TRUE(p->setExact(true));
            ASSERT_TRUE(p->enter(d.uout, d.r1Entry, load.iload));
            p->mark();
            ASSERT_TRUE(ui::click(p->calc));
            if (load.warns) {
                ASSERT_TRUE(answerWarning(*p));
                ++warnings;
            }
            expected = resultsOf(d, load);
            ++searches;
            break;
        }
        case 7: { // a search that runs out: only R2 changes, to 1
            ASSERT_TRUE(p->setExact(true));
            ASSERT_TRUE(p->enter(L"10", kR1_Empty, load.iload));
            p->mark(1);
            ASSERT_TRUE(ui::click(p->calc));
            expected[0] = L"1";
            ASSERT_TRUE(p->shows(expected, kFullSearchWait));
            ++searches;
            break;
        }
        case 8: // ticks without a calculation change nothing
            ASSERT_TRUE(p->setExact(pick(2) == 0));
            ASSERT_TRUE(p->setExact(pick(2) == 0));
            break;
        case 9: { // close, now and then while a search runs; then a new copy
            if (pick(2) == 0) {
                ASSERT_TRUE(p->setExact(true));
                ASSERT_TRUE(p->enter(L"10", kR1_Empty, load.iload));
                p->mark(1);
                ASSERT_TRUE(ui::click(p->calc));
                ASSERT_TRUE(ui::waitUntil([&] { return ui::text(p->labels[0]) != L"?"; }));
            }
            ULONGLONG start = 0; // of the last click
            int clicks = 0;
            const bool closed = ui::repeatUntil(
                [&] {
                    ++clicks;
                    start = GetTickCount64();
                    return ui::click(p->close);
                },
                [&] { return !p->app.running(); });
            const ULONGLONG took = GetTickCount64() - start;
            lostClicks += clicks - 1;
            ASSERT_TRUE(closed) << "the program still runs after " << clicks << " clicks on Close";
            EXPECT_EQ(p->app.waitExit(), 0u);
            EXPECT_TRUE(p->crashes->waitEnd());
            EXPECT_EQ(p->crashes->fault(), "") << "pendrel crashed while it closed";
            longestClose = std::max(longestClose, took);
            ++closes;
            p.reset();
            p = std::make_unique<WatchedPendrel>();
            ASSERT_TRUE(p->ready());
            expected = kStartLabels;
            break;
        }
        case 10: { // the box cleared and a direct calculation while a search runs: the direct
                   // calculation ends the search, and its results stand
            ASSERT_TRUE(p->setExact(true));
            ASSERT_TRUE(p->enter(L"10", kR1_Empty, load.iload));
            p->mark();
            ASSERT_TRUE(ui::click(p->calc));
            ASSERT_TRUE(ui::waitUntil([&] { return ui::text(p->labels[0]) != L"?"; }));
            ASSERT_TRUE(p->setExact(false));
            if (ui::text(p->labels[0]) != L"1") ++overlaps;
            ASSERT_TRUE(ui::click(p->calc));
            if (load.warns) {
                ASSERT_TRUE(answerWarning(*p));
                ++warnings;
            }
            expected = {L"0", L"1000", L"10", load.r3, load.p3, load.rating};
            Sleep(500); // a search step after the direct calculation would show here
            ++direct;
            break;
        }
        }
        ASSERT_TRUE(p->shows(expected));
        ASSERT_FALSE(ui::waitMessageBox(p->app.pid(), 0)) << "a box left open";
        ASSERT_TRUE(p->app.running() && p->answering()) << "the program no longer answers";
        ASSERT_EQ(p->crashes->fault(), "") << "pendrel crashed";
    }
    std::printf("200 rounds: %d direct (%d of them while a search ran), %d searches, %d warnings "
                "answered, %d closes (longest %llu ms, %d clicks on Close lost and repeated)\n",
                direct, overlaps, searches, warnings, closes, longestClose, lostClicks);
}

// Close while the search counts (Uout 10 with the empty R1 entry is never reached): the program
// ends at once, cleanly, every time.
TEST(PendrelStress, CloseDuringASearchEndsTheProgramCleanly) {
    int lostClicks = 0;
    for (int n = 1; n <= 10; ++n) {
        SCOPED_TRACE("close " + std::to_string(n));
        WatchedPendrel p;
        ASSERT_TRUE(p.ready());
        ASSERT_TRUE(p.setExact(true));
        ASSERT_TRUE(p.enter(L"10", kR1_Empty, L"1.5"));
        p.mark(1);
        ASSERT_TRUE(ui::click(p.calc));
        ASSERT_TRUE(ui::waitUntil([&] { return ui::text(p.labels[0]) != L"?"; }, ui::kWait, 1));
        const std::wstring atClose = ui::text(p.labels[0]);
        // One click: one given later would come after the end of the search.
        if (!ui::repeatUntil([&] { return ui::click(p.close); }, [&] { return !p.app.running(); },
                             1) &&
            IsWindow(p.main) && p.answering()) {
            ASSERT_LT(++lostClicks, 3) << "three clicks on Close were lost"; // this close again
            --n;
            continue;
        }
        EXPECT_NE(atClose, L"1") << "the search ended before Close";
        EXPECT_EQ(p.app.waitExit(), 0u)
            << (IsWindow(p.main) ? "the window is still open and does not answer"
                                 : "the window is gone, the process still runs");
        EXPECT_TRUE(p.crashes->waitEnd());
        EXPECT_EQ(p.crashes->fault(), "") << "pendrel crashed while it closed during a search";
    }
}

// The window closed (as the task bar closes it: the box has disabled the window itself) while
// the range warning is open, shown by the GUI thread after a direct calculation or by the worker
// after a search: the program ends within a second, cleanly.
TEST(PendrelStress, CloseWhileTheWarningIsOpenEndsTheProgram) {
    for (bool search : {false, true}) {
        SCOPED_TRACE(search ? "the warning of a search" : "the warning of a direct calculation");
        WatchedPendrel p;
        ASSERT_TRUE(p.ready());
        ASSERT_TRUE(p.setExact(search));
        ASSERT_TRUE(p.enter(L"5", kR1_240, L"2"));
        ASSERT_TRUE(ui::click(p.calc));
        ASSERT_TRUE(ui::waitMessageBox(p.app.pid())) << "no warning";
        const ULONGLONG start = GetTickCount64();
        ASSERT_TRUE(PostMessageW(p.main, WM_CLOSE, 0, 0));
        const auto code = p.app.waitExit(1000);
        ASSERT_TRUE(code) << "still running a second after WM_CLOSE";
        std::printf("%s: ended %llu ms after WM_CLOSE\n", search ? "search" : "direct",
                    GetTickCount64() - start);
        EXPECT_EQ(*code, 0u);
        EXPECT_TRUE(p.crashes->waitEnd());
        EXPECT_EQ(p.crashes->fault(), "");
    }
}

// The window dragged by its title while a search runs: the search ends, its follow-up writes the
// labels and the load-limit tick comes, all while the drag goes on.
TEST(PendrelStress, DraggingTheWindowWhileASearchRuns) {
    const Results expected = resultsOf(kSearch[4], kLoads[0]);
    WatchedPendrel p;
    ASSERT_TRUE(p.ready());
    ASSERT_TRUE(p.setExact(true));
    ASSERT_TRUE(p.enter(L"900", kR1_130, L"1.5"));
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE("drag " + std::to_string(n));
        p.mark();
        ASSERT_TRUE(ui::click(p.calc));
        bool shownDuringDrag = false;
        ASSERT_TRUE(dragTitle(p, 10, [&] { shownDuringDrag = p.shows(expected); }))
            << "the window did not follow the drag";
        EXPECT_TRUE(shownDuringDrag) << "the search did not end during the drag";
        EXPECT_TRUE(p.shows(expected));
        EXPECT_TRUE(p.answering());
        EXPECT_EQ(p.crashes->fault(), "");
    }
}

struct Figures {
    unsigned long long workingSet = 0; // bytes
    DWORD gdi = 0;                     // GDI objects
    DWORD windows = 0;                 // windows, the main kind of USER object
    DWORD user = 0;                    // USER objects as the system counts them (0 under Wine)
};

// The GDI objects of a process as its own handle table lists them (the table its PEB points to),
// stock objects left out. Under Wine the system's own count is always 0; this is the table it
// would count.
DWORD gdiObjectsInTable(HANDLE process) {
#ifdef _WIN64
    PROCESS_BASIC_INFORMATION info{};
    if (NtQueryInformationProcess(process, ProcessBasicInformation, &info, sizeof info, nullptr))
        return 0;
    struct Entry {
        UINT64 object;
        ULONG owner;
        USHORT unique; // bit 7: a stock object
        UCHAR type;    // 0: free
        UCHAR flags;
        UINT64 userPointer;
    };
    static_assert(sizeof(Entry) == 24);
    constexpr size_t kGdiSharedHandleTable = 0xF8; // offset in the 64-bit PEB
    UINT64 table = 0;
    SIZE_T read = 0;
    if (!ReadProcessMemory(
            process, reinterpret_cast<const char*>(info.PebBaseAddress) + kGdiSharedHandleTable,
            &table, sizeof table, &read) ||
        !table)
        return 0;
    std::vector<Entry> entries(0x10000);
    if (!ReadProcessMemory(process, reinterpret_cast<const void*>(table), entries.data(),
                           entries.size() * sizeof(Entry), &read))
        return 0;
    return static_cast<DWORD>(std::count_if(entries.begin(), entries.end(), [](const Entry& e) {
        return e.type != 0 && !(e.unique & 0x80);
    }));
#else
    (void)process;
    return 0;
#endif
}

// All windows of a process: top-level (shown or not), message-only, and their descendants.
struct WindowCount {
    DWORD pid;
    DWORD n = 0;
};

BOOL CALLBACK countChild(HWND, LPARAM count) {
    ++reinterpret_cast<WindowCount*>(count)->n;
    return TRUE;
}

BOOL CALLBACK countTop(HWND top, LPARAM count) {
    auto& c = *reinterpret_cast<WindowCount*>(count);
    DWORD owner = 0;
    GetWindowThreadProcessId(top, &owner);
    if (owner == c.pid) {
        ++c.n;
        EnumChildWindows(top, countChild, count);
    }
    return TRUE;
}

DWORD windowsOf(DWORD pid) {
    WindowCount count{pid};
    EnumWindows(countTop, reinterpret_cast<LPARAM>(&count));
    for (HWND h = nullptr; (h = FindWindowExW(HWND_MESSAGE, h, nullptr, nullptr));)
        countTop(h, reinterpret_cast<LPARAM>(&count));
    return count.n;
}

Figures figuresOf(const WatchedPendrel& p) {
    Figures f;
    PROCESS_MEMORY_COUNTERS m{};
    m.cb = sizeof m;
    if (GetProcessMemoryInfo(p.app.process(), &m, sizeof m)) f.workingSet = m.WorkingSetSize;
    f.gdi = GetGuiResources(p.app.process(), GR_GDIOBJECTS);
    if (f.gdi == 0) f.gdi = gdiObjectsInTable(p.app.process());
    f.user = GetGuiResources(p.app.process(), GR_USEROBJECTS);
    f.windows = windowsOf(p.app.pid());
    return f;
}

// Working set and window-system objects after the first calculation and after 1000 more and 20
// searches that run to 92789 candidates: the program holds what it had.
TEST(PendrelStress, ResourcesStayFlatOverManyCalculations) {
    WatchedPendrel p;
    ASSERT_TRUE(p.ready());
    ASSERT_TRUE(p.enter(L"5", kR1_240, L"1.5"));
    ASSERT_TRUE(ui::click(p.calc));
    ASSERT_TRUE(p.shows(resultsOf(kDirect[1], kLoads[0])));
    const Figures first = figuresOf(p);

    for (int n = 0; n < 1000; ++n) {
        const Design& d = kDirect[1 + n % 2]; // 5 V, 12 V, 5 V, ...
        ASSERT_TRUE(ui::setText(p.uout, d.uout));
        p.mark(1);
        ASSERT_TRUE(ui::click(p.calc));
        ASSERT_TRUE(ui::waitUntil([&] { return ui::text(p.labels[0]) == d.r2; }, ui::kWait, 2))
            << "calculation " << n;
    }
    ASSERT_TRUE(p.setExact(true));
    ASSERT_TRUE(p.enter(L"900", kR1_130, L"1.5"));
    for (int n = 0; n < 20; ++n) {
        p.mark();
        ASSERT_TRUE(ui::click(p.calc));
        ASSERT_TRUE(p.shows(resultsOf(kSearch[4], kLoads[0]), kFullSearchWait)) << "search " << n;
    }
    const Figures after = figuresOf(p);

    std::printf("working set: %llu KiB after the first calculation, %llu KiB after 1000 "
                "calculations and 20 searches\n",
                first.workingSet / 1024, after.workingSet / 1024);
    std::printf("GDI objects: %lu -> %lu; windows: %lu -> %lu; USER objects as the system "
                "counts them: %lu -> %lu\n",
                first.gdi, after.gdi, first.windows, after.windows, first.user, after.user);
    ASSERT_GT(first.workingSet, 0u);
    EXPECT_LE(after.workingSet, first.workingSet + first.workingSet / 5);
    ASSERT_GT(first.gdi, 0u);
    ASSERT_GT(first.windows, 0u);
    EXPECT_LE(after.gdi, first.gdi + 10);
    EXPECT_LE(after.windows, first.windows + 2);
    EXPECT_LE(after.user, first.user + 10);
}

} // namespace
