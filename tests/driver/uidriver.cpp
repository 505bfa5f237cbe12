#include "uidriver.h"

#include "canvas.h"
#include "window_dpi.h"

#include "eventually.h"

#include <oleacc.h>

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <string>

namespace ui {
namespace {

// Cross-process messages give up after this long, so a hung program cannot hang a test.
constexpr UINT kSendTimeout = 5000;

bool sendWithTimeout(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp, DWORD_PTR* result) {
    return SendMessageTimeoutW(hwnd, msg, wp, lp, SMTO_ABORTIFHUNG, kSendTimeout, result) != 0;
}

DWORD processOf(HWND hwnd) {
    DWORD pid = 0;
    GetWindowThreadProcessId(hwnd, &pid);
    return pid;
}

std::wstring withoutMnemonics(std::wstring_view s) {
    std::wstring out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == L'&' && i + 1 < s.size()) ++i; // "&&" stands for one '&'
        out += s[i];
    }
    return out;
}

INPUT keyInput(WORD vk, WORD scan, DWORD flags) {
    INPUT in{};
    in.type = INPUT_KEYBOARD;
    in.ki.wVk = vk;
    in.ki.wScan = scan;
    in.ki.dwFlags = flags;
    return in;
}

// Why the last failed action of this thread failed (lastError()).
thread_local std::string lastFailure;

// Records why an action failed, for lastError() and on stderr, and returns false.
bool failed(std::string why) {
    std::fprintf(stderr, "uidriver: %s\n", why.c_str());
    lastFailure = std::move(why);
    return false;
}

std::string withError(const char* what) {
    return std::string(what) + " (error " + std::to_string(GetLastError()) + ")";
}

// The key pressed after the input of every action, to learn when the program has read that
// input: a virtual key that Windows leaves unassigned, so that no keyboard has it, no control
// gives it a meaning and it types no character.
constexpr WORD kReadMark = 0xE8;

bool send(std::vector<INPUT> inputs) {
    return SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT)) ==
           inputs.size();
}

// Sends `inputs` and returns once the GUI thread of the foreground window has taken all of it
// from its input queue (or has ended). False, with the reason (lastError()), when it cannot know:
// no window in front, the window in front is the calling thread's own (it reads its input only
// after this returns) or its thread cannot be watched (the input is sent all the same), SendInput
// refused the input, or the thread did not read it within `ms`.
//
// What a thread has read shows in its own key state: a key goes down in it when the thread takes
// the key's press from the queue, and up when it takes the release. The driver shares that state
// for a moment (AttachThreadInput), sends the input followed by a press of kReadMark, and waits
// until the mark shows held there: input is read in the order it was sent, so by then the thread
// has read everything before it, a click's release too, and nothing the test does next (a focus
// moved, a text written) can reach the program between press and release and cancel the click.
// Then it lets the mark go and waits until that has been read too: the next action would
// otherwise find the mark still held from this one.
//
// The driver writes nothing into the thread's key state, so only Wine's copies of the desktop's
// key state into it could show the mark held before the thread has read it. The desktop's shows
// it held only from the moment its press waits in the queue, and from then on the copy Wine makes
// when the thread asks for a key's state waits until the thread has read all its key and button
// input. The copy made when the program takes in focus news from X does not wait, but is made
// only when a key that the X keyboard has shows held in the desktop's state (X never sees keys
// sent by SendInput): while a key pressed by keyDown is held.
//
// `reading` names what the program did not do in time, for the message.
bool sendInputsAndWait(std::vector<INPUT> inputs, int ms = kWait,
                       const char* reading = "read the input") {
    const DWORD self = GetCurrentThreadId();
    const DWORD reader = GetWindowThreadProcessId(GetForegroundWindow(), nullptr);
    HANDLE thread = reader && reader != self ? OpenThread(SYNCHRONIZE, FALSE, reader) : nullptr;
    if (!thread || !AttachThreadInput(self, reader, TRUE)) {
        const std::string why =
            !reader          ? "no window is in front to read the input"
            : reader == self ? "the window in front belongs to the calling thread, which reads "
                               "its input only after the action returns"
            : thread ? withError("cannot share the key state of the window in front's thread")
                     : withError("cannot watch the thread of the window in front");
        if (thread) CloseHandle(thread);
        // Sent all the same: a key let go (keyUp after the program has ended) is let go.
        send(inputs);
        return failed(why);
    }
    auto markRead = [&](bool held) {
        return waitUntil(
            [&] {
                return ((GetKeyState(kReadMark) & 0x8000) != 0) == held ||
                       WaitForSingleObject(thread, 0) == WAIT_OBJECT_0;
            },
            ms, 1);
    };
    inputs.push_back(keyInput(kReadMark, 0, 0));
    const std::string inTime = " within " + std::to_string(ms) + " ms";
    std::string why;
    if (!send(inputs))
        why = withError("SendInput refused the input");
    else if (!markRead(true))
        why = std::string("the program did not ") + reading + inTime;
    // The mark is let go in any case, never left held.
    const bool released = send({keyInput(kReadMark, 0, KEYEVENTF_KEYUP)});
    if (why.empty() && !released) why = withError("SendInput refused the read mark's release");
    if (why.empty() && !markRead(false))
        why = "the program did not read the mark's release" + inTime;
    AttachThreadInput(self, reader, FALSE);
    CloseHandle(thread);
    return why.empty() || failed(why);
}

