// uidriver.exe: runs a UI command script against a real program, for benchmarks and ad-hoc checks.
//
//   uidriver.exe [script]      (no argument: the script is read from standard input)
//
// The script is UTF-8, one command a line; empty lines and lines starting with '#' are skipped.
// Words are separated by blanks; write a word with blanks in double quotes ("" inside is one '"').
// The run stops at the first failing command with "line N: message" on stderr and exit code 1;
// exit code 0 means every command succeeded. Programs still running at the end are ended.
//
// Controls are looked up among the descendants of the current window:
//   #<id>             by control id                              #1001
//   <class>:<index>   the index-th control of that class, from 0  Edit:0  Button:2
//   =<text>           the first control with exactly that text    =OK  "=Calculate now"
//   <class>@<x>,<y>   the control of that class whose top-left corner lies at (x, y) of the
//                     current window's client area                 Static@275,115
//
// Commands (ms: a timeout in milliseconds; left out, the one set by `timeout`, at first 10000):
//   start <exe> [args...]          start a program (a bare name is looked for next to uidriver.exe)
//                                  and make its main window the current window
//   wait-window <title-part> [ms]  make its first visible window whose title contains it current
//   set-text <control> <text>      WM_SETTEXT
//   type <control> <text>          focus the control and type the text as keystrokes
//   click <control>                a real mouse click at its centre
//   key <keys>                     e.g. enter, tab, shift+tab, space, esc, ctrl+j, alt+f4, f1, a
//   expect-text <control> <text>   its text must be exactly that now
//   wait-text <control> <text> [ms]  ... within ms
//   print <control>                write its text to stdout
//   expect-box <title> <text> [icon]  wait for a message box of the program and check it; icon is
//                                  none, error, warning, information or question
//   answer-box <button>            press that button of the box (waits for a box if none is open)
//   menu <id>                      send menu command id to the current window
//   close                          ask the current window to close (WM_CLOSE)
//   wait-exit [ms]                 wait for the program to end and print its exit code
//   expect-exit <code> [ms]        wait for the program to end, with that exit code
//   sleep <ms>
//   timeout <ms>                   the timeout of the commands after it that are given none, and
//                                  how long start, expect-box and answer-box wait
//   time-to-window <exe> [args...] print the milliseconds from starting the program to its first
//                                  visible top-level window, then close it
#include "uidriver.h"

#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <cwctype>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using Args = std::vector<std::wstring>;

struct Failure {
    std::wstring message;
};

[[noreturn]] void fail(std::wstring message) {
    throw Failure{std::move(message)};
}

std::wstring fromUtf8(std::string_view s) {
    int n = MultiByteToWideChar(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), nullptr, 0);
    std::wstring out(n, L'\0');
    MultiByteToWideChar(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), out.data(), n);
    return out;
}

// Fails with the reason the driver gave for its last failed action.
[[noreturn]] void actionFailed() {
    fail(fromUtf8(ui::lastError()));
}

void write(FILE* f, std::wstring_view s) {
    std::string bytes = ui::utf8(s) + '\n';
    fwrite(bytes.data(), 1, bytes.size(), f);
    fflush(f);
}

// Splits a line into words; double quotes group blanks, "" inside quotes is one quote.
Args splitWords(std::wstring_view line) {
    Args words;
    size_t i = 0;
    while (i < line.size()) {
        if (std::iswspace(line[i])) {
            ++i;
            continue;
        }
        std::wstring word;
        if (line[i] == L'"') {
            for (++i;; ++i) {
                if (i >= line.size()) fail(L"unclosed quote");
                if (line[i] == L'"' && !(i + 1 < line.size() && line[i + 1] == L'"')) break;
                if (line[i] == L'"') ++i;
                word += line[i];
            }
            ++i;
        } else {
            while (i < line.size() && !std::iswspace(line[i]))
                word += line[i++];
        }
        words.push_back(word);
    }
    return words;
}

int number(const std::wstring& s) {
    size_t used = 0;
    int n = 0;
    try {
        n = std::stoi(s, &used);
    } catch (...) {
    }
    if (s.empty() || used != s.size()) fail(L"not a number: " + s);
    return n;
}

std::wstring exePath(const std::wstring& exe) {
    return exe.find_first_of(L"\\/:") == std::wstring::npos ? ui::programPath(exe) : exe;
}

// The words from `from` on, back as a command line (words with blanks quoted again).
std::wstring commandLine(const Args& args, size_t from) {
    std::wstring line;
    for (size_t i = from; i < args.size(); ++i) {
        if (!line.empty()) line += L' ';
        line += args[i].find(L' ') == std::wstring::npos ? args[i] : L"\"" + args[i] + L"\"";
    }
    return line;
}

