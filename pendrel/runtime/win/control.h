// The window part shared by every window element: one creation path, one subclass procedure,
// the notifications a parent reflects to its child, fonts, colours, hints and tab positions.
// What a control shows lives apart from its window, in its model (control_model.h).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <windows.h>

#include "colour_scheme.h"
#include "window_settings.h"
#include "window_text.h"

namespace pendrel::win {

// The colour of a colour setting (look::systemColour or look::rgb).
COLORREF resolveColour(std::int32_t colour);

struct FontDesc {
    std::wstring name = L"MS Sans Serif";
    int size = 8;            // character cell height: size + 6 pixels
    int style = 0;           // look::FontStyle bits
    std::int32_t colour = 0; // text colour
    int characterHeight = 0; // > 0: this character height in pixels instead of the size
};
// The font at `dpi`: its heights are pixels at 96 DPI.
HFONT createFont(const FontDesc& desc, int dpi);

// A length in pixels at 96 DPI at `dpi`, rounded as Windows rounds.
inline int scaled(int pixels, int dpi) {
    return MulDiv(pixels, dpi, 96);
}

// Positions and sizes in pixels at 96 DPI, scaled by the window's DPI; a window without a parent
// keeps its position on the screen and scales its size.
struct CreateArgs {
    HWND parent = nullptr;
    int left = 0, top = 0, width = 0, height = 0;
    std::wstring text;
    FontDesc font;
    std::int32_t colour = look::kButtonFaceColour;
    std::wstring hint;           // tooltip text; empty: no tooltip
    std::wstring accessibleName; // for screen readers; empty: the name the system gives
    int tabPosition = 0;         // n > 0: place n in the window's tab sequence
    bool visible = true;
    bool fitText = false;    // the size of the text on one line in the font, not width and height
    bool staticText = false; // a label whose text never changes: a caption, unit or legend line
    std::int32_t frameColour = 0; // a drawn button's frame
};

// The child windows below `root` and their parents, each parent's children in the window order,
// the topmost first. Read in one walk: under Wine each step of GetWindow is a call to the server;
// on Windows the walk gives the same tree.
struct ChildWindow {
    HWND parent, hwnd;
};
using WindowTree = std::vector<ChildWindow>;
WindowTree windowTree(HWND root);

class Control {
  public:
    Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    virtual ~Control();

    HWND hwnd() const { return hwnd_; }
    int tabPosition() const { return tabPosition_; }
    int dpi() const { return dpi_; }
    // Lays the control out again at `dpi`: its place and size, its font (the old one freed) and
    // what onDpiChanged adds.
    void applyDpi(int dpi);
    // Takes the colours of the control's settings in `scheme`: the one place where pendrel's
    // colours follow the user's colour scheme. Under a contrast theme they are the system pairs:
    // the window's (COLOR_WINDOW, COLOR_WINDOWTEXT) for a control on the window background, the
    // button face's for the rest, COLOR_GRAYTEXT for a grey text of the tables, and the frame
    // colour of a drawn button is the button text's. Otherwise the tables' backgrounds and frame
    // colours hold, a text of the default black takes the system text colour of its pair (the
    // same black in the default scheme) and a text of a colour of its own keeps it;
    // Scheme::textColour then keeps every text readable. A changed background frees the old brush.
    void applyScheme(const win32::Scheme& scheme);
    // The control object behind a window made by this layer, or null.
    static Control* from(HWND hwnd);
    // The DPI that `hwnd` is laid out at: its control's, so that the system is asked only for a
    // top window (or a window of another layer; null: the screen's).
    static int dpiOf(HWND hwnd);

    // Shows or hides the window, on the GUI thread (GuiThread::run).
    void setVisible(bool visible);
    // Whether a press of virtual key `vk` while this control has the focus is the control's own
    // and not the window's: a key poll (Keyboard) leaves it out.
    virtual bool takesKey(int /*vk*/) const { return false; }

