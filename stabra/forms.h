// What the windows of stabra share: twips to pixels, fonts, creating and placing controls and
// forms, the colours of every text, the focus kept while a form is inactive.
#pragma once

#include "colour_scheme.h"
#include "window_text.h"

#include <windows.h>

#include <string>

namespace stabra::forms {

// Positions and sizes in twips (1/1440 inch).
struct Twips {
    int left, top, width, height;
};

// Twips to pixels at `dpi`: 15 twips a pixel at 96 DPI.
int pixels(int twips, int dpi);

// `t` in pixels, offset by `origin` (a container's top-left corner, already in pixels).
RECT pixelRect(const Twips& t, int dpi, POINT origin = {0, 0});

// A font of `centipoints` hundredths of a point. Owned by the caller (DeleteObject).
HFONT createFont(const wchar_t* face, int centipoints, int dpi, bool italic = false,
                 bool underline = false, BYTE charset = DEFAULT_CHARSET);

struct ControlArgs {
    HWND parent = nullptr;
    int id = 0;
    const wchar_t* className = L"STATIC";
    const wchar_t* text = L"";
    DWORD style = 0; // besides WS_CHILD, and WS_VISIBLE when visible
    DWORD exStyle = 0;
    RECT bounds{};        // pixels, in the parent's client area
    HFONT font = nullptr; // not owned
    bool visible = true;
};

// Creates a child control; null on failure.
HWND createControl(const ControlArgs& args);

// The window rectangle, centred on `area`, of a window with the given styles (and a menu bar if
// `menu`) whose client area is `width` x `height` pixels.
RECT centredWindowRect(int width, int height, DWORD style, DWORD exStyle, bool menu,
                       const RECT& area);

// Sizes `hwnd` so that its client area is `width` x `height` pixels (with its caption, menu and
// border around it) and centres it on `area`.
void placeCentred(HWND hwnd, int width, int height, const RECT& area);

using win32::windowText;

// What a control of the layout stands on, and so which colours it takes.
enum class Colours {
    Face,      // labels, frames, the About dialog's texts: on the button face
    Window,    // txUomax: on the window background
    TitleText, // txUo: on the system colour of title-bar text
    Border,    // the result boxes: on the system colour of the active window border
    Link,      // the About dialog's link lines: blue, on the button face
};

// The colours of every text of stabra, in one place. Sets the text and background colours of
// `dc` for a control of `colours` in `scheme` and returns the brush of its background (a system
// colour's brush: nothing to free). Under a contrast theme every colour is the system's: the
// window's pair (COLOR_WINDOW, COLOR_WINDOWTEXT) for the edit boxes, the button face's pair for
// the rest, COLOR_HOTLIGHT for the link lines. Otherwise the layout's backgrounds hold, a text
// takes the system text colour of its pair (the same black in the default scheme), the link
// lines their blue, and Scheme::textColour keeps each of them readable.
HBRUSH setColours(HDC dc, Colours colours, const win32::Scheme& scheme);

// The control of a form that has the keyboard focus, kept while the form is inactive, so that the
// focus comes back to it when the form is active again (after a dialog or a message box, or when
// the user comes back from another program). The form's window procedure hands it WM_ACTIVATE and
// its own WM_SETFOCUS instead of passing them to DefWindowProc, which would focus the form itself.
class ActiveControl {
  public:
    // WM_ACTIVATE: remembers the focused control when the form is deactivated; gives the focus
    // back to it when the form is activated, and to the first control of the tab order when the
    // form is shown for the first time.
    void activate(HWND form, WPARAM wParam);
    // WM_SETFOCUS of the form itself: passes the focus on to the control.
    void formFocused(HWND form);
    // Makes `control` the focused control, its text selected as Tab selects it, so that typing
    // replaces it. It takes the focus now if the form is active, else when the form is activated.
    void set(HWND form, HWND control);

  private:
    HWND control_ = nullptr;
};

} // namespace stabra::forms
