#include "tdata.h"

#include "codepage.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace pendrel {

std::int32_t TData::toInt() const {
    switch (kind) {
    case Kind::Int:
        return i;
    case Kind::Real:
        return roundHalfEven32(r);
    case Kind::Text:
        return textToInt(s);
    case Kind::Null:
        break;
    }
    return 0;
}

double TData::toReal() const {
    switch (kind) {
    case Kind::Int:
        return i;
    case Kind::Real:
        return r;
    case Kind::Text:
        return textToReal(s);
    case Kind::Null:
        break;
    }
    return 0.0;
}

std::string TData::toText() const {
    switch (kind) {
    case Kind::Int:
        return std::to_string(i);
    case Kind::Real:
        return realToText(r);
    case Kind::Text:
        return s;
    case Kind::Null:
        break;
    }
    return {};
}

TData textValue(std::string_view utf8) {
    return TData::fromText(utf8ToCp1251(utf8));
}

std::int32_t roundHalfEven32(double v) {
    if (!std::isfinite(v)) return 0;
    double whole = std::floor(v);
    const double rest = v - whole; // exact: |v| < 2^52 has room for the fraction, else rest is 0
    if (rest > 0.5 || (rest == 0.5 && std::fmod(whole, 2.0) != 0.0)) whole += 1.0;
    // Low 32 bits: fmod is exact, the result lies in (-2^32, 2^32).
    double low = std::fmod(whole, 4294967296.0);
    if (low < 0) low += 4294967296.0;
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(low));
}

std::int32_t textToInt(std::string_view text) {
    std::size_t pos = 0;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '-' || text[pos] == '+')) negative = text[pos++] == '-';
    std::uint32_t value = 0; // unsigned: wraps modulo 2^32 without overflow
    for (; pos < text.size() && text[pos] >= '0' && text[pos] <= '9'; ++pos)
        value = value * 10u + static_cast<std::uint32_t>(text[pos] - '0');
    if (negative) value = 0u - value;
    return static_cast<std::int32_t>(value);
}

double textToReal(std::string_view text) {
    std::string digits;        // integer and fraction digits, without the point
    std::int64_t exponent = 0; // power of ten that scales `digits`
    bool negative = false, fraction = false;
    std::size_t pos = 0;
    if (!text.empty() && text[0] == '-') {
        negative = true;
        pos = 1;
    }
    for (; pos < text.size(); ++pos) {
        const char c = text[pos];
        if (c >= '0' && c <= '9') {
            digits += c;
            if (fraction) --exponent;
        } else if (c == '.') {
            if (fraction) break;
            fraction = true;
        } else if (c == 'e' || c == 'E') {
            exponent += textToInt(text.substr(pos + 1));
            break;
        }
    }
    // Strip leading and trailing zeros, so the size of the value is known before converting.
    const auto first = digits.find_first_not_of('0');
    if (first == std::string::npos) return 0.0;
    const auto last = digits.find_last_not_of('0');
    exponent += static_cast<std::int64_t>(digits.size() - 1 - last);
    digits = digits.substr(first, last - first + 1);

    constexpr double largest = std::numeric_limits<double>::max();
    // The leading digit stands for 10^magnitude.
    const std::int64_t magnitude = exponent + static_cast<std::int64_t>(digits.size()) - 1;
    double value = 0.0;
    if (magnitude > 400) {
        value = largest;
    } else if (magnitude >= -400) {
        // One conversion of the whole decimal: correctly rounded, including the scaling; too
        // large reads as infinite, too small as 0.
        const std::string number = digits + "e" + std::to_string(exponent);
        value = std::strtod(number.c_str(), nullptr);
        if (std::isinf(value)) value = largest;
    }
    if (value == 0.0) return 0.0;
    return negative ? -value : value;
}

std::string realToText(double v) {
    if (std::isnan(v) || v == 0.0) return "0";
    if (std::isinf(v)) v = std::copysign(std::numeric_limits<double>::max(), v);
    // d.dddddddddddddde±x: 15 significant digits, rounded exactly, halves to even.
    char buffer[32];
    const int length = std::snprintf(buffer, sizeof buffer, "%.14e", v);
    const std::string_view sci(buffer, static_cast<std::size_t>(length));
    const bool negative = sci[0] == '-';
    const auto e = sci.find('e');
    std::string digits;
    for (char c : sci.substr(negative ? 1 : 0, e - (negative ? 1 : 0)))
        if (c != '.') digits += c;
    digits.erase(digits.find_last_not_of('0') + 1);
    int exponent = 0;
    std::from_chars(sci.data() + e + (sci[e + 1] == '+' ? 2 : 1), sci.data() + sci.size(),
                    exponent);

    std::string out = negative ? "-" : "";
    const int intDigits = exponent + 1; // digits before the point
    if (intDigits <= 0) {
        out += "0.";
        out.append(static_cast<std::size_t>(-intDigits), '0');
        out += digits;
    } else if (static_cast<std::size_t>(intDigits) >= digits.size()) {
        out += digits;
        out.append(static_cast<std::size_t>(intDigits) - digits.size(), '0');
    } else {
        out += digits.substr(0, static_cast<std::size_t>(intDigits));
        out += '.';
        out += digits.substr(static_cast<std::size_t>(intDigits));
    }
    return out;
}

} // namespace pendrel
