// A group box's caption in the colour that its parent asks for, as the user sees it: once, where
// the box puts its own.
#include "group_box.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

COLORREF asked = RGB(0, 0, 0); // the text colour that the parent gives through WM_CTLCOLORSTATIC

LRESULT CALLBACK parentProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg != WM_CTLCOLORSTATIC) return DefWindowProcW(hwnd, msg, wp, lp);
    SetTextColor(reinterpret_cast<HDC>(wp), asked);
    SetBkColor(reinterpret_cast<HDC>(wp), GetSysColor(COLOR_BTNFACE));
    return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
}

LRESULT CALLBACK boxProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp, UINT_PTR, DWORD_PTR) {
    const LRESULT result = DefSubclassProc(hwnd, msg, wp, lp);
    if (msg == WM_PAINT) win32::mendGroupCaption(hwnd);
    return result;
}

// A shown window with a group box in `font`: as both programs make it, or with the visual style
// (where the screen has one: Wine's Light theme).
struct Fixture {
    HWND parent = nullptr, box = nullptr;
    HFONT font = nullptr;

    Fixture(const wchar_t* face, int height, int weight, bool themed) {
        WNDCLASSW wc{};
        wc.lpfnWndProc = parentProc;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        wc.lpszClassName = L"GroupBoxTest";
        RegisterClassW(&wc);
        parent = CreateWindowExW(0, L"GroupBoxTest", L"", WS_POPUP, 0, 0, 320, 120, nullptr,
                                 nullptr, wc.hInstance, nullptr);
        box = CreateWindowExW(0, L"BUTTON", L"Wynik gję", WS_CHILD | WS_VISIBLE | BS_GROUPBOX, 10,
                              10, 300, 100, parent, nullptr, wc.hInstance, nullptr);
        if (!themed) win32::drawWithoutTheme(box);
        SetWindowSubclass(box, boxProc, 0, 0);
        font = CreateFontW(height, 0, 0, 0, weight, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                           OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                           DEFAULT_PITCH | FF_DONTCARE, face);
        SendMessageW(box, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        ShowWindow(parent, SW_SHOWNOACTIVATE);
    }
    ~Fixture() {
        DestroyWindow(parent);
        DeleteObject(font);
    }

    // The box's top rows as the screen shows them, painted (and mended) in `colour`.
    std::vector<COLORREF> topRows(COLORREF colour) {
        asked = colour;
        RedrawWindow(box, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        std::vector<COLORREF> pixels;
        HDC dc = GetDC(box);
        TEXTMETRICW tm;
        HGDIOBJ old = SelectObject(dc, font);
        GetTextMetricsW(dc, &tm);
        SelectObject(dc, old);
        for (int y = 0; y < tm.tmHeight + 2; ++y)
            for (int x = 0; x < 300; ++x)
                pixels.push_back(GetPixel(dc, x, y));
        ReleaseDC(box, dc);
        return pixels;
    }
};

// The caption asked in red shows as the box shows it asked in black but for the colour: the
// box's own caption covered and the frame beside it as the box left it. Where a font is smoothed
// both blend their edges with the background alike, in the green and blue of black and red.
// Fonts of different sizes, small and large (as at 192 DPI); boxes without the visual style and
// with it.
TEST(GroupBox, ACaptionInAnotherColourShowsOnceWhereTheBoxPutsItsOwn) {
    const COLORREF black = RGB(0, 0, 0), red = RGB(255, 0, 0);
    const struct {
        const wchar_t* face;
        int height, weight;
    } fonts[] = {
        {L"MS Sans Serif", -11, FW_NORMAL},
        {L"Times New Roman", -24, FW_NORMAL},
        {L"Arial", -32, FW_BOLD},
    };
    for (const bool themed : {false, true})
        for (const auto& f : fonts) {
            SCOPED_TRACE(testing::Message() << f.height << (themed ? " themed" : ""));
            Fixture fixture(f.face, f.height, f.weight, themed);
            const std::vector<COLORREF> inBlack = fixture.topRows(black),
                                        inRed = fixture.topRows(red);
            SetWindowTextW(fixture.box, L"");
            const std::vector<COLORREF> bare = fixture.topRows(black);
            const COLORREF face = GetSysColor(COLOR_BTNFACE);
            int caption = 0;
            std::vector<int> wrong; // the pixels (y * 1000 + x) that break the rule
            for (size_t i = 0; i < inRed.size(); ++i) {
                const COLORREF b = inBlack[i], r = inRed[i];
                const bool ink = b != bare[i] && b != face;
                caption += ink;
                if (GetGValue(r) != GetGValue(b) || GetBValue(r) != GetBValue(b) ||
                    (ink ? GetRValue(r) <= GetRValue(b) : GetRValue(r) != GetRValue(b)))
                    wrong.push_back(static_cast<int>(i / 300 * 1000 + i % 300));
            }
            EXPECT_GT(caption, 0);
            wrong.resize(std::min<size_t>(wrong.size(), 10));
            EXPECT_EQ(wrong, std::vector<int>{});
        }
}

} // namespace
