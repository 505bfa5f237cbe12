#include "control.h"

#include "accessible_name.h"
#include "text_size.h"
#include "window_dpi.h"

#include <mutex>
#include <unordered_map>
#include <utility>
#include <vector>

#include <commctrl.h>

#include "guithread.h"

namespace pendrel::win {

namespace {

// The tables write colours and font styles as portable integers: these are Win32's.
static_assert(look::kSystemButtonFace == COLOR_BTNFACE && look::kSystemWindow == COLOR_WINDOW);
static_assert(static_cast<COLORREF>(look::rgb(0x12, 0x34, 0x56)) == RGB(0x12, 0x34, 0x56));

const wchar_t kTooltipProp[] = L"PendrelTooltip";

// Each window made by this layer: its control object (null once that is gone) and the window
// procedure that Control::windowProc stands in front of. A table of the process's own, not window
// properties or the common controls' subclass chain: under Wine every property access is a server
// call, and that chain makes one for each message the window gets; on Windows the table does what
// either of them would. Nor GWLP_USERDATA, which holds one pointer owned by the object: a window
// may still get messages after its control object is gone, and then needs its original procedure,
// which the table keeps. Never destroyed: a window may still get a message while the process ends.
struct Subclass {
    Control* control = nullptr;
    WNDPROC original = DefWindowProcW;
};
// Process-wide because Windows makes it so: a window procedure gets nothing but the window.
struct Subclasses {
    std::mutex lock;
    std::unordered_map<HWND, Subclass> windows;
};
Subclasses& subclasses() {
    static Subclasses* const s = new Subclasses;
    return *s;
}

Subclass subclassOf(HWND hwnd) {
    std::lock_guard lock(subclasses().lock);
    const auto it = subclasses().windows.find(hwnd);
    return it == subclasses().windows.end() ? Subclass{} : it->second;
}

// A memory DC like the screen for measuring texts, made once and never destroyed.
HDC measuringDc() {
    static const HDC dc = CreateCompatibleDC(nullptr);
    return dc;
}

// The window's single tooltip control, made when the mouse first comes over a control with a hint.
HWND tooltipOf(HWND root) {
    auto tip = static_cast<HWND>(GetPropW(root, kTooltipProp));
    if (tip) return tip;
    INITCOMMONCONTROLSEX icc{sizeof icc, ICC_WIN95_CLASSES};
    InitCommonControlsEx(&icc);
    // No owner: Wine keeps a window that owns a topmost popup out of the topmost band, so an
    // owned tooltip would stop the title bar's on-top button from working. Windows needs none
    // either: the tooltip is topmost by itself and each tool names its window.
    tip = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP,
                          CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr,
                          nullptr, GetModuleHandleW(nullptr), nullptr);
    SetPropW(root, kTooltipProp, tip);
    return tip;
}

BOOL CALLBACK addToTree(HWND hwnd, LPARAM tree) {
    reinterpret_cast<WindowTree*>(tree)->push_back({GetAncestor(hwnd, GA_PARENT), hwnd});
    return TRUE;
}

} // namespace

COLORREF resolveColour(std::int32_t colour) {
    auto bits = static_cast<std::uint32_t>(colour);
    if (bits & 0x80000000u) return GetSysColor(static_cast<int>(bits & 0xFF));
    return bits & 0xFFFFFF;
}

