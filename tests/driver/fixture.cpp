// A tiny window the driver's tests play with: an edit captioned "Value", a "Copy" button (the
// default button, so Enter presses it) that copies the edit text into a label, a "Warn" button that
// asks a Yes/No question with a warning icon and shows the answer in the label, and a menu item
// "Error" (Ctrl+T) that shows an error box, a menu item "Busy" that keeps the GUI thread from its
// posts and input for two seconds (it answers sent messages meanwhile), and a "Count" button whose
// clicks a second label counts. The exit code is the number of copies made.
#include <windows.h>

#include "fixture_ids.h"

namespace {

int copies = 0;
int counted = 0;

HWND addControl(HWND parent, DWORD exStyle, const wchar_t* cls, const wchar_t* text, DWORD style,
                int id, int x, int y, int w, int h) {
    HWND c = CreateWindowExW(exStyle, cls, text, WS_CHILD | WS_VISIBLE | style, x, y, w, h, parent,
                             reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
    SendMessageW(c, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), TRUE);
    return c;
}

void setLabel(HWND wnd, const wchar_t* s) {
    SetDlgItemTextW(wnd, IDC_FIXTURE_LABEL, s);
}

void onCommand(HWND wnd, int id) {
    switch (id) {
    case IDC_FIXTURE_COPY: {
        wchar_t buf[256];
        GetDlgItemTextW(wnd, IDC_FIXTURE_EDIT, buf, 256);
        setLabel(wnd, buf);
        ++copies;
        break;
    }
    case IDC_FIXTURE_COUNT:
        SetDlgItemInt(wnd, IDC_FIXTURE_COUNTED, ++counted, FALSE);
        break;
    case IDC_FIXTURE_WARN:
        setLabel(wnd, MessageBoxW(wnd, L"Are you sure?", L"Fixture warning",
                                  MB_YESNO | MB_ICONWARNING) == IDYES
                          ? L"yes"
                          : L"no");
        break;
    case IDM_FIXTURE_ERROR:
        MessageBoxW(wnd, L"Something went wrong.", L"Fixture error", MB_OK | MB_ICONERROR);
        setLabel(wnd, L"error shown");
        break;
    case IDM_FIXTURE_BUSY: {
        // As a program that waits for its own worker: messages sent to the thread are answered,
        // what is posted and the input wait.
        const DWORD start = GetTickCount();
        for (DWORD spent; (spent = GetTickCount() - start) < 2000;) {
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 2000 - spent, QS_SENDMESSAGE);
            MSG m;
            PeekMessageW(&m, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
        }
        break;
    }
    case IDM_FIXTURE_EXIT:
        DestroyWindow(wnd);
        break;
    }
}

LRESULT CALLBACK windowProc(HWND wnd, UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
    case WM_CREATE:
        // The caption comes right before the edit in the window order: a screen reader names the
        // edit after it.
        addControl(wnd, 0, L"STATIC", L"Value", SS_RIGHT, IDC_FIXTURE_CAPTION, 220, 74, 80, 16);
        addControl(wnd, WS_EX_CLIENTEDGE, L"EDIT", L"", WS_TABSTOP | ES_AUTOHSCROLL,
                   IDC_FIXTURE_EDIT, 10, 10, 200, 24);
        addControl(wnd, 0, L"BUTTON", L"Copy", WS_TABSTOP | BS_DEFPUSHBUTTON, IDC_FIXTURE_COPY, 220,
                   10, 80, 24);
        addControl(wnd, 0, L"BUTTON", L"Warn", WS_TABSTOP | BS_PUSHBUTTON, IDC_FIXTURE_WARN, 220,
                   44, 80, 24);
        addControl(wnd, 0, L"STATIC", L"", SS_LEFT, IDC_FIXTURE_LABEL, 10, 48, 200, 20);
        addControl(wnd, 0, L"BUTTON", L"Count", WS_TABSTOP | BS_PUSHBUTTON, IDC_FIXTURE_COUNT, 220,
                   100, 80, 24);
        addControl(wnd, 0, L"STATIC", L"0", SS_LEFT, IDC_FIXTURE_COUNTED, 10, 104, 200, 20);
        return 0;
    case DM_GETDEFID: // asked by IsDialogMessage when Enter is pressed
        return MAKELRESULT(IDC_FIXTURE_COPY, DC_HASDEFID);
    case WM_COMMAND:
        onCommand(wnd, LOWORD(wp));
        return 0;
    case WM_DESTROY:
        PostQuitMessage(copies);
        return 0;
    }
    return DefWindowProcW(wnd, msg, wp, lp);
}

} // namespace

int WINAPI wWinMain(HINSTANCE inst, HINSTANCE, PWSTR, int show) {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = windowProc;
    wc.hInstance = inst;
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszMenuName = MAKEINTRESOURCEW(IDR_FIXTURE_MENU);
    wc.lpszClassName = L"UiDriverFixture";
    RegisterClassExW(&wc);
    HWND wnd = CreateWindowExW(0, wc.lpszClassName, L"Driver fixture", WS_OVERLAPPEDWINDOW, 40, 40,
                               330, 170, nullptr, nullptr, inst, nullptr);
    ShowWindow(wnd, show);
    HACCEL accel = LoadAcceleratorsW(inst, MAKEINTRESOURCEW(IDR_FIXTURE_ACCEL));
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        if (TranslateAcceleratorW(wnd, accel, &msg) || IsDialogMessageW(wnd, &msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return static_cast<int>(msg.wParam);
}
