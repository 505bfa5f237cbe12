// The schematic picture, rendered for five display scales (100, 125, 150, 175 and 200 %, the
// scales of win32::pictureScale) and stored as PNG resources.
#pragma once

#include <windows.h>

namespace stabra::picture {

// The rendering for `percent` (one of the five) decoded into a top-down 32-bit DIB section, or
// null. Owned by the caller (DeleteObject).
HBITMAP load(HINSTANCE instance, int percent);

} // namespace stabra::picture
