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

#include "element.h"
#include "window_surfaces.h"

namespace pendrel {

// While enabled, a tick every Interval ms on the GUI thread fires onTimer; AutoStop n > 0 stops
// it after n ticks. doTimer: the integer 0 stops it, anything else enables it (an enabled timer
// keeps its period and phase). Every stop of a running timer fires onStop. Settings Interval,
// Enable (1: runs from creation), AutoStop.
class Timer : public Element {
  public:
    Timer();
    ~Timer() override;
    void configure(const BuildContext& context) override;
    void work(std::uint16_t in, TData& data) override;
    bool enabled() const { return enabled_; }

  private:
    static void CALLBACK tick(HWND, UINT, UINT_PTR id, DWORD);
    void start();
    bool stop();
    using D = surface::Timer;
    static constexpr auto doTimer_ = D::points.eventIn["doTimer"];
    static constexpr auto onTimer_ = D::points.eventOut["onTimer"];
    static constexpr auto onStop_ = D::points.eventOut["onStop"];
    Gate* gate_ = nullptr;
    UINT interval_ = 1000;
    int autoStop_ = 0;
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
    Thread();
    ~Thread() override;
    void configure(const BuildContext& context) override;
    void work(std::uint16_t in, TData& data) override;
    bool running() const { return current_ != 0; }

  private:
    static DWORD WINAPI entry(LPVOID start);
    void runWorker(std::uint32_t generation);
    using D = surface::Thread;
    static constexpr auto doStart_ = D::points.eventIn["doStart"];
    static constexpr auto doStop_ = D::points.eventIn["doStop"];
    static constexpr auto onExecute_ = D::points.eventOut["onExecute"];
    static constexpr auto onSync_ = D::points.eventOut["onSync"];
    Gate* gate_ = nullptr;
    DWORD delay_ = 0;
    bool runOnce_ = false, restart_ = false;
    HANDLE handle_ = nullptr;
    std::uint32_t generations_ = 0;
    std::atomic<std::uint32_t> current_{0}; // generation of the running worker, 0: none
    std::atomic<bool> stop_{false};
};

// doCreate asks for the system mutex Name, owned: onCreate when it is created (and kept until
// the element goes), onExist when the name is taken, onError on another failure.
class Mutex : public Element {
  public:
    Mutex();
    ~Mutex() override;
    void work(std::uint16_t in, TData& data) override;

  private:
    using D = surface::Mutex;
    static constexpr auto doCreate_ = D::points.eventIn["doCreate"];
    static constexpr auto onCreate_ = D::points.eventOut["onCreate"];
    static constexpr auto onExist_ = D::points.eventOut["onExist"];
    static constexpr auto onError_ = D::points.eventOut["onError"];
    static constexpr auto name_ = D::points.dataIn["Name"];
    HANDLE handle_ = nullptr;
};

// doMessage shows a modal box with Text and Caption (data inputs), the button set Buttons and the
// icon Icon (look::MessageButtons, look::MessageIcon), from the calling thread, owned by the
// top-level window that holds its parent's window; onMessage fires with the code of the button
// that closed it (IDOK = 1, IDCANCEL = 2, ...).
class Message : public Element {
  public:
    Message();
    void configure(const BuildContext& context) override;
    void work(std::uint16_t in, TData& data) override;

  private:
    using D = surface::Message;
    static constexpr auto doMessage_ = D::points.eventIn["doMessage"];
    static constexpr auto onMessage_ = D::points.eventOut["onMessage"];
    static constexpr auto text_ = D::points.dataIn["Text"];
    static constexpr auto caption_ = D::points.dataIn["Caption"];
    Gate* gate_ = nullptr;
    UINT style_ = MB_OK;
};

// doKey fires onKey with 1 while the virtual key Key is down as the GUI thread's input queue
// knows it, else 0. From a poll that finds the focus on a control that takes the key itself
// (Control::takesKey), the key counts as up until it is let go.
class Keyboard : public Element {
  public:
    Keyboard();
    void configure(const BuildContext& context) override;
    void work(std::uint16_t in, TData& data) override;

  private:
    using D = surface::Keyboard;
    static constexpr auto doKey_ = D::points.eventIn["doKey"];
    static constexpr auto onKey_ = D::points.eventOut["onKey"];
    int key_ = 0;
    bool claimed_ = false; // the key is held in a press that a control took (GUI thread only)
};

// doMove starts the system drag-move of the window that Handle gives.
class MoveWindow : public Element {
  public:
    MoveWindow();
    void configure(const BuildContext& context) override;
    void work(std::uint16_t in, TData& data) override;

  private:
    using D = surface::MoveWindow;
    static constexpr auto doMove_ = D::points.eventIn["doMove"];
    static constexpr auto handle_ = D::points.dataIn["Handle"];
    Gate* gate_ = nullptr;
};

// doSize gives the window of Handle the outer height NewHeight, keeping its width, position and
// place in the stacking order. CurHeight: that window's outer height now. Heights are pixels at
// 96 DPI, scaled by the window's DPI.
class SizeWindow : public Element {
  public:
    SizeWindow();
    void work(std::uint16_t in, TData& data) override;
    void answer(std::uint16_t out, TData& data) override;

  private:
    using D = surface::SizeWindow;
    static constexpr auto doSize_ = D::points.eventIn["doSize"];
    static constexpr auto handle_ = D::points.dataIn["Handle"];
    static constexpr auto newHeight_ = D::points.dataIn["NewHeight"];
    static constexpr auto curHeight_ = D::points.dataOut["CurHeight"];
};

// doTopMost: data other than the integer 0 makes the window of Handle topmost, the integer 0 an
// ordinary window again; no move, no size, no activation.
class WinTools : public Element {
  public:
    WinTools();
    void work(std::uint16_t in, TData& data) override;

  private:
    using D = surface::WinTools;
    static constexpr auto doTopMost_ = D::points.eventIn["doTopMost"];
    static constexpr auto handle_ = D::points.dataIn["Handle"];
};

} // namespace pendrel
