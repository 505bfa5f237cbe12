/*
 * Reads a number as far as the text makes sense and never reports an error: text without a leading
 * number gives 0. readNumber first drops blanks, then chooses the hexadecimal, octal or decimal
 * reader by the prefix. readSingle narrows that result to float.
 */
#include "number_reading.h"

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <string>

namespace stabra {
namespace {

bool isDigit(wchar_t c) {
    return c >= L'0' && c <= L'9';
}

// 99 exceeds every base in use, so a character that is no digit ends readWhole just as a digit too
// large for the base does.
int digitValue(wchar_t c) {
    if (isDigit(c)) return c - L'0';
    if (c >= L'a' && c <= L'f') return c - L'a' + 10;
    if (c >= L'A' && c <= L'F') return c - L'A' + 10;
    return 99;
}

// "1E" in base 16 gives 1 * 16 + 14 = 30. With no valid digit the value stays 0.
double readWhole(std::wstring_view s, int base) {
    double value = 0;
    for (wchar_t c : s) {
        const int d = digitValue(c);
        if (d >= base) break;
        value = value * base + d;
    }
    return value;
}

double readDecimal(std::wstring_view s) {
    std::size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == L'+' || s[i] == L'-')) negative = s[i++] == L'-';

    // Copy what continues the number (plain ASCII) so strtod reads exactly that.
    std::string number;
    bool mantissaDigits = false;
    for (; i < s.size() && isDigit(s[i]); ++i, mantissaDigits = true)
        number += static_cast<char>(s[i]);
    if (i < s.size() && s[i] == L'.') {
        number += '.';
        for (++i; i < s.size() && isDigit(s[i]); ++i, mantissaDigits = true)
            number += static_cast<char>(s[i]);
    }
    if (!mantissaDigits) return 0;
    // The exponent counts only once a digit follows: "12E-" reads as 12, while "2.5E-1" reads as
    // 0.25.
    if (i < s.size() && (s[i] == L'E' || s[i] == L'e')) {
        std::size_t j = i + 1;
        std::string exponent = "e";
        if (j < s.size() && (s[j] == L'+' || s[j] == L'-')) exponent += static_cast<char>(s[j++]);
        if (j < s.size() && isDigit(s[j])) {
            for (; j < s.size() && isDigit(s[j]); ++j)
                exponent += static_cast<char>(s[j]);
            number += exponent;
        }
    }

    // Correctly rounded; too large reads as infinite (HUGE_VAL), too small as 0.
    const double value = std::strtod(number.c_str(), nullptr);
    return negative ? -value : value;
}

} // namespace

double readNumber(std::wstring_view text) {
    std::wstring s;
    for (wchar_t c : text)
        if (c != L' ' && c != L'\t' && c != L'\n') s += c;

    // Other text after "&" falls through to readDecimal, so "&12" gives 0.
    if (s.size() >= 2 && s[0] == L'&') {
        if (s[1] == L'H' || s[1] == L'h') return readWhole(std::wstring_view(s).substr(2), 16);
        if (s[1] == L'O' || s[1] == L'o') return readWhole(std::wstring_view(s).substr(2), 8);
    }
    return readDecimal(s);
}

float readSingle(std::wstring_view text) {
    const double v = readNumber(text);
    // Converting a finite double outside float's range is undefined in C++, hence the explicit
    // infinity.
    if (std::fabs(v) > FLT_MAX && std::isfinite(v)) return v > 0 ? HUGE_VALF : -HUGE_VALF;
    return static_cast<float>(v);
}

} // namespace stabra
