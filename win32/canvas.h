// A 32-bit top-down picture in memory with a device context drawn into it, whose pixels can be read
// back: for a window to print itself into, or a picture to be drawn and compared.
#pragma once

#include <windows.h>

namespace win32 {

class Canvas {
  public:
    Canvas(int width, int height) : width_(width), height_(height) {
        BITMAPINFO info{};
        info.bmiHeader = {sizeof info.bmiHeader, width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
        void* bits = nullptr;
        bitmap_ = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        bits_ = static_cast<const DWORD*>(bits);
        dc_ = CreateCompatibleDC(nullptr);
        old_ = SelectObject(dc_, bitmap_);
    }
    ~Canvas() {
        SelectObject(dc_, old_);
        DeleteDC(dc_);
        DeleteObject(bitmap_);
    }
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    HDC dc() const { return dc_; }
    int width() const { return width_; }
    int height() const { return height_; }
    // Pixel `n`, counted row by row from the top left, as 0xRRGGBB (0 when the picture could not
    // be made).
    DWORD pixel(int n) const {
        GdiFlush();
        return bits_ ? bits_[n] & 0xFFFFFF : 0;
    }
    COLORREF at(int x, int y) const {
        const DWORD p = pixel(y * width_ + x);
        return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
    }
    void fill(COLORREF colour) const {
        SetBkColor(dc_, colour);
        const RECT all = {0, 0, width_, height_};
        ExtTextOutW(dc_, 0, 0, ETO_OPAQUE, &all, nullptr, 0, nullptr);
    }

  private:
    int width_, height_;
    HBITMAP bitmap_;
    const DWORD* bits_;
    HDC dc_;
    HGDIOBJ old_;
};

} // namespace win32
