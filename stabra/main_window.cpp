/*
 * Builds the window from one table of controls placed in twips, then turns typed voltages into the
 * texts of the result boxes. Messages reach the object through the pointer stored in the window,
 * and handle passes them to the menu, button, colour and drawing methods. A calculation runs from
 * the edit boxes through readSingle and calculate into the fields, and Odswierz formats those
 * fields for display. Switching the mode or failing a calculation goes through zeruj, which
 * empties both the boxes and the fields. Position, font and picture all depend on dpi_, so it must
 * be set before controls are created or laid out again.
 */
#include "main_window.h"

#include "about_dialog.h"
#include "accessible_name.h"
#include "calculation.h"
#include "forms.h"
#include "group_box.h"
#include "number_reading.h"
#include "picture.h"
#include "resource.h"
#include "resources.h"
#include "values.h"
#include "window_dpi.h"

#include <commctrl.h>

#include <string>
#include <string_view>

namespace stabra {
namespace {

using forms::Twips;

constexpr wchar_t kClassName[] = L"pStabra";
constexpr wchar_t kCaptionFixed[] = L"Kwarto - jednonapięciowy";
constexpr wchar_t kCaptionAdjustable[] = L"Kwarto - regulowany";
// The same edit box serves both modes: it takes the wanted output voltage in the fixed mode and
// the lower limit in the adjustable one, so its tip changes with the mode.
constexpr wchar_t kTipUoFixed[] = L"Pożądane napięcie wyjściowe.";
constexpr wchar_t kTipUoAdjustable[] = L"Minimalne napięcie wyjściowe.";
constexpr wchar_t kTipSchematic[] =
    L"Ogólny schemat elektryczny zasilacza opartego o układ stabra.";
// What a screen reader says for the calculate button, whose caption is spaced letters.
constexpr wchar_t kNameOblicz[] = L"Oblicz";

// This is the client area without caption, borders and menu bar, which centredWindowRect adds. At
// 96 DPI a pixel is 15 twips, so 5190 by 3975 twips give 346 by 265 pixels.
constexpr Twips kClientSize = {0, 0, 5190, 3975};

// The frames' own positions; their controls stand relative to them.
constexpr Twips kFrSchem = {120, 0, 4935, 2295};
constexpr Twips kFrame2 = {120, 2400, 2055, 975};
constexpr Twips kFrame1 = {2280, 2400, 2775, 1095};

// Whether a control shows when the window opens.
enum Start : bool { kHidden = false, kShown = true };

// One row describes one child window. createControls uses the whole row, while dpiChanged uses
// only the id and the place, so a control added to the table is created and rescaled without
// further code.
struct ControlRow {
    int id;
    int frame; // container: a frame's id, or 0 for the window
    Twips twips;
    const wchar_t* className;
    const wchar_t* text;
    DWORD style;
    DWORD exStyle;
    // Counts at creation only. Later the mode decides through showMaximumRow, and dpiChanged moves
    // controls without changing whether they show.
    Start start;
};

constexpr DWORD kLabelRight = SS_RIGHT;
constexpr DWORD kInput = ES_AUTOHSCROLL | WS_TABSTOP;
// Read-only rather than disabled, and still a tab stop, so a result can be reached by keyboard,
// selected and copied.
constexpr DWORD kResult = ES_AUTOHSCROLL | ES_READONLY | WS_TABSTOP;
// SS_OWNERDRAW makes the control send WM_DRAWITEM to the window, which is what brings
// drawSchematic into play.
constexpr DWORD kPicture = SS_OWNERDRAW | SS_NOTIFY | WS_BORDER;
constexpr DWORD kFrame = BS_GROUPBOX | WS_CLIPSIBLINGS;
constexpr DWORD kDefaultButton = BS_DEFPUSHBUTTON | WS_TABSTOP;
constexpr DWORD kSunken = WS_EX_CLIENTEDGE;

// In tab order. The frames come last so that they lie below their controls. Each row: id, frame,
// place in twips (left, top, width, height), class, text, style, extended style, shown at start.
// SS_NOTIFY (kPicture): without it the picture is transparent to the mouse and gets no tooltip.
// WS_CLIPSIBLINGS (kFrame): a frame must not paint over the controls that lie on it.
// The frames draw without the visual style (win32::drawWithoutTheme), so that their captions take
// the colours of forms::setColours as every other text does; the rest keeps the theme, whose edit
// boxes and labels follow WM_CTLCOLOREDIT/WM_CTLCOLORSTATIC.
// clang-format off
constexpr ControlRow kControls[] = {
    {IDC_IMAGE1,    IDC_FRSCHEM, {120, 240, 4695, 1935}, L"STATIC", L"",                  kPicture,       0,       kShown},
    {IDC_LBLUOUT,   IDC_FRAME2,  {120, 240, 855, 255},   L"STATIC", L"Uwy:",              kLabelRight,    0,       kShown},
    {IDC_TXUO,      IDC_FRAME2,  {1080, 240, 615, 285},  L"EDIT",   L"0",                 kInput,         kSunken, kShown},
    {IDC_LABEL1,    IDC_FRAME2,  {1800, 240, 135, 255},  L"STATIC", L"V",                 0,              0,       kShown},
    {IDC_LBLUOMAX,  IDC_FRAME2,  {120, 600, 855, 255},   L"STATIC", L"Uwy(max):",         kLabelRight,    0,       kHidden},
    {IDC_TXUOMAX,   IDC_FRAME2,  {1080, 600, 615, 285},  L"EDIT",   L"0",                 kInput,         kSunken, kHidden},
    {IDC_LBVMAX,    IDC_FRAME2,  {1800, 600, 135, 255},  L"STATIC", L"V",                 0,              0,       kHidden},
    {IDC_LBLR1,     IDC_FRAME1,  {120, 240, 375, 255},   L"STATIC", L"R1:",               kLabelRight,    0,       kShown},
    {IDC_TXR1,      IDC_FRAME1,  {600, 240, 2055, 285},  L"EDIT",   L"-",                 kResult,        0,       kShown},
    {IDC_LBLPR,     IDC_FRAME1,  {120, 480, 375, 255},   L"STATIC", L"Pr:",               kLabelRight,    0,       kShown},
    {IDC_TXPR,      IDC_FRAME1,  {600, 480, 2055, 285},  L"EDIT",   L"-",                 kResult,        0,       kShown},
    {IDC_LBLR2,     IDC_FRAME1,  {120, 720, 375, 255},   L"STATIC", L"R2:",               kLabelRight,    0,       kShown},
    {IDC_TXR2,      IDC_FRAME1,  {600, 720, 2055, 285},  L"EDIT",   L"-",                 kResult,        0,       kShown},
    {IDC_PLCOBLICZ, 0,           {120, 3600, 4935, 255}, L"BUTTON", L"&O  b  l  i  c  z", kDefaultButton, 0,       kShown},
    {IDC_FRSCHEM,   0,           kFrSchem,               L"BUTTON", L"Schemat",           kFrame,         0,       kShown},
    {IDC_FRAME2,    0,           kFrame2,                L"BUTTON", L"Dane",              kFrame,         0,       kShown},
    {IDC_FRAME1,    0,           kFrame1,                L"BUTTON", L"Wynik",             kFrame,         0,       kShown},
};
// clang-format on

POINT frameOrigin(int frame, int dpi) {
    // A frame with controls on it must be listed here as well as in the table; otherwise its
    // controls would be placed from the window's corner.
    const Twips* t = frame == IDC_FRSCHEM  ? &kFrSchem
                     : frame == IDC_FRAME2 ? &kFrame2
                     : frame == IDC_FRAME1 ? &kFrame1
                                           : nullptr;
    // Frame 0 means the window itself, so the button and the frames keep their own coordinates.
    if (!t) return {0, 0};
    return {forms::pixels(t->left, dpi), forms::pixels(t->top, dpi)};
}

// The origin of the frame is added to the control's own place. IDC_TXUO at (1080, 240) in a frame
// at (120, 2400) stands at (1200, 2640) twips in the window, which is (80, 176) pixels at 96 DPI.
RECT controlRect(const ControlRow& c, int dpi) {
    return forms::pixelRect(c.twips, dpi, frameOrigin(c.frame, dpi));
}

// A frame's caption in the colours of the layout (win32::mendGroupCaption).
LRESULT CALLBACK frameProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR) {
    // The group box must paint first: the mended caption goes over what the default procedure has
    // drawn and would be lost in the other order.
    const LRESULT result = DefSubclassProc(hwnd, msg, wParam, lParam);
    if (msg == WM_PAINT) win32::mendGroupCaption(hwnd);
    return result;
}

// Each char becomes one wchar_t without any decoding, so this is correct for ASCII text only.
std::wstring widen(const std::string& ascii) {
    return std::wstring(ascii.begin(), ascii.end());
}

} // namespace

