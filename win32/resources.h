// What both programs read from their file's resources: raw data, and which of a picture's
// drawings a window shows at its scale.
#pragma once

#include <string_view>

#include <windows.h>

namespace win32 {

// The raw data resource (RT_RCDATA) `name` of `module`; empty when there is none.
std::string_view rawResource(HMODULE module, const wchar_t* name);

// The display scales in per cent that each picture of both programs is drawn for.
inline constexpr int kPictureScales[] = {100, 125, 150, 175, 200};

// Of a picture drawn for each of kPictureScales, the scale whose drawing a window at `dpi` shows:
// the nearest one at or above the window's own (drawn down where the window's lies between two),
// the largest beyond that.
int pictureScale(int dpi);

} // namespace win32
