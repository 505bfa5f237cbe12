// For the tests that change the system colours while a window of their own process runs, and
// look at what it shows.
#pragma once

#include "colour_scheme.h"
#include "message_pump.h"

#include <windows.h>

#include <set>
#include <utility>
#include <vector>

namespace test_colours {

// Sets system colours (index, colour) for as long as it lives, then puts the old ones back
// (SetSysColors changes them for the whole session on Windows, for this process under Wine);
// each time every top window hears WM_SYSCOLORCHANGE.
class SystemColours {
  public:
    explicit SystemColours(const std::vector<std::pair<int, COLORREF>>& colours) {
        for (const auto& [index, colour] : colours) {
            indexes_.push_back(index);
            saved_.push_back(GetSysColor(index));
            wanted_.push_back(colour);
        }
        set_ = SetSysColors(static_cast<int>(indexes_.size()), indexes_.data(), wanted_.data());
    }
    ~SystemColours() {
        SetSysColors(static_cast<int>(indexes_.size()), indexes_.data(), saved_.data());
    }
    SystemColours(const SystemColours&) = delete;
    SystemColours& operator=(const SystemColours&) = delete;
    bool set() const { return set_; }

  private:
    std::vector<int> indexes_;
    std::vector<COLORREF> saved_, wanted_;
    bool set_ = false;
};

// The colours that `hwnd`'s client area shows.
inline std::set<COLORREF> coloursOf(HWND hwnd) {
    std::set<COLORREF> seen;
    RECT r;
    GetClientRect(hwnd, &r);
    HDC dc = GetDC(hwnd);
    for (int y = 0; y < r.bottom; ++y)
        for (int x = 0; x < r.right; ++x)
            seen.insert(GetPixel(dc, x, y));
    ReleaseDC(hwnd, dc);
    return seen;
}

// Whether `hwnd`'s client area shows exactly `colours` within `ms`, while this thread's messages
// are dispatched.
inline bool showsOnly(HWND hwnd, const std::set<COLORREF>& colours, int ms = 3000) {
    return test_support::pumpUntil([&] { return coloursOf(hwnd) == colours; }, ms);
}

// A contrast theme's scheme as Windows reports it (HCF_HIGHCONTRASTON), with readable pairs of
// colours that differ from each other and from those of the tables.
inline win32::Scheme reportedContrastTheme() {
    win32::Scheme scheme;
    scheme.highContrast = true;
    scheme.colours[COLOR_WINDOW] = RGB(0, 0, 0);
    scheme.colours[COLOR_WINDOWTEXT] = RGB(255, 255, 0);
    scheme.colours[COLOR_BTNFACE] = RGB(0, 0, 64);
    scheme.colours[COLOR_BTNTEXT] = RGB(255, 255, 255);
    scheme.colours[COLOR_HOTLIGHT] = RGB(0, 255, 255);
    scheme.colours[COLOR_GRAYTEXT] = RGB(63, 242, 63);
    scheme.colours[COLOR_CAPTIONTEXT] = scheme.colours[COLOR_ACTIVEBORDER] = RGB(255, 0, 255);
    return scheme;
}

// A WM_SETTINGCHANGE as Windows sends it (wParam, and the area named in lParam or none), and
// whether it tells of a change of the colours or the contrast.
struct SettingChange {
    WPARAM wParam;
    const wchar_t* area;
    bool colours;
};
inline constexpr SettingChange kSettingChanges[] = {
    {SPI_SETHIGHCONTRAST, nullptr, true},               // a contrast theme on or off
    {0, L"ImmersiveColorSet", true},                    // colour mode, accent, contrast theme
    {SPI_SETNONCLIENTMETRICS, L"WindowMetrics", false}, // fonts and sizes of title bars, menus
    {SPI_SETWORKAREA, nullptr, false},
    {0, L"Environment", false},
    {SPI_SETDESKWALLPAPER, nullptr, false},
};

// Whether `window`, painted whole before, has to be painted again once it heard `change`.
inline bool repaintsAfter(HWND window, const SettingChange& change) {
    UpdateWindow(window);
    SendMessageW(window, WM_SETTINGCHANGE, change.wParam, reinterpret_cast<LPARAM>(change.area));
    return GetUpdateRect(window, nullptr, FALSE) != FALSE;
}

} // namespace test_colours