HFONT createFont(const FontDesc& desc, int dpi) {
    LOGFONTW lf{};
    // Positive: the character cell height; negative: the character height.
    lf.lfHeight =
        desc.characterHeight > 0 ? -scaled(desc.characterHeight, dpi) : scaled(desc.size + 6, dpi);
    lf.lfWeight = (desc.style & look::kBold) ? FW_BOLD : FW_NORMAL;
    lf.lfItalic = (desc.style & look::kItalic) ? TRUE : FALSE;
    lf.lfUnderline = (desc.style & look::kUnderline) ? TRUE : FALSE;
    lf.lfStrikeOut = (desc.style & look::kStrikeOut) ? TRUE : FALSE;
    // The texts are Windows-1251: ask for a face that has the Cyrillic letters.
    lf.lfCharSet = RUSSIAN_CHARSET;
    lf.lfOutPrecision = OUT_DEFAULT_PRECIS;
    lf.lfClipPrecision = CLIP_DEFAULT_PRECIS;
    lf.lfQuality = DEFAULT_QUALITY;
    lf.lfPitchAndFamily = DEFAULT_PITCH | FF_DONTCARE;
    lstrcpynW(lf.lfFaceName, desc.name.c_str(), LF_FACESIZE);
    return CreateFontIndirectW(&lf);
}

Control::~Control() {
    if (hwnd_) {
        {
            // From here on the window's messages go straight to its original procedure.
            std::lock_guard lock(subclasses().lock);
            if (auto it = subclasses().windows.find(hwnd_); it != subclasses().windows.end())
                it->second.control = nullptr;
        }
        DestroyWindow(hwnd_);
    }
    if (font_) DeleteObject(font_);
    if (brush_) DeleteObject(brush_);
}

Control* Control::from(HWND hwnd) {
    return subclassOf(hwnd).control;
}

int Control::dpiOf(HWND hwnd) {
    const Control* c = from(hwnd);
    return c ? c->dpi_ : win32::windowDpi(hwnd);
}

HWND Control::create(const wchar_t* className, DWORD style, DWORD exStyle, const CreateArgs& args) {
    // A child's ID (what WM_COMMAND and the UI tests name it by) need only differ from its
    // siblings'; one counter for the process gives each control its own. Static: controls are
    // made on the GUI thread alone, and their windows know nothing of the network they belong to.
    static int nextId = 100;
    if (args.parent) style |= WS_CHILD | WS_CLIPSIBLINGS;
    if (args.visible) style |= WS_VISIBLE;
    auto menu = args.parent ? reinterpret_cast<HMENU>(static_cast<INT_PTR>(nextId++)) : nullptr;
    design_ = args;
    dpi_ = dpiOf(args.parent);
    font_ = createFont(args.font, dpi_);
    // Placed, sized and titled at creation: a window that is moved or retitled afterwards costs
    // a round of messages (and under Wine a server call) each time, on Windows too.
    const RECT r = placement(args.text);
    hwnd_ = CreateWindowExW(exStyle, className, args.text.c_str(), style, r.left, r.top,
                            r.right - r.left, r.bottom - r.top, args.parent, menu,
                            GetModuleHandleW(nullptr), nullptr);
    if (!hwnd_) return nullptr;
    original_ = reinterpret_cast<WNDPROC>(GetWindowLongPtrW(hwnd_, GWLP_WNDPROC));
    {
        std::lock_guard lock(subclasses().lock);
        subclasses().windows.insert_or_assign(hwnd_, Subclass{this, original_});
    }
    SetWindowLongPtrW(hwnd_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Control::windowProc));
    tabPosition_ = args.tabPosition;
    applyScheme(win32::Scheme::current());
    SendMessageW(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
    onContentChanged();
    return hwnd_;
}

RECT Control::placement(const std::wstring& text) const {
    const POINT at = design_.parent ? POINT{scaled(design_.left, dpi_), scaled(design_.top, dpi_)}
                                    : POINT{design_.left, design_.top};
    const SIZE size = design_.fitText
                          ? textSize(text)
                          : SIZE{scaled(design_.width, dpi_), scaled(design_.height, dpi_)};
    return {at.x, at.y, at.x + size.cx, at.y + size.cy};
}