WORD virtualKey(std::wstring name) {
    static const std::pair<const wchar_t*, WORD> kNamed[] = {
        {L"enter", VK_RETURN},   {L"return", VK_RETURN}, {L"tab", VK_TAB},
        {L"space", VK_SPACE},    {L"esc", VK_ESCAPE},    {L"escape", VK_ESCAPE},
        {L"backspace", VK_BACK}, {L"delete", VK_DELETE}, {L"insert", VK_INSERT},
        {L"home", VK_HOME},      {L"end", VK_END},       {L"pageup", VK_PRIOR},
        {L"pagedown", VK_NEXT},  {L"up", VK_UP},         {L"down", VK_DOWN},
        {L"left", VK_LEFT},      {L"right", VK_RIGHT}};
    for (auto [n, vk] : kNamed)
        if (name == n) return vk;
    if (name.size() >= 2 && name[0] == L'f') {
        int f = number(name.substr(1));
        if (f >= 1 && f <= 24) return static_cast<WORD>(VK_F1 + f - 1);
    }
    if (name.size() == 1 && std::iswalnum(name[0]))
        return static_cast<WORD>(std::towupper(name[0]));
    if (name.size() == 1) {
        SHORT scan = VkKeyScanW(name[0]);
        if (scan != -1) return LOBYTE(scan);
    }
    fail(L"unknown key: " + name);
}

void pressKeys(std::wstring keys) {
    for (auto& c : keys)
        c = static_cast<wchar_t>(std::towlower(c));
    unsigned modifiers = ui::NoModifier;
    size_t plus;
    while ((plus = keys.find(L'+')) != std::wstring::npos && plus + 1 < keys.size()) {
        std::wstring m = keys.substr(0, plus);
        if (m == L"ctrl")
            modifiers |= ui::Ctrl;
        else if (m == L"shift")
            modifiers |= ui::Shift;
        else if (m == L"alt")
            modifiers |= ui::Alt;
        else
            fail(L"unknown modifier: " + m);
        keys.erase(0, plus + 1);
    }
    if (!ui::pressKey(virtualKey(keys), modifiers)) actionFailed();
}

class Runner {
  public:
    void run(const Args& w) {
        const std::wstring& cmd = w[0];
        auto need = [&](size_t least, size_t most) {
            if (w.size() - 1 < least || w.size() - 1 > most) fail(L"wrong number of words");
        };
        if (cmd == L"start") {
            need(1, SIZE_MAX);
            apps_.push_back(std::make_unique<ui::App>(exePath(w[1]), commandLine(w, 2)));
            window_ = apps_.back()->waitMainWindow(wait_);
            if (!window_) fail(L"no window appeared");
        } else if (cmd == L"wait-window") {
            need(1, 2);
            window_ = ui::waitTopWindow(app().pid(), w[1], optionalMs(w, 2));
            if (!window_) fail(L"no such window");
        } else if (cmd == L"set-text") {
            need(2, 2);
            if (!ui::setText(control(w[1]), w[2])) fail(L"the control did not take the text");
        } else if (cmd == L"type") {
            need(2, 2);
            if (!ui::typeText(control(w[1]), w[2])) actionFailed();
        } else if (cmd == L"click") {
            need(1, 1);
            if (!ui::click(control(w[1]))) actionFailed();
        } else if (cmd == L"key") {
            need(1, 1);
            pressKeys(w[1]);
        } else if (cmd == L"expect-text" || cmd == L"wait-text") {
            need(2, cmd == L"wait-text" ? 3 : 2);
            HWND c = control(w[1]);
            if (!ui::waitText(c, w[2], cmd == L"wait-text" ? optionalMs(w, 3) : 0))
                fail(L"text is \"" + ui::text(c) + L"\"");
        } else if (cmd == L"print") {
            need(1, 1);
            write(stdout, ui::text(control(w[1])));
        } else if (cmd == L"expect-box") {
            need(2, 3);
            expectBox(w);
        } else if (cmd == L"answer-box") {
            need(1, 1);
            if (!box_ || !IsWindow(box_->hwnd)) box_ = ui::waitMessageBox(app().pid(), wait_);
            if (!box_) fail(L"no message box appeared");
            if (!ui::answer(*box_, w[1], wait_)) fail(L"no such button, or the box stayed open");
            box_.reset();
        } else if (cmd == L"menu") {
            need(1, 1);
            if (!ui::menuCommand(window(), number(w[1]))) actionFailed();
        } else if (cmd == L"close") {
            need(0, 0);
            PostMessageW(window(), WM_CLOSE, 0, 0);
        } else if (cmd == L"wait-exit") {
            need(0, 1);
            auto code = app().waitExit(optionalMs(w, 1));
            if (!code) fail(L"the program is still running");
            write(stdout, L"exit code " + std::to_wstring(*code));
        } else if (cmd == L"expect-exit") {
            need(1, 2);
            auto code = app().waitExit(optionalMs(w, 2));
            if (!code) fail(L"the program is still running");
            if (*code != static_cast<DWORD>(number(w[1])))
                fail(L"exit code " + std::to_wstring(*code));
        } else if (cmd == L"sleep") {
            need(1, 1);
            Sleep(static_cast<DWORD>(number(w[1])));
        } else if (cmd == L"timeout") {
            need(1, 1);
            wait_ = number(w[1]);
        } else if (cmd == L"time-to-window") {
            need(1, SIZE_MAX);
            timeToWindow(exePath(w[1]), commandLine(w, 2));
        } else {
            fail(L"unknown command");
        }
    }

