#include "picture.h"

#include "png.h"

namespace pendrel::win {

Picture loadPicture(const std::wstring& name, int dpi) {
    HMODULE module = GetModuleHandleW(nullptr);
    // Keeps the picture's own colour table.
    Picture picture{static_cast<HBITMAP>(
                        LoadImageW(module, name.c_str(), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)),
                    {}};
    BITMAP bm{};
    if (!picture.bitmap || !GetObjectW(picture.bitmap, sizeof bm, &bm)) return picture;
    picture.size = {MulDiv(bm.bmWidth, dpi, 96), MulDiv(bm.bmHeight, dpi, 96)};
    const int percent = MulDiv(dpi, 100, 96);
    if (percent <= 100) return picture;
    int chosen = 200;
    for (int p : {125, 150, 175, 200})
        if (p >= percent) {
            chosen = p;
            break;
        }
    const std::wstring png = name + L"_" + std::to_wstring(chosen);
    if (HRSRC res = FindResourceW(module, png.c_str(), MAKEINTRESOURCEW(10) /* RT_RCDATA */))
        if (HGLOBAL data = LoadResource(module, res))
            if (HBITMAP drawn = win32::decodePng(LockResource(data), SizeofResource(module, res))) {
                DeleteObject(picture.bitmap);
                picture.bitmap = drawn;
            }
    return picture;
}

} // namespace pendrel::win
