// The worker and the GUI thread: the controls' models and the network gate.
#include <array>
#include <atomic>
#include <thread>

#include <gtest/gtest.h>

#include "platform_kinds.h"
#include "row_settings.h"
#include "uidriver.h"
#include "window_harness.h"

namespace pendrel::test {
namespace {

using tables::caption;
using tables::LabelSize;
using tables::labelSize;
using tables::number;
using tables::operator+;
using tables::text;

// Runs f on a thread of its own while this (the GUI) thread serves it.
void onWorker(const std::function<void()>& f) {
    // Set after f has returned, so the wait below cannot end while f still runs.
    std::atomic<bool> done = false;
    std::thread worker([&] {
        f();
        done = true;
    });
    // EXPECT rather than ASSERT: returning here would destroy a thread that is still joinable,
    // which ends the process.
    EXPECT_TRUE(pumpUntil([&] { return done.load(); }));
    worker.join();
}

TEST(Models, AWorkerWritesALabelWithoutWaitingAndTheWindowFollows) {
    Net n(onForm({{"Label", "Label",
                   number("Width", 80) + number("Height", 15) + labelSize(LabelSize::Fixed)}}));
    auto& label = n.get("Label");
    std::atomic<bool> done = false;
    // A plain value suffices: the worker writes it, and this thread reads it only after the join.
    TData readBack;
    std::thread worker([&] {
        for (int i = 1; i <= 3000; ++i)
            fireIn(label, "doText", TData::fromInt(i));
        readBack = readOut(label, "Text");
        done = true;
    });
    // No message is processed here meanwhile: the writes must not wait for this thread.
    for (int i = 0; i < 500 && !done; ++i)
        Sleep(10);
    EXPECT_TRUE(done) << "the worker waited for the GUI thread";
    // If the worker did wait for this thread, the check above has already failed; serving its
    // calls now lets it finish, so the join does not hang.
    pumpUntil([&] { return done.load(); });
    worker.join();
    // Integers were fired, yet the label gives back text, so the expected value is the text "3000"
    // and not the number.
    EXPECT_EQ(readBack, TData::fromText("3000")) << "the model holds the last value";
    // The window may lag behind the model, so messages are processed until it shows the last text.
    EXPECT_TRUE(pumpUntil([&] { return windowText(n.hwnd("Label")) == L"3000"; }))
        << "the window shows " << windowText(n.hwnd("Label"));
}

TEST(Models, AWorkerSeesTheInputsAsTheyWereLastChanged) {
    Net n(onForm({{"Edit", "Edit", number("Width", 50) + text("Text", "1.25")},
                  {"List", "ComboBox", number("Height", 21) + text("Strings", "LIST_CRLF")},
                  {"Box", "CheckBox", number("Width", 107) + number("Height", 20)}}));
    HWND edit = n.hwnd("Edit"), list = n.hwnd("List"), box = n.hwnd("Box");
    auto readOnWorker = [&] {
        std::array<TData, 3> seen;
        onWorker([&] {
            seen = {readOut(n.get("Edit"), "Text"), readOut(n.get("List"), "Text"),
                    readOut(n.get("Box"), "State")};
        });
        return seen;
    };
    using Seen = std::array<TData, 3>;
    // The starting values, read before any message has changed a control.
    EXPECT_EQ(readOnWorker(), (Seen{textValue("1.25"), textValue("240"), intValue(0)}));

    // As a user or a test driver changes them: a new text, a typed key, a selection by message,
    // a click.
    SendMessageW(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"12"));
    // WM_SETTEXT leaves the caret at the start; moving it behind the two characters makes the
    // typed 5 give "125" and not "512".
    SendMessageW(edit, EM_SETSEL, 2, 2);
    SendMessageW(edit, WM_CHAR, '5', 1);
    // Windows sends the parent no CBN_SELCHANGE for a selection made by this message, so a model
    // that relied on the notification would keep the old text.
    SendMessageW(list, CB_SETCURSEL, 2, 0);
    SendMessageW(box, BM_CLICK, 0, 0);
    EXPECT_EQ(readOnWorker(), (Seen{textValue("125"), textValue("130"), intValue(1)}));

