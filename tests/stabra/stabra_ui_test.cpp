// stabra.exe driven as a user would: typed voltages, the button and Enter, the menu shortcuts,
// the error box and the About dialog, the keyboard focus and the names a screen reader announces.
#include "stabra_window.h"

#include <commctrl.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// The caption is how the tests tell which mode is active: captionIs compares the title with one of
// these two strings after a mode command, so both must match the program's titles letter for
// letter.
constexpr wchar_t kCaptionFixed[] = L"Kwarto - jednonapięciowy";
constexpr wchar_t kCaptionAdjustable[] = L"Kwarto - regulowany";

// Makes wide text printable in a failure message: ASCII passes through and every other code unit
// becomes '?', so "napięcie" prints as "napi?cie". Use it for messages only, because different
// texts can come out the same.
std::string narrow(const std::wstring& s) {
    std::string out;
    for (wchar_t c : s)
        out += c < 128 ? static_cast<char>(c) : '?';
    return out;
}

// There are 1440 twips to an inch, so the result follows the DPI the window runs at: 5190 twips
// are 346 pixels at 96 DPI. MulDiv rounds to the nearest pixel instead of cutting off.
int pixels(int twips) {
    return MulDiv(twips, ui::windowDpi(), 1440);
}

// Keys into the foreground window: digits, '\t' for Tab, '\n' for Enter.
bool pressKeys(std::string_view keys) {
    // A digit's character code is also its virtual key code ('5' is 0x35), so the cast works for
    // digits. It does not for punctuation: '.' is 0x2E, which is VK_DELETE, so decimals have to go
    // through ui::typeText.
    for (char c : keys)
        if (!ui::pressKey(c == '\t' ? VK_TAB : c == '\n' ? VK_RETURN : static_cast<WORD>(c)))
            return false;
    // True means that each key was accepted for sending, not that the program has handled it;
    // callers still wait for the effect.
    return true;
}

TEST(StabraWindow, StartsInTheFixedVoltageMode) {
    Stabra s;
    // Everything below looks controls up under this window, so the test stops here if it did not
    // appear.
    ASSERT_NE(s.main, nullptr);
    EXPECT_EQ(ui::text(s.main), kCaptionFixed);
    EXPECT_EQ(ui::text(s.control(IDC_LBLUOUT)), L"Uwy:");
    EXPECT_EQ(ui::text(s.control(IDC_TXUO)), L"0");
    // results() joins the three result boxes with '|', so this is one dash in each box.
    EXPECT_EQ(s.results(), L"-|-|-");
    EXPECT_FALSE(s.visible(IDC_LBLUOMAX));
    EXPECT_FALSE(s.visible(IDC_TXUOMAX));
    EXPECT_FALSE(s.visible(IDC_LBVMAX));
    EXPECT_EQ(ui::text(s.control(IDC_PLCOBLICZ)), L"&O  b  l  i  c  z");
    EXPECT_EQ(s.tooltip(s.control(IDC_TXUO)), L"Pożądane napięcie wyjściowe.");
    EXPECT_EQ(s.tooltip(s.control(IDC_IMAGE1)),
              L"Ogólny schemat elektryczny zasilacza opartego o układ stabra.");
}