    // Hands a notification that arrived at a parent to the child control it concerns.
    static bool reflect(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result);

    // Keeps each control that takes the size of its text (a caption or unit) from covering a
    // sibling, among the children of `parent` and theirs: at some scales such a text is a few
    // pixels wider than the gap that the tables leave (a font does not grow exactly with the
    // scale, and "R2=" reaches a pixel into its result even at 96 DPI), and where it overlaps a
    // result or an input, its window region leaves that out. The other shows whole, whatever
    // repaints; the stacking, and so the reading order, stays. A static text is not kept
    // uncovered: the About page's legend lays each symbol over the start of its explanation.
    static void uncoverSiblings(HWND parent);
    static void uncoverSiblings(const WindowTree& tree, HWND parent); // below parent in tree

  protected:
    // The shared creation path: child style and control ID when there is a parent, the font,
    // the text and the subclass that brings messages to this object (and with them, the hint).
    HWND create(const wchar_t* className, DWORD style, DWORD exStyle, const CreateArgs& args);

    // The subclassed window procedure; the default reflects children's notifications and
    // passes everything else on.
    virtual LRESULT wndProc(UINT msg, WPARAM wp, LPARAM lp);
    LRESULT defaultProc(UINT msg, WPARAM wp, LPARAM lp);

    // Reflected notifications.
    virtual void onCommand(WORD /*code*/) {}
    HBRUSH onCtlColor(HDC dc); // the colours of the settings
    virtual void onDrawItem(const DRAWITEMSTRUCT& /*item*/) {}
    // Called at creation and after the text changed (automatic sizes).
    virtual void onContentChanged() {}
    // Called when the parent's client area got a new size (docking).
    virtual void onParentResized(int /*clientWidth*/) {}
    // Called after applyDpi laid the control out at a new DPI.
    virtual void onDpiChanged() {}
    // The name a screen reader says for the window (WM_GETOBJECT); empty: the name the system
    // gives it. By default the accessibleName it was created with.
    virtual std::wstring accessibleName() const { return design_.accessibleName; }

    HFONT font() const { return font_; }
    // The size of `text` on one line in the window's font, or in `font`.
    SIZE textSize(const std::wstring& text, HFONT font = nullptr) const;
    // What the control was created with, at 96 DPI.
    const CreateArgs& design() const { return design_; }
    HBRUSH brush();
    COLORREF colour() const { return colour_; }
    COLORREF textColour() const { return textColour_; }
    // A drawn button's frame colour, as applyScheme decided it.
    COLORREF frameColour() const { return frameColour_; }

  private:
    // Stands in front of the window's own procedure and brings its messages to wndProc.
    static LRESULT CALLBACK windowProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
    // Adds the control's hint to the window's tooltip, which is made with the first one.
    void addTool();
    // Hands the tooltip the mouse messages it needs over this control (a control with a hint).
    void relayToTooltip(UINT msg, WPARAM wp, LPARAM lp);

    // The place, size and font of the window at `dpi`.
    RECT placement(const std::wstring& text) const;

    HWND hwnd_ = nullptr;
    CreateArgs design_; // as created, at 96 DPI
    int dpi_ = 96;
    WNDPROC original_ = nullptr; // the window's own procedure
    HWND tooltip_ = nullptr;     // with a hint: the window's tooltip, once the mouse came
    HFONT font_ = nullptr;       // owned
    HBRUSH brush_ = nullptr;     // owned, made on first use
    COLORREF colour_ = 0;
    COLORREF textColour_ = 0;
    COLORREF frameColour_ = 0;
    int tabPosition_ = 0;
    bool clipped_ = false; // has a window region of uncoverSiblings
};

using win32::windowText;

// Converts between the handle and the integer that a Handle point carries.
std::int32_t handleToInt(HWND hwnd);
HWND intToHandle(std::int32_t value);

} // namespace pendrel::win
