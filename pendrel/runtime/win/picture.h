// The pictures of the program at the display's scale.
#pragma once

#include <string>

#include <windows.h>

namespace pendrel::win {

struct Picture {
    HBITMAP bitmap = nullptr; // owned by the caller
    SIZE size{};              // to be drawn at: the bitmap resource's size scaled to the DPI
};

// The bitmap resource `name` drawn for `dpi`: at 96 DPI or less the bitmap itself; above, the
// PNG renderings stored beside it as raw data named <name>_<percent> (125, 150, 175, 200), the
// one that win32::pictureScale chooses. No bitmap if the resource is missing.
Picture loadPicture(const std::wstring& name, int dpi);

} // namespace pendrel::win
