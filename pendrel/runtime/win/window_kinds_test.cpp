/*
 * Exercises the window kinds, and the font, focus, stacking, tooltip and colour code around them,
 * on real windows. A case typically describes its controls as rows of settings, builds them under
 * a form through Net, drives them with fireIn or plain Windows messages, and then checks the
 * window itself, the outputs given by readOut, or the calls a Probe collected. Several cases share
 * desktop-wide state (the cursor, the foreground window, the system colours, the thread's message
 * queue), so they put it in a known state first and pump messages before they look. Windows made
 * by hand inside a network are declared after it, so that they go before their parents do.
 */
#include <gtest/gtest.h>

#include "window_harness.h"

#include "control_order.h"
#include "row_settings.h"
#include "system_colours.h"
#include "window_dpi.h"
#include "window_kinds.h"
#include <commctrl.h>

namespace pendrel::test {
namespace {

using test_colours::showsOnly;
using test_colours::SystemColours;

using tables::at;
using tables::caption;
using tables::colour;
using tables::font;
using tables::hint;
using tables::LabelSize;
using tables::labelSize;
using tables::number;
using tables::operator+;
using tables::tabOrder;
using tables::text;

TEST(Label, DoTextShowsEachDataKind) {
    // AutoSize is not set, so the label takes the width of its caption and the Width of 300 limits
    // nothing.
    Net n(onForm({{"Label", "Label", number("Width", 300) + number("Height", 15)}}));
    auto& label = n.get("Label");
    // The numbers pin the text form of a real: 1.0 / 3 stops after fifteen digits and 1e20 is
    // written out in full without an exponent. Null data shows a fixed message instead of an empty
    // caption, and the 600 characters show that a long text is not cut.
    struct Case {
        TData data;
        std::wstring caption;
    } cases[] = {
        {TData::fromInt(-5), L"-5"},
        {TData::fromInt(2147483647), L"2147483647"},
        {textValue("R&D Ом"), L"R&D Ом"},
        {TData::fromReal(0.8), L"0.8"},
        {TData::fromReal(1.0 / 3), L"0.333333333333333"},
        {TData::fromReal(1e20), L"100000000000000000000"},
        {TData::null(), L"Unknow data format"},
        {TData::fromText(std::string(600, 'x')), std::wstring(600, L'x')},
    };
    for (const auto& c : cases) {
        // One label takes all the cases in turn, so a value has to replace the whole caption left
        // by the one before.
        fireIn(label, "doText", c.data);
        EXPECT_EQ(windowText(n.hwnd("Label")), c.caption) << c.data.toText().substr(0, 40);
        // The window holds UTF-16 and the output gives code page 1251 bytes, so the expected
        // caption is converted before the comparison. This also shows that Text follows doText and
        // not only the window.
        EXPECT_EQ(readOut(label, "Text"), TData::fromText(wideToCp1251(c.caption)));
    }
}

TEST(Label, AutoSizeFollowsCaptionAndFixedSizeKeepsItsArea) {
    Net n(onForm({{"Auto", "Label",
                   number("Width", 24) + number("Height", 15) + text("FontName", "Arial") +
                       number("FontSize", 10) + caption("Uout")},
                  {"Fixed", "Label",
                   number("Width", 39) + number("Height", 15) + labelSize(LabelSize::Fixed) +
                       text("FontName", "Arial") + number("FontSize", 10) + caption("0")}}));
    SIZE before = windowSize(n.hwnd("Auto"));
    EXPECT_EQ(before.cy, 16); // one line in a font of size 10: a 16-pixel cell

    fireIn(n.get("Auto"), "doText", textValue("a much longer caption"));
    SIZE after = windowSize(n.hwnd("Auto"));
    // The caption grows from 4 characters to 21. Asking for three times the width rather than an
    // exact figure leaves room for the different widths of the letters.
    EXPECT_GT(after.cx, before.cx * 3);
    EXPECT_EQ(after.cy, 16);

    // Sixteen characters at size 10 do not fit in 39 pixels. The window must keep its area, and
    // Text must still give the whole value, not just the part that shows.
    fireIn(n.get("Fixed"), "doText", TData::fromReal(123.456789012345));
    EXPECT_EQ(windowSize(n.hwnd("Fixed")).cx, 39);
    EXPECT_EQ(windowSize(n.hwnd("Fixed")).cy, 15);
    EXPECT_EQ(readOut(n.get("Fixed"), "Text"), TData::fromText("123.456789012345"));
}

TEST(Font, SizeGivesCellHeightSizePlusSixAndStyleBitsTheirLook) {
    using namespace look;
    struct Case {
        const wchar_t* name;
        int size;
        int style;
    } cases[] = {{L"Arial", 7, kBold | kUnderline},
                 {L"Arial", 8, kItalic},
                 {L"Times New Roman", 9, kStrikeOut},
                 {L"Tahoma", 10, 0},
                 {L"Arial", 20, kBold | kItalic | kUnderline | kStrikeOut}};
    // Text metrics need a device context with the font selected, and the screen's will do because
    // nothing is drawn. The fonts are made for 96 DPI explicitly, so the display's own scale does
    // not change the expected heights.
    HDC dc = GetDC(nullptr);
    for (const auto& c : cases) {
        HFONT font = win::createFont({c.name, c.size, c.style, 0}, 96);
        // The previous font is kept so that it can be selected again below: a font must not be
        // deleted while a device context still has it selected.
        HGDIOBJ old = SelectObject(dc, font);
        TEXTMETRICW tm;
        GetTextMetricsW(dc, &tm);
        // The LOGFONT gives the height that was asked for and the text metrics the one that was
        // realised. The first must be exact, while the second depends on the face.
        LOGFONTW lf;
        GetObjectW(font, sizeof lf, &lf);
        EXPECT_EQ(lf.lfHeight, c.size + 6); // positive: a cell height, not a character height
        // The rasteriser may round a scaled face's cell by a pixel.
        EXPECT_NEAR(tm.tmHeight, c.size + 6, 1) << c.name << " " << c.size;
        EXPECT_EQ(tm.tmWeight, c.style & kBold ? FW_BOLD : FW_NORMAL) << c.name;
        EXPECT_EQ(tm.tmItalic != 0, (c.style & kItalic) != 0) << c.name;
        EXPECT_EQ(tm.tmUnderlined != 0, (c.style & kUnderline) != 0) << c.name;
        EXPECT_EQ(tm.tmStruckOut != 0, (c.style & kStrikeOut) != 0) << c.name;
        SelectObject(dc, old);
        DeleteObject(font);
    }
    ReleaseDC(nullptr, dc);
}

// Above 96 DPI both heights scale as Windows rounds (MulDiv): a cell of size + 6 and a character
// height.
TEST(Font, HeightsScaleByTheDpi) {
    // A character height other than 0 takes the place of size + 6 and comes out negative, which is
    // how GDI tells it from a cell height. Halves round away from zero: size 8 at 120 DPI is 14 *
    // 120 / 96 = 17.5, so 18, and 11 at 144 DPI is 16.5, so -17. At 168 DPI, 11 gives 19.25, so
    // -19.
    struct Case {
        int size, characterHeight, dpi;
        LONG height;
    } cases[] = {{8, 0, 96, 14},   {8, 0, 120, 18},   {8, 0, 144, 21},   {9, 0, 192, 30},
                 {8, 11, 96, -11}, {8, 11, 144, -17}, {8, 11, 168, -19}, {8, 11, 192, -22}};
    for (const auto& c : cases) {
        HFONT font = win::createFont({L"Arial", c.size, 0, 0, c.characterHeight}, c.dpi);
        LOGFONTW lf;
        GetObjectW(font, sizeof lf, &lf);
        EXPECT_EQ(lf.lfHeight, c.height) << c.size << "/" << c.characterHeight << " at " << c.dpi;
        DeleteObject(font);
    }
}

TEST(ComboBox, SplitEntriesRule) {
    using V = std::vector<std::string>;
    // In "a\r\n\nb" the CR ends "a", the LF after it is skipped, and the second LF opens the next
    // entry, "\nb". A lone "\r\n" ends one empty entry, while the empty text has none at all. The
    // last case passes its length because a plain literal would stop at the embedded zero before
    // splitEntries ever saw it; "y" still counts though no separator ends it.
    struct Case {
        std::string text;
        V entries;
    } cases[] = {
        {"", {}},
        {"240", {"240"}},
        {"240\r\n\r\n130", {"240", "", "130"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\rb", {"a", "b"}},
        {"a\nb\r\nc", {"a\nb", "c"}},
        {"a\r\n\nb", {"a", "\nb"}},
        {"\r\n", {""}},
        {std::string("x\r\ny\0z\r\n", 9), {"x", "y"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(splitEntries(c.text), c.entries) << c.text;
}

TEST(ComboBox, FillsFromResourceAndSelectsTheFirstEntry) {
    Net n(onForm({{"Crlf", "ComboBox", number("Height", 21) + text("Strings", "list_crlf")},
                  {"Lf", "ComboBox", number("Height", 21) + text("Strings", "LIST_LF")},
                  {"Missing", "ComboBox", number("Height", 21) + text("Strings", "NONE")}}));
    // Reads the list back from the window, so it checks what the control really holds and not what
    // splitEntries returned.
    auto entries = [&](std::string_view role) {
        HWND h = n.hwnd(role);
        std::vector<std::wstring> v;
        for (LRESULT i = 0; i < SendMessageW(h, CB_GETCOUNT, 0, 0); ++i) {
            wchar_t buf[64] = {};
            // CB_GETLBTEXT is not told the size of the buffer, so the entries of the test
            // resources must stay shorter than 64 characters.
            SendMessageW(h, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(buf));
            v.push_back(buf);
        }
        return v;
    };
    EXPECT_EQ(entries("Crlf"), (std::vector<std::wstring>{L"240", L"", L"130", L"150"}));
    EXPECT_EQ(readOut(n.get("Crlf"), "Text"), TData::fromText("240"));
    // Windows sends the parent no selection notice when a program sets the selection, so the
    // control has to notice the message itself. The empty text expected next is entry 1 of the
    // list, the blank line between "240" and "130", and not a lost selection.
    SendMessageW(n.hwnd("Crlf"), CB_SETCURSEL, 1, 0);
    EXPECT_EQ(readOut(n.get("Crlf"), "Text"), TData::fromText(""));

    EXPECT_EQ(entries("Lf"), (std::vector<std::wstring>{L"a\nb", L"c"}));
    // A missing resource still gives a working control: an empty list, no selection, and "" as its
    // Text.
    EXPECT_TRUE(entries("Missing").empty());
    EXPECT_EQ(readOut(n.get("Missing"), "Text"), TData::fromText(""));
}

// One button wired to one counter, for both button kinds. The look test below relies on this place
// and size for its pixel and cursor positions, so a change here must be carried over there.
Schema buttonSchema(const char* kind) {
    return onForm(
        {{"Btn", kind, at(265, 235, 70, 20) + caption("Calculate")}, {"Clicks", "Probe", {}}},
        {{"Btn", "onClick", "Clicks", "doEvent"}});
}

TEST(BitBtn, ClickByMessageMouseAndKeys) {
    Net n(buttonSchema("BitBtn"));
    HWND btn = n.hwnd("Btn");
    auto& clicks = n.get<Probe>("Clicks");

    SendMessageW(btn, BM_CLICK, 0, 0);
    EXPECT_EQ(clicks.count(), 1u);

    // A quick second click arrives as a double click: it is a click too.
    LPARAM at = MAKELPARAM(5, 5);
    SendMessageW(btn, WM_LBUTTONDOWN, MK_LBUTTON, at);
    // A click counts at the release. The second press arrives as WM_LBUTTONDBLCLK in place of
    // WM_LBUTTONDOWN, and a control that ignored it would stop at 2 here instead of 3.
    SendMessageW(btn, WM_LBUTTONUP, 0, at);
    SendMessageW(btn, WM_LBUTTONDBLCLK, MK_LBUTTON, at);
    SendMessageW(btn, WM_LBUTTONUP, 0, at);
    EXPECT_EQ(clicks.count(), 3u);

    SetFocus(btn);
    // The key data is what a keyboard would send: a repeat count of 1, the scan code, and for the
    // release the two top bits set. Space gives its one click for the pair of messages.
    SendMessageW(btn, WM_KEYDOWN, VK_SPACE, 0x00390001);
    SendMessageW(btn, WM_KEYUP, VK_SPACE, 0xC0390001);
    EXPECT_EQ(clicks.count(), 4u);
    // Enter clicks on the way down, without waiting for a release. Bit 30 in the next message says
    // that the key was already down, which is what marks it as a repeat.
    SendMessageW(btn, WM_KEYDOWN, VK_RETURN, 0x001C0001);
    SendMessageW(btn, WM_KEYDOWN, VK_RETURN, 0x401C0001); // auto-repeat: no second click
    EXPECT_EQ(clicks.count(), 5u);
    // The click events carry no data, whether they came from a message, the mouse or a key.
    for (const auto& c : clicks.calls())
        EXPECT_TRUE(c.data.isNull());

    fireIn(n.get("Btn"), "doCaption", textValue("Design"));
    EXPECT_EQ(windowText(btn), L"Design");
}

TEST(BitBtn, FlatLookInItsStates) {
    Net n(buttonSchema("BitBtn"));
    HWND form = n.hwnd("Form"), btn = n.hwnd("Btn");
    ShowWindow(form, SW_SHOWNORMAL);
    // The top-left and bottom-right pixels of the button.
    auto corners = [&] {
        // Painting and mouse tracking both happen through messages, so they need time in the loop
        // before the pixels mean anything.
        pumpFor(100);
        HDC dc = GetDC(btn);
        // The button is 70 by 20, so (69, 19) is its last pixel. Two opposite corners are enough
        // to tell the looks apart: a flat frame has one colour at both, and an edge has shadow and
        // highlight, in an order that says sunken or raised.
        std::pair c{GetPixel(dc, 0, 0), GetPixel(dc, 69, 19)};
        ReleaseDC(btn, dc);
        return c;
    };
    const COLORREF grey = RGB(128, 128, 128), shadow = GetSysColor(COLOR_BTNSHADOW),
                   light = GetSysColor(COLOR_BTNHIGHLIGHT);
    // The cursor may be anywhere when the test starts, and over the button it would bring up the
    // raised edge, so it is moved away before the idle look is read.
    SetCursorPos(0, 0);
    EXPECT_EQ(corners(), std::pair(grey, grey));
    SendMessageW(btn, BM_SETSTATE, TRUE, 0);
    EXPECT_EQ(corners(), std::pair(shadow, light)); // pressed: sunken
    // The pressed state is taken off before the mouse comes, so that the next look is due to the
    // mouse alone.
    SendMessageW(btn, BM_SETSTATE, FALSE, 0);
    // Form position plus button position plus half the button's size, in screen coordinates. The
    // form's own frame shifts the client area by a few pixels, and aiming at the centre absorbs
    // that.
    SetCursorPos(330 + 265 + 35, 176 + 235 + 10);
    EXPECT_EQ(corners(), std::pair(light, shadow)); // mouse over: raised
    SetCursorPos(0, 0); // the leave is noticed by polling: allow it some time
    EXPECT_TRUE(pumpUntil([&] { return corners() == std::pair(grey, grey); }, 2000));
}

TEST(Button, ClickByMessageAndKeys) {
    Net n(buttonSchema("Button"));
    HWND btn = n.hwnd("Btn");
    auto& clicks = n.get<Probe>("Clicks");
    SendMessageW(btn, BM_CLICK, 0, 0);
    EXPECT_EQ(clicks.count(), 1u);

    SetFocus(btn);
    SendMessageW(btn, WM_KEYDOWN, VK_SPACE, 0x00390001);
    SendMessageW(btn, WM_KEYUP, VK_SPACE, 0xC0390001);
    EXPECT_EQ(clicks.count(), 2u);
    // A standard push button answers Space by itself but leaves Enter to a dialog's message
    // handling, so this click has to come from the kind's own code.
    SendMessageW(btn, WM_KEYDOWN, VK_RETURN, 0x001C0001);
    SendMessageW(btn, WM_KEYDOWN, VK_RETURN, 0x401C0001); // auto-repeat: no second click
    EXPECT_EQ(clicks.count(), 3u);
}

TEST(CheckBox, StateFollowsTheTick) {
    Net n(onForm({{"Box", "CheckBox", number("Width", 107) + number("Height", 20)}}));
    auto& box = n.get("Box");
    EXPECT_EQ(readOut(box, "State"), TData::fromInt(0));
    // BM_CLICK toggles the tick as a user's click does. Two of them show that State follows the
    // tick both ways and does not just stay set after the first.
    SendMessageW(n.hwnd("Box"), BM_CLICK, 0, 0);
    EXPECT_EQ(readOut(box, "State"), TData::fromInt(1));
    SendMessageW(n.hwnd("Box"), BM_CLICK, 0, 0);
    EXPECT_EQ(readOut(box, "State"), TData::fromInt(0));
}

TEST(GroupBox, DoVisibleHidesOnlyOnIntegerZero) {
    Net n(onForm({{"Group", "GroupBox", number("Width", 235) + number("Height", 370)}}));
    // IsWindowVisible also asks about the parents, so with the form hidden the group would count
    // as hidden whatever doVisible did.
    ShowWindow(n.hwnd("Form"), SW_SHOWNOACTIVATE);
    HWND group = n.hwnd("Group");
    // An integer 0 comes before each value that shows the group, so the group is hidden when that
    // value arrives and has to be brought back by it. The real 0 and the text "0" both show it,
    // because the kind of the data counts as well as its value.
    struct Case {
        TData data;
        bool visible;
    } cases[] = {{TData::fromInt(0), false}, {TData::null(), true},      {TData::fromInt(0), false},
                 {TData::fromInt(1), true},  {TData::fromInt(0), false}, {TData::fromReal(0), true},
                 {TData::fromInt(0), false}, {textValue("0"), true}};
    for (const auto& c : cases) {
        fireIn(n.get("Group"), "doVisible", c.data);
        EXPECT_EQ(IsWindowVisible(group) != FALSE, c.visible) << c.data.toText();
    }
}

TEST(GroupBox, CoversTheGroupBelowItWhileShown) {
    Settings place = at(5, 36, 235, 370);
    // Both groups have the same place. "About" comes first and lies above "Design", so whatever
    // "Design" holds can be seen only while "About" is hidden.
    Net n(onForm({{"About", "GroupBox", place}, {"Design", "GroupBox", place}}));
    // A white picture area inside the lower group.
    Image picture;
    // Naming the group as the parent puts the picture inside it, so its Left and Top count from
    // the group's corner and not from the form's.
    picture.setIdentity("Picture", "Image", &n.get("Design"));
    for (auto [name, v] : {std::pair{"Left", 5}, {"Top", 15}, {"Width", 224}, {"Height", 349}})
        picture.applySetting(name, intValue(v));
    picture.configure({});
    HWND form = n.hwnd("Form");
    ShowWindow(form, SW_SHOWNOACTIVATE);
    auto pixel = [&] {
        pumpFor(100);
        HDC dc = GetDC(form);
        // The group's place, plus the picture's place in the group, plus 100 each way: well inside
        // the picture, clear of the group's frame and caption.
        COLORREF c = GetPixel(dc, 5 + 5 + 100, 36 + 15 + 100);
        ReleaseDC(form, dc);
        return c;
    };
    const COLORREF face = GetSysColor(COLOR_BTNFACE), white = RGB(255, 255, 255);
    // The picture has no bitmap, so it is white all over. Seeing the button face here means that
    // the upper group paints its background and not only its frame.
    EXPECT_EQ(pixel(), face);
    fireIn(n.get("About"), "doVisible", TData::fromInt(0));
    EXPECT_EQ(pixel(), white);
    fireIn(n.get("About"), "doVisible", TData::fromInt(1));
    EXPECT_EQ(pixel(), face);
}

TEST(Panel, DockedTopAndClickedOutsideItsButtons) {
    Net n(onForm({{"Title", "Panel", at(40, 9, 356, 33) + number("Align", 1) + caption("Pendrel")},
                  {"Clicks", "Probe", {}}},
                 {{"Title", "onClick", "Clicks", "doEvent"}}));
    HWND form = n.hwnd("Form"), panel = n.hwnd("Title");
    RECT client, r;
    GetClientRect(form, &client);
    GetWindowRect(panel, &r);
    // The rectangle is in screen coordinates. Passing it as two points brings both corners into
    // the form's client area in one call.
    MapWindowPoints(HWND_DESKTOP, form, reinterpret_cast<POINT*>(&r), 2);
    // Docking overrides the Left of 40, the Top of 9 and the Width of 356. Of the four numbers
    // only the height of 33 is still used.
    EXPECT_EQ(r.left, 0);
    EXPECT_EQ(r.top, 0);
    EXPECT_EQ(r.right, client.right);
    EXPECT_EQ(r.bottom, 33);

    // A push button inside the panel takes its own clicks.
    HWND inner = CreateWindowExW(0, L"BUTTON", L"X", WS_CHILD | WS_VISIBLE, 330, 7, 19, 19, panel,
                                 nullptr, nullptr, nullptr);
    // The button's click reaches the panel as a command from a child. It must not count as a click
    // on the panel, so the counter stays at 0.
    SendMessageW(inner, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    SendMessageW(inner, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    EXPECT_EQ(n.get<Probe>("Clicks").count(), 0u);
    SendMessageW(panel, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(100, 15));
    // The count is read before the button is released, because the panel's click belongs to the
    // press.
    EXPECT_EQ(n.get<Probe>("Clicks").count(), 1u);
    SendMessageW(panel, WM_LBUTTONUP, 0, MAKELPARAM(100, 15));
}

TEST(Panel, DrawsItsCaptionInItsWindowsFontWhichGoesWithIt) {
    // Kept outside the inner block so that the bare handle can still be asked about once the
    // network and its window are gone.
    HFONT font = nullptr;
    {
        Net n(onForm({{"Title", "Panel", at(40, 9, 356, 33) + caption("Pendrel")}}));
        HWND panel = n.hwnd("Title");
        font = reinterpret_cast<HFONT>(SendMessageW(panel, WM_GETFONT, 0, 0));
        LOGFONTW lf{};
        // A full read proves that the handle is a live font now. Without this, the check after the
        // block would also pass for a handle that was never valid.
        ASSERT_EQ(GetObjectW(font, sizeof lf, &lf), static_cast<int>(sizeof lf));
        // The height is negative, so it is a character height, 11 pixels at 96 DPI and scaled to
        // the DPI of the panel's window. No FontSize rule of size + 6 enters into it.
        EXPECT_EQ(lf.lfHeight, -win::scaled(11, win32::windowDpi(panel))) << "the caption's font";
    }
    EXPECT_EQ(GetObjectType(font), 0u) << "the font outlives the network";
}

TEST(TabOrder, WalksPositionsInIncreasingOrderAcrossContainers) {
    Net n(onForm(
        {{"Edit1", "Edit",
          number("Top", 0) + number("Width", 50) + number("Height", 21) + tabOrder(1)},
         {"Combo", "ComboBox", number("Top", 30) + number("Width", 50) + number("Height", 21)},
         {"Btn5", "BitBtn",
          number("Top", 60) + number("Width", 50) + number("Height", 20) + tabOrder(5)},
         {"Edit3", "Edit",
          number("Top", 90) + number("Width", 50) + number("Height", 21) + tabOrder(3)},
         {"Panel", "Panel",
          number("Top", 120) + number("Width", 115) + number("Height", 24) + number("Bevel", 1)}}));
    HWND form = n.hwnd("Form");
    // A check box inside the panel, at place 6.
    auto box = std::make_unique<CheckBox>();
    // The box belongs to the panel and not to the form, so the walk has to go down into a
    // container and come out again to keep the order 1, 3, 5, 6.
    box->setIdentity("Box", "CheckBox", &n.get("Panel"));
    for (auto [name, v] : {std::pair{"TabOrder", 6}, {"Width", 100}, {"Height", 20}})
        box->applySetting(name, intValue(v));
    box->configure({});
    ShowWindow(form, SW_SHOWNORMAL);
    SetForegroundWindow(form);

    // The places have gaps, at 2 and 4, and only their order matters. The last entry is the first
    // control again, because the walk wraps round after place 6.
    std::vector<HWND> forward = {n.hwnd("Edit1"), n.hwnd("Edit3"), n.hwnd("Btn5"), box->hwnd(),
                                 n.hwnd("Edit1")};
    SetFocus(n.hwnd("Combo")); // no place: Tab goes to the first
    for (HWND expected : forward) {
        win::moveFocus(form, true);
        EXPECT_EQ(GetFocus(), expected);
    }
    // Going backwards from the first place wraps to the last one, the box inside the panel, and
    // the next step leaves the panel again for place 5.
    win::moveFocus(form, false);
    EXPECT_EQ(GetFocus(), box->hwnd());
    win::moveFocus(form, false);
    EXPECT_EQ(GetFocus(), n.hwnd("Btn5"));

    ShowWindow(n.hwnd("Panel"), SW_HIDE); // hidden controls are skipped
    // The box keeps its own visible style and is hidden only through the panel. It must be skipped
    // all the same, so place 5 is now the last and the walk wraps to place 1.
    win::moveFocus(form, true);
    EXPECT_EQ(GetFocus(), n.hwnd("Edit1"));
}

// An edit that the tab sequence lands on, either way, has its whole text selected; the focus
// set otherwise (a click) selects nothing.
TEST(TabOrder, LandingOnAnEditSelectsItsWholeText) {
    Net n(onForm({{"Edit1", "Edit",
                   number("Width", 50) + number("Height", 21) + tabOrder(1) + text("Text", "1.25")},
                  {"Edit2", "Edit",
                   number("Top", 30) + number("Width", 50) + number("Height", 21) + tabOrder(2) +
                       text("Text", "1.5")}}));
    HWND form = n.hwnd("Form"), edit1 = n.hwnd("Edit1"), edit2 = n.hwnd("Edit2");
    ShowWindow(form, SW_SHOWNORMAL);
    SetForegroundWindow(form);
    // Equal ends mean a caret with nothing selected.
    auto selection = [](HWND edit) {
        DWORD start = 0, end = 0;
        SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                     reinterpret_cast<LPARAM>(&end));
        return std::pair(start, end);
    };
    SetFocus(edit2);
    // Leaves a bare caret in the second edit, so that the whole-text selection found there later
    // can only come from moveFocus.
    SendMessageW(edit2, EM_SETSEL, 1, 1);
    SetFocus(edit1);
    // Only the absence of a selection is checked here, as the caret may stand anywhere.
    EXPECT_EQ(selection(edit1).first, selection(edit1).second);
    win::moveFocus(form, true);
    // "1.5" has three characters, so the whole text runs from 0 to 3. Below, "1.25" gives 0 to 4
    // in the same way.
    EXPECT_EQ(selection(edit2), std::pair(DWORD{0}, DWORD{3}));
    SendMessageW(edit1, EM_SETSEL, 2, 2);
    win::moveFocus(form, false);
    EXPECT_EQ(GetFocus(), edit1);
    EXPECT_EQ(selection(edit1), std::pair(DWORD{0}, DWORD{4}));
}

// The texts of the children of `parent`, in the window order.
std::vector<std::wstring> childTexts(HWND parent) {
    std::vector<std::wstring> texts;
    // GW_CHILD gives the topmost child and GW_HWNDNEXT goes down from there, so the texts come out
    // in stacking order, which is the same order that the arranging changes.
    for (HWND c = GetWindow(parent, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
        texts.push_back(windowText(c));
    return texts;
}

// Children made in any order are put in rows from the top, each from the left, inside a
// container too; a window that overlaps one stacked above it stays below it.
TEST(ReadingOrder, RowsFromTheTopEachFromTheLeftAndOverlapsKeepTheirStacking) {
    HWND parent = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 400, 300, nullptr, nullptr,
                                  nullptr, nullptr);
    auto add = [](HWND in, const wchar_t* text, int left, int top, int width, int height) {
        return CreateWindowExW(0, L"STATIC", text, WS_CHILD | WS_VISIBLE, left, top, width, height,
                               in, nullptr, nullptr, nullptr);
    };
    // Created the bottom row first, each row from the right; the rows' windows are of
    // different heights, as a caption, an input and a unit are.
    add(parent, L"Om", 330, 95, 21, 16);
    add(parent, L"combo", 275, 90, 55, 23);
    add(parent, L"R1", 250, 95, 18, 16);
    add(parent, L"B", 330, 65, 9, 16);
    add(parent, L"edit", 280, 60, 50, 21);
    add(parent, L"Uout", 250, 65, 30, 16);
    // The group stands above the badge that it overlaps, though the badge starts higher.
    add(parent, L"group", 10, 34, 200, 200);
    add(parent, L"badge", 0, 30, 40, 16);
    HWND panel = add(parent, L"panel", 242, 178, 115, 24);
    add(panel, L"right", 60, 2, 40, 20);
    add(panel, L"left", 1, 2, 40, 20);

    // The edit starts at 60 and its neighbours at 65, yet they form one row, which then goes by
    // Left: "Uout" at 250, "edit" at 280, "B" at 330. Sorting by Top alone would put the edit
    // first. It would also put the badge, at 30, before the group, at 34, and so bring it out over
    // the group that covers part of it.
    win::arrangeReadingOrder(parent);
    EXPECT_EQ(childTexts(parent),
              (std::vector<std::wstring>{L"group", L"badge", L"Uout", L"edit", L"B", L"R1",
                                         L"combo", L"Om", L"panel"}));
    // A single call on the outer window arranges the children of the panel too.
    EXPECT_EQ(childTexts(panel), (std::vector<std::wstring>{L"left", L"right"}));
    DestroyWindow(parent);
}

// Back in the foreground, the window gives the focus back to the control that had it.
TEST(MainForm, TheFocusComesBackWithTheForeground) {
    Net n(onForm(
        {{"Edit1", "Edit", number("Width", 50) + number("Height", 21)},
         {"Edit2", "Edit", number("Top", 30) + number("Width", 50) + number("Height", 21)}}));
    HWND form = n.hwnd("Form");
    HWND other = CreateWindowExW(0, L"STATIC", L"", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50, nullptr,
                                 nullptr, nullptr, nullptr);
    ShowWindow(form, SW_SHOWNORMAL);
    // The second edit comes first on purpose: giving the focus simply to the first control of the
    // window would pass for "Edit1" but not for "Edit2".
    for (HWND control : {n.hwnd("Edit2"), n.hwnd("Edit1")}) {
        SetForegroundWindow(form);
        // The foreground changes only after messages have been handled, and Windows may refuse it.
        // If it does not change, the checks that follow would say nothing about the focus, so the
        // test stops there.
        ASSERT_TRUE(pumpUntil([&] { return GetForegroundWindow() == form; }));
        SetFocus(control);
        SetForegroundWindow(other);
        ASSERT_TRUE(pumpUntil([&] { return GetForegroundWindow() == other; }));
        SetForegroundWindow(form);
        ASSERT_TRUE(pumpUntil([&] { return GetForegroundWindow() == form; }));
        EXPECT_EQ(GetFocus(), control);
    }
    DestroyWindow(other);
}

// Every kind answers Handle, and a kind's own data outputs answer beside it.
TEST(WindowElement, HandleBesideTheKindsOwnOutputs) {
    Net n(onForm(
        {{"Label", "Label", caption("L")},
         {"Edit", "Edit", number("Width", 50) + text("Text", "E")},
         {"Box", "CheckBox", number("Width", 107) + number("Height", 20) + number("Checked", 1)},
         {"Panel", "Panel", number("Width", 50) + number("Height", 20)}}));
    for (const char* role : {"Form", "Label", "Edit", "Box", "Panel"})
        EXPECT_EQ(readOut(n.get(role), "Handle"), TData::fromInt(win::handleToInt(n.hwnd(role))))
            << role;
    // These kinds answer their own output and must still pass Handle on to the common code. The
    // tick comes from the Checked setting alone, with no click, so State is right from creation.
    EXPECT_EQ(readOut(n.get("Label"), "Text"), textValue("L"));
    EXPECT_EQ(readOut(n.get("Edit"), "Text"), textValue("E"));
    EXPECT_EQ(readOut(n.get("Box"), "State"), intValue(1));
}

TEST(MainForm, WindowSettingsAndShowEvents) {
    Net n(onForm(
        {{"FirstShow", "Probe", {}}, {"Show", "Probe", {}}},
        {{"Form", "onFirstShow", "FirstShow", "doEvent"}, {"Form", "onShow", "Show", "doEvent"}}));
    HWND form = n.hwnd("Form");
    // The schema here sets no place for the form. The four numbers below are those that onForm
    // gives it, as an outer rectangle.
    RECT r;
    GetWindowRect(form, &r);
    EXPECT_EQ(r.left, 330);
    EXPECT_EQ(r.top, 176);
    EXPECT_EQ(r.right - r.left, 364);
    EXPECT_EQ(r.bottom - r.top, 416);
    LONG_PTR style = GetWindowLongPtrW(form, GWL_STYLE);
    // WS_CAPTION is two bits, WS_BORDER and WS_DLGFRAME, and a window has a caption bar only with
    // both. Finding just the second means a frame without the bar.
    EXPECT_EQ(style & WS_CAPTION, WS_DLGFRAME); // a dialog frame, no caption bar
    EXPECT_FALSE(style & WS_SYSMENU);
    // This style gives the window its button on the taskbar.
    EXPECT_TRUE(GetWindowLongPtrW(form, GWL_EXSTYLE) & WS_EX_APPWINDOW);
    EXPECT_EQ(readOut(n.get("Form"), "Handle"), TData::fromInt(win::handleToInt(form)));
    EXPECT_TRUE(n.get<MainForm>("Form").ownsApplication());

    // The first showing closes the program: run() still completes the showing, then ends.
    auto& first = n.get<Probe>("FirstShow");
    // The close comes from inside onFirstShow, before onShow has fired and before the loop has
    // started. The quit request must wait in the queue until run() reaches its loop, and onShow
    // must still fire, which the counts below check.
    first.action = [&](TData&) { fireIn(n.get("Form"), "doClose"); };
    // A quit message left in this thread's queue would end run() by itself and hide a close that
    // does not work.
    pumpFor(50); // nothing left over from earlier tests
    EXPECT_EQ(n.get<MainForm>("Form").run(), 0);
    EXPECT_EQ(first.count(), 1u);
    EXPECT_EQ(n.get<Probe>("Show").count(), 1u);

    // The window still exists after doClose: closing ended the loop and did not destroy it.
    // Showing it again fires onShow a second time, while onFirstShow stays at 1 for the window's
    // whole life.
    ShowWindow(form, SW_HIDE);
    ShowWindow(form, SW_SHOWNOACTIVATE);
    EXPECT_EQ(first.count(), 1u);
    EXPECT_EQ(n.get<Probe>("Show").count(), 2u);

    fireIn(n.get("Form"), "doMinimize");
    EXPECT_TRUE(IsIconic(form));
    ShowWindow(form, SW_RESTORE); // a restore is no new showing
    EXPECT_EQ(n.get<Probe>("Show").count(), 2u);
}

} // namespace
} // namespace pendrel::test

namespace pendrel::test {
namespace {

// A main window is made with its icon in both sizes; forms with the same icon share them, a form
// without one has none.
TEST(MainFormIcon, TheWindowIsMadeWithItsIconInBothSizes) {
    // The form is the first element of the schema, and its icon setting is added to those that
    // onForm gave it.
    auto withIcon = [] {
        Schema s = onForm({});
        s.elements.front().settings = s.elements.front().settings + text("Icon", "TESTICON");
        return s;
    };
    Net first(withIcon()), second(withIcon()), plain(onForm({}));
    // The icons are read from the window class and not from the window. All windows of a class
    // share them, so the form without an icon must have a class of its own, which is why the three
    // networks are alive together.
    auto icon = [](HWND form, int index) {
        return reinterpret_cast<HICON>(GetClassLongPtrW(form, index));
    };
    // GetIconInfo makes new bitmaps that the caller must delete. A monochrome icon has no colour
    // bitmap, so its width comes from the mask. A null icon gives 0, which equals neither system
    // size, so a missing icon fails the checks.
    auto width = [](HICON icon) {
        ICONINFO info{};
        if (!GetIconInfo(icon, &info)) return 0;
        BITMAP bitmap{};
        GetObjectW(info.hbmColor ? info.hbmColor : info.hbmMask, sizeof bitmap, &bitmap);
        if (info.hbmColor) DeleteObject(info.hbmColor);
        DeleteObject(info.hbmMask);
        return static_cast<int>(bitmap.bmWidth);
    };
    HWND form = first.hwnd("Form");
    EXPECT_EQ(width(icon(form, GCLP_HICON)), GetSystemMetrics(SM_CXICON));
    EXPECT_EQ(width(icon(form, GCLP_HICONSM)), GetSystemMetrics(SM_CXSMICON));
    // Equal handles show that the second form uses the first one's icon and did not load its own.
    EXPECT_EQ(icon(second.hwnd("Form"), GCLP_HICON), icon(form, GCLP_HICON));
    EXPECT_FALSE(icon(plain.hwnd("Form"), GCLP_HICON));
}

// No tooltip until the mouse comes over a hinted control; then one for the window, with a tool
// for each hinted control it came over.
TEST(Hint, OneTooltipForTheWindowWithAToolPerHintedControl) {
    Net n(onForm({{"Edit", "Edit",
                   number("Width", 50) + number("Height", 21) + hint("Напруга на навантаженні")},
                  {"Plain", "BitBtn", number("Width", 70) + number("Height", 20)},
                  {"Label", "Label", hint("R2") + caption("0")}}));
    // The form carries its tooltip window as a property, so a missing property means that none has
    // been made yet.
    auto tooltip = [&] { return static_cast<HWND>(GetPropW(n.hwnd("Form"), L"PendrelTooltip")); };
    EXPECT_FALSE(tooltip()) << "made before any mouse came";
    // The mouse passes over three controls, but "Plain" has no hint, so two tools are expected.
    for (const char* control : {"Edit", "Plain", "Label"})
        SendMessageW(n.hwnd(control), WM_MOUSEMOVE, 0, MAKELPARAM(1, 1));
    HWND tip = tooltip();
    ASSERT_TRUE(tip);
    wchar_t cls[64] = {};
    GetClassNameW(tip, cls, 64);
    ASSERT_STREQ(cls, TOOLTIPS_CLASSW);
    ASSERT_EQ(SendMessageW(tip, TTM_GETTOOLCOUNT, 0, 0), 2);
    std::vector<std::pair<HWND, std::wstring>> tools;
    for (UINT i = 0; i < 2; ++i) {
        wchar_t text[128] = {};
        TOOLINFOW ti{};
        // The V2 size leaves out the last member of the structure. Older common controls refuse
        // the full size, and the call would then fill in nothing.
        ti.cbSize = TTTOOLINFOW_V2_SIZE;
        ti.lpszText = text;
        // The hint is copied into the buffer with no length given, so the hints used here must fit
        // in 128 characters.
        SendMessageW(tip, TTM_ENUMTOOLSW, i, reinterpret_cast<LPARAM>(&ti));
        // A tool is identified by the window handle of its control, which lets the text be matched
        // to the control it belongs to.
        tools.emplace_back(reinterpret_cast<HWND>(ti.uId), text);
    }
    EXPECT_EQ(tools, (std::vector<std::pair<HWND, std::wstring>>{
                         {n.hwnd("Edit"), L"Напруга на навантаженні"}, {n.hwnd("Label"), L"R2"}}));
    SendMessageW(n.hwnd("Edit"), WM_MOUSEMOVE, 0, MAKELPARAM(2, 2));
    EXPECT_EQ(SendMessageW(tip, TTM_GETTOOLCOUNT, 0, 0), 2) << "a tool added twice";
}

// Resting the mouse on a hinted control brings up its tooltip.
TEST(Hint, TooltipShowsWhileTheMouseRestsOnAHintedControl) {
    Net n(onForm({{"Edit", "Edit", at(20, 20, 50, 21) + hint("Uout")}}));
    HWND form = n.hwnd("Form");
    ShowWindow(form, SW_SHOWNORMAL);
    SetCursorPos(0, 0);
    pumpFor(100);
    auto tip = static_cast<HWND>(GetPropW(form, L"PendrelTooltip"));
    // Either no tooltip has been made so far or it is hidden. Both are right while the mouse is
    // elsewhere.
    EXPECT_TRUE(!tip || !IsWindowVisible(tip));
    RECT r;
    GetWindowRect(n.hwnd("Edit"), &r);
    SetCursorPos((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    // A tooltip waits a moment before it appears, so its state is polled. The property is read
    // afresh at each try because the tooltip may be made only once the mouse arrives.
    EXPECT_TRUE(pumpUntil(
        [&] {
            auto tip = static_cast<HWND>(GetPropW(form, L"PendrelTooltip"));
            return tip && IsWindowVisible(tip);
        },
        3000));
    // Takes the mouse off the control, so that it does not rest on the windows of later tests.
    SetCursorPos(0, 0);
}

// A new scheme while the window runs (the black contrast theme's colours): every control paints
// itself in the new colours at once, a label's blue that no longer reads on the black face gives
// way to the button text, and the brushes of the old background are freed.
TEST(Scheme, AChangeOfColoursRepaintsInTheNewOnesAndFreesTheOldBrushes) {
    const COLORREF black = RGB(0, 0, 0), white = RGB(255, 255, 255), blue = RGB(0, 0, 255);
    Net n(onForm(
        {{"Plain", "Label", at(10, 40, 60, 16) + caption("Plain") + labelSize(LabelSize::Fixed)},
         {"Blue", "Label",
          at(10, 60, 60, 16) + font("MS Sans Serif", 8, 0, look::rgb(0, 0, 255)) + caption("Blue") +
              labelSize(LabelSize::Fixed)},
         {"Input", "Edit",
          at(10, 80, 60, 21) + colour(look::kWindowColour) + text("Text", "1.25")}}));
    HWND form = n.hwnd("Form"), plain = n.hwnd("Plain"), label = n.hwnd("Blue");
    HWND input = n.hwnd("Input");
    ShowWindow(form, SW_SHOWNOACTIVATE);
    // Asks the form the question that a static control asks before it paints; the answer is the
    // brush for that control's background. The brush stays the program's own, so it is only
    // compared here and not deleted.
    auto brushOf = [&](HWND control) {
        HDC dc = GetDC(control);
        auto brush = reinterpret_cast<HBRUSH>(SendMessageW(form, WM_CTLCOLORSTATIC,
                                                           reinterpret_cast<WPARAM>(dc),
                                                           reinterpret_cast<LPARAM>(control)));
        ReleaseDC(control, dc);
        return brush;
    };
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    // The starting look is checked first, because a label that was never blue would make the
    // change below prove nothing.
    ASSERT_TRUE(showsOnly(plain, {face, GetSysColor(COLOR_BTNTEXT)}));
    ASSERT_TRUE(showsOnly(label, {face, blue}));
    const HBRUSH before = brushOf(plain);
    {
        // The new colours last as long as this object. The inner block ends it, and the check
        // after the block then sees the old colours again.
        const SystemColours colours({{COLOR_BTNFACE, black},
                                     {COLOR_BTNTEXT, white},
                                     {COLOR_WINDOW, black},
                                     {COLOR_WINDOWTEXT, white},
                                     {COLOR_GRAYTEXT, RGB(63, 242, 63)}});
        ASSERT_TRUE(colours.set());
        EXPECT_TRUE(showsOnly(plain, {black, white}));
        EXPECT_TRUE(showsOnly(label, {black, white})) << "the blue gave way";
        // The edit follows the window pair of colours and the labels the button pair. Both pairs
        // become white on black here, so the edit is checked on its own.
        EXPECT_TRUE(showsOnly(input, {black, white}));
        HDC dc = GetDC(form);
        // The labels start at 10, so the point (5, 40) lies beside them on the form itself.
        EXPECT_EQ(GetPixel(dc, 5, 40), black) << "the window's own background";
        ReleaseDC(form, dc);
        const HBRUSH after = brushOf(plain);
        // A different brush shows that the old one was not kept in use, and the object type of 0
        // in the next check shows that its handle is no longer a GDI object.
        EXPECT_NE(after, before);
        EXPECT_EQ(GetObjectType(before), 0u) << "the old background's brush is freed";
    }
    // The colours put back: back to the default look.
    EXPECT_TRUE(showsOnly(label, {face, blue}));
}

// Under a contrast theme that Windows reports, the tables' colours step aside for the system
// pairs: the window's for a control on the window background, the button face's for the rest,
// the system's grey text for the tables' grey, the button text for every other colour of a text
// and for a drawn button's frame.
TEST(Scheme, UnderAContrastThemeTheTablesColoursStepAside) {
    const Settings place = at(10, 40, 60, 16), label = place + labelSize(LabelSize::Fixed);
    Net n(onForm({{"Plain", "Label", label + caption("Plain")},
                  {"Grey", "Label", label + font("Arial", 8, 0, look::rgb(128, 128, 128))},
                  {"Blue", "Label", label + font("Arial", 8, 0, look::rgb(0, 0, 255))},
                  {"Picture", "Image", place + colour(look::rgb(255, 255, 255))},
                  {"Input", "Edit", place + colour(look::kWindowColour)},
                  {"Button", "BitBtn", place + number("FrameColor", look::rgb(128, 128, 128))}}));
    // The contrast scheme is handed to the elements directly, so the desktop's real settings stay
    // as they are.
    const win32::Scheme scheme = test_colours::reportedContrastTheme();
    const struct {
        const char* role;
        int background;
        int text;
        // Any kind that draws no frame keeps -1, and the drawing checks are skipped for it.
        int frame = -1; // a drawn button's
    } cases[] = {
        {"Plain", COLOR_BTNFACE, COLOR_BTNTEXT},
        {"Grey", COLOR_BTNFACE, COLOR_GRAYTEXT},
        {"Blue", COLOR_BTNFACE, COLOR_BTNTEXT},
        {"Picture", COLOR_BTNFACE, COLOR_BTNTEXT},
        {"Input", COLOR_WINDOW, COLOR_WINDOWTEXT},
        {"Button", COLOR_BTNFACE, COLOR_BTNTEXT, COLOR_BTNTEXT},
    };
    HDC screen = GetDC(nullptr), dc = CreateCompatibleDC(screen);
    // The bitmap is made from the screen's context. A new memory context holds a monochrome
    // bitmap, and one made compatible with that could not show the colours.
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 60, 16);
    ReleaseDC(nullptr, screen);
    HGDIOBJ old = SelectObject(dc, bitmap);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.role);
        n.get<WindowElement>(c.role).applyScheme(scheme);
        // The form answers by setting the text and background colours in the context that comes
        // with the message, so they can be read back from it without anything being painted.
        SendMessageW(n.hwnd("Form"), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                     reinterpret_cast<LPARAM>(n.hwnd(c.role)));
        EXPECT_EQ(GetBkColor(dc), scheme[c.background]);
        EXPECT_EQ(GetTextColor(dc), scheme[c.text]);
        if (c.frame < 0) continue;
        // A state of 0 asks for the idle look, without focus or press. The drawing request goes to
        // the form, as from a real button, and lands in the memory bitmap at the button's full 60
        // by 16.
        DRAWITEMSTRUCT item{ODT_BUTTON,     0, 0, ODA_DRAWENTIRE, 0, n.hwnd(c.role), dc,
                            {0, 0, 60, 16}, 0};
        SendMessageW(n.hwnd("Form"), WM_DRAWITEM, 0, reinterpret_cast<LPARAM>(&item));
        // The frame is one pixel wide, so (0, 0) lies on it and (2, 2) is already the face. The
        // grey FrameColor of the settings has given way to the button text colour.
        EXPECT_EQ(GetPixel(dc, 0, 0), scheme[c.frame]);
        EXPECT_EQ(GetPixel(dc, 2, 2), scheme[c.background]);
    }
    // The bitmap is taken out of the context before it is deleted, since a selected bitmap cannot
    // be deleted.
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
}

// A change of the colours or the contrast repaints the window; a change of any other setting
// leaves it as it is.
TEST(Scheme, OnlyAChangeOfColoursOrContrastRepaints) {
    Net n(onForm({{"Plain", "Label", at(10, 40, 60, 16) + caption("Plain")}}));
    // A hidden window has nothing to repaint, so the form is shown before repaints are looked for.
    ShowWindow(n.hwnd("Form"), SW_SHOWNOACTIVATE);
    for (const test_colours::SettingChange& change : test_colours::kSettingChanges) {
        SCOPED_TRACE(testing::Message()
                     << change.wParam << " " << (change.area ? change.area : L""));
        // The table says for each change whether it concerns the colours, and that flag is the
        // expected answer both ways: a missing repaint fails, and so does one that was not needed.
        EXPECT_EQ(test_colours::repaintsAfter(n.hwnd("Form"), change), change.colours);
    }
}

} // namespace
} // namespace pendrel::test
