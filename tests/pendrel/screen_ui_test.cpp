// pendrel on the screen it runs on: every control at its table's place and size times the DPI
// / 96, no text cut that shows whole at 96 DPI, the same results, the schematic drawn for the
// scale, a move to a monitor of another scale, the tables' colours under visual styles, and every
// text readable in the colour scheme. The test runs on each screen that CTest names (96, 120, 144
// and 192 DPI, Wine's Light theme, the colours of a black and a white contrast theme).
#include "pendrel_window.h"
#include "screen_check.h"
#include "text_size.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

namespace {

using namespace pendrel_test;
using Pendrel = PendrelWindow;

// The rectangle of `hwnd` in its parent's client area.
RECT placeInParent(HWND hwnd) {
    RECT r;
    GetWindowRect(hwnd, &r);
    MapWindowPoints(nullptr, GetParent(hwnd), reinterpret_cast<POINT*>(&r), 2);
    return r;
}

std::string show(const RECT& r) {
    return std::to_string(r.left) + "," + std::to_string(r.top) + " " +
           std::to_string(r.right - r.left) + "x" + std::to_string(r.bottom - r.top);
}

// The width of `text` in the tables' font `face` with a character cell `cellPx` pixels high.
int textWidth(const wchar_t* face, int cellPx, const wchar_t* text) {
    HFONT font =
        CreateFontW(cellPx, 0, 0, 0, FW_NORMAL, 0, 0, 0, RUSSIAN_CHARSET, 0, 0, 0, 0, face);
    const int width = win32::textSize(font, text).cx;
    DeleteObject(font);
    return width;
}

bool within1(const RECT& a, const RECT& b) {
    return std::abs(a.left - b.left) <= 1 && std::abs(a.top - b.top) <= 1 &&
           std::abs(a.right - b.right) <= 1 && std::abs(a.bottom - b.bottom) <= 1;
}

struct Placed {
    const char* what;
    HWND Pendrel::*control;
    RECT table; // left, top, right, bottom at 96 DPI
};

// The controls of fixed size, with their places in the tables (the drop-down list's height is
// the font's, the labels that take the size of their text are measured below).
const Placed kPlaced[] = {
    {"Uout", &Pendrel::uout, {280, 60, 330, 81}},
    {"Iload", &Pendrel::iload, {275, 275, 325, 296}},
    {"Calculate", &Pendrel::calc, {265, 235, 335, 255}},
    {"About", &Pendrel::about, {265, 380, 335, 400}},
    {"the check box", &Pendrel::exact, {1, 0, 108, 20}},
    {"the Design page", &Pendrel::designPage, {5, 36, 240, 406}},
    {"-", &Pendrel::shade, {290, 7, 309, 26}},
    {"_", &Pendrel::minimize, {310, 7, 329, 26}},
    {"X", &Pendrel::close, {330, 7, 349, 26}},
    {"R2", nullptr, {275, 115, 325, 130}},
};

TEST(PendrelScreen, ControlsStandAtTheirTablePlacesTimesTheScale) {
    Pendrel p;
    ASSERT_TRUE(p.ready());
    std::printf("window DPI %d\n", p.dpi);
    RECT window;
    GetWindowRect(p.main, &window);
    EXPECT_EQ(window.right - window.left, p.px(364));
    EXPECT_EQ(window.bottom - window.top, p.px(416));
    auto scaled = [&](const RECT& r) {
        return RECT{p.px(r.left), p.px(r.top), p.px(r.right), p.px(r.bottom)};
    };
    for (const Placed& c : kPlaced) {
        HWND hwnd = c.control ? p.*c.control : p.labels[0];
        ASSERT_NE(hwnd, nullptr) << c.what;
        const RECT seen = placeInParent(hwnd), wanted = scaled(c.table);
        EXPECT_TRUE(within1(seen, wanted))
            << c.what << " stands at " << show(seen) << " instead of " << show(wanted);
    }
    // The labels of fixed size, and the places of those that take the size of their text.
    struct Label {
        int left, top, width, height; // 0 x 0: sized by its text
    };
    const Label labels[] = {
        {275, 135, 50, 15}, {280, 155, 31, 15}, {280, 300, 39, 15}, {290, 325, 39, 15},
        {300, 345, 28, 15}, {240, 255, 0, 0},   {245, 345, 55, 15}, {330, 345, 20, 15},
        {250, 65, 0, 0},    {330, 65, 0, 0},    {250, 95, 0, 0},    {330, 95, 0, 0},
        {250, 115, 0, 0},   {330, 115, 0, 0},   {250, 135, 0, 0},   {330, 135, 0, 0},
        {250, 155, 0, 0},   {330, 155, 0, 0},   {250, 280, 0, 0},   {330, 280, 0, 0},
        {250, 300, 0, 0},   {325, 300, 0, 0},   {245, 325, 0, 0},   {330, 325, 0, 0},
    };
    for (const Label& l : labels) {
        HWND label = childAt(p.main, L"Static", p.px(l.left), p.px(l.top));
        ASSERT_NE(label, nullptr) << "no label at " << l.left << "," << l.top << " x scale";
        if (l.width == 0) continue;
        const RECT seen = placeInParent(label);
        const RECT wanted = scaled({l.left, l.top, l.left + l.width, l.top + l.height});
        EXPECT_TRUE(within1(seen, wanted))
            << "label at " << show(seen) << " instead of " << show(wanted);
    }
    // The list's place, and the title across the top of the client area.
    const RECT list = placeInParent(p.r1);
    EXPECT_EQ(list.left, p.px(275));
    EXPECT_EQ(list.top, p.px(90));
    EXPECT_EQ(list.right - list.left, p.px(55));
    RECT client, title = placeInParent(p.title);
    GetClientRect(p.main, &client);
    EXPECT_EQ(title.right - title.left, client.right);
    EXPECT_NEAR(title.bottom - title.top, p.px(33), 1);
    // The schematic fills its place on the Design page.
    HWND picture = childAt(p.designPage, L"Static", p.px(5), p.px(15));
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(within1(placeInParent(picture), scaled({5, 15, 229, 364})));
}

// The window's pixels in `r` (client coordinates of `hwnd`), as 0xRRGGBB, row by row.
std::vector<COLORREF> pixels(HWND hwnd, RECT r) {
    MapWindowPoints(hwnd, nullptr, reinterpret_cast<POINT*>(&r), 2);
    return screen_check::screenPixels(r);
}

// The check box's caption is drawn in the tables' grey, RGB (128, 128, 128), also under visual
// styles, which would draw it in the theme's colour. (Under a contrast theme's colours it takes
// a readable colour where the grey does not read: EveryTextStandsOutFromWhatItIsDrawnOn.)
TEST(PendrelScreen, TheCheckBoxCaptionIsGrey) {
    if (screen_check::contrastScreen()) GTEST_SKIP() << "a contrast theme's colours";
    Pendrel p;
    ASSERT_TRUE(p.ready());
    RECT box;
    GetClientRect(p.exact, &box);
    box.left += p.px(18); // right of the box itself
    int grey = 0, dark = 0;
    for (COLORREF c : pixels(p.exact, box)) {
        if (c == 0x808080) ++grey;
        if (GetRValue(c) < 0x70 && GetGValue(c) < 0x70 && GetBValue(c) < 0x70) ++dark;
    }
    EXPECT_GT(grey, 20) << "no caption in the tables' grey";
    EXPECT_EQ(dark, 0) << "caption pixels darker than the tables' grey";
}

// Texts measured in the program's own fonts at 96 DPI and at this DPI: each text that fits its
// label or button at 96 DPI fits it here.
TEST(PendrelScreen, NoTextThatShowsWholeAt96IsCut) {
    struct Text {
        const wchar_t* className;
        int left, top, width; // the control, at 96 DPI
        const wchar_t* face;
        int cell; // character cell height at 96 DPI
        const wchar_t* text;
    };
    const Text texts[] = {
        {L"Static", 275, 115, 50, L"MS Sans Serif", 16, L"2041"},
        {L"Static", 275, 135, 50, L"MS Sans Serif", 16, L"76959"},
        {L"Static", 280, 155, 31, L"MS Sans Serif", 16, L"4.74833808167141"},
        {L"Static", 280, 300, 39, L"MS Sans Serif", 16, L"0.833333333333333"},
        {L"Static", 290, 325, 39, L"MS Sans Serif", 16, L"1.875"},
        {L"Static", 300, 345, 28, L"MS Sans Serif", 15, L"0.125"},
        {L"Static", 245, 345, 55, L"MS Sans Serif", 15, L"(R3power="},
        {L"Static", 330, 345, 20, L"MS Sans Serif", 15, L"\u0412\u0442)"},
        {L"Button", 265, 235, 70, L"MS Sans Serif", 15, L"Calculate"},
    };
    Pendrel p;
    ASSERT_TRUE(p.ready());
    auto width = [](const Text& t, int dpi) {
        return textWidth(t.face, MulDiv(t.cell, dpi, 96), t.text);
    };
    for (const Text& t : texts) {
        HWND control = childAt(p.main, t.className, p.px(t.left), p.px(t.top));
        ASSERT_NE(control, nullptr) << utf8(t.text);
        if (t.className == std::wstring(L"Static")) {
            ASSERT_TRUE(ui::setText(control, t.text));
        }
        if (width(t, 96) > t.width) continue; // cut at 96 DPI already
        RECT client;
        GetClientRect(control, &client);
        EXPECT_LE(width(t, p.dpi), client.right) << utf8(t.text) << " is cut";
    }
}

// At any scale, a result shows nothing but its own text: a caption beside it that has grown a
// few pixels wider than the gap the tables leave (as "R2=" and "Rн<" at 192 DPI) never paints
// over it, whichever of the two repaints last. Each result label emptied, then every other label
// repainted after it: its area must be its background alone.
TEST(PendrelScreen, NoCaptionCoversAResult) {
    Pendrel p;
    ASSERT_TRUE(p.ready());
    const auto& shown = p.labels;
    std::vector<HWND> statics;
    for (HWND c = GetWindow(p.main, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
        if (ui::className(c) == L"Static") statics.push_back(c);
    for (HWND value : shown) {
        ASSERT_NE(value, nullptr);
        ASSERT_TRUE(ui::setText(value, L""));
        RedrawWindow(value, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        for (HWND label : statics)
            if (label != value)
                RedrawWindow(label, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        RECT client;
        GetClientRect(value, &client);
        const std::vector<COLORREF> seen = pixels(value, client);
        const auto foreign =
            std::count_if(seen.begin(), seen.end(), [&](COLORREF c) { return c != seen.front(); });
        const RECT r = placeInParent(value);
        EXPECT_EQ(foreign, 0) << "pixels of another control on the empty label at " << show(r);
    }
}

// The title's "-" rolls the window up to the title's height and back, both scaled.
TEST(PendrelScreen, RollsUpAndBackAtTheScale) {
    Pendrel p;
    ASSERT_TRUE(p.ready());
    for (int height : {38, 416, 38}) {
        ASSERT_TRUE(ui::click(p.shade));
        RECT r{};
        EXPECT_TRUE(ui::waitUntil([&] {
            GetWindowRect(p.main, &r);
            return r.bottom - r.top == p.px(height);
        })) << "height "
            << r.bottom - r.top << " instead of " << p.px(height);
    }
}

// A calculation writes the same texts on every screen.
TEST(PendrelScreen, ResultsAreThoseOf96Dpi) {
    Pendrel p;
    ASSERT_TRUE(p.ready());
    for (const Load& c : {kLoads[1], kLoads[2]}) {
        ASSERT_TRUE(p.enter(L"12", kR1_240, c.iload));
        p.mark();
        ASSERT_TRUE(ui::click(p.calc));
        EXPECT_TRUE(p.shows({L"2041", L"2532", L"4.739336492891", c.r3, c.p3, c.rating}));
    }
}

// At 120, 144, 168 and 192 DPI the schematic on the screen is the picture drawn from its source
// for that scale, pixel for pixel, not the 96-DPI picture stretched.
TEST(PendrelScreen, TheSchematicIsDrawnForTheScale) {
    Pendrel p;
    ASSERT_TRUE(p.ready());
    const int percent = p.dpi * 100 / 96;
    if (p.dpi % 24 || percent <= 100) GTEST_SKIP() << "no picture drawn for " << percent << " %";
    SIZE size;
    const std::vector<COLORREF> png = screen_check::pngPixels(
        PENDREL_RESOURCES "/bitmap0-" + std::to_string(percent) + ".png", size);
    ASSERT_FALSE(png.empty());
    HWND picture = childAt(p.designPage, L"Static", p.px(5), p.px(15));
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(size.cx, p.px(224));
    EXPECT_EQ(size.cy, p.px(349));
    EXPECT_EQ(pixels(picture, {0, 0, size.cx, size.cy}), png);
}

// Moved to a monitor of another scale (Windows sends WM_DPICHANGED with the new DPI and the
// rectangle it suggests), the window takes that rectangle and lays its controls out anew.
TEST(PendrelScreen, AMoveToAnotherScaleLaysTheWindowOutAgain) {
    Pendrel p;
    ASSERT_TRUE(p.ready());
    const int dpi = p.dpi == 144 ? 96 : 144;
    RECT now;
    GetWindowRect(p.main, &now);
    const RECT suggested{now.left + 10, now.top + 5, now.left + 10 + MulDiv(364, dpi, 96),
                         now.top + 5 + MulDiv(416, dpi, 96)};
    // The message carries a pointer: the rectangle is written into the program's memory.
    void* remote = VirtualAllocEx(p.app.process(), nullptr, sizeof suggested,
                                  MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
    ASSERT_NE(remote, nullptr);
    ASSERT_TRUE(WriteProcessMemory(p.app.process(), remote, &suggested, sizeof suggested, nullptr));
    SendMessageW(p.main, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(remote));
    VirtualFreeEx(p.app.process(), remote, 0, MEM_RELEASE);

    RECT placed;
    GetWindowRect(p.main, &placed);
    EXPECT_TRUE(EqualRect(&placed, &suggested)) << show(placed) << " not " << show(suggested);
    auto at = [&](int v) { return MulDiv(v, dpi, 96); };
    for (const Placed& c : kPlaced) {
        HWND hwnd = c.control ? p.*c.control : p.labels[0];
        const RECT seen = placeInParent(hwnd);
        const RECT wanted{at(c.table.left), at(c.table.top), at(c.table.right), at(c.table.bottom)};
        EXPECT_TRUE(within1(seen, wanted))
            << c.what << " stands at " << show(seen) << " instead of " << show(wanted);
    }
    // It still calculates.
    ASSERT_TRUE(p.enter(L"5", kR1_240, L"0.5"));
    p.mark();
    ASSERT_TRUE(ui::click(p.calc));
    EXPECT_TRUE(p.shows({L"712", L"1053", L"4.74833808167141", L"2.5", L"0.625", L"1"}));
}

// Every text of the window stands out from what it is drawn on by 4.5:1, on the Design page at
// start, after a calculation that warns of R3's range (and in the warning box), on the About page
// and rolled up: under the colours of the contrast themes, and in the default scheme and the
// Light style too, where only the check box caption keeps the tables' grey at 3.6:1.
TEST(PendrelScreen, EveryTextStandsOutFromWhatItIsDrawnOn) {
    using screen_check::inner;
    using screen_check::Text;
    Pendrel p;
    ASSERT_TRUE(p.ready());
    // The title's caption inside its bevels, left of its buttons, and the buttons' captions.
    auto title = [&] {
        RECT r = inner(p.title, 8);
        r.right = p.px(286);
        return std::vector<Text>{{"title", p.title, r},
                                 {"title button -", p.shade, inner(p.shade, 3)},
                                 {"title button _", p.minimize, inner(p.minimize, 3)},
                                 {"title button X", p.close, inner(p.close, 3)}};
    };
    // Every label with a text on `parent`, the caption of the page `page` (a group box, its
    // caption in its top edge at 8 pixels) and the two drawn buttons.
    auto window = [&](HWND parent, HWND page, const wchar_t* face, int cell, const wchar_t* name) {
        std::vector<Text> texts = title();
        for (HWND c = GetWindow(parent, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
            if (c != p.title && ui::className(c) == L"Static" && !ui::text(c).empty())
                texts.push_back({"label \"" + utf8(ui::text(c)) + "\"", c, inner(c)});
        texts.push_back({utf8(name) + " page's caption",
                         page,
                         {8, 0, 6 + textWidth(face, p.px(cell), name), p.px(cell) - 1}});
        texts.push_back({"Calculate", p.calc, inner(p.calc, 2)});
        texts.push_back({"About/Design", p.about, inner(p.about, 2)});
        return texts;
    };
    auto design = [&] {
        std::vector<Text> texts = window(p.main, p.designPage, L"Times New Roman", 15, L"Design");
        RECT list = inner(p.r1, 3);
        list.right -= GetSystemMetrics(SM_CXVSCROLL);
        RECT caption = inner(p.exact);
        caption.left = p.px(18); // right of the box itself
        const double grey = screen_check::contrastScreen() ? win32::kReadable : 3.6;
        texts.insert(texts.end(), {{"Uout", p.uout, inner(p.uout)},
                                   {"R1", p.r1, list},
                                   {"I load", p.iload, inner(p.iload)},
                                   {"check box caption", p.exact, caption, grey}});
        return texts;
    };
    int below = 0;
    {
        screen_check::Elsewhere away(p.main);
        below += screen_check::measure("Design, start", design());
    }
    ASSERT_TRUE(p.enter(L"5", kR1_240, L"2"));
    p.mark();
    ASSERT_TRUE(ui::click(p.calc));
    auto box = ui::waitMessageBox(p.app.pid());
    ASSERT_TRUE(box) << "no R3 range warning";
    {
        HWND message = ui::findChild(box->hwnd, L"Static", box->text);
        HWND ok = ui::findChild(box->hwnd, L"Button", L"OK");
        screen_check::Elsewhere away(box->hwnd);
        below += screen_check::measure(
            "R3 warning", {{"message", message, inner(message)}, {"OK", ok, inner(ok, 4)}});
    }
    ASSERT_TRUE(ui::answer(*box, L"OK"));
    ASSERT_TRUE(p.shows({L"712", L"1053", L"4.74833808167141", L"0.625", L"2.5", L"3"}));
    {
        screen_check::Elsewhere away(p.main);
        below += screen_check::measure("results", design());
    }
    ASSERT_TRUE(ui::click(p.about));
    ASSERT_TRUE(ui::waitUntil([&] { return IsWindowVisible(p.aboutPage) != FALSE; }));
    {
        std::vector<Text> texts = window(p.aboutPage, p.aboutPage, L"Arial", 14, L"About");
        screen_check::Elsewhere away(p.main);
        below += screen_check::measure("About page", texts);
    }
    ASSERT_TRUE(ui::click(p.shade));
    ASSERT_TRUE(ui::waitUntil([&] {
        RECT r;
        GetWindowRect(p.main, &r);
        return r.bottom - r.top == p.px(38);
    }));
    {
        screen_check::Elsewhere away(p.main);
        below += screen_check::measure("rolled up", title());
    }
    EXPECT_EQ(below, 0) << "texts that do not stand out enough (see above)";
}

// On the default screen the window shows, pixel for pixel, what the README's screenshots of it
// show: the Design page at start and the About page (each symbol of the legend whole, over the
// start of its explanation). The colours of the default scheme are the tables'.
TEST(PendrelScreen, TheDefaultSchemeLooksAsTheReadmeShows) {
    Pendrel p;
    ASSERT_TRUE(p.ready());
    if (!screen_check::defaultScreen(p.dpi)) GTEST_SKIP() << "not the default screen";
    auto looksAs = [&](const char* screenshot) {
        ui::moveMouse({0, 0}); // no tooltip
        SIZE size{};
        const std::vector<COLORREF> readme =
            screen_check::pngPixels(PROJECT_SCREENSHOTS "/" + std::string(screenshot), size);
        EXPECT_FALSE(readme.empty()) << screenshot;
        EXPECT_TRUE(ui::waitUntil([&] { return screen_check::windowPixels(p.main) == readme; }))
            << "the window differs from docs/screenshots/" << screenshot;
    };
    looksAs("pendrel-design.png");
    ASSERT_TRUE(ui::click(p.about));
    ASSERT_TRUE(ui::waitText(p.about, L"Design"));
    looksAs("pendrel-about.png");
}

} // namespace
