/*
 * Runs a modal dialog whose controls are created in code from positions in twips. show keeps the
 * fAbout object on its stack while DialogBoxParamW runs, and dialogProc finds that object again
 * through DWLP_USER and hands the messages to handle. WM_INITDIALOG makes the cursor and the
 * controls and centres the window; a DPI change destroys the controls with their fonts and builds
 * them again through the same createControls. A click on a link label starts a program and falls
 * back to the shell if that cannot start. The OK button and WM_CLOSE end the dialog by the same
 * route.
 */
#include "about_dialog.h"

#include "accessible_name.h"
#include "forms.h"
#include "resource.h"
#include "version.h"

#include <shellapi.h>

#include <string>

namespace stabra {
namespace {

using forms::Twips;

// Build settings (UTF-8 literals, read as wide).
constexpr wchar_t kWebAddress[] = L"" STABRA_WEB_ADDRESS;
constexpr wchar_t kEmailAddress[] = L"" STABRA_EMAIL_ADDRESS;
constexpr wchar_t kAuthorLine[] = L"" STABRA_AUTHOR_LINE;

// Only the width and height are used: 3570 / 15 = 238 by 3930 / 15 = 262 pixels at 96 DPI.
constexpr Twips kClientSize = {0, 0, 3570, 3930};
constexpr Twips kIcon = {240, 1275, 480, 480};

// A label's font style: its slant and underline.
enum FontStyle : unsigned { kPlain = 0, kItalic = 1, kUnderline = 2 };

// createControls makes one static control and one font from each row. kUnderline in style does
// more than underline: it also makes the label report its clicks.
struct LabelRow {
    int id;
    Twips twips;
    const wchar_t* face;
    int centipoints;
    unsigned style;
    BYTE charset;
};

// Each row: id, place in twips (left, top, width, height), font face, size in hundredths of a
// point, style, character set.
// clang-format off
constexpr LabelRow kLabels[] = {
    {IDC_ABOUT_LABEL1, {240, 120, 3135, 495},    L"Comic Sans MS",  1800, kPlain,     DEFAULT_CHARSET},
    {IDC_ABOUT_LABEL6, {840, 600, 1815, 255},    L"MS Sans Serif",  1200, kItalic,    EASTEUROPE_CHARSET},
    {IDC_ABOUT_LABEL3, {240, 840, 3015, 375},    L"Arial Black",     975, kItalic,    EASTEUROPE_CHARSET},
    {IDC_ABOUT_LABEL2, {240, 1800, 3015, 735},   L"Arial",           825, kPlain,     EASTEUROPE_CHARSET},
    {IDC_ABOUT_LABEL4, {600, 2640, 2175, 255},   L"MS Sans Serif",   825, kUnderline, EASTEUROPE_CHARSET},
    {IDC_ABOUT_LABEL5, {600, 2880, 2175, 255},   L"MS Sans Serif",   825, kUnderline, EASTEUROPE_CHARSET},
};
// clang-format on

std::wstring labelText(int id) {
    switch (id) {
    case IDC_ABOUT_LABEL1:
        return L"Kwarto";
    case IDC_ABOUT_LABEL6:
        return L"V. " STABRA_VERSION;
    case IDC_ABOUT_LABEL3:
        return kAuthorLine;
    case IDC_ABOUT_LABEL2:
        return L"Program służy do projektowania zasilaczy stabilizowanych w oparciu o scalony "
               L"stabilizator napięcia stabra.";
    case IDC_ABOUT_LABEL4:
        return std::wstring(L"www: ") + kWebAddress;
    case IDC_ABOUT_LABEL5:
        return std::wstring(L"e-mail: ") + kEmailAddress;
    }
    // Reached only for an id without a case above, so a new row in kLabels also needs its text
    // here or its label stays empty.
    return {};
}

// The pointing hand over the link lines: 32 x 32, hot spot at the fingertip (12, 1).
// 'X' black, 'o' white, '.' transparent.
// clang-format off
constexpr const char* kHand[32] = {
    "................................",
    "............XX..................",
    "...........XooX.................",
    "...........XooX.................",
    "...........XooX.................",
    "...........XooX.................",
    "...........XooXXX...............",
    "...........XooXooXXX............",
    "...........XooXooXooXXX.........",
    "...........XooXooXooXooX........",
    "........XX.XooXooXooXooX........",
    "........XooXoooooooooooX........",
    "........XooooooooooooooX........",
    "........XooooooooooooooX........",
    ".........XoooooooooooooX........",
    ".........XoooooooooooooX........",
    "..........XooooooooooooX........",
    "...........XooooooooooX.........",
    "............XoooooooooX.........",
    "............XoooooooooX.........",
    "............XXXXXXXXXXX.........",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
};
// clang-format on

HCURSOR createHandCursor(HINSTANCE instance) {
    // Each pixel is one bit in both masks, four bytes to a row. AND 1 with XOR 0 keeps the screen
    // ('.'), AND 0 with XOR 0 gives black ('X'), and AND 0 with XOR 1 gives white ('o').
    BYTE andMask[32 * 4];
    BYTE xorMask[32 * 4] = {};
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const char c = kHand[y][x];
            const int byte = y * 4 + x / 8;
            // The leftmost pixel is the highest bit: x = 12 falls in byte 1 of its row, with bit
            // 0x80 >> 4 = 0x08.
            const BYTE bit = static_cast<BYTE>(0x80 >> (x % 8));
            // andMask starts uninitialised, so each byte is cleared at its first pixel, before any
            // bit is set in it.
            if (x % 8 == 0) andMask[byte] = 0;
            if (c == '.') andMask[byte] |= bit;
            if (c == 'o') xorMask[byte] |= bit;
        }
    }
    return CreateCursor(instance, 12, 1, 32, 32, andMask, xorMask);
}

