#include "picture.h"

#include "resource.h"

#include "png.h"
#include "resources.h"

#include <iterator>

namespace stabra::picture {

HBITMAP load(HINSTANCE instance, int percent) {
    // The drawings' IDs follow IDR_SCHEMAT_100 in the order of the scales.
    int id = IDR_SCHEMAT_100;
    for (std::size_t n = 1; n < std::size(win32::kPictureScales); ++n)
        if (win32::kPictureScales[n] <= percent) ++id;
    const std::string_view png = win32::rawResource(instance, MAKEINTRESOURCEW(id));
    return win32::decodePng(png.data(), static_cast<DWORD>(png.size()));
}

} // namespace stabra::picture
