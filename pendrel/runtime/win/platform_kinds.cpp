#include "platform_kinds.h"

#include <utility>

#include "../codepage.h"
#include "../gate.h"
#include "control.h"
#include "guithread.h"
#include "window_element.h"
#include "window_kinds.h"

namespace pendrel {

// Timer

Timer::Timer() {
    addPoint(PointKind::EventIn, "doTimer");
    addPoint(PointKind::EventOut, "onTimer");
    addPoint(PointKind::EventOut, "onStop");
    declareSetting("Interval", TData::fromInt(1000));
    declareSetting("Enable", TData::fromInt(0));
    declareSetting("AutoStop", TData::fromInt(0));
}

Timer::~Timer() {
    if (enabled_) KillTimer(win::GuiThread::window(), reinterpret_cast<UINT_PTR>(this));
}

void Timer::configure(const BuildContext&) {
    win::GuiThread::start();
    if (setting("Enable").toInt()) start();
}

void Timer::work(std::uint16_t in, TData& data) {
    if (in != doTimer) return;
    bool stopped = false;
    win::GuiThread::run([&] {
        if (notIntZero(data))
            start();
        else
            stopped = stop();
    });
    if (stopped) fire(onStop, TData::null());
}

void Timer::start() {
    if (enabled_) return;
    enabled_ = true;
    ticks_ = 0;
    SetTimer(win::GuiThread::window(), reinterpret_cast<UINT_PTR>(this),
             static_cast<UINT>(setting("Interval").toInt()), &Timer::tick);
}

bool Timer::stop() {
    if (!enabled_) return false;
    enabled_ = false;
    KillTimer(win::GuiThread::window(), reinterpret_cast<UINT_PTR>(this));
    return true;
}

void CALLBACK Timer::tick(HWND, UINT, UINT_PTR id, DWORD) {
    auto* timer = reinterpret_cast<Timer*>(id);
    if (!timer->enabled_) return;
    int autoStop = timer->setting("AutoStop").toInt();
    bool last = autoStop > 0 && ++timer->ticks_ >= autoStop;
    if (last) timer->stop();
    win::GuiThread::event([&] {
        timer->fire(onTimer, TData::null());
        if (last) timer->fire(onStop, TData::null());
    });
}

// Thread

namespace {
struct WorkerStart {
    Thread* thread;
    std::uint32_t generation;
};
} // namespace

Thread::Thread() {
    addPoint(PointKind::EventIn, "doStart");
    addPoint(PointKind::EventIn, "doStop");
    addPoint(PointKind::EventOut, "onExecute");
    addPoint(PointKind::EventOut, "onSync");
    declareSetting("Delay", TData::fromInt(0));
    declareSetting("RunOnce", TData::fromInt(0));
    declareSetting("Restart", TData::fromInt(0));
}

Thread::~Thread() {
    if (handle_) CloseHandle(handle_);
}

void Thread::configure(const BuildContext&) {
    win::GuiThread::start();
}

void Thread::work(std::uint16_t in, TData&) {
    if (in == doStop) {
        stop_ = true;
        return;
    }
    if (in != doStart || (running() && !setting("Restart").toInt())) return;
    if (handle_) CloseHandle(std::exchange(handle_, nullptr));
    stop_ = false;
    current_ = ++generations_;
    auto* start = new WorkerStart{this, current_};
    handle_ = CreateThread(nullptr, 0, &Thread::entry, start, 0, nullptr);
    if (!handle_) {
        delete start;
        current_ = 0;
    }
}

DWORD WINAPI Thread::entry(LPVOID param) {
    auto* start = static_cast<WorkerStart*>(param);
    Thread* self = start->thread;
    std::uint32_t generation = start->generation;
    delete start;
    self->runWorker(generation);
    return 0;
}

void Thread::runWorker(std::uint32_t generation) {
    for (;;) {
        Sleep(static_cast<DWORD>(setting("Delay").toInt()));
        {
            GateLock hold(networkGate()); // the worker's share of the network
            fire(onExecute, TData::null());
        }
        win::GuiThread::run(
            [this] { win::GuiThread::event([this] { fire(onSync, TData::null()); }); });
        if (setting("RunOnce").toInt() || stop_ || current_ != generation) break;
    }
    current_.compare_exchange_strong(generation, 0);
}

// Mutex

Mutex::Mutex() {
    addPoint(PointKind::EventIn, "doCreate");
    addPoint(PointKind::EventOut, "onCreate");
    addPoint(PointKind::EventOut, "onExist");
    addPoint(PointKind::EventOut, "onError");
    addPoint(PointKind::DataIn, "Name");
}

Mutex::~Mutex() {
    if (handle_) CloseHandle(handle_);
}

void Mutex::work(std::uint16_t in, TData& data) {
    if (in != doCreate) return;
    std::wstring name = cp1251ToWide(readText(Name, data));
    HANDLE h = CreateMutexW(nullptr, TRUE, name.c_str());
    if (!h) return fire(onError, TData::null());
    if (GetLastError() == ERROR_ALREADY_EXISTS) {
        CloseHandle(h);
        return fire(onExist, TData::null());
    }
    if (handle_) CloseHandle(handle_);
    handle_ = h;
    fire(onCreate, TData::null());
}

// Message

UINT messageIcon(std::int32_t code) {
    switch (code) {
    case 1:
        return MB_ICONERROR;
    case 2:
        return MB_ICONQUESTION;
    case 3:
        return MB_ICONEXCLAMATION;
    case 4:
        return MB_ICONINFORMATION;
    case 5:
        return MB_ICONWARNING;
    default:
        return 0;
    }
}

Message::Message() {
    addPoint(PointKind::EventIn, "doMessage");
    addPoint(PointKind::EventOut, "onMessage");
    addPoint(PointKind::DataIn, "Text");
    addPoint(PointKind::DataIn, "Caption");
    declareSetting("Buttons", TData::fromInt(0));
    declareSetting("Icon", TData::fromInt(0));
}

void Message::work(std::uint16_t in, TData& data) {
    if (in != doMessage) return;
    std::wstring text = cp1251ToWide(readText(Text, data));
    std::wstring caption = cp1251ToWide(readText(Caption, data));
    UINT buttons = static_cast<UINT>(setting("Buttons").toInt());
    if (buttons > MB_RETRYCANCEL) buttons = MB_OK;
    int answer = 0;
    {
        // While the box is open the other thread may run the network: a box on the worker needs
        // the GUI thread (its owner's thread), a box on the GUI thread lets the worker go on.
        GateRelease open(networkGate());
        answer = MessageBoxW(MainForm::mainWindow(), text.c_str(), caption.c_str(),
                             buttons | messageIcon(setting("Icon").toInt()));
    }
    fire(onMessage, TData::fromInt(answer));
}

// Keyboard

Keyboard::Keyboard() {
    addPoint(PointKind::EventIn, "doKey");
    addPoint(PointKind::EventOut, "onKey");
    declareSetting("Key", TData::fromInt(0));
}

void Keyboard::work(std::uint16_t in, TData&) {
    if (in != doKey) return;
    bool down = false;
    win::GuiThread::run([&] {
        // The key counts only while a window of this program has the keyboard. The GUI thread's
        // key state alone does not say so everywhere: Wine keeps it in step with the whole
        // desktop's.
        DWORD owner = 0;
        GetWindowThreadProcessId(GetForegroundWindow(), &owner);
        down = owner == GetCurrentProcessId() && (GetKeyState(setting("Key").toInt()) & 0x8000);
    });
    fire(onKey, TData::fromInt(down ? 1 : 0));
}

// MoveWindow

MoveWindow::MoveWindow() {
    addPoint(PointKind::EventIn, "doMove");
    addPoint(PointKind::DataIn, "Handle");
}

void MoveWindow::work(std::uint16_t in, TData& data) {
    if (in != doMove) return;
    HWND target = win::intToHandle(readInt(Handle, data));
    GateRelease dragging(networkGate()); // the drag is a modal loop: the worker goes on meanwhile
    win::GuiThread::run([&] {
        ReleaseCapture();
        SendMessageW(target, WM_SYSCOMMAND, SC_MOVE | HTCAPTION, 0); // 0xF012
    });
}

// SizeWindow

SizeWindow::SizeWindow() {
    addPoint(PointKind::EventIn, "doSize");
    addPoint(PointKind::DataIn, "Handle");
    addPoint(PointKind::DataIn, "NewHeight");
    addPoint(PointKind::DataOut, "CurHeight");
}

void SizeWindow::work(std::uint16_t in, TData& data) {
    if (in != doSize) return;
    HWND target = win::intToHandle(readInt(Handle, data));
    int height = readInt(NewHeight, data);
    win::GuiThread::run([&] {
        RECT r;
        if (!GetWindowRect(target, &r)) return;
        SetWindowPos(target, nullptr, 0, 0, r.right - r.left, height,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
    });
}

void SizeWindow::answer(std::uint16_t out, TData& data) {
    if (out != CurHeight) return;
    HWND target = win::intToHandle(readInt(Handle));
    RECT r{};
    win::GuiThread::run([&] { GetWindowRect(target, &r); });
    data = TData::fromInt(r.bottom - r.top);
}

// WinTools

WinTools::WinTools() {
    addPoint(PointKind::EventIn, "doTopMost");
    addPoint(PointKind::DataIn, "Handle");
}

void WinTools::work(std::uint16_t in, TData& data) {
    if (in != doTopMost) return;
    bool topmost = notIntZero(data); // the data is the choice, so Handle is not offered it
    HWND target = win::intToHandle(readInt(Handle));
    win::GuiThread::run([&] {
        SetWindowPos(target, topmost ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    });
}

} // namespace pendrel
