// stabra on the screen it runs on: its layout, texts and picture at the screen's DPI (96, or 120,
// 144, 192 in the screens of their own), after a move to a monitor of another scale
// (WM_DPICHANGED), the layout tables' colours under Wine's Light visual style, and every text
// readable under the colours of contrast themes.
#include "picture.h"
#include "screen_check.h"
#include "stabra_window.h"
#include "text_size.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

struct Twips {
    int left, top, width, height;
};

// Twips to pixels as the window converts them: 1440 twips an inch.
int pixels(int twips, int dpi) {
    return MulDiv(twips, dpi, 1440);
}

constexpr Twips kClient = {0, 0, 5190, 3975};
constexpr Twips kAboutClient = {0, 0, 3570, 3930};

// Every control of the main window: its place in the window's client area (a frame's own place
// added to the positions of the controls on it).
constexpr struct {
    int id;
    Twips twips;
} kLayout[] = {
    {IDC_FRSCHEM, {120, 0, 4935, 2295}},
    {IDC_IMAGE1, {120 + 120, 0 + 240, 4695, 1935}},
    {IDC_FRAME2, {120, 2400, 2055, 975}},
    {IDC_LBLUOUT, {120 + 120, 2400 + 240, 855, 255}},
    {IDC_TXUO, {120 + 1080, 2400 + 240, 615, 285}},
    {IDC_LABEL1, {120 + 1800, 2400 + 240, 135, 255}},
    {IDC_LBLUOMAX, {120 + 120, 2400 + 600, 855, 255}},
    {IDC_TXUOMAX, {120 + 1080, 2400 + 600, 615, 285}},
    {IDC_LBVMAX, {120 + 1800, 2400 + 600, 135, 255}},
    {IDC_FRAME1, {2280, 2400, 2775, 1095}},
    {IDC_LBLR1, {2280 + 120, 2400 + 240, 375, 255}},
    {IDC_TXR1, {2280 + 600, 2400 + 240, 2055, 285}},
    {IDC_LBLPR, {2280 + 120, 2400 + 480, 375, 255}},
    {IDC_TXPR, {2280 + 600, 2400 + 480, 2055, 285}},
    {IDC_LBLR2, {2280 + 120, 2400 + 720, 375, 255}},
    {IDC_TXR2, {2280 + 600, 2400 + 720, 2055, 285}},
    {IDC_PLCOBLICZ, {120, 3600, 4935, 255}},
};

constexpr struct {
    int id;
    Twips twips;
} kAboutLayout[] = {
    {IDC_ABOUT_LABEL1, {240, 120, 3135, 495}},    {IDC_ABOUT_LABEL6, {840, 600, 1815, 255}},
    {IDC_ABOUT_LABEL3, {240, 840, 3015, 375}},    {IDC_ABOUT_LABEL2, {240, 1800, 3015, 735}},
    {IDC_ABOUT_LABEL4, {600, 2640, 2175, 255}},   {IDC_ABOUT_LABEL5, {600, 2880, 2175, 255}},
    {IDC_PLCCLOSEABOUT, {1200, 3240, 1215, 495}},
};

RECT clientRect(HWND control, HWND parent) {
    RECT r{};
    GetWindowRect(control, &r);
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

// `control`'s rectangle in `parent` is `t` at `dpi`, to a pixel.
void expectPlaced(HWND parent, HWND control, const Twips& t, int dpi) {
    ASSERT_NE(control, nullptr);
    const RECT r = clientRect(control, parent);
    EXPECT_NEAR(r.left, pixels(t.left, dpi), 1);
    EXPECT_NEAR(r.top, pixels(t.top, dpi), 1);
    EXPECT_NEAR(r.right - r.left, pixels(t.width, dpi), 1);
    EXPECT_NEAR(r.bottom - r.top, pixels(t.height, dpi), 1);
}

void expectClientSize(HWND hwnd, const Twips& t, int dpi) {
    RECT client{};
    GetClientRect(hwnd, &client);
    EXPECT_EQ(client.right, pixels(t.width, dpi));
    EXPECT_EQ(client.bottom, pixels(t.height, dpi));
}

// The width that `text` needs in the main window's font (MS Sans Serif, 8 pt) at `dpi`.
int textWidth(const std::wstring& text, int dpi) {
    HFONT font = CreateFontW(-MulDiv(800, dpi, 7200), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                             DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                             DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, L"MS Sans Serif");
    const int width = win32::textSize(font, text).cx;
    DeleteObject(font);
    return width;
}

// 32-bit pixels of a `width` x `height` picture, rows top down.
struct Pixels {
    int width = 0, height = 0;
    std::vector<std::uint32_t> data;
};

// What `draw` paints into a `width` x `height` bitmap of the screen's kind.
template <class Draw> Pixels paint(int width, int height, Draw draw) {
    Pixels out{width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width * height))};
    BITMAPINFO info{};
    info.bmiHeader = {sizeof info.bmiHeader, width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
    HGDIOBJ old = SelectObject(dc, bitmap);
    draw(dc);
    SelectObject(dc, old);
    GetDIBits(dc, bitmap, 0, static_cast<UINT>(height), out.data.data(), &info, DIB_RGB_COLORS);
    DeleteObject(bitmap);
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);
    for (auto& p : out.data)
        p &= 0xFFFFFF;
    return out;
}

