// Reading a number typed into an edit box.
#pragma once

#include <string_view>

namespace stabra {

// Blanks, tabs and line feeds are skipped anywhere. Then an optional sign, digits, "." and
// digits, an exponent (E, sign, digits); or "&H"/"&O" and a hexadecimal/octal whole number.
// Reading stops at the first character that cannot continue the number; a text that does
// not begin with a number reads as 0. "." is the only decimal separator.
double readNumber(std::wstring_view text);

// readNumber stored in single precision (beyond its range: infinite).
float readSingle(std::wstring_view text);

} // namespace stabra