bool isExtendedKey(WORD vk) {
    switch (vk) {
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN:
    case VK_HOME:
    case VK_END:
    case VK_PRIOR:
    case VK_NEXT:
    case VK_INSERT:
    case VK_DELETE:
    case VK_DIVIDE:
    case VK_NUMLOCK:
    case VK_RCONTROL:
    case VK_RMENU:
        return true;
    default:
        return false;
    }
}

// A key down or up as the keyboard would send it: virtual key, scan code, extended flag.
INPUT virtualKey(WORD vk, bool up) {
    DWORD flags = (up ? KEYEVENTF_KEYUP : 0) | (isExtendedKey(vk) ? KEYEVENTF_EXTENDEDKEY : 0);
    return keyInput(vk, static_cast<WORD>(MapVirtualKeyW(vk, MAPVK_VK_TO_VSC)), flags);
}

INPUT mouseInput(DWORD flags, LONG dx = 0, LONG dy = 0) {
    INPUT in{};
    in.type = INPUT_MOUSE;
    in.mi.dx = dx;
    in.mi.dy = dy;
    in.mi.dwFlags = flags;
    return in;
}

// A move to screen point `pt`, with the button events in `buttonFlags` at the end of it.
INPUT mouseMoveInput(POINT pt, DWORD buttonFlags = 0) {
    // Absolute mouse coordinates run from 0 to 65535 across the primary screen.
    int w = GetSystemMetrics(SM_CXSCREEN), h = GetSystemMetrics(SM_CYSCREEN);
    return mouseInput(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | buttonFlags,
                      MulDiv(pt.x, 65536, w) + 1, MulDiv(pt.y, 65536, h) + 1);
}

} // namespace

std::wstring programPath(std::wstring_view exeName) {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        DWORD n = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (n < path.size()) {
            path.resize(n);
            break;
        }
        path.resize(path.size() * 2);
    }
    path.resize(path.find_last_of(L"\\/") + 1);
    return path + std::wstring(exeName);
}

std::string utf8(std::wstring_view s) {
    std::string out(s.size() * 3, '\0');
    out.resize(WideCharToMultiByte(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), out.data(),
                                   static_cast<int>(out.size()), nullptr, nullptr));
    return out;
}

// --- App ----------------------------------------------------------------------------------------