// The layout is in twips: the whole content, the calculate button included, fits the window.
TEST(StabraWindow, ClientAreaHoldsTheLayout) {
    Stabra s;
    RECT client{};
    GetClientRect(s.main, &client);
    // A client rectangle starts at 0,0, so right and bottom are its width and height.
    EXPECT_EQ(client.right, pixels(5190));
    EXPECT_EQ(client.bottom, pixels(3975));

    // Positions are relative to the main window's client area. For a control inside a frame they
    // are written as the frame's offset plus the control's own, so txUo has its left edge at 120 +
    // 1080 = 1200 twips, or 80 pixels at 96 DPI.
    const struct {
        int id, left, top, width, height;
    } placed[] = {
        {IDC_PLCOBLICZ, 120, 3600, 4935, 255},
        {IDC_TXUO, 120 + 1080, 2400 + 240, 615, 285},  // in Frame2
        {IDC_TXR2, 2280 + 600, 2400 + 720, 2055, 285}, // in Frame1
        {IDC_IMAGE1, 120 + 120, 0 + 240, 4695, 1935},  // in frSchem
    };
    for (const auto& p : placed) {
        SCOPED_TRACE(p.id);
        RECT r{};
        GetWindowRect(s.control(p.id), &r);
        // GetWindowRect gives screen coordinates; this turns both corners of the rectangle, taken
        // as two points, into client coordinates of the main window.
        MapWindowPoints(nullptr, s.main, reinterpret_cast<POINT*>(&r), 2);
        // One pixel of slack covers rounding: at 120 DPI a pixel is 12 twips, so a height of 285
        // twips is 23.75 pixels, and offsets rounded one by one can differ from their rounded sum.
        EXPECT_NEAR(r.left, pixels(p.left), 1);
        EXPECT_NEAR(r.top, pixels(p.top), 1);
        EXPECT_NEAR(r.right - r.left, pixels(p.width), 1);
        EXPECT_NEAR(r.bottom - r.top, pixels(p.height), 1);
    }
}

// One program instance runs through all the rows, so each row starts from the boxes, results and
// mode that the row before it left.
TEST(StabraWindow, CalculatesWithTheButtonAndWithEnter) {
    Stabra s;
    // Neighbouring rows expect different results, so a wait cannot succeed on what the previous
    // row left on show; keep that when adding rows. Two rows pin down how text is read: "12,5"
    // gives the results of "12", as the comma ends the number, and "&H1E" gives those of "30",
    // since hexadecimal 1E is 30.
    const struct {
        bool adjustable;
        const wchar_t* uo;
        const wchar_t* uomax;
        bool enter; // Enter in the last edit box, else a click on the button
        const wchar_t* results;
    } cases[] = {
        {false, L"5", nullptr, false, L" 560 Ohm| 146.21 Ohm| 240 Ohm"},
        {false, L"12", nullptr, true, L" 1.5 kOhm| 524.48 Ohm| 240 Ohm"},
        {false, L"30", nullptr, true, L" 3.9 kOhm| 1.51431 kOhm| 240 Ohm"},
        {false, L"12,5", nullptr, false, L" 1.5 kOhm| 524.48 Ohm| 240 Ohm"},
        {false, L"&H1E", nullptr, true, L" 3.9 kOhm| 1.51431 kOhm| 240 Ohm"},
        {true, L"5", L"15", true, L" 680 Ohm| 1.8 kOhm| 270 Ohm"},
        {true, L"1.25", L"30", false, L" 0 Ohm| 4.7 kOhm| 220 Ohm"},
        {true, L"1.25", L"1.26", true, L" 0 Ohm| 1.79 Ohm| 270 Ohm"},
    };
    // Mirrors the program's mode, which is fixed at the start, so that a mode command is sent only
    // when a row needs the other mode.
    bool adjustable = false;
    for (const auto& c : cases) {
        SCOPED_TRACE(narrow(c.uo));
        if (c.adjustable != adjustable) {
            const wchar_t* caption = c.adjustable ? kCaptionAdjustable : kCaptionFixed;
            // Ctrl+R selects the adjustable mode and Ctrl+J the fixed one. The key is pressed
            // until the caption changes, so the boxes are filled only after the switch.
            ASSERT_TRUE(s.shortcut(c.adjustable ? 'R' : 'J', [&] { return s.captionIs(caption); }));
            adjustable = c.adjustable;
        }
        ASSERT_TRUE(s.type(IDC_TXUO, c.uo));
        if (c.uomax) {
            ASSERT_TRUE(s.type(IDC_TXUOMAX, c.uomax));
        }
        if (c.enter) {
            // The key goes to the box typed into last: txUoMax in the adjustable rows, txUo in the
            // fixed ones.
            ASSERT_TRUE(ui::pressKey(VK_RETURN));
        } else {
            ASSERT_TRUE(ui::click(s.control(IDC_PLCOBLICZ)));
        }
        // The calculation runs in another process, so the results are polled for instead of read
        // once.
        EXPECT_TRUE(s.waitResults(c.results)) << narrow(s.results());
    }
}