// The pixels that `hwnd`'s client area shows on the screen.
Pixels shown(HWND hwnd) {
    RECT r{};
    GetClientRect(hwnd, &r);
    MapWindowPoints(hwnd, nullptr, reinterpret_cast<POINT*>(&r), 2);
    const std::vector<COLORREF> pixels = ui::screenPixels(r);
    return {r.right - r.left, r.bottom - r.top, {pixels.begin(), pixels.end()}};
}

// The schematic rendered for `percent`, read from stabra.exe's resources, and its size.
struct Rendering {
    SIZE size{};
    Pixels drawn; // drawn to the frame's size as the window draws it
};

Rendering rendering(int percent, int width, int height) {
    HMODULE exe = LoadLibraryExW(ui::programPath(L"stabra.exe").c_str(), nullptr,
                                 LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    HBITMAP picture = exe ? stabra::picture::load(exe, percent) : nullptr;
    if (exe) FreeLibrary(exe);
    Rendering out;
    if (!picture) return out;
    BITMAP bm{};
    GetObjectW(picture, sizeof bm, &bm);
    out.size = {bm.bmWidth, bm.bmHeight};
    out.drawn = paint(width, height, [&](HDC dc) {
        HDC source = CreateCompatibleDC(dc);
        HGDIOBJ old = SelectObject(source, picture);
        SetStretchBltMode(dc, HALFTONE);
        SetBrushOrgEx(dc, 0, 0, nullptr);
        StretchBlt(dc, 0, 0, width, height, source, 0, 0, bm.bmWidth, bm.bmHeight, SRCCOPY);
        SelectObject(source, old);
        DeleteDC(source);
    });
    DeleteObject(picture);
    return out;
}

// Scales with a rendering of their own, and the rendering that a DPI in between takes.
int renderingFor(int dpi) {
    const struct {
        int dpi, percent;
    } kScales[] = {{96, 100}, {120, 125}, {144, 150}, {168, 175}, {192, 200}};
    for (const auto& s : kScales)
        if (dpi <= s.dpi) return s.percent;
    return 200;
}

// Stabra with what the screen tests check of its window at a scale.
struct ScaledStabra : Stabra {

    // A mode command, carried out before this returns (a posted one could reset the window after
    // the voltages have been typed).
    bool chooseMode(bool adjustable) const {
        DWORD_PTR result = 0;
        return SendMessageTimeoutW(main, WM_COMMAND, adjustable ? IDM_WIELO : IDM_JEDNO, 0,
                                   SMTO_ABORTIFHUNG, ui::kWait, &result) != 0;
    }

    // Types the voltages and presses the button; true once the results are `expected`.
    bool calculate(const wchar_t* uo, const wchar_t* uomax, const std::wstring& expected) const {
        return ui::setText(control(IDC_TXUO), uo) &&
               (!uomax || ui::setText(control(IDC_TXUOMAX), uomax)) &&
               ui::repeatUntil([&] { return ui::click(control(IDC_PLCOBLICZ)); },
                               [&] { return results() == expected; });
    }

    // Sends WM_DPICHANGED as Windows does when the window moves to a monitor of `dpi`: the
    // suggested rectangle lies in the program's memory. Returns the suggested rectangle, the
    // window's outer size for the layout's client area at `dpi`, at (40, 30).
    RECT moveToMonitor(HWND hwnd, const Twips& client, int dpi) const {
        RECT suggested = {0, 0, pixels(client.width, dpi), pixels(client.height, dpi)};
        AdjustWindowRectEx(&suggested, static_cast<DWORD>(GetWindowLongPtrW(hwnd, GWL_STYLE)),
                           GetMenu(hwnd) != nullptr,
                           static_cast<DWORD>(GetWindowLongPtrW(hwnd, GWL_EXSTYLE)));
        OffsetRect(&suggested, 40 - suggested.left, 30 - suggested.top);
        HANDLE process = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_WRITE, FALSE, app.pid());
        void* remote =
            VirtualAllocEx(process, nullptr, sizeof suggested, MEM_COMMIT, PAGE_READWRITE);
        WriteProcessMemory(process, remote, &suggested, sizeof suggested, nullptr);
        DWORD_PTR result = 0;
        SendMessageTimeoutW(hwnd, WM_DPICHANGED, MAKEWPARAM(dpi, dpi),
                            reinterpret_cast<LPARAM>(remote), SMTO_ABORTIFHUNG, ui::kWait, &result);
        VirtualFreeEx(process, remote, 0, MEM_RELEASE);
        CloseHandle(process);
        return suggested;
    }

    void expectLayout(int dpi) const {
        expectClientSize(main, kClient, dpi);
        for (const auto& c : kLayout) {
            SCOPED_TRACE(c.id);
            expectPlaced(main, control(c.id), c.twips, dpi);
        }
    }

    // Every text of the window that shows whole at 96 DPI fits its control at `dpi`: the captions
    // of both modes and the longest results.
    void expectTextsFit(int dpi) const {
        const struct {
            int id;
            const wchar_t* text;
        } kTexts[] = {
            {IDC_LBLUOUT, L"Uwy(min):"}, {IDC_LBLUOMAX, L"Uwy(max):"},
            {IDC_LABEL1, L"V"},          {IDC_LBLR1, L"R1:"},
            {IDC_LBLPR, L"Pr:"},         {IDC_LBLR2, L"R2:"},
            {IDC_TXR1, L" 3.9 kOhm"},    {IDC_TXPR, L" 1.51431 kOhm"},
            {IDC_TXR2, L" 240 Ohm"},     {IDC_PLCOBLICZ, L"O  b  l  i  c  z"},
        };
        for (const auto& t : kTexts) {
            SCOPED_TRACE(t.id);
            RECT client{};
            GetClientRect(control(t.id), &client);
            EXPECT_LE(textWidth(t.text, dpi), client.right);
        }
    }

    void expectPicture(int dpi) const {
        ui::moveMouse({0, 0}); // no tooltip over the picture
        HWND image = control(IDC_IMAGE1);
        RECT client{};
        GetClientRect(image, &client);
        const int percent = renderingFor(dpi);
        const Rendering r = rendering(percent, client.right, client.bottom);
        if (percent > 100 && dpi * 100 == percent * 96) {
            // Rendered for the frame at this scale: drawn as it is, not stretched.
            EXPECT_EQ(r.size.cx, client.right);
            EXPECT_EQ(r.size.cy, client.bottom);
        }
        int differing = 0;
        ui::waitUntil([&] {
            const Pixels s = shown(image);
            differing = 0;
            for (std::size_t i = 0; i < s.data.size() && i < r.drawn.data.size(); ++i)
                if (s.data[i] != r.drawn.data[i]) ++differing;
            return !r.drawn.data.empty() && s.data.size() == r.drawn.data.size() && differing == 0;
        });
        EXPECT_EQ(differing, 0) << "pixels differ from the " << percent << " % rendering";
    }
};

