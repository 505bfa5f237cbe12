#include "picture.h"

#include "resource.h"

#include "png.h"

#include <iterator>

namespace stabra::picture {

int scaleFor(int dpi) {
    for (int percent : kScales)
        if (percent * 96 >= dpi * 100) return percent;
    return kScales[std::size(kScales) - 1];
}

HBITMAP load(HINSTANCE instance, int percent) {
    int id = IDR_SCHEMAT_100;
    for (int scale : kScales)
        if (scale < percent && id < IDR_SCHEMAT_200) ++id;
    HRSRC resource = FindResourceW(instance, MAKEINTRESOURCEW(id), RT_RCDATA);
    HGLOBAL loaded = resource ? LoadResource(instance, resource) : nullptr;
    const void* data = loaded ? LockResource(loaded) : nullptr;
    if (!data) return nullptr;
    return win32::decodePng(data, SizeofResource(instance, resource));
}

} // namespace stabra::picture
