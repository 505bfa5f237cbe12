// UI driver: starts a real program, finds its windows and controls, types, clicks, presses keys
// and reads back texts and message boxes, as a user would. Every wait has a timeout.
#pragma once

#include <windows.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

// Default wait for anything to appear or change: generous, the machine may be loaded.
constexpr int kWait = 10000;

// The full path of a program in the directory of the running executable (all programs share bin/).
std::wstring programPath(std::wstring_view exeName);

// `s` in UTF-8, for messages and files.
std::string utf8(std::wstring_view s);

// A started program. The destructor kills it if it is still running.
class App {
  public:
    // Starts `exe` with the command line "exe" args. Throws std::runtime_error if it cannot start.
    explicit App(std::wstring exe, std::wstring_view args = {});
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    DWORD pid() const { return pid_; }
    HANDLE process() const { return process_; }
    bool running() const;
    // The exit code, or nothing if the program is still running after `ms`.
    std::optional<DWORD> waitExit(int ms = kWait) const;
    // The first visible top-level window of the process that has no owner (so not one of its
    // dialogs or message boxes), or null after `ms` or when the process has ended.
    HWND waitMainWindow(int ms = kWait) const;
    // Posts WM_CLOSE to every visible top-level window of the process.
    void close() const;
    // Terminates the process and waits for it to end.
    void kill() const;

  private:
    HANDLE process_ = nullptr;
    DWORD pid_ = 0;
};

// Polls `done` every `pollMs` until it returns true or `ms` have passed; the last call decides
// (the tests' one polling loop, eventually() of tests/support/eventually.h).
bool waitUntil(const std::function<bool()>& done, int ms = kWait, int pollMs = 20);

// --- Windows and controls ---------------------------------------------------------------------

// Top-level windows of process `pid` in Z order (only the visible ones unless `visibleOnly` is
// off).
std::vector<HWND> findTopWindows(DWORD pid, bool visibleOnly = true);
// The first visible top-level window of `pid` whose title contains `titlePart`, or null after `ms`.
HWND waitTopWindow(DWORD pid, std::wstring_view titlePart, int ms = kWait);
// All descendants of `parent`, depth first in Z order.
std::vector<HWND> descendants(HWND parent);
// The `index`-th descendant (from 0) whose class name matches `className` and whose text is
// `text`; an empty className or text matches any. Class names compare without case. Null if none.
HWND findChild(HWND parent, std::wstring_view className, std::wstring_view text = {},
               int index = 0);
// The descendant of `parent` with control id `id`, or null.
HWND childById(HWND parent, int id);
// The first descendant of `root` (in window order) of class `className` (without case) whose
// top-left corner lies at (left, top) of root's client area, and whose text is `text` when one is
// given; null if none.
HWND childAt(HWND root, std::wstring_view className, int left, int top,
             std::optional<std::wstring_view> text = {});
std::wstring className(HWND hwnd);
// The DPI of `hwnd` (of any process; Windows 10 1607 and later, and Wine), else the screen's;
// null: the screen's.
int windowDpi(HWND hwnd = nullptr);
// The window text by WM_GETTEXT (empty if the window does not answer within a few seconds).
std::wstring text(HWND hwnd);
// Sets the window text by WM_SETTEXT; false if the window did not take it.
bool setText(HWND hwnd, std::wstring_view s);
// Waits until text(hwnd) == expected; false after `ms`.
bool waitText(HWND hwnd, std::wstring_view expected, int ms = kWait);
// The name a screen reader announces for `hwnd`: accName of its client object through MSAA
// (AccessibleObjectFromWindow with OBJID_CLIENT). Empty if the window has no accessible object or
// no name.
std::wstring accessibleName(HWND hwnd);

// --- Input (real input through SendInput) -----------------------------------------------------
// Each of these returns only once the program (the thread of the foreground window) has read the
// input from its queue, a click's release included, so what a test does next never overtakes it.
// To know, the driver presses an unassigned virtual key (0xE8) after the input and watches that
// thread's key state. An action that cannot know returns false, and lastError() says why: no
// window in front (the input is sent all the same, so a key let go is let go), the program did
// not read the input within kWait, ...
// The window in front must belong to another thread than the caller's, which reads its own input
// only after the action has returned: with the caller's own window in front an action fails. A
// test that brings a window of its own to the front on purpose (the screen tests' Elsewhere, to
// take the focus from the program while they measure) sends no input while it is there. A window
// of another thread of the test's process (a box that the program's code, run by a unit test on a
// thread, shows) is driven as any program's; the box itself is answered with answer(), which
// sends no input.