TEST(StabraScreen, LayoutTextsAndPictureFollowTheDpi) {
    const int dpi = ui::windowDpi();
    ScaledStabra s;
    ASSERT_NE(s.main, nullptr);
    {
        SCOPED_TRACE("layout");
        s.expectLayout(dpi);
    }
    {
        SCOPED_TRACE("picture");
        s.expectPicture(dpi);
    }
    {
        SCOPED_TRACE("texts");
        s.expectTextsFit(dpi);
    }
}

// The worked results of the calculation, whatever the screen.
TEST(StabraScreen, CalculatesAsAt96Dpi) {
    ScaledStabra s;
    const struct {
        bool adjustable;
        const wchar_t* uo;
        const wchar_t* uomax;
        const wchar_t* results;
    } cases[] = {
        {false, L"5", nullptr, L" 560 Ohm| 146.21 Ohm| 240 Ohm"},
        {false, L"30", nullptr, L" 3.9 kOhm| 1.51431 kOhm| 240 Ohm"},
        {true, L"5", L"15", L" 680 Ohm| 1.8 kOhm| 270 Ohm"},
        {true, L"1.25", L"1.26", L" 0 Ohm| 1.79 Ohm| 270 Ohm"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        ASSERT_TRUE(s.chooseMode(c.adjustable));
        EXPECT_TRUE(s.calculate(c.uo, c.uomax, c.results));
    }
}

// Moved to a monitor of another scale and back: laid out again at each scale, in the rectangle
// that Windows suggests, with the rendering of the scale; the About dialog opens at the window's
// DPI and follows a move of its own.
TEST(StabraScreen, DpiChangeLaysTheWindowOutAgain) {
    const int dpi = ui::windowDpi();
    const int other = dpi == 192 ? 144 : 192;
    ScaledStabra s;
    ASSERT_NE(s.main, nullptr);
    for (int target : {other, dpi}) {
        SCOPED_TRACE(target);
        const RECT suggested = s.moveToMonitor(s.main, kClient, target);
        RECT window{};
        GetWindowRect(s.main, &window);
        EXPECT_TRUE(EqualRect(&window, &suggested));
        s.expectLayout(target);
        s.expectPicture(target);
        s.expectTextsFit(target);
        if (target == other) {
            ASSERT_TRUE(ui::menuCommand(s.main, IDM_ABOUT));
            HWND about = ui::waitTopWindow(s.app.pid(), L"O programie...");
            ASSERT_NE(about, nullptr);
            expectClientSize(about, kAboutClient, other);
            s.moveToMonitor(about, kAboutClient, dpi);
            expectClientSize(about, kAboutClient, dpi);
            for (const auto& c : kAboutLayout) {
                SCOPED_TRACE(c.id);
                expectPlaced(about, ui::childById(about, c.id), c.twips, dpi);
            }
            PostMessageW(about, WM_CLOSE, 0, 0);
            ASSERT_TRUE(ui::waitUntil([&] { return !IsWindow(about); }));
        }
    }
}

// The tables' colours of the edit boxes and link lines hold under a visual style as without.
TEST(StabraScreen, TablesColoursHold) {
    ScaledStabra s;
    ASSERT_NE(s.main, nullptr);
    ui::moveMouse({0, 0});
    const struct {
        int id;
        int colour;
    } kBackgrounds[] = {{IDC_TXUO, COLOR_CAPTIONTEXT}, {IDC_TXR1, COLOR_ACTIVEBORDER}};
    for (const auto& b : kBackgrounds) {
        SCOPED_TRACE(b.id);
        // A corner of the client area, away from the text.
        std::uint32_t corner = 0;
        EXPECT_TRUE(ui::waitUntil([&] {
            const Pixels p = shown(s.control(b.id));
            corner = p.data.empty() ? 0 : p.data[p.data.size() - 1];
            const COLORREF c = GetSysColor(b.colour);
            return corner == static_cast<std::uint32_t>(GetRValue(c) << 16 | GetGValue(c) << 8 |
                                                        GetBValue(c));
        })) << std::hex
            << corner;
    }
    ASSERT_TRUE(ui::menuCommand(s.main, IDM_ABOUT));
    HWND about = ui::waitTopWindow(s.app.pid(), L"O programie...");
    ASSERT_NE(about, nullptr);
    // Blue where blue reads on the button face; where it does not (a black face), the link lines
    // give it up for a readable colour.
    const bool blueReads = win32::contrast(RGB(0, 0, 255), GetSysColor(COLOR_BTNFACE)) >= 4.5;
    for (int id : {IDC_ABOUT_LABEL4, IDC_ABOUT_LABEL5}) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(ui::waitUntil([&] {
            const Pixels p = shown(ui::childById(about, id));
            int blue = 0;
            for (std::uint32_t px : p.data)
                if (px == 0x0000FF) ++blue; // RGB(0, 0, 255)
            return p.data.size() > 0 && (blue > 0) == blueReads;
        }));
    }
    PostMessageW(about, WM_CLOSE, 0, 0);
}