App::App(std::wstring exe, std::wstring_view args) {
    std::wstring cmd = L"\"" + exe + L"\"";
    if (!args.empty()) cmd += L" " + std::wstring(args);
    STARTUPINFOW si{};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi{};
    // Wine's loader now and then loses a new process before it runs a line of its own, and the
    // start fails with ERROR_INTERNAL_ERROR; such a start is tried again, and said so on stderr.
    // Any other failure, or this one three times in a row, fails the start.
    for (int attempt = 1; !CreateProcessW(exe.c_str(), cmd.data(), nullptr, nullptr, FALSE, 0,
                                          nullptr, nullptr, &si, &pi);
         ++attempt) {
        const DWORD error = GetLastError();
        const std::string failed = utf8(exe) + " (error " + std::to_string(error) + ")";
        if (error != ERROR_INTERNAL_ERROR || attempt == 3)
            throw std::runtime_error("cannot start " + failed);
        std::fprintf(stderr, "uidriver: starting %s again\n", failed.c_str());
    }
    CloseHandle(pi.hThread);
    process_ = pi.hProcess;
    pid_ = pi.dwProcessId;
}

App::~App() {
    if (running()) kill();
    CloseHandle(process_);
}

bool App::running() const {
    return WaitForSingleObject(process_, 0) == WAIT_TIMEOUT;
}

std::optional<DWORD> App::waitExit(int ms) const {
    if (WaitForSingleObject(process_, static_cast<DWORD>(std::max(ms, 0))) != WAIT_OBJECT_0)
        return {};
    DWORD code = 0;
    GetExitCodeProcess(process_, &code);
    return code;
}

HWND App::waitMainWindow(int ms) const {
    HWND found = nullptr;
    waitUntil(
        [&] {
            for (HWND w : findTopWindows(pid_)) {
                if (!GetWindow(w, GW_OWNER)) {
                    found = w;
                    return true;
                }
            }
            return !running();
        },
        ms);
    return found;
}

void App::close() const {
    for (HWND w : findTopWindows(pid_))
        PostMessageW(w, WM_CLOSE, 0, 0);
}

void App::kill() const {
    TerminateProcess(process_, 1);
    WaitForSingleObject(process_, kWait);
}

bool waitUntil(const std::function<bool()>& done, int ms, int pollMs) {
    return eventually(done, ms, pollMs);
}

// --- Windows and controls -----------------------------------------------------------------------

namespace {

struct TopWindowQuery {
    DWORD pid;
    bool visibleOnly;
    std::vector<HWND> found;
};

BOOL CALLBACK collectTopWindow(HWND w, LPARAM lp) {
    auto* q = reinterpret_cast<TopWindowQuery*>(lp);
    if (processOf(w) == q->pid && (!q->visibleOnly || IsWindowVisible(w))) q->found.push_back(w);
    return TRUE;
}

BOOL CALLBACK collectChild(HWND w, LPARAM lp) {
    reinterpret_cast<std::vector<HWND>*>(lp)->push_back(w);
    return TRUE;
}

} // namespace

std::vector<HWND> findTopWindows(DWORD pid, bool visibleOnly) {
    TopWindowQuery q{pid, visibleOnly, {}};
    EnumWindows(collectTopWindow, reinterpret_cast<LPARAM>(&q));
    return q.found;
}

HWND waitTopWindow(DWORD pid, std::wstring_view titlePart, int ms) {
    HWND found = nullptr;
    waitUntil(
        [&] {
            for (HWND w : findTopWindows(pid)) {
                if (text(w).find(titlePart) != std::wstring::npos) {
                    found = w;
                    return true;
                }
            }
            return false;
        },
        ms);
    return found;
}

std::vector<HWND> descendants(HWND parent) {
    std::vector<HWND> found;
    EnumChildWindows(parent, collectChild, reinterpret_cast<LPARAM>(&found));
    return found;
}

HWND findChild(HWND parent, std::wstring_view cls, std::wstring_view txt, int index) {
    for (HWND w : descendants(parent)) {
        if (!cls.empty() && lstrcmpiW(className(w).c_str(), std::wstring(cls).c_str()) != 0)
            continue;
        if (!txt.empty() && text(w) != txt) continue;
        if (index-- == 0) return w;
    }
    return nullptr;
}

