#include "tdata.h"

#include "codepage.h"

#include <fast_float/fast_float.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdio>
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

double decimalToReal(std::string_view text) {
    // The point is "." (the C locale's) whatever the locale; the program never changes it anyway.
    double value = 0;
    fast_float::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

namespace {

// A plain decimal ("-" first or not, digits, perhaps a point and digits) of at most 300
// characters (no overflow) read at once; false for any other text.
bool plainTextToReal(std::string_view text, double& value) {
    std::size_t pos = !text.empty() && text[0] == '-';
    const std::size_t digits = pos;
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9')
        ++pos;
    if (pos == digits || text.size() > 300) return false;
    if (pos < text.size() && text[pos] == '.') {
        const std::size_t point = pos++;
        while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9')
            ++pos;
        if (pos == point + 1) return false;
    }
    if (pos != text.size()) return false;
    value = decimalToReal(text);
    if (value == 0.0) value = 0.0; // "-0" reads as 0
    return true;
}

} // namespace

double textToReal(std::string_view text) {
    if (double value; plainTextToReal(text, value)) return value;
    std::string number;        // the digits from the first non-zero one on, without the point
    std::int64_t exponent = 0; // power of ten that scales `number`
    bool negative = false, fraction = false;
    std::size_t pos = 0;
    if (!text.empty() && text[0] == '-') {
        negative = true;
        pos = 1;
    }
    for (; pos < text.size(); ++pos) {
        const char c = text[pos];
        if (c >= '0' && c <= '9') {
            if (c != '0' || !number.empty()) number += c;
            if (fraction) --exponent;
        } else if (c == '.') {
            if (fraction) break;
            fraction = true;
        } else if (c == 'e' || c == 'E') {
            exponent += textToInt(text.substr(pos + 1));
            break;
        }
    }
    if (number.empty()) return 0.0;

    constexpr double largest = std::numeric_limits<double>::max();
    // The leading digit stands for 10^magnitude.
    const std::int64_t magnitude = exponent + static_cast<std::int64_t>(number.size()) - 1;
    double value = 0.0;
    if (magnitude > 400) {
        value = largest;
    } else if (magnitude >= -400) {
        // One conversion of the whole decimal: correctly rounded, including the scaling; too
        // large reads as infinite, too small as 0.
        number += 'e';
        number += std::to_string(exponent);
        value = decimalToReal(number);
        if (std::isinf(value)) value = largest;
    }
    if (value == 0.0) return 0.0;
    return negative ? -value : value;
}

namespace {

// |v| rounded to 15 significant digits: the digits, and the power of ten of the first one.
struct Digits15 {
    char digits[15];
    int exponent;
};

// Multiplying by 10^0 ... 10^22 (exact doubles) brings 1e-8 <= a < 1e15 to 15 digits before the
// point.
constexpr double powersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                  1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                  1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// The rounding error of hi = a * b: a * b is exactly hi + the result (Dekker's product: each
// factor split into halves of 26 bits, whose products are exact). Needs plain double arithmetic
// rounding to nearest: SSE2, no excess precision, no fused multiply-add (the build turns
// contraction off for this file).
double productError(double a, double b, double hi) {
    const auto split = [](double x, double& high, double& low) {
        const double t = 134217729.0 * x; // 2^27 + 1
        high = t - (t - x);
        low = x - high;
    };
    double ah, al, bh, bl;
    split(a, ah, al);
    split(b, bh, bl);
    return al * bl - (((hi - ah * bh) - al * bh) - ah * bl);
}

// The fast way for 1e-8 <= a < 1e15: a * 10^k, for one k in 0 ... 22, has 15 digits before the
// point, and rounding the exact product to a whole number gives the digits. False when a is
// outside that range.
bool fastDigits15(double a, Digits15& out) {
    if (!(a >= 1e-8 && a < 1e15)) return false;
    // floor(log10(2) * binary exponent): one below the decimal exponent of a, or that exponent.
    const int binary = static_cast<int>(std::bit_cast<std::uint64_t>(a) >> 52) - 1023;
    int k = 14 - ((binary * 78913) >> 18);
    // hi = a * 10^k rounded. At either end of [1e14, 1e15] the exact product may lie just outside;
    // rounding it to a whole number still gives the right digits there: 1 and zeros.
    double hi = 0;
    for (;;) {
        if (k < 0 || k > 22) return false;
        hi = a * powersOfTen[k];
        if (hi > 1e15) {
            --k;
        } else if (hi < 1e14) {
            ++k;
        } else {
            break;
        }
    }
    // Round the exact product hi + lo to a whole number, halves to even. hi < 2^50 has at least 3
    // fraction bits and |lo| is at most half a unit of hi's last place, so lo only decides when
    // hi ends in exactly one half.
    auto whole = static_cast<std::uint64_t>(hi);
    const double rest = hi - static_cast<double>(whole);
    if (rest > 0.5) {
        ++whole;
    } else if (rest == 0.5) {
        const double lo = productError(a, powersOfTen[k], hi);
        if (lo > 0 || (lo == 0 && whole % 2 == 1)) ++whole;
    }
    out.exponent = 14 - k;
    if (whole == 1000000000000000) { // rounded up to the next power of ten
        whole /= 10;
        ++out.exponent;
    }
    // The digits in two 32-bit parts (cheap on a 32-bit machine too): the lower eight written as
    // 1dddddddd, whose leading 1 the upper seven then overwrite.
    const auto upper = static_cast<std::uint32_t>(whole / 100000000);
    const auto lower = static_cast<std::uint32_t>(whole % 100000000);
    std::to_chars(out.digits + 6, out.digits + 15, lower + 100000000);
    std::to_chars(out.digits, out.digits + 7, upper);
    return true;
}

// Any finite a > 0: the C library's exact conversion (slow in some C libraries).
Digits15 slowDigits15(double a) {
    char buffer[32]; // d.dddddddddddddde±x
    const int length = std::snprintf(buffer, sizeof buffer, "%.14e", a);
    Digits15 out{};
    out.digits[0] = buffer[0];
    std::copy(buffer + 2, buffer + 16, out.digits + 1);
    const char* e = buffer + 17; // after the 'e'
    std::from_chars(*e == '+' ? e + 1 : e, buffer + length, out.exponent);
    return out;
}

} // namespace

char* writeRealText(double v, char* out) {
    if (std::isnan(v) || v == 0.0) {
        *out = '0';
        return out + 1;
    }
    if (std::isinf(v)) v = std::copysign(std::numeric_limits<double>::max(), v);
    // A whole number of at most 15 digits is its own text (the common case of a counter).
    if (std::fabs(v) < 1e15 && v == static_cast<double>(static_cast<std::int64_t>(v)))
        return std::to_chars(out, out + maxRealTextLength, static_cast<std::int64_t>(v)).ptr;
    Digits15 d;
    if (!fastDigits15(std::fabs(v), d)) d = slowDigits15(std::fabs(v));
    int significant = 15;
    while (d.digits[significant - 1] == '0')
        --significant;

    char* p = out;
    if (v < 0) *p++ = '-';
    const int point = d.exponent + 1; // digits before the point
    if (point <= 0) {
        *p++ = '0';
        *p++ = '.';
        for (int k = point; k < 0; ++k)
            *p++ = '0';
    }
    for (int k = 0; k < std::max(significant, point); ++k) {
        if (k == point && k > 0) *p++ = '.';
        *p++ = k < significant ? d.digits[k] : '0';
    }
    return p;
}

std::string realToText(double v) {
    char out[maxRealTextLength];
    return std::string(out, writeRealText(v, out));
}

} // namespace pendrel
