/*
 * Checks the voltages, then works out the three resistors by the formulas of the chosen mode.
 */
#include "calculation.h"

#include "values.h"

namespace stabra {
namespace {

// NaN fails both comparisons and so counts as outside.
bool inRange(float u) {
    return u >= 1.25f && u <= 30.0f;
}

// Pr comes first because R2 is derived from its rounded value: 5 V to 15 V gives Pr 1800, R1 680,
// R2 270.
Resistors adjustable(double Uo, double Uomax) {
    Resistors r;
    r.Pr = static_cast<float>(Szereguj((Uomax - Uo) * 1000 / 5.5, 0));
    r.R1 = static_cast<float>(Szereguj((Uo - 1.25) * 1000 / 5.5, 0));
    r.R2 = static_cast<float>(Szereguj(1.25 / ((Uomax - Uo) / r.Pr), 1));
    return r;
}

// For 5 V, R1 becomes 560 and Pr takes the remaining 146.21.
Resistors fixedVoltage(double Uo) {
    const float Rdol = static_cast<float>((Uo - 1.25) / 5.31);
    Resistors r;
    r.R1 = static_cast<float>(Szereguj(static_cast<double>(Rdol) * 0.85 * 1000, 0));
    r.Pr = static_cast<float>(static_cast<double>(Rdol) * 1000 - r.R1);
    r.R2 = 240;
    return r;
}

} // namespace

std::optional<Resistors> calculate(std::int16_t tryb, float Uo, float Uomax) {
    if (tryb == 1) {
        if (!inRange(Uo) || !inRange(Uomax) || Uomax <= Uo) return std::nullopt;
        return adjustable(Uo, Uomax);
    }
    if (!inRange(Uo)) return std::nullopt;
    return fixedVoltage(Uo);
}

} // namespace stabra
