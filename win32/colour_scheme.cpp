/*
 * Reads the system colours into a Scheme, picks text colours that stand out from their background,
 * and carries a change of scheme down a window tree. followScheme works in a fixed order: the
 * Scheme is read again and the group box findings are dropped before `apply` and the repaint, so
 * that both start from the new colours.
 */
#include "colour_scheme.h"

#include "group_box.h"

#include <algorithm>
#include <cmath>
#include <cwchar>

namespace win32 {
namespace {

double channel(BYTE value) {
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(COLORREF c) {
    return 0.2126 * channel(GetRValue(c)) + 0.7152 * channel(GetGValue(c)) +
           0.0722 * channel(GetBValue(c));
}

// What followScheme hands to each window below the top one.
struct Change {
    UINT msg;
    const Scheme& scheme;
    void (*apply)(HWND, const Scheme&);
};

// EnumChildWindows also reaches the children of children, so one pass without recursion is enough;
// TRUE keeps it going.
BOOL CALLBACK followBelow(HWND hwnd, LPARAM change) {
    const auto& c = *reinterpret_cast<const Change*>(change);
    if (c.apply) c.apply(hwnd, c.scheme);
    if (c.msg == WM_SYSCOLORCHANGE) SendMessageW(hwnd, WM_SYSCOLORCHANGE, 0, 0);
    return TRUE;
}

} // namespace

double contrast(COLORREF a, COLORREF b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Scheme Scheme::current() {
    Scheme s;
    HIGHCONTRASTW hc{sizeof hc, 0, nullptr};
    s.highContrast = SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof hc, &hc, 0) &&
                     (hc.dwFlags & HCF_HIGHCONTRASTON);
    for (int i = 0; i <= COLOR_MENUBAR; ++i)
        s.colours[i] = GetSysColor(i);
    return s;
}

COLORREF Scheme::textColour(COLORREF wanted, COLORREF background, COLORREF systemText) const {
    const double enough =
        std::min(kReadable, contrast(colours[COLOR_GRAYTEXT], colours[COLOR_BTNFACE]));
    // With the scheme's grey text at 2.2:1, a wanted grey at 3.62:1 is kept; once the grey text
    // reaches 4.5:1, the same grey is refused.
    if (contrast(wanted, background) >= enough) return wanted;
    if (contrast(systemText, background) >= kReadable) return systemText;
    const COLORREF black = RGB(0, 0, 0), white = RGB(255, 255, 255);
    // A background's contrasts with black and with white multiply to 21, so the larger is at least
    // the square root of 21, about 4.58: this last choice reaches 4.5:1 on any background.
    return contrast(black, background) >= contrast(white, background) ? black : white;
}

bool changesScheme(UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_SYSCOLORCHANGE || msg == WM_THEMECHANGED) return true;
    if (msg != WM_SETTINGCHANGE) return false;
    // Null for many settings, hence the test before the comparison.
    const auto* area = reinterpret_cast<const wchar_t*>(lParam);
    return wParam == SPI_SETHIGHCONTRAST || (area && std::wcscmp(area, L"ImmersiveColorSet") == 0);
}

bool followScheme(HWND window, UINT msg, WPARAM wParam, LPARAM lParam, Scheme& scheme,
                  void (*apply)(HWND, const Scheme&)) {
    if (!changesScheme(msg, wParam, lParam)) return false;
    scheme = Scheme::current();
    forgetGroupCaptions();
    if (apply) apply(window, scheme);
    Change change{msg, scheme, apply};
    EnumChildWindows(window, followBelow, reinterpret_cast<LPARAM>(&change));
    RedrawWindow(window, nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
    return true;
}

} // namespace win32
