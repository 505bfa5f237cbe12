#include "window_kinds.h"

#include <commctrl.h>

#include <algorithm>
#include <utility>

#include "codepage.h"
#include "control_order.h"
#include "group_box.h"
#include "guithread.h"
#include "messages.h"
#include "picture.h"
#include "resources.h"

namespace pendrel {

namespace {

void fillSolid(HDC dc, const RECT& r, COLORREF colour) {
    SetBkColor(dc, colour);
    ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &r, nullptr, 0, nullptr);
}

// A bevel `width` pixels wide along the inside of r, which then shrinks by that width.
void bevel(HDC dc, RECT& r, COLORREF topLeft, COLORREF bottomRight, int width) {
    for (int i = 0; i < width; ++i) {
        fillSolid(dc, {r.left, r.top, r.right - 1, r.top + 1}, topLeft);
        fillSolid(dc, {r.left, r.top, r.left + 1, r.bottom - 1}, topLeft);
        fillSolid(dc, {r.left, r.bottom - 1, r.right, r.bottom}, bottomRight);
        fillSolid(dc, {r.right - 1, r.top, r.right, r.bottom}, bottomRight);
        InflateRect(&r, -1, -1);
    }
}

// `caption` in `font` and `colour` inside r, on the background already there.
void drawCaption(HDC dc, const std::wstring& caption, HFONT font, COLORREF colour, RECT r,
                 UINT format) {
    HGDIOBJ old = SelectObject(dc, font);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, colour);
    DrawTextW(dc, caption.c_str(), -1, &r, format);
    SelectObject(dc, old);
}

// Enter going down on a button: a click at the press, none at its auto-repeat. False for any
// other message.
bool clickOnEnter(UINT msg, WPARAM wp, LPARAM lp, const WindowElement& button,
                  win::Callback click) {
    if (msg != WM_KEYDOWN || wp != VK_RETURN) return false;
    if (!(lp & (1 << 30))) button.event(click);
    return true;
}

BOOL CALLBACK applyDpiTo(HWND hwnd, LPARAM dpi) {
    if (win::Control* c = win::Control::from(hwnd)) c->applyDpi(static_cast<int>(dpi));
    return TRUE;
}

HICON loadIcon(const std::wstring& name, int sizeMetric) {
    int size = GetSystemMetrics(sizeMetric);
    return static_cast<HICON>(
        LoadImageW(GetModuleHandleW(nullptr), name.c_str(), IMAGE_ICON, size, size, 0));
}

// The window class of main windows with the icon resource `icon` (or none), registered at its
// first use with the icon in both sizes, which then belong to the class for the life of the
// process. A window is so made with its icon: one given by WM_SETICON afterwards makes Wine hand
// both pictures to the window system once more. Windows shows a class's icons as it shows those
// of WM_SETICON.
std::wstring formClass(const std::wstring& icon) {
    std::wstring name = icon.empty() ? L"PendrelForm" : L"PendrelForm:" + icon;
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    if (GetClassInfoExW(GetModuleHandleW(nullptr), name.c_str(), &wc)) return name;
    wc = {};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = DefWindowProcW; // messages reach wndProc through the subclass
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    if (!icon.empty()) {
        wc.hIcon = loadIcon(icon, SM_CXICON);
        wc.hIconSm = loadIcon(icon, SM_CXSMICON);
    }
    wc.lpszClassName = name.c_str();
    RegisterClassExW(&wc);
    return name;
}

} // namespace

// MainForm

MainForm::MainForm() {
    declareWindow<D>();
}

void MainForm::configure(const BuildContext& context) {
    // The standard controls of the common controls' version that the manifest asks for, the one
    // that visual styles draw: Windows loads it by itself when the first control is made, Wine
    // only when asked; on Windows the call finds it loaded, as its documentation asks for.
    INITCOMMONCONTROLSEX icc{sizeof icc, ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES};
    InitCommonControlsEx(&icc);

    auto [s, a] = configureWindow<D>(context);
    a.parent = nullptr;
    a.visible = false;
    DWORD style = s.borderStyle == look::kNoCaption ? WS_POPUP | WS_DLGFRAME
                                                    : WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU;
    create(formClass(wide(s.icon)).c_str(), style | WS_MINIMIZEBOX | WS_CLIPCHILDREN,
           WS_EX_APPWINDOW | WS_EX_CONTROLPARENT, a);
    ownsLoop_ = parent() == nullptr;
}

