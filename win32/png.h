// Pictures that come as PNG resources.
#pragma once

#include <windows.h>

namespace win32 {

// A PNG held in memory as a 32-bit top-down DIB section (0x00RRGGBB), or null when it cannot be
// decoded. Decoded here, not by the system's imaging component: that one needs COM, whose start
// costs a program with a picture a good part of its start-up. Grey, RGB, palette and their alpha
// kinds (the alpha left out), 8 bits a sample or fewer for grey and palette, not interlaced.
HBITMAP decodePng(const void* data, DWORD size);

} // namespace win32