HWND childById(HWND parent, int id) {
    for (HWND w : descendants(parent))
        if (GetDlgCtrlID(w) == id) return w;
    return nullptr;
}

HWND childAt(HWND root, std::wstring_view className, int left, int top,
             std::optional<std::wstring_view> text) {
    for (HWND c : descendants(root)) {
        RECT r{};
        GetWindowRect(c, &r);
        MapWindowPoints(nullptr, root, reinterpret_cast<POINT*>(&r), 1);
        if (r.left == left && r.top == top &&
            lstrcmpiW(ui::className(c).c_str(), std::wstring(className).c_str()) == 0 &&
            (!text || ui::text(c) == *text))
            return c;
    }
    return nullptr;
}

std::wstring className(HWND hwnd) {
    wchar_t buf[256];
    int n = GetClassNameW(hwnd, buf, 256);
    return std::wstring(buf, n > 0 ? n : 0);
}

int windowDpi(HWND hwnd) {
    return win32::windowDpi(hwnd);
}

// One WM_GETTEXT, with a buffer that grows while the text fills it: asking for the length first
// could cut a text that grows between the two messages (a counting label going from 9 to 10).
std::wstring text(HWND hwnd) {
    for (std::size_t size = 256;; size *= 4) {
        std::wstring s(size, L'\0');
        DWORD_PTR got = 0;
        if (!sendWithTimeout(hwnd, WM_GETTEXT, s.size(), reinterpret_cast<LPARAM>(s.data()), &got))
            return {};
        if (got + 1 < size || size >= (1u << 24)) {
            s.resize(std::min<std::size_t>(got, size - 1));
            return s;
        }
    }
}

bool setText(HWND hwnd, std::wstring_view s) {
    std::wstring copy(s);
    DWORD_PTR ok = 0;
    return sendWithTimeout(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(copy.c_str()), &ok) &&
           ok != 0;
}

bool waitText(HWND hwnd, std::wstring_view expected, int ms) {
    return waitUntil([&] { return text(hwnd) == expected; }, ms);
}

std::wstring accessibleName(HWND hwnd) {
    // COM for this call only; a thread that has it already keeps its own (S_FALSE is balanced
    // too, RPC_E_CHANGED_MODE is not).
    const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    std::wstring name;
    IAccessible* acc = nullptr;
    // __uuidof, not IID_IAccessible: the import library resolves that name to a code stub of
    // oleacc.dll, not to the interface id.
    if (SUCCEEDED(AccessibleObjectFromWindow(hwnd, static_cast<DWORD>(OBJID_CLIENT),
                                             __uuidof(IAccessible),
                                             reinterpret_cast<void**>(&acc))) &&
        acc) {
        VARIANT self;
        VariantInit(&self);
        self.vt = VT_I4;
        self.lVal = CHILDID_SELF;
        BSTR bstr = nullptr;
        if (acc->get_accName(self, &bstr) == S_OK && bstr) name.assign(bstr, SysStringLen(bstr));
        SysFreeString(bstr);
        acc->Release();
    }
    if (SUCCEEDED(com)) CoUninitialize();
    return name;
}

// --- Input --------------------------------------------------------------------------------------

namespace {

GUITHREADINFO guiThreadInfo(HWND hwnd) {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    if (!GetGUIThreadInfo(GetWindowThreadProcessId(hwnd, nullptr), &info)) info = {};
    return info;
}

} // namespace

bool activate(HWND hwnd) {
    HWND top = GetAncestor(hwnd, GA_ROOT);
    if (!top) return failed("the window is gone");
    // A window that has just been shown may still be taking activation; that ends by its own
    // thread setting the focus, which would undo a focus set before. Wait for the thread to see it.
    auto active = [&] {
        return GetForegroundWindow() == top && guiThreadInfo(top).hwndActive == top &&
               guiThreadInfo(top).hwndFocus != nullptr;
    };
    if (active()) return true;
    if (waitUntil(
            [&] {
                if (GetForegroundWindow() != top) SetForegroundWindow(top);
                return active();
            },
            2000, 50))
        return true;
    // A window may keep the focus empty on purpose: being the active window is then enough.
    return (GetForegroundWindow() == top && guiThreadInfo(top).hwndActive == top) ||
           failed("the window did not come to the front");
}

