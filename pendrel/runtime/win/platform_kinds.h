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
    Timer();
    ~Timer() override;
    void configure(const BuildContext& context) override;
    void work(std::uint16_t in, TData& data) override;
    bool enabled() const { return enabled_; }

  private:
    static void CALLBACK tick(HWND, UINT, UINT_PTR id, DWORD);
    void start();
    bool stop();
    const std::uint16_t doTimer_ = addPoint(PointKind::EventIn, "doTimer");
    const std::uint16_t onTimer_ = addPoint(PointKind::EventOut, "onTimer");
    const std::uint16_t onStop_ = addPoint(PointKind::EventOut, "onStop");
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
    const std::uint16_t doStart_ = addPoint(PointKind::EventIn, "doStart");
    const std::uint16_t doStop_ = addPoint(PointKind::EventIn, "doStop");
    const std::uint16_t onExecute_ = addPoint(PointKind::EventOut, "onExecute");
    const std::uint16_t onSync_ = addPoint(PointKind::EventOut, "onSync");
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
    ~Mutex() override;
    void work(std::uint16_t in, TData& data) override;

  private:
    const std::uint16_t doCreate_ = addPoint(PointKind::EventIn, "doCreate");
    const std::uint16_t onCreate_ = addPoint(PointKind::EventOut, "onCreate");
    const std::uint16_t onExist_ = addPoint(PointKind::EventOut, "onExist");
    const std::uint16_t onError_ = addPoint(PointKind::EventOut, "onError");
    const std::uint16_t name_ = addPoint(PointKind::DataIn, "Name");
    HANDLE handle_ = nullptr;
};

// doMessage shows a modal box with Text and Caption (data inputs), the button set Buttons and the
// icon Icon (look::MessageButtons, look::MessageIcon), owned by the main window, from the calling
// thread; onMessage fires with the code of the button that closed it (IDOK = 1, IDCANCEL = 2, ...).
class Message : public Element {
  public:
    Message();
    void configure(const BuildContext& context) override;
    void work(std::uint16_t in, TData& data) override;

  private:
    const std::uint16_t doMessage_ = addPoint(PointKind::EventIn, "doMessage");
    const std::uint16_t onMessage_ = addPoint(PointKind::EventOut, "onMessage");
    const std::uint16_t text_ = addPoint(PointKind::DataIn, "Text");
    const std::uint16_t caption_ = addPoint(PointKind::DataIn, "Caption");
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
    const std::uint16_t doKey_ = addPoint(PointKind::EventIn, "doKey");
    const std::uint16_t onKey_ = addPoint(PointKind::EventOut, "onKey");
    int key_ = 0;
    bool claimed_ = false; // the key is held in a press that a control took (GUI thread only)
};

// doMove starts the system drag-move of the window that Handle gives.
class MoveWindow : public Element {
  public:
    void work(std::uint16_t in, TData& data) override;

  private:
    const std::uint16_t doMove_ = addPoint(PointKind::EventIn, "doMove");
    const std::uint16_t handle_ = addPoint(PointKind::DataIn, "Handle");
};

// doSize gives the window of Handle the outer height NewHeight, keeping its width, position and
// place in the stacking order. CurHeight: that window's outer height now. Heights are pixels at
// 96 DPI, scaled by the window's DPI.
class SizeWindow : public Element {
  public:
    void work(std::uint16_t in, TData& data) override;
    void answer(std::uint16_t out, TData& data) override;

  private:
    const std::uint16_t doSize_ = addPoint(PointKind::EventIn, "doSize");
    const std::uint16_t handle_ = addPoint(PointKind::DataIn, "Handle");
    const std::uint16_t newHeight_ = addPoint(PointKind::DataIn, "NewHeight");
    const std::uint16_t curHeight_ = addPoint(PointKind::DataOut, "CurHeight");
};

// doTopMost: data other than the integer 0 makes the window of Handle topmost, the integer 0 an
// ordinary window again; no move, no size, no activation.
class WinTools : public Element {
  public:
    void work(std::uint16_t in, TData& data) override;

  private:
    const std::uint16_t doTopMost_ = addPoint(PointKind::EventIn, "doTopMost");
    const std::uint16_t handle_ = addPoint(PointKind::DataIn, "Handle");
};

} // namespace pendrel