void MainForm::work(std::uint16_t in, TData&) {
    if (in == doClose_) win::GuiThread::run([] { PostQuitMessage(0); });
    if (in == doMinimize_) win::GuiThread::run([this] { ShowWindow(hwnd(), SW_SHOWMINNOACTIVE); });
}

int MainForm::run() {
    ShowWindow(hwnd(), SW_SHOWNORMAL);
    UpdateWindow(hwnd());
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        // Tab and Shift+Tab walk the tab positions; nothing else is a dialog key here.
        if (msg.message == WM_KEYDOWN && msg.wParam == VK_TAB &&
            (msg.hwnd == hwnd() || IsChild(hwnd(), msg.hwnd)) &&
            !(GetKeyState(VK_CONTROL) & 0x8000)) {
            win::moveFocus(hwnd(), !(GetKeyState(VK_SHIFT) & 0x8000));
            continue;
        }
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return static_cast<int>(msg.wParam);
}

LRESULT MainForm::wndProc(UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
    case WM_SHOWWINDOW:
        // Each time the window becomes visible; a restore from the taskbar does not hide or
        // show it, so it fires nothing.
        if (wp && !lp) {
            event([this] {
                if (!std::exchange(shown_, true)) fire(onFirstShow_, TData::null());
                fire(onShow_, TData::null());
            });
        }
        break;
    case WM_ERASEBKGND: {
        RECT r;
        GetClientRect(hwnd(), &r);
        FillRect(reinterpret_cast<HDC>(wp), &r, brush());
        return 1;
    }
    case WM_ACTIVATE:
        if (LOWORD(wp) == WA_INACTIVE) {
            const HWND focus = GetFocus();
            lastFocus_ = IsChild(hwnd(), focus) ? focus : nullptr;
        } else if (!HIWORD(wp) && lastFocus_ && IsChild(hwnd(), lastFocus_) &&
                   IsWindowVisible(lastFocus_)) {
            SetFocus(lastFocus_); // instead of the window itself
            return 0;
        }
        break;
    case WM_CLOSE:
        if (ownsLoop_) PostQuitMessage(0); // closing it by any means ends the program
        break;
    case WM_SYSCOLORCHANGE:
    case WM_SETTINGCHANGE:
    case WM_THEMECHANGED: {
        // Where the colours or the contrast changed, the window and every control take their
        // colours anew.
        win32::Scheme scheme;
        win32::followScheme(hwnd(), msg, wp, lp, scheme, [](HWND hwnd, const win32::Scheme& s) {
            if (Control* c = from(hwnd)) c->applyScheme(s);
        });
        break;
    }
    case WM_DPICHANGED: {
        // Moved to a monitor of another scale: every control laid out at the new DPI, then the
        // window takes the rectangle Windows suggests (its docked title follows the new size).
        EnumChildWindows(hwnd(), applyDpiTo, HIWORD(wp));
        applyDpi(HIWORD(wp));
        uncoverSiblings(hwnd());
        const RECT& r = *reinterpret_cast<const RECT*>(lp);
        SetWindowPos(hwnd(), nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        return 0;
    }
    }
    return WindowElement::wndProc(msg, wp, lp);
}

// Label

Label::Label() {
    declareWindow<surface::Label>();
}

void Label::configure(const BuildContext& context) {
    auto [s, a] = configureWindow<surface::Label>(context);
    a.fitText = s.autoSize;
    a.staticText = !s.result;
    // A plain SS_LEFT wraps at blanks and clips to the window: the fixed-size behaviour.
    create(L"STATIC", SS_LEFT | SS_NOPREFIX | SS_NOTIFY, 0, a);
}

