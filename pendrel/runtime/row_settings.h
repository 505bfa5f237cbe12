// Building blocks for the settings in the tables (and in the tests' rows of every layer): each
// returns the settings for one aspect of an element (a control's place, font, colour, a number, a
// text), and `+` joins them into a row's settings.
#pragma once

#include <cstdint>
#include <string_view>

#include "network.h"
#include "window_settings.h"

namespace pendrel::tables {

using namespace look;

Settings operator+(Settings a, const Settings& b);

// Left, Top, Width, Height in pixels, in the parent's client area.
Settings at(int left, int top, int width, int height);
// Name, size (cell height size + 6), style bits (look::FontStyle), colour.
Settings font(std::string_view name, int size, int style = 0, std::int32_t colour = 0);
Settings colour(std::int32_t colour);
Settings tabOrder(int position);
// Text settings take UTF-8 and hold Windows-1251.
Settings caption(std::string_view utf8);
Settings hint(std::string_view utf8);
Settings text(std::string_view name, std::string_view utf8);
Settings number(std::string_view name, std::int32_t value);
Settings real(std::string_view name, double value);

// A label's size (its AutoSize): the rectangle of `at`, or fitted to the caption at that place.
enum class LabelSize { Fixed, OfCaption };
Settings labelSize(LabelSize size);

} // namespace pendrel::tables
