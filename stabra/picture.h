// The schematic picture, rendered for five display scales and stored as PNG resources.
#pragma once

#include <windows.h>

namespace stabra::picture {

// The scales the picture is rendered for, in per cent, and their RCDATA resources.
constexpr int kScales[] = {100, 125, 150, 175, 200};

// The scale whose rendering a window at `dpi` uses: the nearest one at or above the window's own,
// drawn down where it lies between two; the largest beyond 200 %.
int scaleFor(int dpi);

// The rendering for `percent` decoded into a top-down 32-bit DIB section, or null. Owned by the
// caller (DeleteObject).
HBITMAP load(HINSTANCE instance, int percent);

} // namespace stabra::picture
