// The user's colour scheme as both programs paint with it, and the rule that keeps every text
// readable in it.
#pragma once

#include <windows.h>

namespace win32 {

// The contrast ratio of two colours as WCAG 2 defines it: from 1 (the same) to 21 (black on
// white).
double contrast(COLORREF a, COLORREF b);

// The contrast at which a text counts as readable (WCAG 2, body text).
inline constexpr double kReadable = 4.5;

// The system colours and whether a contrast theme is on (SPI_GETHIGHCONTRAST reports
// HCF_HIGHCONTRASTON; Wine never does, and then the rule of `textColour` alone keeps every text
// readable), read at one moment: a window reads them when it is made and again when the scheme
// changes.
struct Scheme {
    bool highContrast = false;
    COLORREF colours[COLOR_MENUBAR + 1] = {};

    static Scheme current();
    COLORREF operator[](int index) const { return colours[index]; }

    // The colour in which a text is drawn on `background`: `wanted` (a table's colour, or the
    // system text colour of the background) where it stands out from the background enough,
    // else `systemText`, the system text colour that pairs with the background, where that
    // reaches 4.5:1, else black or white, whichever stands out more. Enough is 4.5:1, or as much
    // as the scheme's own grey text has on the button face where that is less: the default
    // schemes draw grey texts below 4.5:1 (Wine's at 2.2:1), and the tables' colours were chosen
    // for them (the exact-search caption at 3.6:1); every scheme that makes its grey text
    // readable, the contrast themes first, gets 4.5:1 from every text. The figure is read from
    // the scheme, on Windows as under Wine, never assumed.
    COLORREF textColour(COLORREF wanted, COLORREF background, COLORREF systemText) const;
};

// Whether a window message tells that the colours or the contrast may have changed: always
// WM_SYSCOLORCHANGE (the system colours, which a contrast theme turned on or off changes too)
// and WM_THEMECHANGED (a visual style on, off or another); WM_SETTINGCHANGE only for
// SPI_SETHIGHCONTRAST in wParam (a contrast theme on or off, which the flag of Scheme follows)
// or "ImmersiveColorSet" in lParam (Windows 10 and 11: the colour mode, the accent colour or
// the contrast theme). Every other setting (the work area, the fonts and metrics of
// "WindowMetrics", the environment, a policy) leaves the colours as they were.
bool changesScheme(UINT msg, WPARAM wParam, LPARAM lParam);

// A top window's answer to the messages of changesScheme (false, and nothing done, for any other
// message): reads the scheme again into `scheme`, hands it to `apply` (if given) for `window` and
// each window below it, forgets what group boxes do (group_box.h), hands WM_SYSCOLORCHANGE on to
// every window below it, as the common controls, which cache system colours, need it, and
// repaints the window and everything in it.
bool followScheme(HWND window, UINT msg, WPARAM wParam, LPARAM lParam, Scheme& scheme,
                  void (*apply)(HWND, const Scheme&) = nullptr);

} // namespace win32
