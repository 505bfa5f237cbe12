/*
 * Hands out a view straight into the module's loaded resource, valid while the module stays
 * loaded, and picks a picture's scale in whole numbers.
 */
#include "resources.h"

#include <iterator>

namespace win32 {

std::string_view rawResource(HMODULE module, const wchar_t* name) {
    HRSRC resource = FindResourceW(module, name, MAKEINTRESOURCEW(10) /* RT_RCDATA */);
    HGLOBAL loaded = resource ? LoadResource(module, resource) : nullptr;
    const void* data = loaded ? LockResource(loaded) : nullptr;
    if (!data) return {};
    return {static_cast<const char*>(data), SizeofResource(module, resource)};
}

int pictureScale(int dpi) {
    // Relies on ascending scales. At 120 dpi, 125 * 96 equals 120 * 100, giving 125.
    for (int percent : kPictureScales)
        if (percent * 96 >= dpi * 100) return percent;
    return std::end(kPictureScales)[-1];
}

} // namespace win32
