/*
 * Tests the calculation along the path the window takes: typed text is read into single precision,
 * calculated, and formatted as the result boxes show it. Table-driven cases cover the displayed
 * results and the accepted range, so a failure there may also come from the number reading or the
 * formatting. Two further tests call calculate directly, one to compare the unformatted values and
 * one to pass in NaN.
 */
#include "calculation.h"

#include "number_reading.h"
#include "values.h"

#include <limits>
#include <string>

#include <gtest/gtest.h>

namespace stabra {
namespace {

// The three results as display text, leading space and unit included, so the comparison covers the
// formatting too.
struct Shown {
    std::string R1, Pr, R2;
};

// What the result boxes show.
Shown shown(const Resistors& r) {
    // Only Pr goes through Zredukuj first. In the fixed-voltage mode it is a plain difference: for
    // 5 V about 146.2147, shown as 146.21.
    return {Skroc(r.R1), Skroc(Zredukuj(r.Pr)), Skroc(r.R2)};
}

// Converts character by character, which is enough for the plain ASCII inputs of these tables;
// used only in the trace messages.
std::string narrow(std::wstring_view s) {
    return std::string(s.begin(), s.end());
}

// As the window does it: both texts read into single precision, then the calculation.
std::optional<Resistors> calculateTyped(std::int16_t tryb, std::wstring_view uo,
                                        std::wstring_view uomax) {
    return calculate(tryb, readSingle(uo), readSingle(uomax));
}

// A row can be followed by hand: 1.26 V gives 0.01 / 5.31 * 1000 = 1.883 ohms for the lower leg.
// 85 % of that is 1.6, which becomes 1.5 for R1, and Pr takes the remaining .38.
TEST(Calculate, WorkedResults) {
    const struct {
        std::int16_t tryb;
        const wchar_t* uo;
        const wchar_t* uomax;
        Shown expected;
    } cases[] = {
        {0, L"1.25", L"0", {" 0 Ohm", " 0 Ohm", " 240 Ohm"}},
        {0, L"1.26", L"0", {" 1.5 Ohm", " .38 Ohm", " 240 Ohm"}},
        {0, L"2", L"0", {" 120 Ohm", " 21.24 Ohm", " 240 Ohm"}},
        {0, L"5", L"0", {" 560 Ohm", " 146.21 Ohm", " 240 Ohm"}},
        {0, L"12", L"0", {" 1.5 kOhm", " 524.48 Ohm", " 240 Ohm"}},
        {0, L"30", L"0", {" 3.9 kOhm", " 1.51431 kOhm", " 240 Ohm"}},
        {1, L"1.25", L"12", {" 0 Ohm", " 1.8 kOhm", " 220 Ohm"}},
        {1, L"3", L"12", {" 270 Ohm", " 1.5 kOhm", " 220 Ohm"}},
        {1, L"5", L"15", {" 680 Ohm", " 1.8 kOhm", " 270 Ohm"}},
        {1, L"1.25", L"30", {" 0 Ohm", " 4.7 kOhm", " 220 Ohm"}},
        {1, L"1.25", L"1.26", {" 0 Ohm", " 1.79 Ohm", " 270 Ohm"}},
        // Read as 12, 12, 12 and 30.
        {0, L"12,5", L"0", {" 1.5 kOhm", " 524.48 Ohm", " 240 Ohm"}},
        {0, L"1 2", L"0", {" 1.5 kOhm", " 524.48 Ohm", " 240 Ohm"}},
        {0, L"12V", L"0", {" 1.5 kOhm", " 524.48 Ohm", " 240 Ohm"}},
        {0, L"&H1E", L"0", {" 3.9 kOhm", " 1.51431 kOhm", " 240 Ohm"}},
        // Every mode other than 1 is the fixed-voltage one, whatever Uomax holds.
        {2, L"5", L"99", {" 560 Ohm", " 146.21 Ohm", " 240 Ohm"}},
        {-1, L"5", L"", {" 560 Ohm", " 146.21 Ohm", " 240 Ohm"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "tryb " << c.tryb << " Uo " << narrow(c.uo) << " Uomax "
                                        << narrow(c.uomax));
        const auto r = calculateTyped(c.tryb, c.uo, c.uomax);
        // An ASSERT and not an EXPECT, because the next line dereferences the optional. A rejected
        // input therefore ends the whole test, while a wrong text lets the remaining rows run.
        ASSERT_TRUE(r.has_value());
        const Shown s = shown(*r);
        EXPECT_EQ(s.R1, c.expected.R1);
        EXPECT_EQ(s.Pr, c.expected.Pr);
        EXPECT_EQ(s.R2, c.expected.R2);
    }
}

TEST(Calculate, StoredValuesOfTheWorkedExplanation) {
    const auto fixed5 = calculate(0, 5.0f, 0.0f);
    ASSERT_TRUE(fixed5);
    EXPECT_EQ(fixed5->R1, 560.0f);
    // Repeats the narrowing steps of the calculation: the quotient is rounded to float before it
    // is multiplied, and the difference is rounded again. Without them the exact comparison could
    // fail in the last digits.
    EXPECT_EQ(fixed5->Pr, static_cast<float>(static_cast<float>(3.75 / 5.31) * 1000.0 - 560));
    EXPECT_EQ(fixed5->R2, 240.0f);

    const auto adjustable = calculate(1, 5.0f, 15.0f);
    ASSERT_TRUE(adjustable);
    EXPECT_EQ(adjustable->Pr, 1800.0f);
    EXPECT_EQ(adjustable->R1, 680.0f);
    EXPECT_EQ(adjustable->R2, 270.0f);
}

// Covers both ends of the range, the nearest values beyond them, and text that yields no usable
// voltage. The row with 1e9 shows that the fixed-voltage mode does not check Uomax, and equal
// voltages show that the adjustable mode needs a real difference.
TEST(Calculate, RangeIsInclusiveInEveryCheckedField) {
    const struct {
        std::int16_t tryb;
        const wchar_t* uo;
        const wchar_t* uomax;
        bool accepted;
    } cases[] = {
        {0, L"1.25", L"0", true},
        {0, L"30", L"0", true},
        {0, L"1.24", L"0", false},
        {0, L"30.1", L"0", false},
        {0, L"1.2499999", L"0", false}, // the nearest single-precision values outside
        {0, L"30.000002", L"0", false},
        {0, L"", L"0", false},
        {0, L"-5", L"0", false},
        {0, L"abc", L"0", false},
        {0, L"1,5", L"0", false},
        {0, L"5", L"1e9", true},
        {1, L"1.25", L"30", true},
        {1, L"1.24", L"30", false},
        {1, L"30.1", L"30", false},
        {1, L"1.25", L"1.24", false},
        {1, L"1.25", L"30.1", false},
        {1, L"5", L"31", false},
        {1, L"1.2499999", L"12", false},
        {1, L"5", L"30.000002", false},
        {1, L"", L"12", false},
        {1, L"5", L"", false},
        // The maximum must lie above the minimum.
        {1, L"12", L"12", false},
        {1, L"12", L"5", false},
        {1, L"30", L"30", false},
        {1, L"1.25", L"1.25", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "tryb " << c.tryb << " Uo " << narrow(c.uo) << " Uomax "
                                        << narrow(c.uomax));
        EXPECT_EQ(calculateTyped(c.tryb, c.uo, c.uomax).has_value(), c.accepted);
    }
}

TEST(Calculate, NotANumberIsRejected) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // NaN is passed in directly, without any text. Every ordered comparison with it is false, so
    // Uomax <= Uo alone would let it through; the range check has to reject it.
    EXPECT_FALSE(calculate(0, nan, 0.0f));
    EXPECT_FALSE(calculate(1, 5.0f, nan));
}

} // namespace
} // namespace stabra
