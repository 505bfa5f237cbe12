// What the screen shows, for the screen tests of both programs: which screen the test runs on,
// a window's pixels against a screenshot's, and how well every text stands out from what it is
// drawn on under every colour scheme.
#pragma once

#include "colour_scheme.h"
#include "png.h"
#include "uidriver.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace screen_check {

// Whether the screen shows a contrast theme's colours (PROJECT_WINE_THEME=contrast-black or
// contrast-white): there every text reaches 4.5:1.
inline bool contrastScreen() {
    wchar_t theme[32] = {};
    const DWORD n = GetEnvironmentVariableW(L"PROJECT_WINE_THEME", theme, 32);
    return n > 0 && n < 32 && std::wstring_view(theme, n).starts_with(L"contrast");
}

using ui::screenPixels;

// Whether the screen is the default one: 96 DPI, no visual style, the default colour scheme.
inline bool defaultScreen(int dpi) {
    return dpi == 96 && GetEnvironmentVariableW(L"PROJECT_WINE_THEME", nullptr, 0) == 0;
}

// The pixels that window `hwnd` shows on the screen, frame included, as 0xRRGGBB row by row.
inline std::vector<COLORREF> windowPixels(HWND hwnd) {
    RECT r{};
    GetWindowRect(hwnd, &r);
    return screenPixels(r);
}

// The pixels of the PNG file `path`, as 0xRRGGBB row by row, and its size; none when it cannot
// be read.
inline std::vector<COLORREF> pngPixels(const std::string& path, SIZE& size) {
    std::ifstream file(path, std::ios::binary);
    const std::vector<char> data{std::istreambuf_iterator<char>(file), {}};
    HBITMAP bitmap = win32::decodePng(data.data(), static_cast<DWORD>(data.size()));
    DIBSECTION dib{};
    if (!bitmap || !GetObjectW(bitmap, sizeof dib, &dib)) return {};
    size = {dib.dsBm.bmWidth, dib.dsBm.bmHeight};
    const auto* bits = static_cast<const COLORREF*>(dib.dsBm.bmBits);
    std::vector<COLORREF> out(bits, bits + size.cx * size.cy);
    for (COLORREF& c : out)
        c &= 0xFFFFFF;
    DeleteObject(bitmap);
    return out;
}

// The contrast of the text in rectangle `r` of `hwnd`'s client area (as far as its parent shows
// it) with its background: the background is the colour most pixels there have, the text the
// pixel that stands out most from it (1.0: nothing there but the background).
inline double textContrast(HWND hwnd, RECT r) {
    MapWindowPoints(hwnd, nullptr, reinterpret_cast<POINT*>(&r), 2);
    if (HWND parent = (GetWindowLongPtrW(hwnd, GWL_STYLE) & WS_CHILD) ? GetParent(hwnd) : nullptr) {
        RECT shown; // what of r the parent's client area shows
        GetClientRect(parent, &shown);
        MapWindowPoints(parent, nullptr, reinterpret_cast<POINT*>(&shown), 2);
        IntersectRect(&r, &r, &shown);
    }
    std::map<COLORREF, int> count;
    for (COLORREF rgb : screenPixels(r))
        ++count[RGB(rgb >> 16 & 0xFF, rgb >> 8 & 0xFF, rgb & 0xFF)];
    if (count.empty()) return 1.0;
    const COLORREF background =
        std::max_element(count.begin(), count.end(), [](const auto& a, const auto& b) {
            return a.second < b.second;
        })->first;
    double most = 1.0;
    for (const auto& [colour, n] : count)
        most = std::max(most, win32::contrast(colour, background));
    return most;
}

// The client area of `hwnd` with `inset` pixels cut off each side (a button's edges and frame).
inline RECT inner(HWND hwnd, int inset = 0) {
    RECT r{};
    GetClientRect(hwnd, &r);
    InflateRect(&r, -inset, -inset);
    return r;
}

// A text to measure: where it stands and the least contrast it must have.
struct Text {
    std::string what;
    HWND hwnd = nullptr;
    RECT rect{}; // client coordinates of hwnd
    double least = win32::kReadable;
};

// Measures every text, once each has had the time to reach its least or after a few seconds,
// and prints its contrast; a text below its least is a failure. Returns how many fell short.
inline int measure(const std::string& state, const std::vector<Text>& texts) {
    std::vector<double> seen(texts.size());
    ui::waitUntil(
        [&] {
            bool all = true;
            for (size_t i = 0; i < texts.size(); ++i) {
                seen[i] = texts[i].hwnd ? textContrast(texts[i].hwnd, texts[i].rect) : 0.0;
                all = all && seen[i] >= texts[i].least;
            }
            return all;
        },
        3000, 100);
    int below = 0;
    for (size_t i = 0; i < texts.size(); ++i) {
        const bool ok = seen[i] >= texts[i].least;
        below += ok ? 0 : 1;
        std::printf("%-16s %-30s %5.2f:1%s\n", state.c_str(), texts[i].what.c_str(), seen[i],
                    ok ? "" : "  below the least");
    }
    std::printf("%-16s %d of %zu texts below their least\n", state.c_str(), below, texts.size());
    return below;
}

// A small window of the test's own in the screen's bottom right corner, made the foreground
// window while it lives: the program's windows are inactive then, so no caret blinks and no
// selection or focus frame shows in what is measured. The program has let the focus go and
// painted its window again when this is made.
class Elsewhere {
  public:
    explicit Elsewhere(HWND program) {
        const int w = GetSystemMetrics(SM_CXSCREEN), h = GetSystemMetrics(SM_CYSCREEN);
        hwnd_ = CreateWindowExW(WS_EX_TOOLWINDOW, L"STATIC", L"", WS_POPUP | WS_VISIBLE, w - 8,
                                h - 8, 8, 8, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
        ui::moveMouse({w - 4, h - 4});
        ui::activate(hwnd_);
        ui::waitUntil([&] { return ui::focusedWindow(program) == nullptr; });
        RedrawWindow(GetAncestor(program, GA_ROOT), nullptr, nullptr,
                     RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    }
    ~Elsewhere() { DestroyWindow(hwnd_); }
    Elsewhere(const Elsewhere&) = delete;
    Elsewhere& operator=(const Elsewhere&) = delete;

  private:
    HWND hwnd_ = nullptr;
};

} // namespace screen_check
