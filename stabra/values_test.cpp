/*
 * Checks the snapping, cutting and text functions against tables of inputs and expected results.
 * Each table is walked by a loop that puts the current case in the failure message through
 * SCOPED_TRACE. One further test chains Zredukuj into Skroc, and another compares Szereguj's
 * doubles without narrowing them.
 */
#include "values.h"

#include <gtest/gtest.h>

namespace stabra {
namespace {

// An expected 0 in down or up means that Szereguj finds no standard value in that direction.
struct SnapCase {
    double wart;
    double down;
    double up;
};

// Results compared in single precision, as the calculation stores them.
TEST(Szereguj, SnapsDownAndUpToE12) {
    const SnapCase cases[] = {
        {1720.81, 1500, 1800},
        {4699.99, 3900, 4700},
        {4700, 4700, 4700},
        {15.5, 15, 18},
        {10, 10, 10},
        {100000, 100000, 100000},
        {600.2824858757, 560, 680},
        {225, 220, 270},
        {0.9, 0.82, 1},
        {1, 1, 1},
        {8.21, 8.2, 10},
        {9.99, 8.2, 10},
        {8.2, 8.2, 8.2},
        {820, 820, 820},
        // Every entry of the series in some decade.
        {121, 120, 150},
        {3.35, 3.3, 3.9},
        {330000, 330000, 330000},
        {1190000, 1000000, 1200000},
        {0.82, 0.82, 0},
        {0.819, 0, 0},
        {0.5, 0, 0},
        {0, 0, 0},
        {-5, 0, 0},
        // Within the rounding noise of a standard value it counts as that value.
        {270.00000000000006, 270, 270},
        {269.99999999999994, 270, 270},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "wart " << c.wart);
        EXPECT_EQ(static_cast<float>(Szereguj(c.wart, 0)), static_cast<float>(c.down));
        EXPECT_EQ(static_cast<float>(Szereguj(c.wart, 1)), static_cast<float>(c.up));
        // Any nonzero Up means up, so 7 must give the same result as 1.
        EXPECT_EQ(static_cast<float>(Szereguj(c.wart, 7)), static_cast<float>(c.up));
    }
}

TEST(Szereguj, ProductIsFormedInDoublePrecision) {
    // The expected side repeats the multiplication, because 8.2 * 100 in double precision is
    // 819.9999999999999 and a plain 820 would not match.
    EXPECT_EQ(Szereguj(820, 0), 8.2 * 100);
    EXPECT_EQ(Szereguj(1.5, 1), 1.5);
}

TEST(Zredukuj, CutsToHundredths) {
    // Digits past the hundredths are dropped, not rounded: 12.999 splits into 12 and about 99.9,
    // whose floor gives 12.99 rather than 13.
    const struct {
        float x;
        float expected;
    } cases[] = {
        {524.482f, 524.48f},
        {12.999f, 12.99f},
        {0.299f, 0.29f},
        {146.21467f, 146.21f},
        {1800, 1800},
        {0, 0},
        {4700, 4700},
        {1514.3124f, 1514.31f},
        // Single precision holds these just below their two-decimal value.
        {1.8f, 1.79f},
        {3.3f, 3.29f},
        {4.7f, 4.69f},
        {5.6f, 5.59f},
        {8.2f, 8.19f},
        {1.2f, 1.2f},
        {1.5f, 1.5f},
        {2.2f, 2.2f},
        {2.7f, 2.7f},
        {3.9f, 3.9f},
        {6.8f, 6.8f},
        {0.82f, 0.82f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "x " << c.x);
        EXPECT_EQ(Zredukuj(c.x), c.expected);
    }
}

TEST(Skroc, ScalesAndWritesTheText) {
    // 999999 is divided once and then lies below 1000, so it reads as 999.999 kOhm; 1e9f is
    // divided three times, past MOhm, and gets no unit.
    const struct {
        float wart;
        const char* text;
    } cases[] = {
        {240, " 240 Ohm"},
        {820, " 820 Ohm"},
        {999.99f, " 999.99 Ohm"},
        {999.999f, " 999.999 Ohm"},
        {1000, " 1 kOhm"},
        {1500, " 1.5 kOhm"},
        {4700, " 4.7 kOhm"},
        {1514.81f, " 1.51481 kOhm"},
        {56000, " 56 kOhm"},
        {999999, " 999.999 kOhm"},
        {1000000, " 1 MOhm"},
        {2200000, " 2.2 MOhm"},
        {0.82f, " .82 Ohm"},
        {0, " 0 Ohm"},
        {1e9f, " 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Skroc(c.wart), c.text);
    }
}

TEST(Skroc, AfterZredukuj) {
    // The cut is made in ohms before the scaling, so the kOhm text can still carry five decimals.
    EXPECT_EQ(Skroc(Zredukuj(1514.81f)), " 1.51481 kOhm");
    EXPECT_EQ(Skroc(Zredukuj(0.38323f)), " .38 Ohm");
    EXPECT_EQ(Skroc(Zredukuj(1.8f)), " 1.79 Ohm");
}

TEST(NumberText, SevenSignificantDigitsInPlainDecimal) {
    // Digits after the seventh are rounded away and their places before the point filled with
    // zeros: 99999992 leaves the digits 9999999 with pointAt 8, which gives 99999990.
    const struct {
        float v;
        const char* text;
    } cases[] = {
        {0, " 0"},
        {1, " 1"},
        {0.5f, " .5"},
        {0.01f, " .01"},
        {0.0001234f, " .0001234"},
        {12.5f, " 12.5"},
        {-1.5f, "-1.5"},
        {-0.25f, "-.25"},
        {146.21f, " 146.21"},
        {1.5143100f, " 1.51431"},
        {123456.7f, " 123456.7"},
        {1234567.8f, " 1234568"},
        {99999992.0f, " 99999990"},
        {0.1f, " .1"},
        {1.0f / 3, " .3333333"},
        {2.0f / 3, " .6666667"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(numberText(c.v), c.text);
    }
}

} // namespace
} // namespace stabra