    SendMessageW(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L""));
    SendMessageW(list, CB_SETCURSEL, 1, 0); // the empty entry
    // Unlike BM_CLICK, this sets the state directly, without a click.
    SendMessageW(box, BM_SETCHECK, BST_UNCHECKED, 0);
    EXPECT_EQ(readOnWorker(), (Seen{textValue(""), textValue(""), intValue(0)}));
}

// A search-like loop on the worker: every step fires StepBegin, reads the key state through
// the GUI thread (Keyboard) and fires StepEnd.
std::vector<ElementRow> loopRows() {
    // The end value is far beyond what a test run reaches, so the loop ends by doStop and not by
    // itself.
    return {{"Thread", "Thread", number("RunOnce", 1)},
            {"Loop", "For", number("Start", 1) + number("End", 100'000'000)},
            {"Step", "Hub", number("OutCount", 3)},
            {"StepBegin", "Probe", {}},
            {"Key", "Keyboard", number("Key", VK_F9)},
            {"StepEnd", "Probe", {}}};
}
std::vector<EventLinkRow> loopLinks() {
    // The hub's outputs bracket the key read between StepBegin and StepEnd; the overlap check
    // relies on them firing in the order of their numbers.
    return {{"Thread", "onExecute", "Loop", "doFor"},
            {"Loop", "onEvent", "Step", "doEvent1"},
            {"Step", "onEvent1", "StepBegin", "doEvent"},
            {"Step", "onEvent2", "Key", "doKey"},
            {"Step", "onEvent3", "StepEnd", "doEvent"}};
}

TEST(Gate, GuiEventsRunBetweenTheWorkersStepsAndAClickStopsTheLoop) {
    auto rows = loopRows();
    rows.insert(rows.end(), {{"Ticker", "Timer", number("Interval", 20) + number("Enable", 1)},
                             {"Ticks", "Probe", {}},
                             {"Btn", "BitBtn", number("Width", 70) + number("Height", 20)},
                             {"Calc", "Hub", number("OutCount", 2)},
                             {"Direct", "Probe", {}}});
    auto links = loopLinks();
    // Direct comes before doStop in the click's chain, so it notes the step count at the moment
    // just before the stop.
    links.insert(links.end(), {{"Ticker", "onTimer", "Ticks", "doEvent"},
                               {"Btn", "onClick", "Calc", "doEvent1"},
                               {"Calc", "onEvent1", "Direct", "doEvent"},
                               {"Calc", "onEvent2", "Loop", "doStop"}});
    Net n(onForm(rows, links));
    auto& begin = n.get<Probe>("StepBegin");
    auto& ticks = n.get<Probe>("Ticks");
    // Atomic because the worker sets inStep while the GUI thread's events read it.
    std::atomic<bool> inStep = false, overlap = false;
    begin.action = [&](TData&) { inStep = true; };
    n.get<Probe>("StepEnd").action = [&](TData&) { inStep = false; };
    size_t stepsAtClick = 0, ticksDuringLoop = 0;
    // Once true, overlap stays true, so a single bad moment among many ticks is still seen at the
    // end.
    ticks.action = [&](TData&) { overlap = overlap || inStep; };
    n.get<Probe>("Direct").action = [&](TData&) {
        overlap = overlap || inStep;
        stepsAtClick = begin.count();
    };

    fireIn(n.get("Thread"), "doStart");
    // Both counts must grow in the same wait: steps show that the worker runs, and three ticks
    // show that the GUI thread gets its turn more than once.
    ASSERT_TRUE(pumpUntil([&] { return begin.count() > 200 && ticks.count() >= 3; }))
        << "the GUI thread did not get in while the loop ran";
    // Taken before the click, so ticks that arrive after the loop has stopped do not count.
    ticksDuringLoop = ticks.count();
    // SendMessageW returns after the click has been handled, which is why Direct's count can be
    // checked at once.
    SendMessageW(n.hwnd("Btn"), BM_CLICK, 0, 0);
    EXPECT_EQ(n.get<Probe>("Direct").count(), 1u);
    // The worker must have ended before the step counts are compared; otherwise a late step could
    // still come after the check.
    ASSERT_TRUE(pumpUntil([&] { return !n.get<Thread>("Thread").running(); }));

    EXPECT_FALSE(overlap) << "a GUI event ran in the middle of a step";
    EXPECT_EQ(begin.count(), stepsAtClick) << "a step ran after the stop";
    EXPECT_GE(ticksDuringLoop, 3u);
    // Shows that the steps ran on another thread; on this one the overlap check would prove
    // nothing.
    EXPECT_NE(begin.calls()[0].thread, std::this_thread::get_id());
}