TEST(StabraWindow, TypingStopsAtFourCharacters) {
    Stabra s;
    // Stabra::type would not do here: it waits for the full text it typed, while this box keeps
    // only "12.3" of the six characters. The box is emptied first because its initial "0" would
    // take up one of the four places.
    ASSERT_TRUE(ui::setText(s.control(IDC_TXUO), L""));
    ASSERT_TRUE(ui::typeText(s.control(IDC_TXUO), L"12.345"));
    EXPECT_TRUE(ui::waitText(s.control(IDC_TXUO), L"12.3"));
}

// The title-bar text colour behind txUo is black on many systems; the typed digits must show.
TEST(StabraWindow, TypedVoltageIsVisible) {
    Stabra s;
    HWND txUo = s.control(IDC_TXUO);
    ASSERT_TRUE(s.type(IDC_TXUO, L"8888"));
    ASSERT_TRUE(ui::focus(s.control(IDC_PLCOBLICZ))); // no caret in the box
    RECT r{};
    GetClientRect(txUo, &r);
    // The pixels are read from the screen, so the client rectangle has to be in screen
    // coordinates.
    MapWindowPoints(txUo, nullptr, reinterpret_cast<POINT*>(&r), 2);
    std::set<COLORREF> colours;
    // Painting may lag behind the typing, so the scan is repeated. The set is emptied each time,
    // which makes the verdict rest on one scan and not on colours gathered over several paints.
    ui::waitUntil([&] {
        colours.clear();
        HDC screen = GetDC(nullptr);
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x)
                colours.insert(GetPixel(screen, x, y));
        ReleaseDC(nullptr, screen);
        // A second colour is enough: digits drawn in the background's own colour would leave
        // exactly one.
        return colours.size() > 1;
    });
    EXPECT_GT(colours.size(), 1u) << "the box shows a single colour";
}

TEST(StabraWindow, ModeCommandsAdaptTheWindowAndReset) {
    Stabra s;
    // Real results are put on show first; without them the "0" and the dashes expected after the
    // mode command would prove nothing.
    ASSERT_TRUE(s.type(IDC_TXUO, L"5"));
    ASSERT_TRUE(ui::click(s.control(IDC_PLCOBLICZ)));
    ASSERT_TRUE(s.waitResults(L" 560 Ohm| 146.21 Ohm| 240 Ohm"));

    ASSERT_TRUE(s.shortcut('R', [&] { return s.captionIs(kCaptionAdjustable); }));
    EXPECT_EQ(ui::text(s.control(IDC_LBLUOUT)), L"Uwy(min):");
    EXPECT_TRUE(s.visible(IDC_LBLUOMAX));
    EXPECT_TRUE(s.visible(IDC_TXUOMAX));
    EXPECT_TRUE(s.visible(IDC_LBVMAX));
    EXPECT_EQ(s.tooltip(s.control(IDC_TXUO)), L"Minimalne napięcie wyjściowe.");
    EXPECT_EQ(s.tooltip(s.control(IDC_TXUOMAX)), L"Maksymalne napięcie wyjściowe.");
    EXPECT_EQ(ui::text(s.control(IDC_TXUO)), L"0");
    EXPECT_EQ(s.results(), L"-|-|-");

    // The active mode chosen again still resets.
    ASSERT_TRUE(s.type(IDC_TXUO, L"5"));
    ASSERT_TRUE(s.type(IDC_TXUOMAX, L"15"));
    ASSERT_TRUE(ui::pressKey(VK_RETURN));
    ASSERT_TRUE(s.waitResults(L" 680 Ohm| 1.8 kOhm| 270 Ohm"));
    // The caption already names this mode and would satisfy the wait at once, so the wait is for
    // the cleared results.
    ASSERT_TRUE(s.shortcut('R', [&] { return s.results() == L"-|-|-"; }));
    EXPECT_EQ(ui::text(s.control(IDC_TXUO)), L"0");
    EXPECT_EQ(ui::text(s.control(IDC_TXUOMAX)), L"0");

    // Filled just before the box is hidden, so that the last check of this test can tell a cleared
    // box from one that was merely never used.
    ASSERT_TRUE(s.type(IDC_TXUOMAX, L"15"));
    ASSERT_TRUE(s.shortcut('J', [&] { return s.captionIs(kCaptionFixed); }));
    EXPECT_EQ(ui::text(s.control(IDC_LBLUOUT)), L"Uwy:");
    EXPECT_FALSE(s.visible(IDC_LBLUOMAX));
    EXPECT_FALSE(s.visible(IDC_TXUOMAX));
    EXPECT_FALSE(s.visible(IDC_LBVMAX));
    EXPECT_EQ(s.tooltip(s.control(IDC_TXUO)), L"Pożądane napięcie wyjściowe.");
    // The box is hidden now, but its text can still be read.
    EXPECT_EQ(ui::text(s.control(IDC_TXUOMAX)), L"0");
}

