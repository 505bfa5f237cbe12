#include "picture.h"

#include "resource.h"

#include "png.h"
#include "resources.h"

namespace stabra::picture {

HBITMAP load(HINSTANCE instance, int percent) {
    int id = IDR_SCHEMAT_100;
    for (int scale : {125, 150, 175, 200})
        if (scale <= percent) ++id;
    const std::string_view png = win32::rawResource(instance, MAKEINTRESOURCEW(id));
    return win32::decodePng(png.data(), static_cast<DWORD>(png.size()));
}

} // namespace stabra::picture
