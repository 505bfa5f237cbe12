// The schematic picture, rendered for each display scale of win32::kPictureScales and stored as
// PNG resources.
#pragma once

#include <windows.h>

namespace stabra::picture {

// The rendering for `percent` (one of the scales) decoded into a top-down 32-bit DIB section, or
// null. Owned by the caller (DeleteObject).
HBITMAP load(HINSTANCE instance, int percent);

} // namespace stabra::picture
