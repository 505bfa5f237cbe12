/*
 * Picks standard resistor values and turns resistances into display text. Szereguj scales a value
 * into one decade, looks it up in kSeries and scales the match back. Skroc scales by thousands
 * instead and leaves the digits to numberText; a value can be cut by Zredukuj beforehand.
 */
#include "values.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace stabra {
namespace {

// One decade of E12 with a guard on each side (0.82 below, 10 above).
constexpr std::array<double, 14> kSeries = {0.82, 1,   1.2, 1.5, 1.8, 2.2, 2.7,
                                            3.3,  3.9, 4.7, 5.6, 6.8, 8.2, 10};

// The value as it reads when written with 15 significant digits and read back.
double roundTo15Digits(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.14e", v);
    return std::strtod(buf, nullptr);
}

} // namespace

double Szereguj(double wart, int Up) {
    // Rounding comes first, so noise cannot move a value across a series step: 269.99999999999994
    // becomes 270 and snaps down to 270, not 220.
    double v = roundTo15Digits(wart);
    double m = 1;
    while (v >= 10) {
        v = v / 10;
        m = m * 10;
    }
    double result = 0;
    // The closed end of the interval changes sides with Up, so an exact standard value returns
    // itself both ways.
    for (std::size_t i = 0; i + 1 < kSeries.size(); ++i) {
        if (Up == 0) {
            if (kSeries[i] <= v && v < kSeries[i + 1]) result = m * kSeries[i];
        } else {
            if (kSeries[i] < v && v <= kSeries[i + 1]) result = m * kSeries[i + 1];
        }
    }
    return result;
}

float Zredukuj(float x) {
    const std::int16_t a = static_cast<std::int16_t>(std::floor(x));
    // Rounding to float lifts the 81.99999928 of 0.82f to 82, while 1.8f stays just under 80 and
    // is cut to 1.79.
    const float p = static_cast<float>((static_cast<double>(x) - a) * 100);
    const double f = std::floor(p);
    return static_cast<float>(a + f / 100);
}

std::string Skroc(float wart) {
    float v = wart;
    double m = 1;
    while (v >= 1000) {
        v = static_cast<float>(v / 1000.0);
        m = m * 1000;
    }
    const char* unit = m == 1 ? " Ohm" : m == 1000 ? " kOhm" : m == 1000000 ? " MOhm" : "";
    return numberText(v) + unit;
}

std::string numberText(float v) {
    std::string text = std::signbit(v) && v != 0 ? "-" : " ";
    if (v == 0) return text + "0";
    if (!std::isfinite(v)) return text + (std::isnan(v) ? "nan" : "inf");

    // Seven significant digits as "d.dddddde±x", then placed around the point by hand.
    char buf[32];
    char* end = buf + std::snprintf(buf, sizeof buf, "%.6e", std::fabs(static_cast<double>(v)));
    const char* e = std::find(buf, end, 'e');
    int exponent = 0;
    // from_chars accepts a minus sign but no plus, so the plus is skipped.
    std::from_chars(e[1] == '+' ? e + 2 : e + 1, end, exponent);
    std::string digits(1, buf[0]);
    digits.append(buf + 2, static_cast<std::size_t>(e - (buf + 2)));
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    const int pointAt = exponent + 1; // digits before the point
    // 0.0001234 has exponent -4, so pointAt is -3 and three zeros follow the point.
    if (pointAt <= 0) return text + "." + std::string(-pointAt, '0') + digits;
    if (static_cast<std::size_t>(pointAt) >= digits.size())
        return text + digits + std::string(pointAt - digits.size(), '0');
    return text + digits.substr(0, pointAt) + "." + digits.substr(pointAt);
}

} // namespace stabra
