#include "colour_scheme.h"

#include <algorithm>
#include <cmath>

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

} // namespace win32
