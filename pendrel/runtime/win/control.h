// The window part shared by every window element: one creation path, one subclass procedure,
// the notifications a parent reflects to its child, fonts, colours, hints and tab positions.
#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <string>

#include <windows.h>

namespace pendrel::win {

// A colour setting: a system colour index with the high bit set, otherwise an RGB value.
constexpr std::int32_t systemColour(int index) {
    return static_cast<std::int32_t>(0x80000000u | static_cast<unsigned>(index));
}
constexpr std::int32_t kButtonFace = systemColour(COLOR_BTNFACE);
constexpr std::int32_t kWindowColour = systemColour(COLOR_WINDOW);
COLORREF resolveColour(std::int32_t colour);

enum FontStyle { kBold = 1, kItalic = 2, kUnderline = 4, kStrikeOut = 8 };

struct FontSpec {
    std::wstring name = L"MS Sans Serif";
    int size = 8;            // character cell height: size + 6 pixels
    int style = 0;           // FontStyle bits
    std::int32_t colour = 0; // text colour
    int characterHeight = 0; // > 0: this character height in pixels instead of the size
};
HFONT createFont(const FontSpec& desc);

struct CreateArgs {
    HWND parent = nullptr;
    int left = 0, top = 0, width = 0, height = 0;
    std::wstring text;
    FontSpec font;
    std::int32_t colour = kButtonFace;
    std::wstring hint;   // tooltip text; empty: no tooltip
    int tabPosition = 0; // n > 0: place n in the window's tab sequence
    bool visible = true;
    bool fitText = false; // the size of the text on one line in the font, not width and height
};

class Control {
  public:
    Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    virtual ~Control();

    HWND hwnd() const { return hwnd_; }
    int tabPosition() const { return tabPosition_; }
    // The control object behind a window made by this layer, or null.
    static Control* from(HWND hwnd);

    // The control's model: the text it shows (a list: its selected entry), read and written
    // from any thread. A write on the GUI thread goes to the window at once; a write from another
    // thread only marks the control, and the GUI thread brings the window up to date soon after
    // (applyPendingModels, at most one request pending), so a worker never waits for a window.
    // Built with PENDREL_MARSHAL_EACH_ACCESS, every model access from another thread is carried
    // out by the GUI thread instead, one by one (GuiThread::run).
    std::wstring text() const;
    void setText(const std::wstring& text);
    // GUI thread: shows the current model of every control written from another thread since
    // the last call; false when there was none.
    static bool applyPendingModels();

    // Changes of the window, carried out on the GUI thread (GuiThread::run).
    void setFont(const FontSpec& desc);
    void setColour(std::int32_t colour);
    void setVisible(bool visible);

    // Hands a notification that arrived at a parent to the child control it concerns.
    static bool reflect(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result);

  protected:
    // The shared creation path: child style and control ID when there is a parent, the font,
    // the text, the hint and the subclass that brings messages to this object.
    HWND create(const wchar_t* className, DWORD style, DWORD exStyle, const CreateArgs& args);

    // The subclassed window procedure; the default reflects children's notifications and
    // passes everything else on.
    virtual LRESULT wndProc(UINT msg, WPARAM wp, LPARAM lp);
    LRESULT defaultProc(UINT msg, WPARAM wp, LPARAM lp);

    // Reflected notifications.
    virtual void onCommand(WORD /*code*/) {}
    virtual HBRUSH onCtlColor(HDC dc);
    virtual void onDrawItem(const DRAWITEMSTRUCT& /*item*/) {}
    // Called after the font or the text changed (automatic sizes).
    virtual void onContentChanged() {}
    // Called when the parent's client area got a new size (docking).
    virtual void onParentResized(int /*clientWidth*/) {}

    // The lock of every control's model; the models of derived kinds use it too.
    static std::mutex& modelMutex();
    // Runs f, an access to a model: directly, or by the GUI thread when each access is
    // marshalled.
    static void access(const std::function<void()>& f);
    // GUI thread: the window changed what it shows by itself (typing, a selection): the model
    // takes `text`.
    void takeText(std::wstring text);
    // GUI thread: the window's own text.
    std::wstring windowText() const;

    HFONT font() const { return font_; }
    // The size of the text (the model) on one line in the window's font.
    SIZE textSize() const;
    HBRUSH brush();
    COLORREF colour() const { return colour_; }
    COLORREF textColour() const { return textColour_; }

  private:
    // Stands in front of the window's own procedure and brings its messages to wndProc.
    static LRESULT CALLBACK windowProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
    void addHint(const std::wstring& hint);
    // Hands the tooltip the mouse messages it needs over this control (a control with a hint).
    void relayToTooltip(UINT msg, WPARAM wp, LPARAM lp) const;
    void applyModel();

    HWND hwnd_ = nullptr;
    WNDPROC original_ = nullptr; // the window's own procedure
    HWND tooltip_ = nullptr;     // with a hint: the window's tooltip
    HFONT font_ = nullptr;       // owned
    HBRUSH brush_ = nullptr;     // owned, made on first use
    COLORREF colour_ = 0;
    COLORREF textColour_ = 0;
    int tabPosition_ = 0;
    std::wstring text_; // the model, under modelMutex()
};

// Moves the focus to the next (or previous) control of root's tab sequence: the visible,
// enabled controls with a tab position n > 0, inside containers too, in increasing n.
void moveFocus(HWND root, bool forward);

// Converts between the handle and the integer that a Handle point carries.
std::int32_t handleToInt(HWND hwnd);
HWND intToHandle(std::int32_t value);

} // namespace pendrel::win
