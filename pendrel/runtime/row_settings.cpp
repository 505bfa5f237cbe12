/*
 * Small helpers that write the settings of an element row: each returns a list of name and value
 * pairs, and + strings such lists together. Network::build applies the pairs in list order.
 */
#include "row_settings.h"

namespace pendrel::tables {

// The left list is taken by value and extended, so the operands stay unchanged. A name found in
// both lists is kept twice, and the right one is applied last.
Settings operator+(Settings a, const Settings& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

Settings at(int left, int top, int width, int height) {
    return {{"Left", intValue(left)},
            {"Top", intValue(top)},
            {"Width", intValue(width)},
            {"Height", intValue(height)}};
}

Settings font(std::string_view name, int size, int style, std::int32_t colour) {
    return {{"FontName", textValue(name)},
            {"FontSize", intValue(size)},
            {"FontStyle", intValue(style)},
            {"FontColor", intValue(colour)}};
}

Settings colour(std::int32_t colour) {
    return {{"Color", intValue(colour)}};
}

Settings tabOrder(int position) {
    return {{"TabOrder", intValue(position)}};
}

Settings caption(std::string_view utf8) {
    return text("Caption", utf8);
}

Settings hint(std::string_view utf8) {
    return text("Hint", utf8);
}

Settings text(std::string_view name, std::string_view utf8) {
    return {{std::string(name), textValue(utf8)}};
}

Settings number(std::string_view name, std::int32_t value) {
    return {{std::string(name), intValue(value)}};
}

Settings real(std::string_view name, double value) {
    return {{std::string(name), realValue(value)}};
}

// AutoSize is 1 for OfCaption and 0 for any other size.
Settings labelSize(LabelSize size) {
    return number("AutoSize", size == LabelSize::OfCaption ? 1 : 0);
}

} // namespace pendrel::tables