// Why the last action of the calling thread that failed did so, e.g. "another window covers the
// point"; also written to stderr as "uidriver: <why>" when it fails.
std::string lastError();

// Brings the top-level window of `hwnd` to the foreground; true once it is there.
bool activate(HWND hwnd);
// Activates the window of `hwnd` and, once the program has read all input sent before, gives
// `hwnd` the keyboard focus; true once it has it.
bool focus(HWND hwnd);
// The window that has the keyboard focus in the thread of `hwnd` (its GUI thread), or null.
HWND focusedWindow(HWND hwnd);

enum Modifier : unsigned { NoModifier = 0, Shift = 1, Ctrl = 2, Alt = 4 };
// Presses and releases virtual key `vk` with the modifiers held, into the foreground window.
bool pressKey(WORD vk, unsigned modifiers = NoModifier);
// Presses `vk` (keyUp lets it go) into the foreground window, which has read it on return.
bool keyDown(WORD vk);
bool keyUp(WORD vk);
// Focuses `hwnd` and types `s` as Unicode keystrokes (KEYEVENTF_UNICODE).
bool typeText(HWND hwnd, std::wstring_view s);
// A real left click at client point (x, y) of `hwnd`: activates the window, moves the mouse there,
// presses and releases the button. False if another window covers that point.
bool clickAt(HWND hwnd, int x, int y);
// A real left click at the centre of `hwnd`.
bool click(HWND hwnd);
// Moves the mouse to screen point `screen` (real input), then gives the button events in
// `buttonFlags` there (MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP or none).
bool moveMouse(POINT screen, DWORD buttonFlags = 0);
// Turns the mouse wheel by `notches` (positive: away from the user) where the mouse stands.
bool wheel(int notches);
// Posts WM_COMMAND with menu or accelerator id `id` to `hwnd` and returns once the program has
// taken it from its queue (it may still be handling it: a dialog it opens stays open); false if
// it did not within `ms`. The window comes to the front first unless a window of its thread is
// there already: the driver sees the command taken through input that its thread reads.
bool menuCommand(HWND hwnd, int id, int ms = kWait);

// Runs `action` (one of the above) until `done` holds, at most `tries` times, waiting `ms` for
// `done` after each run: for an action that the program reads but whose effect Wine now and then
// loses. The program has read the action when it returns, so an effect that does not follow
// within `ms` was lost, and the action is run again:
// - a click on a window that has just been shown (under Wine without a window manager);
// - a shortcut right after a window of the program has been shown or has come back to the front:
//   the program then takes in the window system's news of its focus and sets its key state from
//   the X keyboard's, which knows nothing of keys sent by SendInput; taken in between the
//   modifier's press and the key's, that drops the modifier.
// An action that fails (a click on a window gone, or covered by what the first click opened) is
// not run again, and done() answers: a click that did land is never given twice to what lies
// beneath.
// A repeat may leave behind what the lost run did instead. A shortcut read without its modifier
// is the bare key: Ctrl+R may have typed an "r" into the box that has the focus, Ctrl+I an "i".
// After a repeated shortcut, a test reads or sets again what the bare key could have changed.
bool repeatUntil(const std::function<bool()>& action, const std::function<bool()>& done,
                 int tries = 3, int ms = 3000);

// --- The screen ------------------------------------------------------------------------------

// The screen's pixels in rectangle `r` (screen coordinates), as 0xRRGGBB, row by row.
std::vector<COLORREF> screenPixels(const RECT& r);

// --- Message boxes ----------------------------------------------------------------------------

enum class Icon { None, Error, Warning, Information, Question, Other };

struct MessageBoxInfo {
    HWND hwnd = nullptr;
    std::wstring title;
    std::wstring text;
    std::vector<std::wstring> buttons; // captions as shown, mnemonic '&' removed ("Yes", "OK")
    HWND owner = nullptr;              // GetWindow(GW_OWNER)
    Icon icon = Icon::None;
};

// Reads a dialog of class "#32770" as a message box; nothing if `hwnd` is not one.
std::optional<MessageBoxInfo> readMessageBox(HWND hwnd);
// The visible message boxes (top-level "#32770" windows) of process `pid`, the topmost first.
std::vector<HWND> messageBoxes(DWORD pid);
// The first of messageBoxes(pid), read, or nothing after `ms`.
std::optional<MessageBoxInfo> waitMessageBox(DWORD pid, int ms = kWait);
// Presses the box's button with caption `button` ('&' ignored) and waits for the box to close.
bool answer(const MessageBoxInfo& box, std::wstring_view button, int ms = kWait);

const wchar_t* iconName(Icon icon);

} // namespace ui
