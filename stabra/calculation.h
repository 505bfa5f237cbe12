// The design calculation of the main window: three resistors from the typed voltages.
#pragma once

#include <cstdint>
#include <optional>

namespace stabra {

// R1 and Pr form the lower leg (ADJ to ground), R2 lies between OUT and ADJ; ohms.
struct Resistors {
    float R1 = 0;
    float Pr = 0;
    float R2 = 0;
};

// tryb 1 is the adjustable supply (Uo is the minimum, Uomax the maximum output voltage);
// every other value the fixed-voltage supply (Uomax unused). Empty when a voltage lies
// outside 1.25 V to 30 V, or, in the adjustable mode, when Uomax is not above Uo.
std::optional<Resistors> calculate(std::int16_t tryb, float Uo, float Uomax);

} // namespace stabra
