// stabra.exe: designs the resistor divider of a supply built around the stabra regulator.
#include "main_window.h"
#include "resource.h"

#include <commctrl.h>

namespace {

// Accelerators first, then the dialog keys (Tab, Enter for the default button).
int runMessageLoop(HWND window, HACCEL accelerators) {
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        if (TranslateAcceleratorW(window, accelerators, &msg)) continue;
        if (IsDialogMessageW(window, &msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return static_cast<int>(msg.wParam);
}

} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);

    stabra::pStabra window;
    if (!window.create(instance, show)) return 1;
    return runMessageLoop(window.hwnd(), LoadAcceleratorsW(instance, MAKEINTRESOURCEW(IDR_ACCEL)));
}
