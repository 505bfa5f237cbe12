// Pictures that come as PNG resources.
#pragma once

#include <windows.h>

namespace win32 {

// A PNG held in memory as a 32-bit top-down DIB section, decoded by the system's imaging
// component (COM set up for the calling thread while it decodes, if nobody has done so); null
// when it cannot be decoded.
HBITMAP decodePng(const void* data, DWORD size);

} // namespace win32