HWND focusedWindow(HWND hwnd) {
    return guiThreadInfo(hwnd).hwndFocus;
}

bool focus(HWND hwnd) {
    // The focus moves behind the input queue's back: only once the program has read all input
    // sent to it before (a press whose release it had not read yet would be cancelled).
    if (!activate(hwnd) || !sendInputsAndWait({})) return false;
    // SetFocus works only for windows of the calling thread's input queue: share it for a moment.
    DWORD self = GetCurrentThreadId();
    DWORD target = GetWindowThreadProcessId(hwnd, nullptr);
    return waitUntil(
               [&] {
                   if (focusedWindow(hwnd) == hwnd) return true;
                   if (AttachThreadInput(self, target, TRUE)) {
                       SetFocus(hwnd);
                       AttachThreadInput(self, target, FALSE);
                   }
                   return focusedWindow(hwnd) == hwnd;
               },
               2000, 50) ||
           failed("the window did not take the focus");
}

bool pressKey(WORD vk, unsigned modifiers) {
    static constexpr std::pair<unsigned, WORD> kModifierKeys[] = {
        {Ctrl, VK_CONTROL}, {Alt, VK_MENU}, {Shift, VK_SHIFT}};
    std::vector<INPUT> inputs;
    for (auto [m, key] : kModifierKeys)
        if (modifiers & m) inputs.push_back(virtualKey(key, false));
    inputs.push_back(virtualKey(vk, false));
    inputs.push_back(virtualKey(vk, true));
    for (auto it = std::rbegin(kModifierKeys); it != std::rend(kModifierKeys); ++it)
        if (modifiers & it->first) inputs.push_back(virtualKey(it->second, true));
    return sendInputsAndWait(std::move(inputs));
}

bool repeatUntil(const std::function<bool()>& action, const std::function<bool()>& done, int tries,
                 int ms) {
    for (int n = 0; n < tries; ++n) {
        if (!action()) return done();
        if (waitUntil(done, ms)) return true;
    }
    return failed("the action's effect did not show after " + std::to_string(tries) + " tries");
}

bool keyDown(WORD vk) {
    return sendInputsAndWait({virtualKey(vk, false)});
}

bool keyUp(WORD vk) {
    return sendInputsAndWait({virtualKey(vk, true)});
}

bool typeText(HWND hwnd, std::wstring_view s) {
    if (!focus(hwnd)) return false;
    std::vector<INPUT> inputs;
    for (wchar_t c : s) {
        inputs.push_back(keyInput(0, c, KEYEVENTF_UNICODE));
        inputs.push_back(keyInput(0, c, KEYEVENTF_UNICODE | KEYEVENTF_KEYUP));
    }
    return sendInputsAndWait(std::move(inputs));
}

bool clickAt(HWND hwnd, int x, int y) {
    if (!activate(hwnd)) return false;
    POINT pt{x, y};
    ClientToScreen(hwnd, &pt);
    HWND hit = WindowFromPoint(pt);
    if (hit != hwnd && !IsChild(hwnd, hit)) return failed("another window covers the point");
    // The press lands where the pointer is when the program reads it. Under Wine, a program can
    // still hold window-system events from before the move (a window of its own shown under the
    // pointer's old place) that put the pointer back there, and the press then hit another
    // control. So the pointer is moved first, and the button pressed only once the program has
    // read the move and the pointer is still at `pt`.
    bool moved = false;
    const bool settled = waitUntil(
        [&] {
            POINT now{};
            moved = sendInputsAndWait({mouseMoveInput(pt)});
            return !moved || (GetCursorPos(&now) && now.x == pt.x && now.y == pt.y);
        },
        kWait, 20);
    if (!moved) return false;
    if (!settled) return failed("the pointer did not stay at the point");
    return sendInputsAndWait({mouseInput(MOUSEEVENTF_LEFTDOWN), mouseInput(MOUSEEVENTF_LEFTUP)});
}

