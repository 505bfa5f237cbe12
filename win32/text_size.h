// The room a text takes on one line, as DrawTextW measures it: the one measure that the programs'
// controls, the group-box captions and the screen tests take.
#pragma once

#include <windows.h>

#include <string_view>

namespace win32 {

// `text` on one line in `font`. `format` adds DrawTextW flags to DT_SINGLELINE: DT_NOPREFIX (the
// default) measures '&' as itself, 0 as a mnemonic prefix, as a group box draws its caption.
// Measured on `dc` if one is given (its own font is put back after), else on a memory DC of its
// own.
inline SIZE textSize(HFONT font, std::wstring_view text, UINT format = DT_NOPREFIX,
                     HDC dc = nullptr) {
    HDC own = dc ? nullptr : CreateCompatibleDC(nullptr);
    HDC on = dc ? dc : own;
    HGDIOBJ old = SelectObject(on, font);
    RECT r{};
    DrawTextW(on, text.data(), static_cast<int>(text.size()), &r,
              DT_CALCRECT | DT_SINGLELINE | format);
    SelectObject(on, old);
    if (own) DeleteDC(own);
    return {r.right, r.bottom};
}

} // namespace win32
