// Building blocks for the settings of window elements in the tables: each returns the settings
// for one aspect of a control, and `+` joins them into a row's settings.
#pragma once

#include <cstdint>
#include <string_view>

#include "network.h"
#include "win/control.h"

namespace pendrel::tables {

constexpr std::int32_t rgb(int r, int g, int b) {
    return r | (g << 8) | (b << 16);
}

Settings operator+(Settings a, const Settings& b);

// Left, Top, Width, Height in pixels, in the parent's client area.
Settings at(int left, int top, int width, int height);
// Name, size (cell height size + 6), style bits (win::FontStyle), colour.
Settings font(std::string_view name, int size, int style = 0, std::int32_t colour = 0);
Settings colour(std::int32_t colour);
Settings tabOrder(int position);
// Text settings take UTF-8 and hold Windows-1251.
Settings caption(std::string_view utf8);
Settings hint(std::string_view utf8);
Settings text(std::string_view name, std::string_view utf8);
Settings number(std::string_view name, std::int32_t value);

} // namespace pendrel::tables
