#include "platform_kinds.h"

#include <iterator>
#include <utility>

#include "codepage.h"
#include "control.h"
#include "gate.h"
#include "guithread.h"
#include "window_element.h"

namespace pendrel {

// Timer

Timer::Timer() {
    declareSurface<D>();
}

Timer::~Timer() {
    if (enabled_) KillTimer(win::GuiThread::window(), reinterpret_cast<UINT_PTR>(this));
}

void Timer::configure(const BuildContext& context) {
    const auto s = settingsAs<D::Settings>();
    interval_ = static_cast<UINT>(s.interval);
    autoStop_ = s.autoStop;
    gate_ = context.gate;
    win::GuiThread::start(*gate_);
    if (s.enable) start();
}

void Timer::work(std::uint16_t in, TData& data) {
    if (in != doTimer_) return;
    bool stopped = false;
    win::GuiThread::run([&] {
        if (notIntZero(data))
            start();
        else
            stopped = stop();
    });
    if (stopped) fire(onStop_, TData::null());
}

void Timer::start() {
    if (enabled_) return;
    enabled_ = true;
    ticks_ = 0;
    SetTimer(win::GuiThread::window(), reinterpret_cast<UINT_PTR>(this), interval_, &Timer::tick);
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
    bool last = timer->autoStop_ > 0 && ++timer->ticks_ >= timer->autoStop_;
    if (last) timer->stop();
    win::GuiThread::event(*timer->gate_, [&] {
        timer->fire(timer->onTimer_, TData::null());
        if (last) timer->fire(timer->onStop_, TData::null());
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
    declareSurface<D>();
}

Thread::~Thread() {
    if (handle_) CloseHandle(handle_);
}

void Thread::configure(const BuildContext& context) {
    const auto s = settingsAs<D::Settings>();
    delay_ = static_cast<DWORD>(s.delay);
    runOnce_ = s.runOnce;
    restart_ = s.restart;
    gate_ = context.gate;
    win::GuiThread::start(*gate_);
}

void Thread::work(std::uint16_t in, TData&) {
    if (in == doStop_) {
        stop_ = true;
        return;
    }
    if (in != doStart_ || (running() && !restart_)) return;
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
        Sleep(delay_);
        {
            GateLock hold(*gate_); // the worker's share of the network
            fire(onExecute_, TData::null());
        }
        win::GuiThread::run(
            [this] { win::GuiThread::event(*gate_, [this] { fire(onSync_, TData::null()); }); });
        if (runOnce_ || stop_ || current_ != generation) break;
    }
    current_.compare_exchange_strong(generation, 0);
}

// Mutex

Mutex::Mutex() {
    declareSurface<D>();
}

Mutex::~Mutex() {
    if (handle_) CloseHandle(handle_);
}

void Mutex::work(std::uint16_t in, TData& data) {
    if (in != doCreate_) return;
    std::wstring name = cp1251ToWide(readText(name_, data));
    HANDLE h = CreateMutexW(nullptr, TRUE, name.c_str());
    if (!h) return fire(onError_, TData::null());
    if (GetLastError() == ERROR_ALREADY_EXISTS) {
        CloseHandle(h);
        return fire(onExist_, TData::null());
    }
    if (handle_) CloseHandle(handle_);
    handle_ = h;
    fire(onCreate_, TData::null());
}

// Message

namespace {

// The MB_ flags of a box with the codes of Buttons and Icon (the tables in the codes' order).
UINT messageStyle(std::int32_t buttons, std::int32_t icon) {
    static constexpr UINT buttonFlags[] = {MB_OK,          MB_OKCANCEL, MB_ABORTRETRYIGNORE,
                                           MB_YESNOCANCEL, MB_YESNO,    MB_RETRYCANCEL};
    static constexpr UINT iconFlags[] = {
        0, MB_ICONERROR, MB_ICONQUESTION, MB_ICONEXCLAMATION, MB_ICONINFORMATION, MB_ICONWARNING};
    static_assert(std::size(buttonFlags) == look::kMessageRetryCancel + 1 &&
                  std::size(iconFlags) == look::kMessageWarning + 1);
    const auto pick = [](const auto& flags, std::int32_t code) {
        return code >= 0 && code < static_cast<std::int32_t>(std::size(flags)) ? flags[code]
                                                                               : flags[0];
    };
    return pick(buttonFlags, buttons) | pick(iconFlags, icon);
}

} // namespace

Message::Message() {
    declareSurface<D>();
}

void Message::configure(const BuildContext& context) {
    const auto s = settingsAs<D::Settings>();
    style_ = messageStyle(s.buttons, s.icon);
    gate_ = context.gate;
}

void Message::work(std::uint16_t in, TData& data) {
    if (in != doMessage_) return;
    std::wstring text = cp1251ToWide(readText(text_, data));
    std::wstring caption = cp1251ToWide(readText(caption_, data));
    const auto* host = dynamic_cast<const win::Control*>(parent());
    const HWND owner = host ? GetAncestor(host->hwnd(), GA_ROOT) : nullptr;
    int answer = 0;
    {
        // While the box is open the other thread may run the network: a box on the worker needs
        // the GUI thread (its owner's thread), a box on the GUI thread lets the worker go on.
        GateRelease open(*gate_);
        answer = MessageBoxW(owner, text.c_str(), caption.c_str(), style_);
    }
    fire(onMessage_, TData::fromInt(answer));
}

// Keyboard

static_assert(look::kKeyEnter == VK_RETURN); // the tables name Enter by its virtual key

Keyboard::Keyboard() {
    declareSurface<D>();
}

void Keyboard::configure(const BuildContext&) {
    key_ = settingsAs<D::Settings>().key;
}

void Keyboard::work(std::uint16_t in, TData&) {
    if (in != doKey_) return;
    bool down = false;
    win::GuiThread::run([&] {
        // The key counts only while a window of this program has the keyboard. The GUI thread's
        // key state alone does not say so everywhere: Wine keeps it in step with the whole
        // desktop's.
        DWORD owner = 0;
        GetWindowThreadProcessId(GetForegroundWindow(), &owner);
        const bool held = owner == GetCurrentProcessId() && (GetKeyState(key_) & 0x8000);
        // Checked at each poll while held: the focus may move on (a click that closes or
        // minimises the window) before the key is let go.
        const win::Control* focused = win::Control::from(GetFocus());
        if (!held)
            claimed_ = false;
        else if (focused && focused->takesKey(key_))
            claimed_ = true;
        down = held && !claimed_;
    });
    fire(onKey_, TData::fromInt(down ? 1 : 0));
}

// MoveWindow

MoveWindow::MoveWindow() {
    declareSurface<D>();
}

void MoveWindow::configure(const BuildContext& context) {
    gate_ = context.gate;
}

void MoveWindow::work(std::uint16_t in, TData& data) {
    if (in != doMove_) return;
    HWND target = win::intToHandle(readInt(handle_, data));
    GateRelease dragging(*gate_); // the drag is a modal loop: the worker goes on meanwhile
    win::GuiThread::run([&] {
        ReleaseCapture();
        SendMessageW(target, WM_SYSCOMMAND, SC_MOVE | HTCAPTION, 0); // 0xF012
    });
}

// SizeWindow

SizeWindow::SizeWindow() {
    declareSurface<D>();
}

// Heights in pixels at 96 DPI, as the tables give them, scaled by the window's DPI.
void SizeWindow::work(std::uint16_t in, TData& data) {
    if (in != doSize_) return;
    HWND target = win::intToHandle(readInt(handle_, data));
    int height = readInt(newHeight_, data);
    win::GuiThread::run([&] {
        RECT r;
        if (!GetWindowRect(target, &r)) return;
        SetWindowPos(target, nullptr, 0, 0, r.right - r.left,
                     win::scaled(height, win::Control::dpiOf(target)),
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
    });
}

void SizeWindow::answer(std::uint16_t out, TData& data) {
    if (out != curHeight_) return;
    HWND target = win::intToHandle(readInt(handle_));
    RECT r{};
    int dpi = 96;
    win::GuiThread::run([&] {
        GetWindowRect(target, &r);
        dpi = win::Control::dpiOf(target);
    });
    data = TData::fromInt(MulDiv(r.bottom - r.top, 96, dpi));
}

// WinTools

WinTools::WinTools() {
    declareSurface<D>();
}

void WinTools::work(std::uint16_t in, TData& data) {
    if (in != doTopMost_) return;
    bool topmost = notIntZero(data); // the data is the choice, so Handle is not offered it
    HWND target = win::intToHandle(readInt(handle_));
    win::GuiThread::run([&] {
        SetWindowPos(target, topmost ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    });
}

} // namespace pendrel
