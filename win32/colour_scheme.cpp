#include "colour_scheme.h"

#include <algorithm>
#include <cmath>
#include <string>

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

COLORREF Scheme::text(COLORREF wanted, COLORREF background, COLORREF systemText) const {
    const double enough =
        std::min(kReadable, contrast(colours[COLOR_GRAYTEXT], colours[COLOR_BTNFACE]));
    if (contrast(wanted, background) >= enough) return wanted;
    if (contrast(systemText, background) >= kReadable) return systemText;
    const COLORREF black = RGB(0, 0, 0), white = RGB(255, 255, 255);
    return contrast(black, background) >= contrast(white, background) ? black : white;
}

void repaintGroupCaption(HWND box) {
    std::wstring caption(static_cast<size_t>(GetWindowTextLengthW(box)) + 1, L'\0');
    caption.resize(
        static_cast<size_t>(GetWindowTextW(box, caption.data(), static_cast<int>(caption.size()))));
    if (caption.empty()) return;
    HDC dc = GetDC(box);
    HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(box, WM_GETFONT, 0, 0)));
    const auto brush = reinterpret_cast<HBRUSH>(SendMessageW(GetParent(box), WM_CTLCOLORSTATIC,
                                                             reinterpret_cast<WPARAM>(dc),
                                                             reinterpret_cast<LPARAM>(box)));
    if (brush && GetTextColor(dc) != RGB(0, 0, 0)) {
        // Where the box puts its caption: 7 pixels in, one above its top, on a background that
        // covers the box's own caption.
        RECT text = {7, -1, 7, -1};
        DrawTextW(dc, caption.c_str(), -1, &text, DT_CALCRECT | DT_SINGLELINE);
        const RECT background = {text.left - 1, 0, text.right + 3, text.bottom + 1};
        FillRect(dc, &background, brush);
        SetBkMode(dc, TRANSPARENT);
        DrawTextW(dc, caption.c_str(), -1, &text, DT_SINGLELINE);
    }
    SelectObject(dc, old);
    ReleaseDC(box, dc);
}

} // namespace win32
