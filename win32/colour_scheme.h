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
// HCF_HIGHCONTRASTON; Wine never does), read at one moment: a window reads them when it is made
// and again when the scheme changes.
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
    // readable, the contrast themes first, gets 4.5:1 from every text.
    COLORREF text(COLORREF wanted, COLORREF background, COLORREF systemText) const;
};

} // namespace win32