// Closes the first message box of this process after `openMs` if it is titled `caption`; `open`
// tells whether it is open.
std::thread closeBoxLater(const wchar_t* caption, int openMs, std::atomic<bool>& open) {
    // The flag is held by reference, so the caller must join this thread before the flag goes out
    // of scope.
    return std::thread([caption, openMs, &open] {
        const auto box = ui::waitMessageBox(GetCurrentProcessId());
        if (!box || box->title != caption) return;
        open = true;
        Sleep(openMs);
        // Cleared before the box is told to close, so that what runs after the closing is not
        // counted as running while it was open.
        open = false;
        // Posted, so this thread does not wait for the box; the command IDOK acts like its OK
        // button.
        PostMessageW(box->hwnd, WM_COMMAND, IDOK, 0);
    });
}

TEST(Gate, ABoxOnTheGuiThreadLetsTheWorkerGoOn) {
    auto rows = loopRows();
    rows.insert(rows.end(), {{"Btn", "BitBtn", number("Width", 70) + number("Height", 20)},
                             {"Calc", "Hub", number("OutCount", 2)},
                             {"Warning", "Message", caption("GUI box")}});
    auto links = loopLinks();
    // The message comes before doStop, so the loop is still running while the box is open and
    // stops once it has closed.
    links.insert(links.end(), {{"Btn", "onClick", "Calc", "doEvent1"},
                               {"Calc", "onEvent1", "Warning", "doMessage"},
                               {"Calc", "onEvent2", "Loop", "doStop"}});
    Net n(onForm(rows, links));
    auto& steps = n.get<Probe>("StepBegin");
    std::atomic<bool> open = false;
    // Atomic because the worker adds to it in its steps.
    std::atomic<size_t> stepsWhileOpen = 0;
    steps.action = [&](TData&) { stepsWhileOpen += open ? 1 : 0; };

    fireIn(n.get("Thread"), "doStart");
    // The loop must be under way before the box opens. ASSERT may return here, as the closing
    // thread does not exist yet.
    ASSERT_TRUE(pumpUntil([&] { return steps.count() > 100; }));
    // Started before the click, since the click holds this thread until somebody closes the box.
    std::thread closer = closeBoxLater(L"GUI box", 300, open);
    SendMessageW(n.hwnd("Btn"), BM_CLICK, 0, 0); // returns when the box is closed
    closer.join();
    EXPECT_TRUE(pumpUntil([&] { return !n.get<Thread>("Thread").running(); }));
    EXPECT_GT(stepsWhileOpen, 0u) << "the worker stood still while the box was open";
}

TEST(Gate, ABoxOnTheWorkerLetsTheGuiThreadIn) {
    Net n(onForm({{"Thread", "Thread", number("RunOnce", 1)},
                  {"Warning", "Message", caption("Worker box")},
                  {"Ticker", "Timer", number("Interval", 20) + number("Enable", 1)},
                  {"Ticks", "Probe", {}}},
                 {{"Thread", "onExecute", "Warning", "doMessage"},
                  {"Ticker", "onTimer", "Ticks", "doEvent"}}));
    std::atomic<bool> open = false;
    // The ticks run on this thread while it pumps messages, so a plain counter is enough.
    size_t ticksWhileOpen = 0;
    n.get<Probe>("Ticks").action = [&](TData&) { ticksWhileOpen += open ? 1 : 0; };
    // Ready before the worker starts, because the worker stays in its box until this thread closes
    // it.
    std::thread closer = closeBoxLater(L"Worker box", 300, open);
    fireIn(n.get("Thread"), "doStart");
    // EXPECT lets the test go on to the join even when the wait fails.
    EXPECT_TRUE(pumpUntil([&] { return !n.get<Thread>("Thread").running(); }));
    closer.join();
    // The box stays open for 300 ms with a tick due every 20 ms, so asking for one tick leaves
    // ample room on a slow machine.
    EXPECT_GT(ticksWhileOpen, 0u) << "the timer stood still while the worker's box was open";
}

} // namespace
} // namespace pendrel::test