void Label::work(std::uint16_t in, TData& data) {
    if (in == doText_) setText(cp1251ToWide(data.isNull() ? "Unknow data format" : data.toText()));
}

Label::~Label() {
    if (font96_) DeleteObject(font96_);
}

void Label::onContentChanged() {
    if (!design().fitText) {
        if (dpi() == 96) return;
        // Fixed size, scaled: a font does not grow exactly as the scale does (its glyphs are
        // fitted to the pixels), so a text that fits the label at 96 DPI widens the label here as
        // far as it needs to show whole.
        if (!font96_) font96_ = win::createFont(design().font, 96);
        const std::wstring caption = text();
        const int width96 = design().width;
        int width = win::scaled(width96, dpi());
        if (textSize(caption, font96_).cx <= width96)
            width = std::max(width, static_cast<int>(textSize(caption).cx));
        RECT r;
        GetWindowRect(hwnd(), &r);
        if (r.right - r.left == width) return;
        SetWindowPos(hwnd(), nullptr, 0, 0, width, r.bottom - r.top,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        uncoverSiblings(GetParent(hwnd()));
        return;
    }
    const SIZE size = textSize(text());
    RECT r;
    GetWindowRect(hwnd(), &r);
    // Unchanged (always so right after creation): a label redraws itself at a new text or font.
    if (r.right - r.left == size.cx && r.bottom - r.top == size.cy) return;
    SetWindowPos(hwnd(), nullptr, 0, 0, size.cx, size.cy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    InvalidateRect(hwnd(), nullptr, TRUE);
    uncoverSiblings(GetParent(hwnd()));
}

// Edit

Edit::Edit() {
    declareWindow<surface::Edit>();
}

void Edit::configure(const BuildContext& context) {
    auto [s, a] = configureWindow<surface::Edit>(context);
    a.text = wide(s.text);
    create(L"EDIT", ES_LEFT | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE, a);
}

LRESULT Edit::wndProc(UINT msg, WPARAM wp, LPARAM lp) {
    // Outside a dialog a single-line edit beeps at the Enter character.
    if (msg == WM_CHAR && wp == '\r') return 0;
    return WindowElement::wndProc(msg, wp, lp);
}

void Edit::onCommand(WORD code) {
    // Typing, pasting and WM_SETTEXT all end in EN_CHANGE.
    if (code == EN_CHANGE) takeText(win::windowText(hwnd()));
}

// ComboBox

std::vector<std::string> splitEntries(std::string_view text) {
    text = text.substr(0, text.find('\0'));
    std::vector<std::string> entries;
    std::string entry;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r') {
            entry += text[i];
            continue;
        }
        entries.push_back(std::exchange(entry, {}));
        if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    }
    if (!entry.empty()) entries.push_back(entry);
    return entries;
}

ComboBox::ComboBox() {
    declareWindow<surface::ComboBox>();
}

void ComboBox::configure(const BuildContext& context) {
    auto [s, a] = configureWindow<surface::ComboBox>(context);
    a.height += 160; // a drop-down list's window height includes the open list
    create(L"COMBOBOX", CBS_DROPDOWNLIST | WS_VSCROLL, 0, a);
    if (std::wstring name = wide(s.strings); !name.empty()) fillFromResource(name);
}

void ComboBox::fillFromResource(const std::wstring& name) {
    auto entries = splitEntries(win32::rawResource(GetModuleHandleW(nullptr), name.c_str()));
    win::GuiThread::run([&] {
        SendMessageW(hwnd(), CB_RESETCONTENT, 0, 0);
        for (const auto& e : entries)
            SendMessageW(hwnd(), CB_ADDSTRING, 0,
                         reinterpret_cast<LPARAM>(cp1251ToWide(e).c_str()));
        if (!entries.empty()) SendMessageW(hwnd(), CB_SETCURSEL, 0, 0);
    });
}

