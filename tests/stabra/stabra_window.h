// stabra.exe started for a UI test, and what the tests do with its window as a user would.
#pragma once

#include "resource.h"
#include "uidriver.h"

#include <commctrl.h>

#include <functional>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>

// Closes the foreground dialog or message box `hwnd` with Enter, as a keyboard user does.
inline bool enterCloses(HWND hwnd) {
    return ui::waitUntil([&] { return GetForegroundWindow() == hwnd; }) &&
           ui::pressKey(VK_RETURN) && ui::waitUntil([&] { return !IsWindow(hwnd); });
}

struct Stabra {
    explicit Stabra(std::wstring exe = ui::programPath(L"stabra.exe")) : app(std::move(exe)) {}
    ui::App app;
    HWND main = app.waitMainWindow();
    HWND control(int id) const { return ui::childById(main, id); }

    bool visible(int id) const { return IsWindowVisible(control(id)) != FALSE; }

    // Texts of txR1, txPr and txR2.
    std::wstring results() const {
        return ui::text(control(IDC_TXR1)) + L"|" + ui::text(control(IDC_TXPR)) + L"|" +
               ui::text(control(IDC_TXR2));
    }

    bool waitResults(const std::wstring& expected) const {
        return ui::waitUntil([&] { return results() == expected; });
    }

    // Presses Ctrl+`key` in the main window until `done` holds (ui::repeatUntil).
    bool shortcut(WORD key, const std::function<bool()>& done) const {
        return ui::activate(main) &&
               ui::repeatUntil([&] { return ui::pressKey(key, ui::Ctrl); }, done);
    }
    bool captionIs(std::wstring_view caption) const { return ui::text(main) == caption; }

    // Presses Ctrl+I into the foreground window until the About dialog shows; the dialog, or null.
    HWND aboutByCtrlI() const {
        HWND dialog = nullptr;
        ui::repeatUntil([] { return ui::pressKey('I', ui::Ctrl); },
                        [&] {
                            return (dialog = ui::waitTopWindow(app.pid(), L"O programie...", 0)) !=
                                   nullptr;
                        });
        return dialog;
    }
    // Opens the About dialog from the main window; the dialog, or null.
    HWND openAbout() const { return ui::activate(main) ? aboutByCtrlI() : nullptr; }

    // True once `hwnd` is the foreground window and its control `id` has the keyboard focus.
    bool waitFocus(HWND hwnd, int id) const {
        return ui::waitUntil([&] {
            return GetForegroundWindow() == hwnd && ui::focusedWindow(hwnd) == control(id);
        });
    }

    // Opens the About dialog with Ctrl+I and closes it with Enter, into the foreground window.
    bool aboutByKeyboard() const {
        HWND dialog = aboutByCtrlI();
        return dialog && enterCloses(dialog);
    }

    // Replaces the text of an edit box by typing.
    bool type(int id, const std::wstring& s) const {
        return ui::setText(control(id), L"") && ui::typeText(control(id), s) &&
               ui::waitText(control(id), s);
    }

    // The tip of tool `tool`, read from the tooltip control inside the program's memory.
    std::wstring tooltip(HWND tool) const {
        HWND tip = nullptr;
        for (HWND w : ui::findTopWindows(app.pid(), false))
            if (ui::className(w) == TOOLTIPS_CLASSW && GetWindow(w, GW_OWNER) == main) tip = w;
        if (!tip) return L"<no tooltip control>";
        struct Request {
            TTTOOLINFOW info;
            wchar_t text[256];
        };
        HANDLE process = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE,
                                     FALSE, app.pid());
        auto* remote = static_cast<Request*>(VirtualAllocEx(
            process, nullptr, sizeof(Request), MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE));
        Request local{};
        local.info.cbSize = sizeof local.info;
        local.info.hwnd = main;
        local.info.uId = reinterpret_cast<UINT_PTR>(tool);
        local.info.lpszText = remote->text;
        WriteProcessMemory(process, remote, &local, sizeof local, nullptr);
        SendMessageW(tip, TTM_GETTEXTW, std::size(local.text), reinterpret_cast<LPARAM>(remote));
        ReadProcessMemory(process, remote, &local, sizeof local, nullptr);
        VirtualFreeEx(process, remote, 0, MEM_RELEASE);
        CloseHandle(process);
        return local.text;
    }
};