bool moveMouse(POINT screen, DWORD buttonFlags) {
    return sendInputsAndWait({mouseMoveInput(screen, buttonFlags)});
}

bool wheel(int notches) {
    INPUT in = mouseInput(MOUSEEVENTF_WHEEL);
    in.mi.mouseData = static_cast<DWORD>(notches * WHEEL_DELTA);
    return sendInputsAndWait({in});
}

bool click(HWND hwnd) {
    RECT r{};
    if (!GetClientRect(hwnd, &r)) return failed("the window is gone");
    return clickAt(hwnd, (r.left + r.right) / 2, (r.top + r.bottom) / 2);
}

bool menuCommand(HWND hwnd, int id, int ms) {
    // A thread takes everything posted to it before any input: once it has read the read mark
    // sent after the command, it has taken the command. (A message sent to it proves nothing:
    // a thread answers every sent message that waits before it takes a post, several in one
    // look into its queue.) The mark goes to the thread of the window in front, so the window
    // comes to the front first, as a menu a user opens is in front, unless its thread has a
    // window there already (a dialog of its own).
    const DWORD thread = GetWindowThreadProcessId(hwnd, nullptr);
    if (!thread) return failed("the window is gone");
    if (GetWindowThreadProcessId(GetForegroundWindow(), nullptr) != thread && !activate(hwnd))
        return false;
    if (!PostMessageW(hwnd, WM_COMMAND, MAKEWPARAM(id, 0), 0))
        return failed(withError("cannot post the command"));
    // A program that ends with the command has taken it: its thread's end counts as read.
    return sendInputsAndWait({}, ms, "take the command from its queue");
}

std::string lastError() {
    return lastFailure;
}

// --- Message boxes ------------------------------------------------------------------------------

const wchar_t* iconName(Icon icon) {
    switch (icon) {
    case Icon::None:
        return L"none";
    case Icon::Error:
        return L"error";
    case Icon::Warning:
        return L"warning";
    case Icon::Information:
        return L"information";
    case Icon::Question:
        return L"question";
    case Icon::Other:
        return L"other";
    }
    return L"?";
}

std::vector<COLORREF> screenPixels(const RECT& r) {
    const int w = r.right - r.left, h = r.bottom - r.top;
    if (w <= 0 || h <= 0) return {};
    win32::Canvas canvas(w, h);
    HDC screen = GetDC(nullptr);
    BitBlt(canvas.dc(), 0, 0, w, h, screen, r.left, r.top, SRCCOPY);
    ReleaseDC(nullptr, screen);
    std::vector<COLORREF> out(static_cast<std::size_t>(w * h));
    for (int n = 0; n < w * h; ++n)
        out[n] = canvas.pixel(n);
    return out;
}

namespace {

void drawIcon(const win32::Canvas& bmp, HICON icon, COLORREF background) {
    bmp.fill(background);
    DrawIconEx(bmp.dc(), 0, 0, icon, bmp.width(), bmp.height(), 0, nullptr, DI_NORMAL);
}

bool nearColour(DWORD a, DWORD b) {
    for (int shift = 0; shift < 24; shift += 8) {
        int d = static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF);
        if (d < -8 || d > 8) return false;
    }
    return true;
}

