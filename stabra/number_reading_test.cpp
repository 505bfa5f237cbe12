/*
 * Pins down where reading stops and what incomplete input is worth, mostly through a table of
 * texts and exact values. Separate tests cover overflow of double and the narrowing to float.
 */
#include "number_reading.h"

#include <cmath>
#include <string>

#include <gtest/gtest.h>

namespace stabra {
namespace {

// Only labels a failing row, so losing non-ASCII characters does no harm.
std::string narrow(std::wstring_view s) {
    return std::string(s.begin(), s.end());
}

TEST(ReadNumber, Table) {
    const struct {
        const wchar_t* text;
        double value;
    } cases[] = {
        {L"12", 12},
        {L"12,5", 12},
        {L"1 2", 12},
        {L"12V", 12},
        {L"", 0},
        {L"V12", 0},
        {L"&H1E", 30},
        {L"&h1e", 30},
        {L"&O17", 15},
        {L"&H", 0},
        {L"&HG", 0},
        {L"&O8", 0},
        {L"&12", 0},
        {L"1.25", 1.25},
        {L"30.1", 30.1},
        {L".5", 0.5},
        {L"5.", 5},
        {L".", 0},
        {L"+7", 7},
        {L"-7", -7},
        {L"- 7", -7},
        {L"+-7", 0},
        {L"\t 3\n.\t5 ", 3.5},
        {L"1.2.3", 1.2},
        {L"1e1", 10},
        {L"2.5E-1", 0.25},
        {L"1E+2x", 100},
        {L"12E", 12},
        {L"12E-", 12},
        {L"1 e 1", 10},
        {L"0.1", 0.1},
        {L"1e-400", 0},
        {L"12\r5", 12},
        {L"1\u00A02", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(narrow(c.text));
        // Exact comparison is intended: the decimal reader must give the same double as the
        // compiler's literal, for 0.1 too.
        EXPECT_EQ(readNumber(c.text), c.value);
    }
}

TEST(ReadNumber, BeyondDoubleIsInfinite) {
    EXPECT_EQ(readNumber(L"1e400"), HUGE_VAL);
    EXPECT_EQ(readNumber(L"-1e400"), -HUGE_VAL);
    // Overflow by digits alone, without an exponent: 400 nines lie far beyond the largest double,
    // about 1.8e308.
    EXPECT_EQ(readNumber(std::wstring(400, L'9')), HUGE_VAL);
}

TEST(ReadSingle, RoundsToSinglePrecision) {
    EXPECT_EQ(readSingle(L"1.26"), 1.26f);
    // Floats near 30 are about 0.000002 apart, so the extra 0.0000001 rounds away.
    EXPECT_EQ(readSingle(L"30.0000001"), 30.0f);
    EXPECT_EQ(readSingle(L"1e300"), HUGE_VALF);
    EXPECT_EQ(readSingle(L"-1e300"), -HUGE_VALF);
}

} // namespace
} // namespace stabra
