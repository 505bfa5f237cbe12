// The smallest Win32 program that opens a window: the yardstick for start-up times. Built again
// as buttons_window.exe (BUTTONS_WINDOW) with what every program with controls loads before its
// window shows: the manifest that asks for common controls 6 and per-monitor DPI awareness
// (pendrel's, buttons_window.rc), InitCommonControlsEx and eight push buttons.
#include <windows.h>

#ifdef BUTTONS_WINDOW
#include <commctrl.h>
#endif

static LRESULT CALLBACK windowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(hwnd, msg, wParam, lParam);
}

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
#ifdef BUTTONS_WINDOW
    INITCOMMONCONTROLSEX icc{sizeof icc, ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES};
    InitCommonControlsEx(&icc);
#endif
    WNDCLASSW wc{};
    wc.lpfnWndProc = windowProc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = L"EmptyWindow";
    RegisterClassW(&wc);
    HWND hwnd = CreateWindowW(L"EmptyWindow", L"Empty", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
                              CW_USEDEFAULT, 346, 265, nullptr, nullptr, instance, nullptr);
#ifdef BUTTONS_WINDOW
    for (int n = 0; n < 8; ++n)
        CreateWindowW(L"BUTTON", L"Button", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 10 + n % 4 * 80,
                      10 + n / 4 * 30, 75, 25, hwnd,
                      reinterpret_cast<HMENU>(static_cast<INT_PTR>(100 + n)), instance, nullptr);
#endif
    ShowWindow(hwnd, show);
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return 0;
}