// Which standard icon an SS_ICON static shows. Icon handles are per process (under Wine the
// handle from STM_GETICON cannot be compared with our LoadIcon, nor read), so the static's pixels
// are taken from the screen and compared with each standard icon drawn here. Only the pixels
// where the icon is opaque (the same on black and on white) are compared.
Icon iconOf(HWND iconStatic) {
    DWORD_PTR handle = 0;
    if (!sendWithTimeout(iconStatic, STM_GETICON, 0, 0, &handle) || handle == 0) return Icon::None;
    RECT r{};
    GetWindowRect(iconStatic, &r);
    const int w = r.right - r.left, h = r.bottom - r.top;
    if (w <= 0 || h <= 0) return Icon::None;
    const std::vector<COLORREF> shown = screenPixels(r);
    win32::Canvas onBlack(w, h), onWhite(w, h);

    static const std::pair<Icon, const wchar_t*> kStandard[] = {{Icon::Error, IDI_HAND},
                                                                {Icon::Warning, IDI_EXCLAMATION},
                                                                {Icon::Information, IDI_ASTERISK},
                                                                {Icon::Question, IDI_QUESTION}};
    Icon best = Icon::Other;
    const int pixels = w * h;
    int bestMismatches = pixels;
    for (auto [kind, id] : kStandard) {
        HICON icon = LoadIconW(nullptr, id);
        drawIcon(onBlack, icon, RGB(0, 0, 0));
        drawIcon(onWhite, icon, RGB(255, 255, 255));
        int opaque = 0, mismatches = 0;
        for (int i = 0; i < pixels; ++i) {
            if (onBlack.pixel(i) != onWhite.pixel(i)) continue;
            ++opaque;
            if (!nearColour(shown[i], onBlack.pixel(i))) ++mismatches;
        }
        if (opaque > 0 && mismatches * 50 < opaque && mismatches < bestMismatches) {
            best = kind;
            bestMismatches = mismatches;
        }
    }
    return best;
}

} // namespace

std::optional<MessageBoxInfo> readMessageBox(HWND hwnd) {
    if (className(hwnd) != L"#32770") return {};
    MessageBoxInfo box;
    box.hwnd = hwnd;
    box.title = text(hwnd);
    box.owner = GetWindow(hwnd, GW_OWNER);
    HWND iconStatic = nullptr;
    for (HWND w : descendants(hwnd)) {
        if (!IsWindowVisible(w)) continue;
        std::wstring cls = className(w);
        if (lstrcmpiW(cls.c_str(), L"Button") == 0) {
            box.buttons.push_back(withoutMnemonics(text(w)));
        } else if (lstrcmpiW(cls.c_str(), L"Static") == 0) {
            if ((GetWindowLongW(w, GWL_STYLE) & SS_TYPEMASK) == SS_ICON)
                iconStatic = w;
            else if (box.text.empty())
                box.text = text(w);
        }
    }
    // The box may not be painted yet: look again for a moment before calling the icon unknown.
    if (iconStatic)
        waitUntil([&] { return (box.icon = iconOf(iconStatic)) != Icon::Other; }, 2000, 50);
    return box;
}

std::vector<HWND> messageBoxes(DWORD pid) {
    std::vector<HWND> boxes;
    for (HWND w : findTopWindows(pid)) // EnumWindows goes from the top down
        if (className(w) == L"#32770") boxes.push_back(w);
    return boxes;
}

std::optional<MessageBoxInfo> waitMessageBox(DWORD pid, int ms) {
    HWND found = nullptr;
    waitUntil(
        [&] {
            const std::vector<HWND> boxes = messageBoxes(pid);
            found = boxes.empty() ? nullptr : boxes.front();
            return found != nullptr;
        },
        ms);
    if (!found) return {};
    return readMessageBox(found);
}

bool answer(const MessageBoxInfo& box, std::wstring_view button, int ms) {
    for (HWND w : descendants(box.hwnd)) {
        if (lstrcmpiW(className(w).c_str(), L"Button") != 0 ||
            withoutMnemonics(text(w)) != withoutMnemonics(button))
            continue;
        PostMessageW(w, BM_CLICK, 0, 0);
        return waitUntil([&] { return !IsWindow(box.hwnd) || !IsWindowVisible(box.hwnd); }, ms);
    }
    return false;
}

} // namespace ui