void ComboBox::takeSelection() {
    std::wstring s;
    LRESULT sel = SendMessageW(hwnd(), CB_GETCURSEL, 0, 0);
    if (sel != CB_ERR) {
        s.resize(static_cast<size_t>(SendMessageW(hwnd(), CB_GETLBTEXTLEN, sel, 0)) + 1);
        s.resize(static_cast<size_t>(
            SendMessageW(hwnd(), CB_GETLBTEXT, sel, reinterpret_cast<LPARAM>(s.data()))));
    }
    takeText(std::move(s));
}

LRESULT ComboBox::wndProc(UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == win::WM_LIST_SETTLED) {
        if (!SendMessageW(hwnd(), CB_GETDROPPEDSTATE, 0, 0)) takeSelection();
        return 0;
    }
    LRESULT result = WindowElement::wndProc(msg, wp, lp);
    // A selection set by a message sends no CBN_SELCHANGE.
    switch (msg) {
    case CB_SETCURSEL:
    case CB_SELECTSTRING:
    case CB_RESETCONTENT:
    case CB_DELETESTRING:
        takeSelection();
    }
    return result;
}

void ComboBox::onCommand(WORD code) {
    switch (code) {
    case CBN_SELCHANGE:
        // While the list is open, the highlight moves the selection (keys, the mouse over an
        // entry) and the box shows it, but it counts only if the choice is confirmed: a cancel
        // puts the entry of before back without a notification of its own.
        if (!SendMessageW(hwnd(), CB_GETDROPPEDSTATE, 0, 0)) takeSelection();
        break;
    case CBN_SELENDOK: // confirmed by Enter or a click: the selection is the choice
        takeSelection();
        break;
    case CBN_CLOSEUP:
        // Whichever way the list closed (confirmed, cancelled, F4, the focus gone), the list
        // keeps or puts back its selection while it closes; take it once that is done.
        PostMessageW(hwnd(), win::WM_LIST_SETTLED, 0, 0);
        break;
    }
}

std::wstring ComboBox::accessibleName() const {
    if (std::wstring name = WindowElement::accessibleName(); !name.empty()) return name;
    // Windows' standard object of a combo box takes its name from the caption before it, as it
    // does for an edit; Wine's names it by the picked entry, which says nothing of what the list
    // is for. The caption, given here, is what both then say.
    const HWND before = GetWindow(hwnd(), GW_HWNDPREV);
    return before && dynamic_cast<const Label*>(win::Control::from(before))
               ? win::windowText(before)
               : std::wstring{};
}

// BitBtn

BitBtn::BitBtn() {
    declareWindow<surface::BitBtn>();
}

void BitBtn::configure(const BuildContext& context) {
    auto [s, a] = configureWindow<surface::BitBtn>(context);
    a.frameColour = s.frameColor;
    create(L"BUTTON", BS_OWNERDRAW, 0, a);
}

void BitBtn::work(std::uint16_t in, TData& data) {
    if (in == doCaption_) setText(cp1251ToWide(data.toText()));
}

LRESULT BitBtn::wndProc(UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
    case WM_MOUSEMOVE:
        if (!hot_) {
            hot_ = true;
            TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, hwnd(), 0};
            TrackMouseEvent(&track);
            InvalidateRect(hwnd(), nullptr, FALSE);
        }
        break;
    case WM_MOUSELEAVE:
        hot_ = false;
        InvalidateRect(hwnd(), nullptr, FALSE);
        break;
    case WM_LBUTTONDBLCLK:
        // An owner-drawn button reports a quick second click as a double click only: make it
        // a click like the first.
        return defaultProc(WM_LBUTTONDOWN, wp, lp);
    }
    if (clickOnEnter(msg, wp, lp, *this, [this] { fire(onClick_, TData::null()); })) return 0;
    return WindowElement::wndProc(msg, wp, lp);
}

void BitBtn::onCommand(WORD code) {
    if (code == BN_CLICKED) event([this] { fire(onClick_, TData::null()); });
}