// Both handles stay null until WM_CREATE. The window has to be destroyed before the object, since
// its controls use the font and its procedure uses the object.
pStabra::~pStabra() {
    if (font_) DeleteObject(font_);
    if (schematic_) DeleteObject(schematic_);
}

// Returns false when the class or the window cannot be made. Everything inside the window is built
// during CreateWindowExW, by WM_CREATE, so the controls exist before the window is first shown.
bool pStabra::create(HINSTANCE instance, int show) {
    instance_ = instance;
    dpi_ = win32::windowDpi(nullptr); // the screen's

    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = windowProc;
    wc.hInstance = instance;
    // LR_SHARED leaves the icons to the system, so nothing here destroys them.
    wc.hIcon = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(IDI_STABRA), IMAGE_ICON,
                                             GetSystemMetrics(SM_CXICON),
                                             GetSystemMetrics(SM_CYICON), LR_SHARED));
    wc.hIconSm = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(IDI_STABRA), IMAGE_ICON,
                                               GetSystemMetrics(SM_CXSMICON),
                                               GetSystemMetrics(SM_CYSMICON), LR_SHARED));
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    // A class brush may be given as a system colour index plus one; the added one keeps index 0
    // distinct from a null brush.
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszMenuName = MAKEINTRESOURCEW(IDR_MENU);
    wc.lpszClassName = kClassName;
    // A second window of the process (a test's) finds the class made by the first.
    if (!RegisterClassExW(&wc) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS) return false;

    // Created where it stays, centred on the screen with the class's menu bar: a window moved
    // after its creation costs another round of messages.
    const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
    const RECT screen = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    // WM_CREATE overwrites dpi_ with the window's own value during CreateWindowExW. This copy
    // keeps the value the first size was computed from, so that the two can be compared
    // afterwards.
    const int screenDpi = dpi_;
    const RECT r =
        forms::centredWindowRect(forms::pixels(kClientSize.width, dpi_),
                                 forms::pixels(kClientSize.height, dpi_), style, 0, true, screen);
    // The last argument hands the object to windowProc. The caption is that of the fixed mode,
    // matching the initial tryb of 0.
    if (!CreateWindowExW(0, kClassName, kCaptionFixed, style, r.left, r.top, r.right - r.left,
                         r.bottom - r.top, nullptr, nullptr, instance, this))
        return false;
    // The primary monitor may have another scale than the system's (per-monitor awareness).
    if (dpi_ != screenDpi)
        forms::placeCentred(hwnd_, forms::pixels(kClientSize.width, dpi_),
                            forms::pixels(kClientSize.height, dpi_), screen);
    ShowWindow(hwnd_, show);
    UpdateWindow(hwnd_);
    return true;
}