// Every text of both modes and of the About dialog stands out from what it is drawn on by 4.5:1,
// in the default scheme, under the Light style and under the colours of the contrast themes.
TEST(StabraScreen, EveryTextStandsOutFromWhatItIsDrawnOn) {
    using screen_check::inner;
    using screen_check::Text;
    const int dpi = ui::windowDpi();
    ScaledStabra s;
    ASSERT_NE(s.main, nullptr);
    const int lineHeight = pixels(195, dpi); // MS Sans Serif 8 pt
    // A button's caption: its text's width, centred, clear of the edges and the focus frame.
    auto caption = [&](std::string what, HWND button, const wchar_t* text) {
        const RECT r = inner(button);
        const int width = textWidth(text, dpi), inset = MulDiv(5, dpi, 96);
        return Text{std::move(what),
                    button,
                    {(r.right - width) / 2, inset, (r.right + width) / 2, r.bottom - inset}};
    };
    auto window = [&](bool adjustable) {
        std::vector<Text> texts;
        const struct {
            const char* what;
            int id;
        } kWhole[] = {
            {"lblUout", IDC_LBLUOUT}, {"txUo", IDC_TXUO},   {"Label1", IDC_LABEL1},
            {"lblR1", IDC_LBLR1},     {"txR1", IDC_TXR1},   {"lblPr", IDC_LBLPR},
            {"txPr", IDC_TXPR},       {"lblR2", IDC_LBLR2}, {"txR2", IDC_TXR2},
        };
        for (const auto& w : kWhole)
            texts.push_back({w.what, s.control(w.id), inner(s.control(w.id))});
        if (adjustable)
            for (const auto& [what, id] :
                 {std::pair{"lblUomax", IDC_LBLUOMAX}, std::pair{"txUomax", IDC_TXUOMAX},
                  std::pair{"lbVmax", IDC_LBVMAX}})
                texts.push_back({what, s.control(id), inner(s.control(id))});
        // A frame's caption, left in its top edge: clear of the frame's lines.
        for (const auto& [what, id, text] : {std::tuple{"frSchem", IDC_FRSCHEM, L"Schemat"},
                                             std::tuple{"Frame2", IDC_FRAME2, L"Dane"},
                                             std::tuple{"Frame1", IDC_FRAME1, L"Wynik"}})
            texts.push_back({what, s.control(id), {8, 0, 6 + textWidth(text, dpi), lineHeight}});
        texts.push_back(caption("plcOblicz", s.control(IDC_PLCOBLICZ), L"O  b  l  i  c  z"));
        return texts;
    };
    int below = 0;
    {
        screen_check::Elsewhere away(s.main);
        below += screen_check::measure("fixed, start", window(false));
    }
    ASSERT_TRUE(s.calculate(L"5", nullptr, L" 560 Ohm| 146.21 Ohm| 240 Ohm"));
    {
        screen_check::Elsewhere away(s.main);
        below += screen_check::measure("fixed, results", window(false));
    }
    ASSERT_TRUE(s.chooseMode(true));
    ASSERT_TRUE(s.calculate(L"5", L"15", L" 680 Ohm| 1.8 kOhm| 270 Ohm"));
    {
        screen_check::Elsewhere away(s.main);
        below += screen_check::measure("adjustable", window(true));
    }
    ASSERT_TRUE(ui::menuCommand(s.main, IDM_ABOUT));
    HWND about = ui::waitTopWindow(s.app.pid(), L"O programie...");
    ASSERT_NE(about, nullptr);
    {
        std::vector<Text> texts;
        const struct {
            const char* what;
            int id;
        } kLabels[] = {
            {"Label1", IDC_ABOUT_LABEL1},        {"Label6", IDC_ABOUT_LABEL6},
            {"Label3", IDC_ABOUT_LABEL3},        {"Label2", IDC_ABOUT_LABEL2},
            {"Label4 (link)", IDC_ABOUT_LABEL4}, {"Label5 (link)", IDC_ABOUT_LABEL5},
        };
        for (const auto& l : kLabels)
            texts.push_back(
                {l.what, ui::childById(about, l.id), inner(ui::childById(about, l.id))});
        texts.push_back(caption("plcCloseAbout", ui::childById(about, IDC_PLCCLOSEABOUT), L"OK"));
        screen_check::Elsewhere away(about);
        below += screen_check::measure("About", texts);
    }
    PostMessageW(about, WM_CLOSE, 0, 0);
    EXPECT_EQ(below, 0) << "texts that do not stand out enough (see above)";
}

// On the default screen the About dialog shows, pixel for pixel, what the README's screenshot of
// it shows: the colours of the default scheme are the layout's.
TEST(StabraScreen, TheDefaultSchemeLooksAsTheReadmeShows) {
    if (!screen_check::defaultScreen(ui::windowDpi())) GTEST_SKIP() << "not the default screen";
    Stabra s;
    ASSERT_NE(s.main, nullptr);
    ui::moveMouse({0, 0});
    ASSERT_TRUE(ui::menuCommand(s.main, IDM_ABOUT));
    HWND about = ui::waitTopWindow(s.app.pid(), L"O programie...");
    ASSERT_NE(about, nullptr);
    SIZE size{};
    const std::vector<COLORREF> readme =
        screen_check::pngPixels(PROJECT_SCREENSHOTS "/stabra-about.png", size);
    ASSERT_FALSE(readme.empty());
    EXPECT_TRUE(ui::waitUntil([&] { return screen_check::windowPixels(about) == readme; }))
        << "the dialog differs from docs/screenshots/stabra-about.png";
    PostMessageW(about, WM_CLOSE, 0, 0);
}

} // namespace
