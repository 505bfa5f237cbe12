#include "resources.h"

namespace win32 {

std::string_view rawResource(HMODULE module, const wchar_t* name) {
    HRSRC resource = FindResourceW(module, name, MAKEINTRESOURCEW(10) /* RT_RCDATA */);
    HGLOBAL loaded = resource ? LoadResource(module, resource) : nullptr;
    const void* data = loaded ? LockResource(loaded) : nullptr;
    if (!data) return {};
    return {static_cast<const char*>(data), SizeofResource(module, resource)};
}

int pictureScale(int dpi) {
    for (int percent : {100, 125, 150, 175})
        if (percent * 96 >= dpi * 100) return percent;
    return 200;
}

} // namespace win32