// Connects the window to its object. The pointer is stored at WM_NCCREATE, and a message that
// arrives earlier, such as WM_GETMINMAXINFO, finds null and gets the default handling. The object
// must keep its address for as long as the window lives.
LRESULT CALLBACK pStabra::windowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_NCCREATE) {
        auto* self =
            static_cast<pStabra*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        // Set here because handle and the methods it calls use hwnd_ while CreateWindowExW has not
        // yet returned.
        self->hwnd_ = hwnd;
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto* self = reinterpret_cast<pStabra*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    return self ? self->handle(msg, wParam, lParam) : DefWindowProcW(hwnd, msg, wParam, lParam);
}

LRESULT pStabra::handle(UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
    case WM_CREATE:
        // The DPI and the scheme come first: createControls sizes everything by dpi_, and controls
        // that paint ask for colours taken from scheme_.
        dpi_ = win32::windowDpi(hwnd_);
        scheme_ = win32::Scheme::current();
        createControls();
        return 0;
    // Moved to a monitor of another scale: wParam holds the new DPI, lParam the rectangle that
    // Windows suggests for the window at that scale.
    case WM_DPICHANGED:
        dpiChanged(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
        return 0;
    case WM_ACTIVATE:
        activeControl_.activate(hwnd_, wParam);
        return 0;
    case WM_SETFOCUS:
        activeControl_.formFocused(hwnd_);
        return 0;
    case WM_COMMAND:
        // The low word is the ID for menu items, accelerators and controls alike, and one switch
        // serves them because the IDM_ and IDC_ numbers do not overlap. Notifications of the edit
        // boxes match no case and go on to DefWindowProcW.
        switch (LOWORD(wParam)) {
        case IDM_JEDNO:
            mnuJedno_Click();
            return 0;
        case IDM_WIELO:
            mnuWielo_Click();
            return 0;
        case IDM_KONIEC:
            mnuKoniec_Click();
            return 0;
        case IDM_ABOUT:
            mnuAbout_Click();
            return 0;
        case IDC_PLCOBLICZ:
            if (HIWORD(wParam) == BN_CLICKED) plcOblicz_Click();
            return 0;
        }
        break;
    // IsDialogMessage asks which button Enter presses.
    case DM_GETDEFID:
        return MAKELRESULT(IDC_PLCOBLICZ, DC_HASDEFID);
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC: { // read-only edit boxes ask with WM_CTLCOLORSTATIC
        // The colours depend on the control's role: each voltage box has its own pair, the three
        // result boxes share one, and labels, frames and the rest take the face colours. The
        // returned brush fills the background behind the text.
        const int id = GetDlgCtrlID(reinterpret_cast<HWND>(lParam));
        const forms::Colours colours = id == IDC_TXUO      ? forms::Colours::TitleText
                                       : id == IDC_TXUOMAX ? forms::Colours::Window
                                       : id == IDC_TXR1 || id == IDC_TXPR || id == IDC_TXR2
                                           ? forms::Colours::Border
                                           : forms::Colours::Face;
        return reinterpret_cast<LRESULT>(
            forms::setColours(reinterpret_cast<HDC>(wParam), colours, scheme_));
    }
    case WM_SYSCOLORCHANGE:
    case WM_SETTINGCHANGE:
    case WM_THEMECHANGED:
        // Followed by break, not return, so DefWindowProcW sees these messages too.
        win32::followScheme(hwnd_, msg, wParam, lParam, scheme_);
        break;
    case WM_DRAWITEM:
        if (wParam == IDC_IMAGE1) {
            drawSchematic(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
            return TRUE;
        }
        break;
    case WM_DESTROY:
        // Ends the message loop with exit code 0. The close box gets here as well, because the
        // default handling of WM_CLOSE destroys the window.
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(hwnd_, msg, wParam, lParam);
}

// Runs once, from WM_CREATE. Every control is a direct child of the window, the framed ones
// included, which is what lets control(id) find them with GetDlgItem. The tooltip is made after
// the controls because its tools are identified by their handles.
void pStabra::createControls() {
    font_ = forms::createFont(L"MS Sans Serif", 800, dpi_);
    schematic_ = picture::load(instance_, win32::pictureScale(dpi_));
    for (const ControlRow& c : kControls) {
        forms::ControlArgs args;
        args.parent = hwnd_;
        args.id = c.id;
        args.className = c.className;
        args.text = c.text;
        args.style = c.style;
        args.exStyle = c.exStyle;
        args.bounds = controlRect(c, dpi_);
        args.font = font_;
        args.visible = c.start == kShown;
        const HWND control = forms::createControl(args);
        // The class is tested first because the low style bits mean something else for STATIC and
        // EDIT. Of the buttons, the frames pass and the calculate button keeps its theme.
        if (std::wstring_view(c.className) == L"BUTTON" && (c.style & BS_TYPEMASK) == BS_GROUPBOX) {
            win32::drawWithoutTheme(control);
            SetWindowSubclass(control, frameProc, 0, 0);
        }
    }
    // Limits typing to four characters: "1.25" and "29.5" fit, "12.25" does not. Text set by the
    // program is not limited.
    SendMessageW(control(IDC_TXUO), EM_LIMITTEXT, 4, 0);
    SendMessageW(control(IDC_TXUOMAX), EM_LIMITTEXT, 4, 0);

    // The tooltip is owned by the window and destroyed with it, so the destructor need not do it.
    tooltip_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP,
                               CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, hwnd_,
                               nullptr, instance_, nullptr);
    addTool(IDC_IMAGE1, kTipSchematic);
    addTool(IDC_TXUO, kTipUoFixed);
    addTool(IDC_TXUOMAX, L"Maksymalne napięcie wyjściowe.");

    // A screen reader says what the button does as one word, not its spaced letters, and names
    // the picture by its tooltip.
    win32::setAccessibleName(control(IDC_PLCOBLICZ), kNameOblicz);
    win32::setAccessibleName(control(IDC_IMAGE1), kTipSchematic);
}

// The order matters: all controls receive the new font before the old one is deleted, because
// WM_SETFONT makes a control keep the handle, not a copy. Nothing is repainted on the way; the
// RedrawWindow at the end repaints window and controls once.
void pStabra::dpiChanged(int dpi, const RECT& suggested) {
    dpi_ = dpi;
    const HFONT oldFont = font_;
    font_ = forms::createFont(L"MS Sans Serif", 800, dpi_);
    for (const ControlRow& c : kControls) {
        const HWND hwnd = control(c.id);
        const RECT r = controlRect(c, dpi_);
        SetWindowPos(hwnd, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        SendMessageW(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
    }
    if (oldFont) DeleteObject(oldFont);
    if (schematic_) DeleteObject(schematic_);
    schematic_ = picture::load(instance_, win32::pictureScale(dpi_));
    SetWindowPos(hwnd_, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
    RedrawWindow(hwnd_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void pStabra::addTool(int id, const wchar_t* text) {
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    // TTF_IDISHWND says that uId is a window handle, and TTF_SUBCLASS lets the tooltip watch the
    // mouse over that control by itself, without relayed messages.
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = hwnd_;
    tool.uId = reinterpret_cast<UINT_PTR>(control(id));
    tool.lpszText = const_cast<wchar_t*>(text);
    SendMessageW(tooltip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

// A tool is found by the pair hwnd and uId, so both must be filled as in addTool. The control must
// have been added there before.
void pStabra::setTooltip(int id, const wchar_t* text) {
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.hwnd = hwnd_;
    tool.uId = reinterpret_cast<UINT_PTR>(control(id));
    tool.lpszText = const_cast<wchar_t*>(text);
    SendMessageW(tooltip_, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
}

// Stretches the whole bitmap over the control's drawing area, so the two sizes need not agree to
// the pixel.
void pStabra::drawSchematic(const DRAWITEMSTRUCT& item) {
    BITMAP bm{};
    GetObjectW(schematic_, sizeof bm, &bm);
    HDC source = CreateCompatibleDC(item.hDC);
    HGDIOBJ old = SelectObject(source, schematic_);
    SetStretchBltMode(item.hDC, HALFTONE);
    // HALFTONE changes the brush origin's alignment, so the origin has to be set after that mode
    // is chosen.
    SetBrushOrgEx(item.hDC, 0, 0, nullptr);
    const RECT& r = item.rcItem;
    StretchBlt(item.hDC, r.left, r.top, r.right - r.left, r.bottom - r.top, source, 0, 0,
               bm.bmWidth, bm.bmHeight, SRCCOPY);
    // The bitmap must leave the memory DC before the DC goes: DeleteObject fails for a bitmap that
    // is still selected.
    SelectObject(source, old);
    DeleteDC(source);
}

void pStabra::showMaximumRow(bool show) {
    for (int id : {IDC_LBLUOMAX, IDC_TXUOMAX, IDC_LBVMAX})
        ShowWindow(control(id), show ? SW_SHOW : SW_HIDE);
}

// Sets up the state that create and the control table also start with: caption, label, hidden
// maximum row and tip. A change to the fixed mode's look belongs in both places. Choosing the mode
// already in use still clears the entries.
void pStabra::mnuJedno_Click() {
    tryb = 0;
    SetWindowTextW(hwnd_, kCaptionFixed);
    SetWindowTextW(control(IDC_LBLUOUT), L"Uwy:");
    showMaximumRow(false);
    setTooltip(IDC_TXUO, kTipUoFixed);
    zeruj();
}

// The counterpart of mnuJedno_Click; each sets everything the other changes, so they can follow
// one another in any order.
void pStabra::mnuWielo_Click() {
    tryb = 1;
    SetWindowTextW(hwnd_, kCaptionAdjustable);
    SetWindowTextW(control(IDC_LBLUOUT), L"Uwy(min):");
    showMaximumRow(true);
    setTooltip(IDC_TXUO, kTipUoAdjustable);
    zeruj();
}

void pStabra::mnuKoniec_Click() {
    DestroyWindow(hwnd_);
}

void pStabra::mnuAbout_Click() {
    fAbout::show(instance_, hwnd_, dpi_);
}

// Reads both boxes in either mode. In the fixed mode the hidden one holds the "0" that zeruj
// wrote, and tryb tells calculate which design is wanted.
void pStabra::plcOblicz_Click() {
    Uo = readSingle(forms::windowText(control(IDC_TXUO)));
    Uomax = readSingle(forms::windowText(control(IDC_TXUOMAX)));
    const auto result = calculate(tryb, Uo, Uomax);
    // An empty result means the voltages were refused. The message comes before zeruj, so the
    // rejected entries stay visible until it is dismissed.
    if (!result) {
        MessageBoxW(hwnd_, L"Napięcie powinno zawierać się w zakresie 1.25V do 30V.", L"Błąd!",
                    MB_ICONERROR | MB_OK);
        zeruj();
        return;
    }
    R1 = result->R1;
    Pr = result->Pr;
    R2 = result->R2;
    Odswierz();
}

// Shows what the fields hold, so they must be assigned first. Pr alone passes through Zredukuj,
// for display only; the field keeps the calculated value.
void pStabra::Odswierz() {
    SetWindowTextW(control(IDC_TXR1), widen(Skroc(R1)).c_str());
    SetWindowTextW(control(IDC_TXPR), widen(Skroc(Zredukuj(Pr))).c_str());
    SetWindowTextW(control(IDC_TXR2), widen(Skroc(R2)).c_str());
}

// Clears entries, results and fields but leaves tryb alone, so a refused voltage does not change
// the mode. A "-" in a result box stands for no result, as it does when the window opens.
void pStabra::zeruj() {
    SetWindowTextW(control(IDC_TXUO), L"0");
    SetWindowTextW(control(IDC_TXUOMAX), L"0");
    for (int id : {IDC_TXR1, IDC_TXPR, IDC_TXR2})
        SetWindowTextW(control(id), L"-");
    R1 = 0;
    R2 = 0;
    Pr = 0;
    Uo = 0;
    Uomax = 0;
    // Ready for the next voltage: the box has the focus and typing replaces its "0".
    activeControl_.set(hwnd_, control(IDC_TXUO));
}

} // namespace stabra
