// The one place where element code reaches the GUI thread from another thread, and where window
// messages and timer ticks enter the element network.
#pragma once

#include <windows.h>

#include "callback.h"

namespace pendrel {
class Gate;
}

namespace pendrel::win {

class GuiThread {
  public:
    // Makes the calling thread the GUI thread (the first call, before any element runs): creates
    // the hidden message-only window that carries the other threads' requests. Makes the thread
    // serve sent messages while it waits for `gate`, the gate of the network it runs (each call
    // adds its gate). Throws std::runtime_error when the window cannot be made.
    static void start(Gate& gate);
    // Whether the caller is the GUI thread (also while there is none yet).
    static bool isCurrent();
    // The GUI thread's message-only window (also the owner of the timers).
    static HWND window();
    // Runs f on the GUI thread and returns when it is done: directly when called there,
    // otherwise through SendMessage, so the caller waits while the GUI thread runs it. The GUI
    // thread itself never waits on another thread here.
    static void run(Callback f);
    // Runs f, an event that enters the network from a window message or a timer tick on the
    // GUI thread, holding the network's gate. Waiting for the gate, the thread goes on serving
    // the messages the worker sends it, so the two cannot block each other.
    static void event(Gate& gate, Callback f);
    // Asks the GUI thread to bring the controls' windows up to date with their models
    // (ControlModel::applyPending) soon; from any thread.
    static void requestRefresh();
};

} // namespace pendrel::win
