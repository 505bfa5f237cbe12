#include "group_box.h"

#include "canvas.h"
#include "text_size.h"
#include "window_text.h"

#include <uxtheme.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cwchar>
#include <string>
#include <vector>

namespace win32 {
namespace {

// The colours that the probe's parent asks for: unlike any that a system or theme draws in.
constexpr COLORREF kAskedText = RGB(0x20, 0xC0, 0x60);
constexpr COLORREF kAskedBackground = RGB(0x80, 0x40, 0xC0);
// A caption whose ink starts at its cell's top and left stem.
constexpr wchar_t kProbeCaption[] = L"H";

// How group boxes of one font draw their caption.
struct CaptionDrawing {
    LOGFONTW font;
    bool themed;
    COLORREF colour = kAskedText; // the caption's when the parent asks for kAskedText
    POINT origin{};               // where DrawText puts the top-left corner of the box's caption
    int coveredLeft = 0, coveredRight = 0; // of its frame, beside the caption's cell
};

// What was found out so far: painting happens on the GUI thread only.
std::vector<CaptionDrawing>& found() {
    static std::vector<CaptionDrawing> drawings;
    return drawings;
}

bool sameFont(const LOGFONTW& a, const LOGFONTW& b) {
    return a.lfHeight == b.lfHeight && a.lfWidth == b.lfWidth && a.lfWeight == b.lfWeight &&
           a.lfItalic == b.lfItalic && a.lfUnderline == b.lfUnderline &&
           a.lfStrikeOut == b.lfStrikeOut && a.lfCharSet == b.lfCharSet &&
           a.lfQuality == b.lfQuality && std::wcscmp(a.lfFaceName, b.lfFaceName) == 0;
}

LRESULT CALLBACK probeParentProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg != WM_CTLCOLORSTATIC) return DefWindowProcW(hwnd, msg, wp, lp);
    static const HBRUSH brush = CreateSolidBrush(kAskedBackground);
    SetTextColor(reinterpret_cast<HDC>(wp), kAskedText);
    SetBkColor(reinterpret_cast<HDC>(wp), kAskedBackground);
    return reinterpret_cast<LRESULT>(brush);
}

// The smallest rectangle that holds r and the pixel (x, y).
void extend(RECT& r, int x, int y) {
    r = {std::min<LONG>(r.left, x), std::min<LONG>(r.top, y), std::max<LONG>(r.right, x + 1),
         std::max<LONG>(r.bottom, y + 1)};
}
constexpr RECT kNothing = {INT_MAX, INT_MAX, INT_MIN, INT_MIN};

int distance(COLORREF a, COLORREF b) {
    return std::abs(GetRValue(a) - GetRValue(b)) + std::abs(GetGValue(a) - GetGValue(b)) +
           std::abs(GetBValue(a) - GetBValue(b));
}