void BitBtn::onDrawItem(const DRAWITEMSTRUCT& item) {
    HDC dc = item.hDC;
    RECT r = item.rcItem;
    fillSolid(dc, r, colour());
    if (item.itemState & ODS_SELECTED) {
        DrawEdge(dc, &r, BDR_SUNKENOUTER, BF_RECT);
    } else if (hot_) {
        DrawEdge(dc, &r, BDR_RAISEDINNER, BF_RECT);
    } else {
        HBRUSH frame = CreateSolidBrush(frameColour());
        FrameRect(dc, &r, frame);
        DeleteObject(frame);
    }
    drawCaption(dc, text(), font(), textColour(), r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

// Button

Button::Button() {
    declareWindow<surface::Button>();
}

void Button::configure(const BuildContext& context) {
    const win::CreateArgs a = configureWindow<surface::Button>(context).args;
    create(L"BUTTON", BS_PUSHBUTTON, 0, a);
}

LRESULT Button::wndProc(UINT msg, WPARAM wp, LPARAM lp) {
    // Outside a dialog a push button does nothing at Enter by itself.
    if (clickOnEnter(msg, wp, lp, *this, [this] { fire(onClick_, TData::null()); })) return 0;
    return WindowElement::wndProc(msg, wp, lp);
}

void Button::onCommand(WORD code) {
    if (code == BN_CLICKED) event([this] { fire(onClick_, TData::null()); });
}

// CheckBox

CheckBox::CheckBox() {
    declareWindow<surface::CheckBox>();
}

void CheckBox::configure(const BuildContext& context) {
    auto [s, a] = configureWindow<surface::CheckBox>(context);
    create(L"BUTTON", BS_AUTOCHECKBOX, 0, a);
    win32::drawWithoutTheme(hwnd()); // its caption in its font colour
    if (s.checked) SendMessageW(hwnd(), BM_SETCHECK, BST_CHECKED, 0);
}

void CheckBox::answer(std::uint16_t out, TData& data) {
    if (out != state_) return WindowElement::answer(out, data);
    bool checked = false;
    readModel([&] { checked = checked_; });
    data = TData::fromInt(checked ? 1 : 0);
}

void CheckBox::takeCheck() {
    const bool checked = SendMessageW(hwnd(), BM_GETCHECK, 0, 0) == BST_CHECKED;
    takeModel([&] { checked_ = checked; });
}

LRESULT CheckBox::wndProc(UINT msg, WPARAM wp, LPARAM lp) {
    LRESULT result = WindowElement::wndProc(msg, wp, lp);
    if (msg == BM_SETCHECK) takeCheck(); // sends no BN_CLICKED
    return result;
}

void CheckBox::onCommand(WORD code) {
    if (code == BN_CLICKED) takeCheck();
}

// Panel

Panel::Panel() {
    declareWindow<surface::Panel>();
}

void Panel::configure(const BuildContext& context) {
    auto [s, a] = configureWindow<surface::Panel>(context);
    docked_ = s.align == look::kAlignTop;
    framed_ = s.bevel == look::kBevelFrame;
    if (docked_ && a.parent) {
        RECT client;
        GetClientRect(a.parent, &client);
        a.left = a.top = 0;
        // The parent's client width at 96 DPI; docking makes it exact below.
        a.width = MulDiv(client.right, 96, dpiOf(a.parent));
    }
    a.font.characterHeight = 11; // the caption's font is the window's
    create(L"STATIC", SS_OWNERDRAW | SS_NOTIFY | WS_CLIPCHILDREN | (framed_ ? WS_BORDER : 0),
           WS_EX_CONTROLPARENT | (framed_ ? WS_EX_CLIENTEDGE : 0), a);
    if (docked_ && a.parent) {
        RECT client;
        GetClientRect(a.parent, &client);
        onParentResized(client.right);
    }
}

LRESULT Panel::wndProc(UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
    case WM_LBUTTONDOWN:
        event([this] { fire(onClick_, TData::null()); });
        return 0;
    case WM_ERASEBKGND:
        return 1; // WM_DRAWITEM paints everything
    }
    return WindowElement::wndProc(msg, wp, lp);
}

void Panel::onParentResized(int width) {
    if (!docked_) return;
    RECT r;
    GetWindowRect(hwnd(), &r);
    if (r.right - r.left == width) return;
    SetWindowPos(hwnd(), nullptr, 0, 0, width, r.bottom - r.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

void Panel::onDrawItem(const DRAWITEMSTRUCT& item) {
    HDC dc = item.hDC;
    RECT r = item.rcItem;
    if (!framed_) {
        COLORREF shadow = GetSysColor(COLOR_BTNSHADOW), light = GetSysColor(COLOR_BTNHIGHLIGHT);
        bevel(dc, r, shadow, light, 2);
        bevel(dc, r, colour(), colour(), 3);
        bevel(dc, r, light, shadow, 2);
    }
    fillSolid(dc, r, colour());
    drawCaption(dc, text(), font(), textColour(), r,
                DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

// GroupBox

GroupBox::GroupBox() {
    declareWindow<surface::GroupBox>();
}

void GroupBox::configure(const BuildContext& context) {
    const win::CreateArgs a = configureWindow<surface::GroupBox>(context).args;
    create(L"BUTTON", BS_GROUPBOX | WS_CLIPCHILDREN, WS_EX_CONTROLPARENT, a);
    win32::drawWithoutTheme(hwnd()); // its caption in its font colour
}

void GroupBox::work(std::uint16_t in, TData& data) {
    if (in == doVisible_) setVisible(notIntZero(data));
}

LRESULT GroupBox::wndProc(UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
    case WM_ERASEBKGND: {
        // A group frame paints only its frame and caption; this one covers what lies below.
        RECT r;
        GetClientRect(hwnd(), &r);
        FillRect(reinterpret_cast<HDC>(wp), &r, brush());
        return 1;
    }
    case WM_NCHITTEST:
        return HTCLIENT; // a group frame is transparent to the mouse; a container is not
    case WM_PAINT: {
        const LRESULT result = WindowElement::wndProc(msg, wp, lp);
        win32::mendGroupCaption(hwnd()); // in its font colour where the box did not draw it so
        return result;
    }
    }
    return WindowElement::wndProc(msg, wp, lp);
}

// Image

Image::Image() {
    declareWindow<surface::Image>(); // doLoad does nothing: no data kind carries a picture
}

Image::~Image() {
    if (picture_.bitmap) DeleteObject(picture_.bitmap);
}

void Image::configure(const BuildContext& context) {
    auto [s, a] = configureWindow<surface::Image>(context);
    pictureName_ = wide(s.picture);
    create(L"STATIC", SS_OWNERDRAW, 0, a);
    onDpiChanged();
}

void Image::onDpiChanged() {
    if (picture_.bitmap) DeleteObject(std::exchange(picture_.bitmap, nullptr));
    if (!pictureName_.empty()) picture_ = win::loadPicture(pictureName_, dpi());
}

void Image::onDrawItem(const DRAWITEMSTRUCT& item) {
    fillSolid(item.hDC, item.rcItem, colour());
    if (!picture_.bitmap) return;
    BITMAP bm;
    GetObjectW(picture_.bitmap, sizeof bm, &bm);
    HDC mem = CreateCompatibleDC(item.hDC);
    HGDIOBJ old = SelectObject(mem, picture_.bitmap);
    const SIZE& size = picture_.size;
    if (bm.bmWidth == size.cx && bm.bmHeight == size.cy) {
        BitBlt(item.hDC, 0, 0, size.cx, size.cy, mem, 0, 0, SRCCOPY);
    } else { // a scale between those drawn for: the next larger drawing, made smaller
        SetStretchBltMode(item.hDC, HALFTONE);
        SetBrushOrgEx(item.hDC, 0, 0, nullptr);
        StretchBlt(item.hDC, 0, 0, size.cx, size.cy, mem, 0, 0, bm.bmWidth, bm.bmHeight, SRCCOPY);
    }
    SelectObject(mem, old);
    DeleteDC(mem);
}

} // namespace pendrel