// Every row goes through the same cycle: a valid calculation, a rejected one, the error box, then
// the reset with the mode unchanged.
TEST(StabraWindow, OutOfRangeVoltageShowsTheErrorBoxAndResets) {
    Stabra s;
    // The rows sit just outside the limits (30.1 and 1.24), leave the box empty, or exceed the
    // upper limit with the maximum (31). In the last two both voltages are within 1.25 to 30, but
    // the maximum is not above the minimum, and the same message is expected.
    const struct {
        bool adjustable;
        const wchar_t* uo;
        const wchar_t* uomax;
    } cases[] = {
        {false, L"30.1", nullptr}, {false, L"", nullptr}, {true, L"1.24", L"12"},
        {true, L"5", L"31"},       {true, L"12", L"12"},  {true, L"12", L"5"},
    };
    bool adjustable = false;
    for (const auto& c : cases) {
        SCOPED_TRACE(narrow(c.uo));
        // This switch goes one way only, so the fixed rows must stay ahead of the adjustable ones
        // in the table.
        if (c.adjustable != adjustable) {
            ASSERT_TRUE(s.shortcut('R', [&] { return s.captionIs(kCaptionAdjustable); }));
            adjustable = true;
        }
        // Results on show first, so that the reset is seen.
        ASSERT_TRUE(s.type(IDC_TXUO, L"5"));
        if (adjustable) {
            ASSERT_TRUE(s.type(IDC_TXUOMAX, L"15"));
        }
        ASSERT_TRUE(ui::click(s.control(IDC_PLCOBLICZ)));
        ASSERT_TRUE(s.waitResults(adjustable ? L" 680 Ohm| 1.8 kOhm| 270 Ohm"
                                             : L" 560 Ohm| 146.21 Ohm| 240 Ohm"));

        ASSERT_TRUE(ui::setText(s.control(IDC_TXUO), c.uo));
        if (c.uomax) {
            ASSERT_TRUE(ui::setText(s.control(IDC_TXUOMAX), c.uomax));
        }
        ASSERT_TRUE(ui::click(s.control(IDC_PLCOBLICZ)));
        const auto box = ui::waitMessageBox(s.app.pid());
        // The checks below dereference the box, so the test has to stop if none came up.
        ASSERT_TRUE(box.has_value());
        EXPECT_EQ(box->title, L"Błąd!");
        EXPECT_EQ(box->text, L"Napięcie powinno zawierać się w zakresie 1.25V do 30V.");
        EXPECT_EQ(box->buttons, std::vector<std::wstring>{L"OK"});
        EXPECT_EQ(box->icon, ui::Icon::Error);
        // The owner is checked so that the box belongs to the main window and does not float on
        // its own.
        EXPECT_EQ(box->owner, s.main);
        ASSERT_TRUE(ui::answer(*box, L"OK"));

        // The reset is waited for, as it may come only after the box has closed; the voltage boxes
        // are then read once.
        EXPECT_TRUE(s.waitResults(L"-|-|-"));
        EXPECT_EQ(ui::text(s.control(IDC_TXUO)), L"0");
        EXPECT_EQ(ui::text(s.control(IDC_TXUOMAX)), L"0");
        EXPECT_EQ(ui::text(s.main), adjustable ? kCaptionAdjustable : kCaptionFixed);
    }
}