// Starts `commandLine` without waiting for it.
bool startProgram(std::wstring commandLine, WORD show) {
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    // Without this flag the new process would be started with wShowWindow ignored.
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = show;
    PROCESS_INFORMATION process{};
    // CreateProcessW may write into the command line, so it gets the function's own copy of the
    // string. With no application name given, the first word of the command line names the program
    // and is looked up on the search path.
    if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process))
        return false;
    // Closing the two handles does not end the process; it only gives up this program's references
    // to it.
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return true;
}

// Opens `target` with the program the system associates with it. shell32 is loaded here, when a
// link is clicked, not at every start of the program.
void shellOpen(HWND owner, const std::wstring& target) {
    const auto execute = reinterpret_cast<decltype(&ShellExecuteW)>(
        reinterpret_cast<void*>(GetProcAddress(LoadLibraryW(L"shell32.dll"), "ShellExecuteW")));
    // When the function was not found, the click has no effect.
    if (execute) execute(owner, L"open", target.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

} // namespace

// The object can live on the stack because DialogBoxParamW returns only after the dialog has
// ended; its address travels as the parameter of WM_INITDIALOG.
void fAbout::show(HINSTANCE instance, HWND owner, int dpi) {
    fAbout dialog(instance, dpi);
    DialogBoxParamW(instance, MAKEINTRESOURCEW(IDD_ABOUT), owner, dialogProc,
                    reinterpret_cast<LPARAM>(&dialog));
}

// Runs after the dialog window is gone, so no control still uses the fonts. Null entries, left by
// a dialog that never got as far as its controls, are skipped.
fAbout::~fAbout() {
    for (HFONT font : fonts_)
        if (font) DeleteObject(font);
    if (hand_) DestroyCursor(hand_);
}

void fAbout::destroyControls() {
    // Destroying the first child makes the next one the first, so the loop ends when none is left.
    // The controls go before the fonts they draw with.
    while (HWND child = GetWindow(hwnd_, GW_CHILD))
        DestroyWindow(child);
    for (HFONT& font : fonts_) {
        if (font) DeleteObject(font);
        // Cleared so that the destructor does not delete the same font a second time if the
        // rebuilding leaves this entry unfilled.
        font = nullptr;
    }
}

INT_PTR CALLBACK fAbout::dialogProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_INITDIALOG) {
        auto* self = reinterpret_cast<fAbout*>(lParam);
        self->hwnd_ = hwnd;
        // Stored before handle runs, because from here on every message finds the object through
        // this slot.
        SetWindowLongPtrW(hwnd, DWLP_USER, lParam);
    }
    auto* self = reinterpret_cast<fAbout*>(GetWindowLongPtrW(hwnd, DWLP_USER));
    // Messages that arrive before WM_INITDIALOG, such as WM_SETFONT, find no object yet and are
    // left to the default handling.
    return self ? self->handle(msg, wParam, lParam) : FALSE;
}

