// pStabra: the main window, its two design modes and the calculation.
#pragma once

#include "forms.h"

#include <windows.h>

#include <cstdint>

namespace stabra {

class pStabra {
  public:
    pStabra() = default;
    pStabra(const pStabra&) = delete;
    pStabra& operator=(const pStabra&) = delete;
    ~pStabra();

    // Creates the window centred on the screen, in the fixed-voltage mode, and shows it.
    bool create(HINSTANCE instance, int show);
    HWND hwnd() const { return hwnd_; }

    void mnuJedno_Click();
    void mnuWielo_Click();
    void mnuKoniec_Click();
    void mnuAbout_Click();
    void plcOblicz_Click();
    void Odswierz();
    void zeruj();

  private:
    static LRESULT CALLBACK windowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
    LRESULT handle(UINT msg, WPARAM wParam, LPARAM lParam);
    void createControls();
    // Lays the window out again at `dpi` (controls, font, picture) and moves it to `suggested`.
    void dpiChanged(int dpi, const RECT& suggested);
    void addTool(int id, const wchar_t* text);
    void setTooltip(int id, const wchar_t* text);
    void showMaximumRow(bool show);
    void drawSchematic(const DRAWITEMSTRUCT& item);
    HWND control(int id) const { return GetDlgItem(hwnd_, id); }

    HINSTANCE instance_ = nullptr;
    HWND hwnd_ = nullptr;
    HWND tooltip_ = nullptr;
    forms::ActiveControl activeControl_;
    win32::Scheme scheme_; // the colours the window paints with
    HFONT font_ = nullptr;
    HBITMAP schematic_ = nullptr; // rendered for the scale of dpi_
    int dpi_ = 96;                // the window's: the screen's until it exists

    std::int16_t tryb = 0;
    float Uo = 0;
    float Uomax = 0;
    float R1 = 0;
    float Pr = 0;
    float R2 = 0;
};

} // namespace stabra