  private:
    int optionalMs(const Args& args, size_t at) const {
        return args.size() > at ? number(args[at]) : wait_;
    }

    const ui::App& app() const {
        if (apps_.empty()) fail(L"no program started");
        return *apps_.back();
    }

    HWND window() const {
        if (!window_ || !IsWindow(window_)) fail(L"no current window");
        return window_;
    }

    HWND control(const std::wstring& desc) const {
        HWND found = nullptr;
        size_t colon = desc.rfind(L':'), at = desc.find(L'@'), comma = desc.find(L',', at);
        if (desc.size() > 1 && desc[0] == L'#')
            found = ui::childById(window(), number(desc.substr(1)));
        else if (desc.size() > 1 && desc[0] == L'=')
            found = ui::findChild(window(), {}, desc.substr(1));
        else if (at != std::wstring::npos && at > 0 && comma != std::wstring::npos)
            found = ui::childAt(window(), desc.substr(0, at),
                                number(desc.substr(at + 1, comma - at - 1)),
                                number(desc.substr(comma + 1)));
        else if (colon != std::wstring::npos && colon > 0)
            found =
                ui::findChild(window(), desc.substr(0, colon), {}, number(desc.substr(colon + 1)));
        else
            fail(L"a control is #id, class:index, =text or class@x,y: " + desc);
        if (!found) fail(L"no control " + desc);
        return found;
    }

    void expectBox(const Args& w) {
        box_ = ui::waitMessageBox(app().pid(), wait_);
        if (!box_) fail(L"no message box appeared");
        std::wstring buttons;
        for (auto& b : box_->buttons)
            buttons += L" [" + b + L"]";
        std::wstring seen = L"box \"" + box_->title + L"\" \"" + box_->text + L"\" icon " +
                            ui::iconName(box_->icon) + L", buttons" + buttons;
        if (box_->title != w[1] || box_->text != w[2] ||
            (w.size() > 3 && w[3] != ui::iconName(box_->icon)))
            fail(L"found " + seen);
    }

    static void timeToWindow(const std::wstring& exe, const std::wstring& args) {
        LARGE_INTEGER freq, start, shown;
        QueryPerformanceFrequency(&freq);
        QueryPerformanceCounter(&start);
        ui::App app(exe, args);
        if (!ui::waitUntil([&] { return !ui::findTopWindows(app.pid()).empty(); }, ui::kWait, 1))
            fail(L"no window appeared");
        QueryPerformanceCounter(&shown);
        write(stdout,
              L"time-to-window " + exe + L": " +
                  std::to_wstring((shown.QuadPart - start.QuadPart) * 1000 / freq.QuadPart) +
                  L" ms");
        app.close();
        app.waitExit();
    }

    std::vector<std::unique_ptr<ui::App>> apps_;
    HWND window_ = nullptr;
    int wait_ = ui::kWait;
    std::optional<ui::MessageBoxInfo> box_;
};

std::string readAll(FILE* f) {
    std::string text;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, f)) > 0)
        text.append(buf, n);
    return text;
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    if (argc > 2) {
        write(stderr, L"usage: uidriver [script]");
        return 2;
    }
    FILE* in = argc == 2 ? _wfopen(argv[1], L"rb") : stdin;
    if (!in) {
        write(stderr, std::wstring(L"cannot open ") + argv[1]);
        return 2;
    }
    _setmode(_fileno(in), _O_BINARY);
    std::wstring script = fromUtf8(readAll(in));
    if (in != stdin) fclose(in);
    if (script.starts_with(L'\xFEFF')) script.erase(0, 1);

    Runner runner;
    int lineNo = 0;
    for (size_t pos = 0; pos < script.size();) {
        size_t end = script.find(L'\n', pos);
        if (end == std::wstring::npos) end = script.size();
        std::wstring line = script.substr(pos, end - pos);
        pos = end + 1;
        ++lineNo;
        if (!line.empty() && line.back() == L'\r') line.pop_back();
        try {
            Args words = splitWords(line);
            if (words.empty() || words[0].starts_with(L'#')) continue;
            runner.run(words);
        } catch (const Failure& f) {
            write(stderr, L"line " + std::to_wstring(lineNo) + L": " + line + L": " + f.message);
            return 1;
        } catch (const std::exception& e) {
            write(stderr,
                  L"line " + std::to_wstring(lineNo) + L": " + line + L": " + fromUtf8(e.what()));
            return 1;
        }
    }
    return 0;
}