INT_PTR fAbout::handle(UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
    case WM_INITDIALOG: {
        hand_ = createHandCursor(instance_);
        createControls();
        RECT owner{};
        // The dialog is centred on its owner's window, not on the screen.
        GetWindowRect(GetWindow(hwnd_, GW_OWNER), &owner);
        forms::placeCentred(hwnd_, forms::pixels(kClientSize.width, dpi_),
                            forms::pixels(kClientSize.height, dpi_), owner);
        SetFocus(GetDlgItem(hwnd_, IDC_PLCCLOSEABOUT));
        return FALSE; // the focus is set
    }
    // Moved to a monitor of another scale: made again at the new DPI (wParam), in the rectangle
    // that Windows suggests (lParam).
    case WM_DPICHANGED: {
        // Must be set before createControls, which scales every position and font by dpi_. The
        // cursor is kept and not made again.
        dpi_ = HIWORD(wParam);
        destroyControls();
        createControls();
        const RECT& r = *reinterpret_cast<const RECT*>(lParam);
        SetWindowPos(hwnd_, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        // The control that had the focus was destroyed with the others, so the new OK button gets
        // it.
        SetFocus(GetDlgItem(hwnd_, IDC_PLCCLOSEABOUT));
        return TRUE;
    }
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IDC_ABOUT_LABEL4:
            // A label with SS_NOTIFY also reports double clicks and other events through
            // WM_COMMAND; only the single click opens the link.
            if (HIWORD(wParam) == STN_CLICKED) Label4_Click();
            return TRUE;
        case IDC_ABOUT_LABEL5:
            if (HIWORD(wParam) == STN_CLICKED) Label5_Click();
            return TRUE;
        case IDC_PLCCLOSEABOUT:
            if (HIWORD(wParam) == BN_CLICKED) plcCloseAbout_Click();
            return TRUE;
        }
        return FALSE; // Esc (IDCANCEL) does not close the dialog
    case WM_CLOSE:
        plcCloseAbout_Click();
        return TRUE;
    case WM_CTLCOLORSTATIC: {
        const int id = GetDlgCtrlID(reinterpret_cast<HWND>(lParam));
        const bool link = id == IDC_ABOUT_LABEL4 || id == IDC_ABOUT_LABEL5;
        // For this message a dialog procedure returns the brush itself, not a flag with the result
        // in DWLP_MSGRESULT as in WM_SETCURSOR below.
        return reinterpret_cast<INT_PTR>(
            forms::setColours(reinterpret_cast<HDC>(wParam),
                              link ? forms::Colours::Link : forms::Colours::Face, scheme_));
    }
    case WM_SYSCOLORCHANGE:
    case WM_SETTINGCHANGE:
    case WM_THEMECHANGED:
        win32::followScheme(hwnd_, msg, wParam, lParam, scheme_);
        // FALSE lets the default dialog handling see the message as well.
        return FALSE;
    case WM_SETCURSOR: {
        const int id = GetDlgCtrlID(reinterpret_cast<HWND>(wParam));
        // wParam is the window under the pointer. Only the link labels get the hand; elsewhere
        // FALSE leaves the usual cursor.
        if (id != IDC_ABOUT_LABEL4 && id != IDC_ABOUT_LABEL5) return FALSE;
        SetCursor(hand_);
        // The real result of the message goes into this slot. TRUE stops further processing, which
        // would otherwise put the label's own cursor back.
        SetWindowLongPtrW(hwnd_, DWLP_MSGRESULT, TRUE);
        return TRUE;
    }
    }
    return FALSE;
}

