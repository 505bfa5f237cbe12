// The one place where element code reaches the GUI thread from another thread.
#pragma once

#include <functional>

#include <windows.h>

namespace pendrel::win {

class GuiThread {
  public:
    // Makes the calling thread the GUI thread (once, before any element runs): creates the
    // hidden message-only window that carries the other threads' requests.
    static void start();
    static bool isCurrent();
    // The GUI thread's message-only window (also the owner of the timers).
    static HWND window();
    // Runs f on the GUI thread and returns when it is done: directly when called there,
    // otherwise through SendMessage, so the caller waits while the GUI thread runs it. The GUI
    // thread itself never waits on another thread here.
    static void run(const std::function<void()>& f);
};

} // namespace pendrel::win