// Prints a group box in `font` (with the visual style or without) into a picture, with the
// probe's caption and without it, and compares what changed: the caption's pixels, and the part
// of the frame that the box covered with it; and prints the caption with DrawText at (0, 0) in
// the same font, which puts it where the box's caption stands less its origin.
CaptionDrawing probe(HFONT font, bool themed) {
    CaptionDrawing drawing{{}, themed};
    GetObjectW(font, sizeof drawing.font, &drawing.font);
    static const ATOM parentClass = [] {
        WNDCLASSW wc{};
        wc.lpfnWndProc = probeParentProc;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.lpszClassName = L"Win32GroupCaptionProbe";
        return RegisterClassW(&wc);
    }();
    const SIZE cell = textSize(font, kProbeCaption, 0);
    const int width = 4 * cell.cx + 64, height = 3 * cell.cy + 16;

    HWND parent = CreateWindowExW(0, MAKEINTATOM(parentClass), L"", WS_POPUP, 0, 0, width, height,
                                  nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    HWND box =
        CreateWindowExW(0, L"BUTTON", kProbeCaption, WS_CHILD | WS_VISIBLE | BS_GROUPBOX, 0, 0,
                        width, height, parent, nullptr, GetModuleHandleW(nullptr), nullptr);
    if (!themed) drawWithoutTheme(box);
    SendMessageW(box, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    Canvas captioned(width, height), bare(width, height), own(width, height);
    for (const Canvas* c : {&captioned, &bare, &own})
        c->fill(kAskedBackground);
    SendMessageW(box, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(captioned.dc()),
                 PRF_CLIENT | PRF_ERASEBKGND);
    SetWindowTextW(box, L"");
    SendMessageW(box, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(bare.dc()),
                 PRF_CLIENT | PRF_ERASEBKGND);
    DestroyWindow(parent);
    HGDIOBJ old = SelectObject(own.dc(), font);
    SetTextColor(own.dc(), kAskedText);
    SetBkMode(own.dc(), TRANSPARENT);
    RECT at = {0, 0, width, height};
    DrawTextW(own.dc(), kProbeCaption, -1, &at, DT_SINGLELINE);
    SelectObject(own.dc(), old);

    RECT ink = kNothing, covered = kNothing, ownInk = kNothing;
    int farthest = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const COLORREF c = captioned.at(x, y), b = bare.at(x, y);
            if (c != b && c != kAskedBackground) {
                extend(ink, x, y);
                if (distance(c, kAskedBackground) > farthest) {
                    farthest = distance(c, kAskedBackground);
                    drawing.colour = c;
                }
            }
            if (b != kAskedBackground && c != b) extend(covered, x, y);
            if (own.at(x, y) != kAskedBackground) extend(ownInk, x, y);
        }
    // No caption found (the box printed nothing): nothing is painted over it.
    if (ink.left > ink.right || ownInk.left > ownInk.right) return drawing;
    drawing.origin = {ink.left - ownInk.left, ink.top - ownInk.top};
    if (covered.left <= covered.right) {
        drawing.coveredLeft = drawing.origin.x - covered.left;
        drawing.coveredRight = covered.right - (drawing.origin.x + cell.cx);
    }
    return drawing;
}

const CaptionDrawing& drawingOf(HFONT font, bool themed) {
    LOGFONTW lf{};
    GetObjectW(font, sizeof lf, &lf);
    for (const CaptionDrawing& d : found())
        if (d.themed == themed && sameFont(d.font, lf)) return d;
    found().push_back(probe(font, themed));
    return found().back();
}

} // namespace

void drawWithoutTheme(HWND control) {
    SetWindowTheme(control, L"", L"");
}

void mendGroupCaption(HWND box) {
    const std::wstring caption = windowText(box);
    if (caption.empty()) return;
    auto font = reinterpret_cast<HFONT>(SendMessageW(box, WM_GETFONT, 0, 0));
    if (!font) font = static_cast<HFONT>(GetStockObject(SYSTEM_FONT));
    const CaptionDrawing& drawing = drawingOf(font, GetWindowTheme(box) != nullptr);
    if (drawing.colour == kAskedText) return; // the box draws in the colour asked
    HDC dc = GetDC(box);
    HGDIOBJ old = SelectObject(dc, font);
    const auto brush = reinterpret_cast<HBRUSH>(SendMessageW(GetParent(box), WM_CTLCOLORSTATIC,
                                                             reinterpret_cast<WPARAM>(dc),
                                                             reinterpret_cast<LPARAM>(box)));
    if (brush && GetTextColor(dc) != drawing.colour) {
        const POINT at = drawing.origin;
        const SIZE size = textSize(font, caption, 0, dc);
        RECT text = {at.x, at.y, at.x + size.cx, at.y + size.cy};
        // Over what the box covered of its frame for its own caption, and the row below the
        // caption's cell.
        const RECT background = {text.left - drawing.coveredLeft, 0,
                                 text.right + drawing.coveredRight, text.bottom + 1};
        FillRect(dc, &background, brush);
        SetBkMode(dc, TRANSPARENT);
        DrawTextW(dc, caption.c_str(), -1, &text, DT_SINGLELINE);
    }
    SelectObject(dc, old);
    ReleaseDC(box, dc);
}

void forgetGroupCaptions() {
    found().clear();
}

} // namespace win32
