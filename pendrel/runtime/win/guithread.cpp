#include "guithread.h"

#include "messages.h"

namespace pendrel::win {

namespace {

DWORD guiThreadId = 0;
HWND sink = nullptr;

LRESULT CALLBACK sinkProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_GUI_RUN) {
        (*reinterpret_cast<const std::function<void()>*>(lp))();
        return 0;
    }
    return DefWindowProcW(hwnd, msg, wp, lp);
}

} // namespace

void GuiThread::start() {
    if (sink) return;
    WNDCLASSW wc{};
    wc.lpfnWndProc = sinkProc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = L"PendrelGuiThread";
    RegisterClassW(&wc);
    sink = CreateWindowExW(0, wc.lpszClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                           wc.hInstance, nullptr);
    guiThreadId = GetCurrentThreadId();
}

bool GuiThread::isCurrent() {
    return GetCurrentThreadId() == guiThreadId;
}

HWND GuiThread::window() {
    return sink;
}

void GuiThread::run(const std::function<void()>& f) {
    if (isCurrent() || !sink) {
        f();
        return;
    }
    SendMessageW(sink, WM_GUI_RUN, 0, reinterpret_cast<LPARAM>(&f));
}

} // namespace pendrel::win
