// fAbout: the About dialog, modal and owned by the main window.
#pragma once

#include "colour_scheme.h"

#include <windows.h>

namespace stabra {

class fAbout {
  public:
    // Shows the dialog over `owner`, laid out at the owner's `dpi`, and returns when it is closed.
    static void show(HINSTANCE instance, HWND owner, int dpi);

  private:
    fAbout(HINSTANCE instance, int dpi) : instance_(instance), dpi_(dpi) {}
    ~fAbout();
    static INT_PTR CALLBACK dialogProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
    INT_PTR handle(UINT msg, WPARAM wParam, LPARAM lParam);
    void createControls();
    void destroyControls();
    void Label4_Click();
    void Label5_Click();
    void plcCloseAbout_Click();

    HINSTANCE instance_;
    int dpi_;
    HWND hwnd_ = nullptr;
    win32::Scheme scheme_ = win32::Scheme::current(); // the colours the dialog paints with
    HFONT fonts_[7] = {};
    HCURSOR hand_ = nullptr;
};

} // namespace stabra
