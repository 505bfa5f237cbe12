#include "guithread.h"

#include "control_model.h"
#include "gate.h"
#include "messages.h"

#include <stdexcept>

namespace pendrel::win {

namespace {

// The process's one GUI thread and its message-only window. Process-wide because Windows makes
// them so: a timer's callback gets nothing but its window and ID, and another thread reaches a
// thread only through a window of that thread's message queue.
DWORD guiThreadId = 0;
HWND sink = nullptr;

// The refresh timer of the message-only window: while models change on the worker, their windows
// follow at this pace. Its ID cannot be an element's address (the Timer kind's IDs).
constexpr UINT_PTR kRefreshTimer = 1;
constexpr UINT kRefreshMs = 15;

// The GUI thread's wait for the network gate: it keeps serving the messages sent to it (the
// worker's GuiThread::run requests, cross-thread window messages), nothing else.
class SentMessageWaiter final : public GateWaiter {
  public:
    void wait() override {
        serveSentMessages();
        MsgWaitForMultipleObjectsEx(1, &woken_, INFINITE, QS_SENDMESSAGE, MWMO_INPUTAVAILABLE);
        serveSentMessages();
    }
    void wake() override { SetEvent(woken_); }

  private:
    static void serveSentMessages() {
        MSG msg;
        PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
    }
    HANDLE woken_ = CreateEventW(nullptr, FALSE, FALSE, nullptr);
};

LRESULT CALLBACK sinkProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
    case WM_GUI_RUN:
        (*reinterpret_cast<const Callback*>(lp))();
        return 0;
    case WM_GUI_REFRESH:
        ControlModel::applyPending();
        SetTimer(hwnd, kRefreshTimer, kRefreshMs, nullptr);
        return 0;
    case WM_TIMER:
        if (wp != kRefreshTimer) break;
        if (!ControlModel::applyPending()) KillTimer(hwnd, kRefreshTimer);
        return 0;
    }
    return DefWindowProcW(hwnd, msg, wp, lp);
}

} // namespace

void GuiThread::start(Gate& gate) {
    // Never destroyed: a gate may wake it while the process ends.
    static SentMessageWaiter* const waiter = new SentMessageWaiter;
    if (sink) {
        if (isCurrent()) gate.setWaiter(waiter);
        return;
    }
    WNDCLASSW wc{};
    wc.lpfnWndProc = sinkProc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = L"PendrelGuiThread";
    RegisterClassW(&wc);
    sink = CreateWindowExW(0, wc.lpszClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                           wc.hInstance, nullptr);
    // Without it every thread would count as the GUI thread and touch windows itself.
    if (!sink) throw std::runtime_error("the GUI thread's message window cannot be made");
    guiThreadId = GetCurrentThreadId();
    gate.setWaiter(waiter);
}

bool GuiThread::isCurrent() {
    return !sink || GetCurrentThreadId() == guiThreadId;
}

HWND GuiThread::window() {
    return sink;
}

void GuiThread::run(Callback f) {
    if (isCurrent()) {
        f();
        return;
    }
    SendMessageW(sink, WM_GUI_RUN, 0, reinterpret_cast<LPARAM>(&f));
}

void GuiThread::event(Gate& gate, Callback f) {
    GateLock hold(gate);
    f();
}

void GuiThread::requestRefresh() {
    PostMessageW(sink, WM_GUI_REFRESH, 0, 0);
}

} // namespace pendrel::win