TEST(StabraAbout, OpensModallyAndOkClosesIt) {
    Stabra s;
    // The second round shows that closing the dialog leaves the program able to open it again.
    for (int opening = 0; opening < 2; ++opening) {
        HWND about = s.openAbout();
        ASSERT_NE(about, nullptr);
        EXPECT_EQ(GetWindow(about, GW_OWNER), s.main);
        EXPECT_TRUE(GetWindowLongW(about, GWL_EXSTYLE) & WS_EX_TOOLWINDOW);
        // A disabled owner is what makes the dialog modal: the main window takes no mouse or
        // keyboard input meanwhile.
        EXPECT_TRUE(ui::waitUntil([&] { return !IsWindowEnabled(s.main); }));
        EXPECT_EQ(ui::text(ui::childById(about, IDC_ABOUT_LABEL1)), L"Kwarto");
        EXPECT_EQ(ui::text(ui::childById(about, IDC_ABOUT_LABEL6)), L"V. 1.11");
        EXPECT_EQ(ui::text(ui::childById(about, IDC_ABOUT_LABEL4)),
                  L"www: https://kwarto.example.org/");
        EXPECT_EQ(ui::text(ui::childById(about, IDC_ABOUT_LABEL5)), L"e-mail: kwarto@example.org");

        RECT client{}, ok{};
        GetClientRect(about, &client);
        EXPECT_EQ(client.right, pixels(3570));
        EXPECT_EQ(client.bottom, pixels(3930));
        GetWindowRect(ui::childById(about, IDC_PLCCLOSEABOUT), &ok);
        MapWindowPoints(nullptr, about, reinterpret_cast<POINT*>(&ok), 2);
        EXPECT_LE(ok.bottom, client.bottom);

        // Centred over the main window.
        RECT a{}, m{};
        GetWindowRect(about, &a);
        GetWindowRect(s.main, &m);
        // left + right is twice the centre, so comparing sums avoids halving odd numbers, and a
        // tolerance of 2 allows the centres to be one pixel apart.
        EXPECT_NEAR(a.left + a.right, m.left + m.right, 2);
        EXPECT_NEAR(a.top + a.bottom, m.top + m.bottom, 2);

        EXPECT_TRUE(
            ui::repeatUntil([&] { return ui::click(ui::childById(about, IDC_PLCCLOSEABOUT)); },
                            [&] { return !IsWindow(about) || !IsWindowVisible(about); }));
        // The next round activates the main window and sends it keys, so it must be enabled again
        // first.
        EXPECT_TRUE(ui::waitUntil([&] { return IsWindowEnabled(s.main) != FALSE; }));
    }
    EXPECT_TRUE(s.app.running());
}