void fAbout::createControls() {
    // LR_SHARED leaves the icon to the system, so it is never destroyed here and loading it again
    // after a DPI change leaks nothing.
    HICON icon = static_cast<HICON>(
        LoadImageW(instance_, MAKEINTRESOURCEW(IDI_ABOUT), IMAGE_ICON, 32, 32, LR_SHARED));
    SendMessageW(hwnd_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon));
    SendMessageW(hwnd_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon));

    forms::ControlArgs iconArgs;
    iconArgs.parent = hwnd_;
    iconArgs.id = IDC_ABOUT_ICON;
    iconArgs.style = SS_ICON;
    iconArgs.bounds = forms::pixelRect(kIcon, dpi_);
    HWND iconControl = forms::createControl(iconArgs);
    SendMessageW(iconControl, STM_SETICON, reinterpret_cast<WPARAM>(icon), 0);
    // A picture without a text: a screen reader says what it is.
    win32::setAccessibleName(iconControl, L"Ikona programu Kwarto");

    // fonts_ has seven places: six for the rows of kLabels and the last for the button. Another
    // row needs a larger array.
    int fontIndex = 0;
    for (const LabelRow& l : kLabels) {
        HFONT font = forms::createFont(l.face, l.centipoints, dpi_, (l.style & kItalic) != 0,
                                       (l.style & kUnderline) != 0, l.charset);
        fonts_[fontIndex++] = font;
        // Must outlive the createControl call below, since args.text only points into it.
        const std::wstring text = labelText(l.id);
        forms::ControlArgs args;
        args.parent = hwnd_;
        args.id = l.id;
        args.text = text.c_str();
        // SS_NOTIFY: the link lines report their clicks. They stay one line high, so a long
        // address ends in an ellipsis instead of wrapping out of sight.
        args.style = SS_CENTER | ((l.style & kUnderline) ? SS_NOTIFY | SS_ENDELLIPSIS : 0);
        args.bounds = forms::pixelRect(l.twips, dpi_);
        args.font = font;
        forms::createControl(args);
    }

    // 800 is 8 points, which rounds to 11 pixels at 96 DPI.
    HFONT buttonFont = forms::createFont(L"MS Sans Serif", 800, dpi_);
    fonts_[fontIndex] = buttonFont;
    forms::ControlArgs ok;
    ok.parent = hwnd_;
    ok.id = IDC_PLCCLOSEABOUT;
    ok.className = L"BUTTON";
    ok.text = L"&OK";
    ok.style = BS_DEFPUSHBUTTON | WS_TABSTOP;
    ok.bounds = forms::pixelRect({1200, 3240, 1215, 495}, dpi_);
    ok.font = buttonFont;
    forms::createControl(ok);
    // Makes OK the button that Enter presses, whichever label or control was created first.
    SendMessageW(hwnd_, DM_SETDEFID, IDC_PLCCLOSEABOUT, 0);
}

void fAbout::Label4_Click() {
    const std::wstring address = kWebAddress;
    // The shell is tried only when the process could not be created, not when the started program
    // fails to open the address.
    if (!startProgram(L"iexplore.exe " + address, SW_SHOWNORMAL)) shellOpen(hwnd_, address);
}

void fAbout::Label5_Click() {
    const std::wstring mailto = std::wstring(L"mailto:") + kEmailAddress;
    // Here the program is asked to start with its window hidden, unlike for the web link; the
    // shell fallback shows its window normally.
    if (!startProgram(L"iexplore.exe " + mailto, SW_HIDE)) shellOpen(hwnd_, mailto);
}

void fAbout::plcCloseAbout_Click() {
    // Ends the modal loop, after which show returns. The IDOK result is not looked at there.
    EndDialog(hwnd_, IDOK);
}

} // namespace stabra
