// A window's text, as GetWindowTextW gives it, whatever its length.
#pragma once

#include <windows.h>

#include <cstddef>
#include <string>

namespace win32 {

inline std::wstring windowText(HWND hwnd) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(hwnd)) + 1, L'\0');
    text.resize(
        static_cast<std::size_t>(GetWindowTextW(hwnd, text.data(), static_cast<int>(text.size()))));
    return text;
}

} // namespace win32
