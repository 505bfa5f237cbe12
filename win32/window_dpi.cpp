/*
 * Asks user32 for the window's DPI and, when that is unavailable or 0, takes the screen's, or 96
 * at worst.
 */
#include "window_dpi.h"

namespace win32 {

int windowDpi(HWND hwnd) {
    using GetDpiForWindowFn = UINT(WINAPI*)(HWND);
    // Looked up once, on the first call.
    static const auto getDpiForWindow = reinterpret_cast<GetDpiForWindowFn>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32"), "GetDpiForWindow")));
    if (hwnd && getDpiForWindow)
        if (const UINT dpi = getDpiForWindow(hwnd)) return static_cast<int>(dpi);
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dpi > 0 ? dpi : 96;
}

} // namespace win32