void Control::applyDpi(int dpi) {
    if (!hwnd_ || dpi == dpi_) return;
    dpi_ = dpi;
    HFONT old = std::exchange(font_, createFont(design_.font, dpi));
    SendMessageW(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
    if (old) DeleteObject(old);
    if (design_.parent) {
        const RECT r = placement(windowText(hwnd_));
        SetWindowPos(hwnd_, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
    }
    onDpiChanged();
    InvalidateRect(hwnd_, nullptr, TRUE);
}

void Control::applyScheme(const win32::Scheme& scheme) {
    // A colour setting in `scheme`: a system colour as the scheme has it.
    auto inScheme = [&](std::int32_t colour) {
        const auto bits = static_cast<std::uint32_t>(colour);
        const int index = static_cast<int>(bits & 0xFF);
        return (bits & 0x80000000u) && index <= COLOR_MENUBAR ? scheme[index]
                                                              : resolveColour(colour);
    };
    const bool onWindow = design_.colour == look::kWindowColour;
    const COLORREF pair = scheme[onWindow ? COLOR_WINDOWTEXT : COLOR_BTNTEXT];
    const std::int32_t text = design_.font.colour;
    const COLORREF own = inScheme(text);
    COLORREF background = inScheme(design_.colour);
    COLORREF wanted = text == 0 ? pair : own;
    frameColour_ = inScheme(design_.frameColour);
    if (scheme.highContrast) {
        background = scheme[onWindow ? COLOR_WINDOW : COLOR_BTNFACE];
        const bool grey = text != 0 && GetRValue(own) == GetGValue(own) &&
                          GetGValue(own) == GetBValue(own) && GetRValue(own) != 255;
        wanted = grey ? scheme[COLOR_GRAYTEXT] : pair;
        frameColour_ = scheme[COLOR_BTNTEXT];
    }
    textColour_ = scheme.textColour(wanted, background, pair);
    if (brush_ && background != colour_) DeleteObject(std::exchange(brush_, nullptr));
    colour_ = background;
}

void Control::uncoverSiblings(HWND parent) {
    uncoverSiblings(windowTree(parent), parent);
}

void Control::uncoverSiblings(const WindowTree& tree, HWND parent) {
    struct Child {
        HWND hwnd;
        RECT rect; // screen coordinates
        Control* control;
    };
    std::vector<Child> children;
    for (const ChildWindow& c : tree) {
        if (c.parent != parent) continue;
        children.push_back({c.hwnd, {}, from(c.hwnd)});
        GetWindowRect(c.hwnd, &children.back().rect);
    }
    for (const Child& c : children) {
        uncoverSiblings(tree, c.hwnd);
        if (!c.control || !c.control->design_.fitText) continue;
        HRGN region = nullptr;
        for (const Child& other : children) {
            RECT common;
            if (other.hwnd == c.hwnd || (other.control && other.control->design_.staticText) ||
                !IntersectRect(&common, &c.rect, &other.rect))
                continue;
            const RECT& r = c.rect;
            if (!region) region = CreateRectRgn(0, 0, r.right - r.left, r.bottom - r.top);
            HRGN covered = CreateRectRgn(common.left - r.left, common.top - r.top,
                                         common.right - r.left, common.bottom - r.top);
            CombineRgn(region, region, covered, RGN_DIFF);
            DeleteObject(covered);
        }
        // The window owns the region from here on; one not shown yet needs no redrawing.
        if (region || c.control->clipped_) SetWindowRgn(c.hwnd, region, IsWindowVisible(c.hwnd));
        c.control->clipped_ = region != nullptr;
    }
}

void Control::addTool() {
    HWND root = GetAncestor(hwnd_, GA_ROOT);
    TOOLINFOW ti{};
    ti.cbSize = TTTOOLINFOW_V2_SIZE;
    ti.uFlags = TTF_IDISHWND; // windowProc relays the mouse messages
    ti.hwnd = GetParent(hwnd_) ? GetParent(hwnd_) : hwnd_;
    ti.uId = reinterpret_cast<UINT_PTR>(hwnd_);
    ti.lpszText = const_cast<wchar_t*>(design_.hint.c_str());
    tooltip_ = tooltipOf(root);
    SendMessageW(tooltip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&ti));
}

void Control::relayToTooltip(UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
        if (design_.hint.empty()) return;
        // The tooltip, and this control's tool in it, are made when the mouse first comes over
        // the control, not with the window: under Wine a tooltip is a window of the window
        // system, and one that is never needed would only slow the start. Windows shows the
        // tooltip alike, made then or earlier.
        if (!tooltip_) addTool();
        MSG m{hwnd_, msg, wp, lp, 0, {}};
        SendMessageW(tooltip_, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&m));
    }
}

