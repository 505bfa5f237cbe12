// Standard resistor values and the text of a result box.
#pragma once

#include <string>

namespace stabra {

// Snaps a resistance in ohms to the E12 series: down when Up is 0, up otherwise.
// Returns 0 when no standard value applies (below 0.82 down, 0.82 or below up).
double Szereguj(double wart, int Up);

// Cuts x (0 <= x < 32768) to whole hundredths, in single precision.
float Zredukuj(float x);

// The resistance scaled to Ohm, kOhm or MOhm with its unit: " 1.5 kOhm".
std::string Skroc(float wart);

// A blank (or "-") and the value rounded to 7 significant digits in plain decimal,
// without trailing zeros and without a zero before the point: " .82", " 240", "-1.5".
std::string numberText(float v);

} // namespace stabra
