/*
 * Loads a bitmap resource, works out its drawing size for the DPI and, when the scale is not 100
 * percent, swaps in a ready-made PNG rendering.
 */
#include "picture.h"

#include "png.h"
#include "resources.h"

namespace pendrel::win {

Picture loadPicture(const std::wstring& name, int dpi) {
    HMODULE module = GetModuleHandleW(nullptr);
    // Keeps the picture's own colour table.
    Picture picture{static_cast<HBITMAP>(
                        LoadImageW(module, name.c_str(), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)),
                    {}};
    BITMAP bm{};
    if (!picture.bitmap || !GetObjectW(picture.bitmap, sizeof bm, &bm)) return picture;
    // Follows the exact DPI, whatever rendering is chosen below: at 144 DPI a 32-pixel side
    // becomes 48.
    picture.size = {MulDiv(bm.bmWidth, dpi, 96), MulDiv(bm.bmHeight, dpi, 96)};
    const int percent = win32::pictureScale(dpi);
    if (percent == 100) return picture;
    // <name>_<percent>, the digits written here: the library's number formatting is 12 KB of the
    // 32-bit file.
    const wchar_t suffix[] = {L'_', static_cast<wchar_t>(L'0' + percent / 100),
                              static_cast<wchar_t>(L'0' + percent / 10 % 10),
                              static_cast<wchar_t>(L'0' + percent % 10), 0};
    // 150 splits into 1, 5 and 0, so the name ends in _150.
    const std::wstring drawing = name + suffix;
    const std::string_view png = win32::rawResource(module, drawing.c_str());
    // The first bitmap is freed only once its replacement exists; if decoding fails it stays, with
    // the scaled size.
    if (HBITMAP drawn = win32::decodePng(png.data(), static_cast<DWORD>(png.size()))) {
        DeleteObject(picture.bitmap);
        picture.bitmap = drawn;
    }
    return picture;
}

} // namespace pendrel::win
