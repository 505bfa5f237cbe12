// The value carried by every link of the schema: a kind and the value of that kind.
// Text is 8-bit Windows-1251; windows convert it at their boundary (codepage.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace pendrel {

enum class Kind : std::uint8_t { Null = 0, Int = 1, Text = 2, Real = 3 };

struct TData {
    Kind kind = Kind::Null;
    std::int32_t i = 0;
    double r = 0.0;
    std::string s; // Windows-1251

    static TData null() { return {}; }
    static TData fromInt(std::int32_t v) { return {Kind::Int, v, 0.0, {}}; }
    static TData fromReal(double v) { return {Kind::Real, 0, v, {}}; }
    static TData fromText(std::string v) { return {Kind::Text, 0, 0.0, std::move(v)}; }

    bool isNull() const { return kind == Kind::Null; }
    std::int32_t toInt() const;
    double toReal() const;
    std::string toText() const; // null gives ""

    bool operator==(const TData&) const = default;
};

// Setting values for the schema tables; textValue takes UTF-8 source text.
inline TData intValue(std::int32_t v) {
    return TData::fromInt(v);
}
inline TData realValue(double v) {
    return TData::fromReal(v);
}
TData textValue(std::string_view utf8);

// 15 significant digits, halves to even, plain decimal without exponent; NaN gives "0",
// infinities the text of the largest finite double.
std::string realToText(double v);

// The longest text of realToText: "-0.", 323 zeros and 15 digits.
inline constexpr std::size_t maxRealTextLength = 341;

// Writes realToText(v) at `out` (room for maxRealTextLength characters) and returns its end.
char* writeRealText(double v, char* out);

// The lenient rule: "-" only as the very first character, digits, the first "." starts the
// fraction and a second one ends the reading, "e"/"E" scales by ten to the as-integer value of
// the rest, any other character is skipped. The result is the correctly rounded decimal; one too
// large for a double gives the largest finite double (with its sign), one too small gives 0.
double textToReal(std::string_view text);

// A decimal as fast_float reads it ("-" first or not, digits, a point and digits, an exponent),
// correctly rounded: infinite when too large. The one place that reads a number's digits.
double decimalToReal(std::string_view text);

// An optional sign and the digits that follow, nothing skipped; wraps modulo 2^32.
std::int32_t textToInt(std::string_view text);

// Nearest whole number, halves to even, low 32 bits for values outside int32; NaN and
// infinities give 0.
std::int32_t roundHalfEven32(double v);

} // namespace pendrel