SIZE Control::textSize(const std::wstring& text, HFONT font) const {
    return win32::textSize(font ? font : font_, text, DT_NOPREFIX, measuringDc());
}

void Control::setVisible(bool visible) {
    GuiThread::run([&] { ShowWindow(hwnd_, visible ? SW_SHOW : SW_HIDE); });
}

HBRUSH Control::brush() {
    if (!brush_) brush_ = CreateSolidBrush(colour_);
    return brush_;
}

HBRUSH Control::onCtlColor(HDC dc) {
    SetTextColor(dc, textColour_);
    SetBkColor(dc, colour_);
    return brush();
}

bool Control::reflect(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) {
    switch (msg) {
    case WM_COMMAND:
        if (Control* c = from(reinterpret_cast<HWND>(lp))) {
            c->onCommand(HIWORD(wp));
            result = 0;
            return true;
        }
        return false;
    case WM_DRAWITEM: {
        const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lp);
        if (Control* c = from(item.hwndItem)) {
            c->onDrawItem(item);
            result = TRUE;
            return true;
        }
        return false;
    }
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORLISTBOX:
        if (Control* c = from(reinterpret_cast<HWND>(lp))) {
            result = reinterpret_cast<LRESULT>(c->onCtlColor(reinterpret_cast<HDC>(wp)));
            return result != 0;
        }
        return false;
    default:
        return false;
    }
}

LRESULT Control::wndProc(UINT msg, WPARAM wp, LPARAM lp) {
    LRESULT result = 0;
    if (reflect(msg, wp, lp, result)) return result;
    if (msg == WM_GETOBJECT) {
        const std::wstring name = accessibleName();
        if (!name.empty() && win32::answerAccessibleName(hwnd_, wp, lp, name.c_str(), result))
            return result;
    }
    if (msg == WM_SIZE) {
        for (HWND c = GetWindow(hwnd_, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
            if (Control* child = from(c)) child->onParentResized(LOWORD(lp));
    }
    return defaultProc(msg, wp, lp);
}

LRESULT Control::defaultProc(UINT msg, WPARAM wp, LPARAM lp) {
    return CallWindowProcW(original_, hwnd_, msg, wp, lp);
}

LRESULT CALLBACK Control::windowProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    const Subclass subclass = subclassOf(hwnd);
    if (msg == WM_NCDESTROY) {
        {
            std::lock_guard lock(subclasses().lock);
            subclasses().windows.erase(hwnd);
        }
        if (subclass.control) subclass.control->hwnd_ = nullptr;
    } else if (subclass.control) {
        subclass.control->relayToTooltip(msg, wp, lp);
        return subclass.control->wndProc(msg, wp, lp);
    }
    return CallWindowProcW(subclass.original, hwnd, msg, wp, lp);
}

WindowTree windowTree(HWND root) {
    WindowTree tree;
    EnumChildWindows(root, addToTree, reinterpret_cast<LPARAM>(&tree));
    return tree;
}

std::int32_t handleToInt(HWND hwnd) {
    // Window handles carry 32 significant bits on 64-bit Windows too.
    return static_cast<std::int32_t>(reinterpret_cast<INT_PTR>(hwnd));
}

HWND intToHandle(std::int32_t value) {
    return reinterpret_cast<HWND>(static_cast<INT_PTR>(value));
}

} // namespace pendrel::win
