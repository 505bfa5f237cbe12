/*
 * Drives the platform elements through small networks on real windows, threads and messages. A
 * test builds a Net from a schema, pushes data into an element's input with fireIn and reads the
 * outcome from Probe elements, which record the data and the thread of their calls. The test's own
 * thread is the GUI thread, so whatever another thread or a timer brings arrives only while this
 * thread pumps messages. Where a worker may be waiting for the GUI thread, the test therefore
 * pumps until it is done and only then joins it.
 */
#include <atomic>
#include <optional>
#include <thread>

#include <gtest/gtest.h>

#include "gate.h"
#include "platform_kinds.h"
#include "row_settings.h"
#include "uidriver.h"
#include "window_harness.h"
#include "window_kinds.h"

namespace pendrel::test {
namespace {

using tables::caption;
using tables::number;
using tables::operator+;
using tables::text;

TEST(GuiThread, RunCarriesOtherThreadsWorkToTheGuiThreadAndWaits) {
    Gate gate;
    win::GuiThread::start(gate);
    // Windows gives no thread the id 0, so a ranOn that is still 0 means the work has not run.
    DWORD gui = GetCurrentThreadId(), ranOn = 0;
    std::atomic<bool> returned = false;
    bool doneBeforeReturn = false;
    std::thread worker([&] {
        win::GuiThread::run([&] { ranOn = GetCurrentThreadId(); });
        // Read right after run returns: a run that only queued the work could leave 0 here.
        doneBeforeReturn = ranOn != 0;
        returned = true;
    });
    // Pumping has to come before the join, as the worker stays inside run until this thread has
    // done its work; joining first would block both.
    EXPECT_TRUE(pumpUntil([&] { return returned.load(); }));
    worker.join();
    EXPECT_EQ(ranOn, gui);
    EXPECT_TRUE(doneBeforeReturn);
}

// Separate probes for ticks and stops let a test count them apart. With an autoStop of 0 the timer
// runs on until doTimer stops it.
Schema timerSchema(int interval, int autoStop, int enable) {
    return onForm(
        {{"Timer", "Timer",
          number("Interval", interval) + number("AutoStop", autoStop) + number("Enable", enable)},
         {"Ticks", "Probe", {}},
         {"Stops", "Probe", {}}},
        {{"Timer", "onTimer", "Ticks", "doEvent"}, {"Timer", "onStop", "Stops", "doEvent"}});
}

TEST(Timer, AutoStopEndsAfterItsTicks) {
    Net n(timerSchema(20, 3, 1));
    auto& ticks = n.get<Probe>("Ticks");
    auto& stops = n.get<Probe>("Stops");
    EXPECT_TRUE(pumpUntil([&] { return stops.count() == 1; }));
    // Pumps on past the stop, so that a fourth tick or a second stop would show in the counts
    // below.
    pumpFor(100);
    EXPECT_EQ(ticks.count(), 3u);
    EXPECT_EQ(stops.count(), 1u);
    EXPECT_FALSE(n.get<Timer>("Timer").enabled());
    for (const auto& t : ticks.calls())
        EXPECT_EQ(t.thread, std::this_thread::get_id());
}

TEST(Timer, DoTimerStartsOnAnythingButIntegerZero) {
    Net n(timerSchema(20, 0, 0));
    auto& timer = n.get<Timer>("Timer");
    auto& ticks = n.get<Probe>("Ticks");
    auto& stops = n.get<Probe>("Stops");
    // Enable is 0, so the timer must stay still until doTimer starts it.
    pumpFor(60);
    EXPECT_EQ(ticks.count(), 0u);

    fireIn(timer, "doTimer", TData::null());
    EXPECT_TRUE(pumpUntil([&] { return ticks.count() >= 2; }));
    fireIn(timer, "doTimer", TData::fromInt(0));
    // Checked straight after fireIn, without pumping: the stop event is fired before doTimer
    // returns.
    EXPECT_EQ(stops.count(), 1u);
    size_t stoppedAt = ticks.count();
    pumpFor(80);
    EXPECT_EQ(ticks.count(), stoppedAt);
    fireIn(timer, "doTimer", TData::fromInt(0)); // already stopped: no second stop
    EXPECT_EQ(stops.count(), 1u);

    // Started from another thread; the ticks still come on the GUI thread.
    std::thread worker([&] { fireIn(timer, "doTimer", TData::fromReal(0)); });
    // The real 0 sent by the worker is not the integer 0, so it starts the timer. stoppedAt still
    // holds the count of the last stop, so a higher count can only come from new ticks.
    EXPECT_TRUE(pumpUntil([&] { return ticks.count() > stoppedAt; }));
    worker.join();
    EXPECT_EQ(ticks.calls().back().thread, std::this_thread::get_id());
}

TEST(Thread, ExecuteOnWorkerWritesLabelAndIgnoresSecondStart) {
    // The Hub turns one onExecute into three steps and the test relies on their order: doEvent1
    // makes Value write its text to the Label, Read then reads the Label back, and Execute holds
    // the worker.
    Net n(onForm({{"Thread", "Thread", number("RunOnce", 1)},
                  {"Hub", "Hub", number("OutCount", 3)},
                  {"Value", "DoData", text("Data", "R2 candidate")},
                  {"Label", "Label", number("Width", 50) + number("Height", 15)},
                  {"Read", "Probe", {}},
                  {"Execute", "Probe", {}},
                  {"Sync", "Probe", {}}},
                 {{"Thread", "onExecute", "Hub", "doEvent1"},
                  {"Hub", "onEvent1", "Value", "doData"},
                  {"Value", "onEventData", "Label", "doText"},
                  {"Hub", "onEvent2", "Read", "doEvent"},
                  {"Hub", "onEvent3", "Execute", "doEvent"},
                  {"Thread", "onSync", "Sync", "doEvent"}}));
    auto& thread = n.get<Thread>("Thread");
    auto& execute = n.get<Probe>("Execute");
    // Manual reset and not signalled at first: it holds the first run, and once set it stays set,
    // so the second run passes the wait at once.
    HANDLE release = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    std::wstring seenByWorker;
    n.get<Probe>("Read").action = [&](TData&) {
        // The write above is there for the worker's next read.
        seenByWorker = cp1251ToWide(readOut(n.get("Label"), "Text").toText());
    };
    // The time limit lets the worker finish even if a failed test never sets the event.
    execute.action = [&](TData&) { WaitForSingleObject(release, 5000); };

    fireIn(thread, "doStart");
    EXPECT_TRUE(pumpUntil([&] { return execute.count() == 1; }));
    // The worker is still held in Execute here, so this start surely meets a running thread; the
    // count of 1 below shows that it was dropped and not queued.
    fireIn(thread, "doStart"); // ignored while the worker runs
    SetEvent(release);
    EXPECT_TRUE(pumpUntil([&] { return !thread.running(); }));
    EXPECT_EQ(execute.count(), 1u);
    EXPECT_EQ(seenByWorker, L"R2 candidate");
    // The worker read the text from the element at once, but the window itself may get it later
    // through the GUI thread, hence the pumping.
    EXPECT_TRUE(pumpUntil([&] { return windowText(n.hwnd("Label")) == L"R2 candidate"; }));
    EXPECT_NE(execute.calls()[0].thread, std::this_thread::get_id());
    ASSERT_EQ(n.get<Probe>("Sync").count(), 1u);
    EXPECT_EQ(n.get<Probe>("Sync").calls()[0].thread, std::this_thread::get_id());

    fireIn(thread, "doStart"); // the finished worker is released, a new one runs
    EXPECT_TRUE(pumpUntil([&] { return execute.count() == 2 && !thread.running(); }));
    // Closed only after the second run, which waits on the same handle.
    CloseHandle(release);
}

TEST(Mutex, CreatedOnceThenFoundTaken) {
    // Named mutexes are shared between processes, so the process id keeps test runs that overlap
    // from finding each other's.
    std::string name = "pendrel-test-" + std::to_string(GetCurrentProcessId());
    Settings settings = text("Name", name);
    Net n(onForm({{"First", "Mutex", settings},
                  {"Second", "Mutex", settings},
                  {"Created", "Probe", {}},
                  {"Exists", "Probe", {}}},
                 {{"First", "onCreate", "Created", "doEvent"},
                  {"First", "onExist", "Exists", "doEvent"},
                  {"Second", "onCreate", "Created", "doEvent"},
                  {"Second", "onExist", "Exists", "doEvent"}}));
    // Both elements report to the same two probes. After the second doCreate, Created stays at 1
    // while Exists reaches 1, so the second element found the name taken; for that the first must
    // still hold its mutex.
    fireIn(n.get("First"), "doCreate");
    EXPECT_EQ(n.get<Probe>("Created").count(), 1u);
    fireIn(n.get("Second"), "doCreate");
    EXPECT_EQ(n.get<Probe>("Created").count(), 1u);
    EXPECT_EQ(n.get<Probe>("Exists").count(), 1u);
}

TEST(Keyboard, ReadsTheGuiThreadsKeyStateFromAnyThread) {
    Net n(onForm({{"Key", "Keyboard", number("Key", VK_F9)}, {"State", "Probe", {}}},
                 {{"Key", "onKey", "State", "doEvent"}}));
    auto& state = n.get<Probe>("State");
    // The key counts only while a window of the program is in the foreground.
    ShowWindow(n.hwnd("Form"), SW_SHOW);
    SetForegroundWindow(n.hwnd("Form"));
    ASSERT_TRUE(pumpUntil([&] { return GetForegroundWindow() == n.hwnd("Form"); }));
    BYTE keys[256];
    // The whole table is read first so that only the F9 byte changes; the high bit, 0x80, marks a
    // key as down.
    GetKeyboardState(keys);
    keys[VK_F9] = 0x80;
    SetKeyboardState(keys);
    fireIn(n.get("Key"), "doKey");
    std::atomic<bool> done = false;
    std::thread worker([&] {
        fireIn(n.get("Key"), "doKey"); // this thread's own queue knows no key down
        done = true;
    });
    EXPECT_TRUE(pumpUntil([&] { return done.load(); }));
    worker.join();
    // Lets the key go for the third poll, and keeps it from staying down in this thread's table
    // for later tests.
    keys[VK_F9] = 0;
    SetKeyboardState(keys);
    fireIn(n.get("Key"), "doKey");
    ASSERT_EQ(state.count(), 3u);
    EXPECT_EQ(state.calls()[0].data, TData::fromInt(1));
    EXPECT_EQ(state.calls()[1].data, TData::fromInt(1));
    EXPECT_EQ(state.calls()[2].data, TData::fromInt(0));
}

// From a poll that finds the focus on a control that takes the key itself (a Button takes
// Enter), the key counts as up until it is let go, wherever the focus goes meanwhile.
TEST(Keyboard, APressThatAControlTakesCountsAsUpUntilLetGo) {
    Net n(onForm({{"Key", "Keyboard", number("Key", VK_RETURN)},
                  {"Btn", "Button", number("Width", 19) + number("Height", 19)},
                  {"Edit", "Edit", number("Top", 30) + number("Width", 50) + number("Height", 21)},
                  {"State", "Probe", {}}},
                 {{"Key", "onKey", "State", "doEvent"}}));
    auto& state = n.get<Probe>("State");
    ShowWindow(n.hwnd("Form"), SW_SHOW);
    SetForegroundWindow(n.hwnd("Form"));
    ASSERT_TRUE(pumpUntil([&] { return GetForegroundWindow() == n.hwnd("Form"); }));
    const HWND btn = n.hwnd("Btn"), edit = n.hwnd("Edit");
    // Polls 0 to 2 are one press that starts on the button: it reads 0, still 0 once the focus is
    // on the edit, and ends with the release. Poll 3 is a new press on the edit and reads 1; poll
    // 4 finds the same press on the button, so it reads 0, and so does poll 5 back on the edit.
    // Only after the release in poll 6 does a press count again, in poll 7.
    const struct {
        HWND focus;
        bool down;
        int seen;
    } polls[] = {
        {btn, true, 0},   {edit, true, 0}, {edit, false, 0}, // taken by the button, to the end
        {edit, true, 1},  {btn, true, 0},  {edit, true, 0},  // a press on the edit counts
        {edit, false, 0}, {edit, true, 1},
    };
    BYTE keys[256];
    GetKeyboardState(keys);
    for (size_t i = 0; i < std::size(polls); ++i) {
        SetFocus(polls[i].focus);
        keys[VK_RETURN] = polls[i].down ? 0x80 : 0;
        SetKeyboardState(keys);
        fireIn(n.get("Key"), "doKey");
        // One event for each poll, also when the key is up, so back() below belongs to this poll.
        ASSERT_EQ(state.count(), i + 1);
        EXPECT_EQ(state.calls().back().data, TData::fromInt(polls[i].seen)) << "poll " << i;
    }
    // The last poll leaves Enter down; later tests on this thread would find it so.
    keys[VK_RETURN] = 0;
    SetKeyboardState(keys);
}

TEST(SizeWindowAndWinTools, ResizeHeightAndToggleTopmost) {
    Net n(onForm({{"Handle", "GetData", {}},
                  {"Height", "Memory", number("Default", 38)},
                  {"Size", "SizeWindow", {}},
                  {"Top", "WinTools", {}}},
                 {},
                 {{"Handle", "Data", "Form", "Handle"},
                  {"Size", "Handle", "Handle", "Var1"},
                  {"Size", "NewHeight", "Height", "Value"},
                  {"Top", "Handle", "Handle", "Var1"}}));
    HWND form = n.hwnd("Form");
    ShowWindow(form, SW_SHOWNOACTIVATE);
    // Only NewHeight is linked, to a Memory that holds 38, and the window comes from the form's
    // Handle by way of GetData.
    fireIn(n.get("Size"), "doSize");
    RECT r;
    GetWindowRect(form, &r);
    EXPECT_EQ(r.left, 330);
    EXPECT_EQ(r.top, 176);
    EXPECT_EQ(r.right - r.left, 364);
    EXPECT_EQ(r.bottom - r.top, 38);
    EXPECT_EQ(readOut(n.get("Size"), "CurHeight"), TData::fromInt(38));

    auto topmost = [&] { return (GetWindowLongPtrW(form, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0; };
    struct Case {
        TData data;
        bool topmost;
    } cases[] = {{TData::fromInt(1), true}, {TData::fromInt(0), false},
                 {TData::null(), true},     {TData::fromInt(0), false},
                 {textValue("0"), true},    {TData::fromInt(0), false}};
    // An integer 0 follows each of the other values, so each true case has to set the style anew.
    // Null and the text "0" are not the integer 0 and so set it.
    for (const auto& c : cases) {
        fireIn(n.get("Top"), "doTopMost", c.data);
        EXPECT_EQ(topmost(), c.topmost) << c.data.toText();
    }
    GetWindowRect(form, &r);
    EXPECT_EQ(r.left, 330);
    EXPECT_EQ(r.bottom - r.top, 38);
}

TEST(Message, BoxOwnedByMainWindowReportsTheButton) {
    Net n(onForm(
        {{"Box", "Message",
          text("Text", "R3 - Out of range (0.8<R3<125)") + caption("Увага") +
              number("Buttons", look::kMessageYesNo) + number("Icon", look::kMessageWarning)},
         {"Answer", "Probe", {}}},
        {{"Box", "onMessage", "Answer", "doEvent"}}));
    HWND form = n.hwnd("Form");
    ShowWindow(form, SW_SHOWNOACTIVATE);
    std::optional<ui::MessageBoxInfo> box;
    DWORD gui = GetCurrentThreadId();
    // doMessage does not return until the box is closed, so another thread has to find and answer
    // it.
    std::thread answerer([&] {
        box = ui::waitMessageBox(GetCurrentProcessId(), 20000);
        if (!box) { // end the box's modal loop: the test fails instead of hanging
            PostThreadMessageW(gui, WM_QUIT, 0, 0);
            return;
        }
        // Posted as the box's own No button would report itself, so that the modal loop ends with
        // IDNO.
        PostMessageW(box->hwnd, WM_COMMAND, IDNO, 0);
    });
    fireIn(n.get("Box"), "doMessage");
    // The join comes before box is read, as the other thread writes it.
    answerer.join();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->title, L"Увага");
    EXPECT_EQ(box->owner, form);
    EXPECT_EQ(box->text, L"R3 - Out of range (0.8<R3<125)");
    ASSERT_EQ(n.get<Probe>("Answer").count(), 1u);
    EXPECT_EQ(n.get<Probe>("Answer").calls()[0].data, TData::fromInt(IDNO));
}

} // namespace
} // namespace pendrel::test
