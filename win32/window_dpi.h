// The DPI a window is laid out at.
#pragma once

#include <windows.h>

namespace win32 {

// The DPI of the monitor the window stands on where Windows knows that (Windows 10 1607 and
// later, looked up at run time: older user32 has no GetDpiForWindow), else the screen's. Null:
// the screen's.
int windowDpi(HWND hwnd);

} // namespace win32
