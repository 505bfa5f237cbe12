/*
 * Turns layouts given in twips into pixels, fonts and child windows, and picks the colours and
 * focus for the forms that use them. Everything scales by the dpi passed in, so a form that
 * changes monitor can call the same functions again with the new value. The free functions keep no
 * state; ActiveControl holds one window handle, which follows the focus between deactivation and
 * activation.
 */
#include "forms.h"

namespace stabra::forms {

int pixels(int twips, int dpi) {
    // MulDiv rounds to the nearest pixel: 255 twips are 17 pixels at 96 DPI and 21 (from 21.25) at
    // 120.
    return MulDiv(twips, dpi, 1440);
}

RECT pixelRect(const Twips& t, int dpi, POINT origin) {
    const int left = origin.x + pixels(t.left, dpi);
    const int top = origin.y + pixels(t.top, dpi);
    // Width and height are converted on their own, not as a right and bottom edge, so controls of
    // equal size stay equal wherever they stand.
    return {left, top, left + pixels(t.width, dpi), top + pixels(t.height, dpi)};
}

HFONT createFont(const wchar_t* face, int centipoints, int dpi, bool italic, bool underline,
                 BYTE charset) {
    // The negative height asks for the character height without internal leading. 7200 is 72
    // points to the inch times 100, so 825 at 96 DPI gives -11.
    return CreateFontW(-MulDiv(centipoints, dpi, 7200), 0, 0, 0, FW_NORMAL, italic, underline,
                       FALSE, charset, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                       DEFAULT_PITCH | FF_DONTCARE, face);
}

HWND createControl(const ControlArgs& args) {
    const DWORD style = WS_CHILD | (args.visible ? WS_VISIBLE : 0) | args.style;
    // For a child window the menu parameter carries the control's id, by which GetDlgItem and
    // WM_COMMAND know it.
    HWND hwnd = CreateWindowExW(
        args.exStyle, args.className, args.text, style, args.bounds.left, args.bounds.top,
        args.bounds.right - args.bounds.left, args.bounds.bottom - args.bounds.top, args.parent,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(args.id)),
        reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(args.parent, GWLP_HINSTANCE)), nullptr);
    if (hwnd && args.font) SendMessageW(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(args.font), 0);
    return hwnd;
}

RECT centredWindowRect(int clientWidth, int clientHeight, DWORD style, DWORD exStyle, bool menu,
                       const RECT& area) {
    RECT outer = {0, 0, clientWidth, clientHeight};
    // Moves left and top below zero to make room for the border and caption, so only the
    // differences are used afterwards.
    AdjustWindowRectEx(&outer, style, menu, exStyle);
    const int width = outer.right - outer.left;
    const int height = outer.bottom - outer.top;
    const int left = area.left + (area.right - area.left - width) / 2;
    const int top = area.top + (area.bottom - area.top - height) / 2;
    return {left, top, left + width, top + height};
}

void placeCentred(HWND hwnd, int clientWidth, int clientHeight, const RECT& area) {
    const RECT r = centredWindowRect(
        clientWidth, clientHeight, static_cast<DWORD>(GetWindowLongPtrW(hwnd, GWL_STYLE)),
        static_cast<DWORD>(GetWindowLongPtrW(hwnd, GWL_EXSTYLE)), GetMenu(hwnd) != nullptr, area);
    SetWindowPos(hwnd, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

HBRUSH setColours(HDC dc, Colours colours, const win32::Scheme& scheme) {
    // These defaults serve Face and Link; the other kinds replace both below.
    int background = COLOR_BTNFACE, pair = COLOR_BTNTEXT;
    if (colours != Colours::Face && colours != Colours::Link) {
        pair = COLOR_WINDOWTEXT;
        background = scheme.highContrast || colours == Colours::Window ? COLOR_WINDOW
                     : colours == Colours::Border                      ? COLOR_ACTIVEBORDER
                                                                       : COLOR_CAPTIONTEXT;
    }
    COLORREF wanted = scheme[pair];
    if (colours == Colours::Link)
        wanted = scheme.highContrast ? scheme[COLOR_HOTLIGHT] : RGB(0, 0, 255);
    // Scheme::textColour gets the wanted colour, the background and the pair's own text colour.
    SetTextColor(dc, scheme.textColour(wanted, scheme[background], scheme[pair]));
    SetBkColor(dc, scheme[background]);
    return GetSysColorBrush(background);
}

void ActiveControl::activate(HWND form, WPARAM wParam) {
    if (LOWORD(wParam) == WA_INACTIVE) {
        const HWND focus = GetFocus();
        // A focus outside this form, or none, leaves the remembered control as it was.
        if (focus && IsChild(form, focus)) control_ = focus;
    } else if (!HIWORD(wParam)) { // a minimised form takes no focus
        formFocused(form);
    }
}

void ActiveControl::formFocused(HWND form) {
    // A control that has since been hidden or disabled cannot take the focus, so the first one in
    // the tab order replaces it.
    if (control_ && IsWindowVisible(control_) && IsWindowEnabled(control_))
        SetFocus(control_);
    else if (const HWND first = GetNextDlgTabItem(form, nullptr, FALSE))
        set(form, first);
}

void ActiveControl::set(HWND form, HWND control) {
    control_ = control;
    // Only controls that say they understand EM_SETSEL, such as edit boxes, have their text
    // selected; 0 to -1 means all of it.
    if (SendMessageW(control, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL)
        SendMessageW(control, EM_SETSEL, 0, -1);
    // In an inactive form the control is only remembered, and activate focuses it later.
    if (GetActiveWindow() == form) SetFocus(control);
}

} // namespace stabra::forms