// Keyboard alone after the start: the voltage box has the focus when the window opens and when it
// comes back from a dialog, a message box or a mode command, and typing replaces its "0".
TEST(StabraKeyboard, TypingGoesToTheVoltageBox) {
    // Each row brings the program to some state with `step`, then types `keys` without touching
    // the focus. In "5\t15\n" the 5 goes into the minimum box, Tab moves on, 15 goes into the
    // maximum box and Enter calculates.
    const struct {
        const char* before;
        std::function<bool(const Stabra&)> step;
        const char* keys;
        const wchar_t* uo;
        const wchar_t* results;
    } cases[] = {
        {"the start", [](const Stabra&) { return true; }, "12\n", L"12",
         L" 1.5 kOhm| 524.48 Ohm| 240 Ohm"},
        {"the About dialog", [](const Stabra& s) { return s.aboutByKeyboard(); }, "30\n", L"30",
         L" 3.9 kOhm| 1.51431 kOhm| 240 Ohm"},
        {"the error box",
         [](const Stabra& s) {
             // 31 is above the 30 V limit, so Enter brings up the error box instead of results.
             if (!pressKeys("31\n")) return false;
             const auto box = ui::waitMessageBox(s.app.pid());
             return box && enterCloses(box->hwnd) && s.waitResults(L"-|-|-");
         },
         "5\n", L"5", L" 560 Ohm| 146.21 Ohm| 240 Ohm"},
        {"the adjustable mode command",
         [](const Stabra& s) {
             // Stabra::shortcut is avoided because it activates the main window first, and this
             // test must show that the focus is right without such help.
             return ui::repeatUntil([] { return ui::pressKey('R', ui::Ctrl); },
                                    [&] { return s.captionIs(kCaptionAdjustable); });
         },
         "5\t15\n", L"5", L" 680 Ohm| 1.8 kOhm| 270 Ohm"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        // A fresh program for every row, so that no row profits from the focus left by another.
        Stabra s;
        ASSERT_TRUE(s.waitFocus(s.main, IDC_TXUO));
        ASSERT_TRUE(c.step(s));
        // The keys go to whatever has the focus, so they are sent only once the voltage box has it
        // again.
        ASSERT_TRUE(s.waitFocus(s.main, IDC_TXUO));
        ASSERT_TRUE(pressKeys(c.keys));
        EXPECT_TRUE(s.waitResults(c.results)) << narrow(s.results());
        // Nothing cleared the initial "0", so an exact match shows that typing replaced it;
        // otherwise "12" would have ended up as "012" or "120".
        EXPECT_EQ(ui::text(s.control(IDC_TXUO)), c.uo);
    }
}

// Whichever control had the focus has it again when the About dialog closes.
TEST(StabraKeyboard, FocusComesBackToTheControlThatHadIt) {
    Stabra s;
    ASSERT_TRUE(s.waitFocus(s.main, IDC_TXUO));
    // The Tab counts add up: one Tab leads from txUo to txR1, and the three of the second row
    // start from txR1, not from txUo.
    for (auto [tabs, id] : {std::pair{"\t", IDC_TXR1}, {"\t\t\t", IDC_PLCOBLICZ}}) {
        SCOPED_TRACE(id);
        ASSERT_TRUE(pressKeys(tabs));
        ASSERT_TRUE(s.waitFocus(s.main, id));
        ASSERT_TRUE(s.aboutByKeyboard());
        EXPECT_TRUE(s.waitFocus(s.main, id));
    }
}

// A screen reader names each box after the caption in front of it.
TEST(StabraAccessibility, BoxesAreNamedAfterTheirCaptions) {
    Stabra s;
    // The adjustable mode shows the maximum voltage box and its caption too, so all five pairs are
    // on screen.
    ASSERT_TRUE(s.shortcut('R', [&] { return s.captionIs(kCaptionAdjustable); }));
    for (auto [box, caption] : {std::pair{IDC_TXUO, IDC_LBLUOUT},
                                {IDC_TXUOMAX, IDC_LBLUOMAX},
                                {IDC_TXR1, IDC_LBLR1},
                                {IDC_TXPR, IDC_LBLPR},
                                {IDC_TXR2, IDC_LBLR2}}) {
        SCOPED_TRACE(box);
        // Compared with the caption's current text and not a literal, so the check holds for
        // whatever the caption says in this mode.
        EXPECT_EQ(ui::accessibleName(s.control(box)), ui::text(s.control(caption)));
    }
}

// What a screen reader says for every control of the window and of the About dialog (the name of
// each child window's client object through MSAA), walked through all child windows: the edit
// boxes after their captions, the calculate button as one word instead of its spaced letters,
// the schematic by its tooltip.
struct NamedControl {
    int id;
    std::wstring name;
};

// Checks both ways: a child window without a row fails, and so does a row without a child window.
// A new control in either window therefore needs a row here. Failures do not stop the walk, so one
// run reports them all.
void expectNames(HWND window, const std::vector<NamedControl>& expected) {
    std::vector<int> seen;
    for (HWND c : ui::descendants(window)) {
        const int id = GetDlgCtrlID(c);
        seen.push_back(id);
        // Rows are found by control id and the first match wins, so ids must be unique within a
        // table.
        const auto row = std::find_if(expected.begin(), expected.end(),
                                      [&](const NamedControl& n) { return n.id == id; });
        if (row == expected.end()) {
            ADD_FAILURE() << "control " << id << " (\"" << ui::utf8(ui::accessibleName(c))
                          << "\") is not in the table";
            continue;
        }
        // Both sides are turned into UTF-8 so that Polish letters stay readable in the failure
        // message.
        EXPECT_EQ(ui::utf8(ui::accessibleName(c)), ui::utf8(row->name)) << "control " << id;
    }
    for (const NamedControl& n : expected)
        EXPECT_NE(std::find(seen.begin(), seen.end(), n.id), seen.end()) << "no control " << n.id;
}

TEST(StabraAccessibility, EveryControlIsNamedForWhatItIs) {
    Stabra s;
    ASSERT_TRUE(ui::activate(s.main));
    // The program is in the fixed mode here, where the maximum voltage controls are hidden; they
    // have rows all the same, because the walk covers hidden child windows as well.
    expectNames(s.main,
                {
                    {IDC_FRSCHEM, L"Schemat"},
                    {IDC_IMAGE1, L"Ogólny schemat elektryczny zasilacza opartego o układ stabra."},
                    {IDC_FRAME2, L"Dane"},
                    {IDC_LBLUOUT, L"Uwy:"},
                    {IDC_TXUO, L"Uwy:"},
                    {IDC_LABEL1, L"V"},
                    {IDC_LBLUOMAX, L"Uwy(max):"},
                    {IDC_TXUOMAX, L"Uwy(max):"},
                    {IDC_LBVMAX, L"V"},
                    {IDC_FRAME1, L"Wynik"},
                    {IDC_LBLR1, L"R1:"},
                    {IDC_TXR1, L"R1:"},
                    {IDC_LBLPR, L"Pr:"},
                    {IDC_TXPR, L"Pr:"},
                    {IDC_LBLR2, L"R2:"},
                    {IDC_TXR2, L"R2:"},
                    {IDC_PLCOBLICZ, L"Oblicz"},
                });
    // The caption on the screen stays as it is.
    EXPECT_EQ(ui::text(s.control(IDC_PLCOBLICZ)), L"&O  b  l  i  c  z");

    HWND about = s.openAbout();
    ASSERT_NE(about, nullptr);
    expectNames(about, {
                           {IDC_ABOUT_ICON, L"Ikona programu Kwarto"},
                           {IDC_ABOUT_LABEL1, L"Kwarto"},
                           {IDC_ABOUT_LABEL6, L"V. 1.11"},
                           {IDC_ABOUT_LABEL3, L"Autor: Zespół Kwarto"},
                           {IDC_ABOUT_LABEL2, L"Program służy do projektowania zasilaczy "
                                              L"stabilizowanych w oparciu o scalony stabilizator "
                                              L"napięcia stabra."},
                           {IDC_ABOUT_LABEL4, L"www: https://kwarto.example.org/"},
                           {IDC_ABOUT_LABEL5, L"e-mail: kwarto@example.org"},
                           {IDC_PLCCLOSEABOUT, L"OK"},
                       });
}

// Lines written by the stand-in browser (bin/fake-browser/iexplore.exe).
std::vector<std::wstring> browserLog(const std::wstring& path) {
    std::vector<std::wstring> lines;
    // Sharing for writing lets the log be opened while the browser may still hold it open for
    // output.
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                              nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    // No file yet means that no browser has written anything, so callers polling the log see zero
    // lines.
    if (file == INVALID_HANDLE_VALUE) return lines;
    // The file size is in bytes and the log holds two-byte characters, hence the division.
    std::wstring text(GetFileSize(file, nullptr) / sizeof(wchar_t), L'\0');
    DWORD read = 0;
    ReadFile(file, text.data(), static_cast<DWORD>(text.size() * sizeof(wchar_t)), &read, nullptr);
    CloseHandle(file);
    // Only text ended by a line feed counts as a line, so a half-written last line is ignored
    // until a later call: "a\nb" yields just "a".
    for (std::size_t start = 0, end; (end = text.find(L'\n', start)) != std::wstring::npos;
         start = end + 1)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

TEST(StabraAbout, LinkLinesStartTheBrowserAndTheDialogStays) {
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    // The process id in the name keeps test processes running at the same time out of each other's
    // logs.
    const std::wstring log =
        std::wstring(temp) + L"stabra_browser_" + std::to_wstring(GetCurrentProcessId()) + L".log";
    // The test counts lines, so one left from an earlier run would upset it.
    DeleteFileW(log.c_str());
    // Inherited by stabra and by the browser it starts.
    SetEnvironmentVariableW(L"STABRA_BROWSER_LOG", log.c_str());
    const std::wstring copy = ui::programPath(L"fake-browser\\stabra.exe");
    ASSERT_TRUE(CopyFileW(ui::programPath(L"stabra.exe").c_str(), copy.c_str(), FALSE));

    Stabra s(copy);
    HWND about = s.openAbout();
    ASSERT_NE(about, nullptr);
    // The browser may take seconds to start: a click is repeated only after a long wait.
    ASSERT_TRUE(ui::repeatUntil([&] { return ui::click(ui::childById(about, IDC_ABOUT_LABEL4)); },
                                [&] { return browserLog(log).size() == 1; }, 3, 8000));
    // Clicked just once: a repeated click could start a second browser and add a third line, which
    // the exact comparison below would reject.
    ASSERT_TRUE(ui::click(ui::childById(about, IDC_ABOUT_LABEL5)));
    ASSERT_TRUE(ui::waitUntil([&] { return browserLog(log).size() == 2; }));

    // Each line is the command line, a '|' and the show command the browser was started with. The
    // order is that of the clicks: the web page in a normal window, then the mail link with a
    // hidden one.
    const std::vector<std::wstring> expected = {
        L"iexplore.exe https://kwarto.example.org/|" + std::to_wstring(SW_SHOWNORMAL),
        L"iexplore.exe mailto:kwarto@example.org|" + std::to_wstring(SW_HIDE)};
    EXPECT_EQ(browserLog(log), expected);
    EXPECT_TRUE(IsWindowVisible(about));
    // Still disabled, so the dialog remains modal after both links were used.
    EXPECT_FALSE(IsWindowEnabled(s.main));
    DeleteFileW(log.c_str());
}

TEST(StabraWindow, CtrlXEndsTheProgram) {
    Stabra s;
    // The end of the process is the condition here, as there is no window left to ask.
    ASSERT_TRUE(s.shortcut('X', [&] { return !s.app.running(); }));
    EXPECT_EQ(s.app.waitExit(), 0u);
}

TEST(StabraWindow, CloseBoxEndsTheProgramAfterTheAboutDialog) {
    Stabra s;
    HWND about = s.openAbout();
    ASSERT_NE(about, nullptr);
    // SC_CLOSE is the command the close box sends. It is posted, so the test does not wait inside
    // the call while the other process handles it.
    PostMessageW(about, WM_SYSCOMMAND, SC_CLOSE, 0);
    // The main window is disabled while the dialog is open, so its own close command is held back
    // until the dialog has let go of it.
    ASSERT_TRUE(ui::waitUntil([&] { return IsWindowEnabled(s.main) != FALSE; }));
    PostMessageW(s.main, WM_SYSCOMMAND, SC_CLOSE, 0);
    EXPECT_EQ(s.app.waitExit(), 0u);
}

} // namespace
