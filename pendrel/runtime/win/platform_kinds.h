// The platform element kinds: timers, the worker thread, the named mutex, message boxes, the
// key state and the main window's moving, sizing and topmost state. Whatever they do to a window
// or a timer is carried out on the GUI thread (GuiThread::run); their events fire on the thread
// that fired their input, except onTimer and onSync, which come on the GUI thread.
//
// The network gate (gate.h): a tick and onSync enter the network through GuiThread::event; the
// worker holds the gate for the whole of onExecute; a message box and a drag release it while
// they are open.
#pragma once

#include <atomic>
#include <cstdint>

#include <windows.h>

#include "../element.h"

namespace pendrel {

// While enabled, a tick every Interval ms on the GUI thread fires onTimer; AutoStop n > 0 stops
// it after n ticks. doTimer: the integer 0 stops it, anything else enables it (an enabled timer
// keeps its period and phase). Every stop of a running timer fires onStop. Settings Interval,
// Enable (1: runs from creation), AutoStop.
class Timer : public Element {
  public:
    enum : std::uint16_t { doTimer = 0 };
    enum : std::uint16_t { onTimer = 0, onStop = 1 };
    Timer();
    ~Timer() override;
    void configure(const BuildContext& context) override;
    void work(std::uint16_t in, TData& data) override;
    bool enabled() const { return enabled_; }

  private:
    static void CALLBACK tick(HWND, UINT, UINT_PTR id, DWORD);
    void start();
    bool stop();
    bool enabled_ = false; // GUI thread only
    int ticks_ = 0;
};

// doStart starts a worker thread unless one runs and Restart is 0: it waits Delay ms, fires
// onExecute on the worker, then onSync on the GUI thread while the worker waits, and repeats
// unless RunOnce is 1 or doStop came. With Restart 1 a start while a worker runs starts a new
// one and lets the old one end after its pass. A finished worker's handle is released at the
// next start. The process may end while a worker runs.
class Thread : public Element {
  public:
    enum : std::uint16_t { doStart = 0, doStop = 1 };
    enum : std::uint16_t { onExecute = 0, onSync = 1 };
    Thread();
    ~Thread() override;
    void configure(const BuildContext& context) override;
    void work(std::uint16_t in, TData& data) override;
    bool running() const { return current_ != 0; }

  private:
    static DWORD WINAPI entry(LPVOID start);
    void runWorker(std::uint32_t generation);
    HANDLE handle_ = nullptr;
    std::uint32_t generations_ = 0;
    std::atomic<std::uint32_t> current_{0}; // generation of the running worker, 0: none
    std::atomic<bool> stop_{false};
};

// doCreate asks for the system mutex Name, owned: onCreate when it is created (and kept until
// the element goes), onExist when the name is taken, onError on another failure.
class Mutex : public Element {
  public:
    enum : std::uint16_t { doCreate = 0 };
    enum : std::uint16_t { onCreate = 0, onExist = 1, onError = 2 };
    enum : std::uint16_t { Name = 0 };
    Mutex();
    ~Mutex() override;
    void work(std::uint16_t in, TData& data) override;

  private:
    HANDLE handle_ = nullptr;
};

// The Icon codes of Message and the MB_ICON flags they show (other codes: no icon).
UINT messageIcon(std::int32_t code);

// doMessage shows a modal box with Text and Caption (data inputs), the button set Buttons
// (0 OK, 1 OK Cancel, 2 Abort Retry Ignore, 3 Yes No Cancel, 4 Yes No, 5 Retry Cancel) and the
// icon Icon (messageIcon), owned by the main window, from the calling thread; onMessage fires
// with the code of the button that closed it (IDOK = 1, IDCANCEL = 2, ...).
class Message : public Element {
  public:
    enum : std::uint16_t { doMessage = 0 };
    enum : std::uint16_t { onMessage = 0 };
    enum : std::uint16_t { Text = 0, Caption = 1 };
    Message();
    void work(std::uint16_t in, TData& data) override;
};

// doKey fires onKey with 1 while the virtual key Key is down as the GUI thread's input queue
// knows it, else 0.
class Keyboard : public Element {
  public:
    enum : std::uint16_t { doKey = 0 };
    enum : std::uint16_t { onKey = 0 };
    Keyboard();
    void work(std::uint16_t in, TData& data) override;
};

// doMove starts the system drag-move of the window that Handle gives.
class MoveWindow : public Element {
  public:
    enum : std::uint16_t { doMove = 0 };
    enum : std::uint16_t { Handle = 0 };
    MoveWindow();
    void work(std::uint16_t in, TData& data) override;
};

// doSize gives the window of Handle the outer height NewHeight, keeping its width, position and
// place in the stacking order. CurHeight: that window's outer height now.
class SizeWindow : public Element {
  public:
    enum : std::uint16_t { doSize = 0 };
    enum : std::uint16_t { Handle = 0, NewHeight = 1 };
    enum : std::uint16_t { CurHeight = 0 };
    SizeWindow();
    void work(std::uint16_t in, TData& data) override;
    void answer(std::uint16_t out, TData& data) override;
};

// doTopMost: data other than the integer 0 makes the window of Handle topmost, the integer 0 an
// ordinary window again; no move, no size, no activation.
class WinTools : public Element {
  public:
    enum : std::uint16_t { doTopMost = 0 };
    enum : std::uint16_t { Handle = 0 };
    WinTools();
    void work(std::uint16_t in, TData& data) override;
};

} // namespace pendrel
