/*
 * Checks the conversions between numbers and text, TData's three readings of one value, and the
 * Windows-1251 code page functions. Most tests run a table of inputs with exact expected results,
 * where a row pins one branch or boundary of the conversion. Doubles are compared with EXPECT_EQ,
 * so an error in the last bit fails, while -0 passes as 0 and needs a sign check of its own. Two
 * loops of random numbers then compare realToText and textToReal with the standard library's
 * to_chars and from_chars.
 */
#include "codepage.h"
#include "tdata.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <charconv>
#include <climits>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <system_error>

using namespace pendrel;

namespace {

const double nan = std::numeric_limits<double>::quiet_NaN();
const double inf = std::numeric_limits<double>::infinity();
// DBL_MAX is about 1.797693134862316e308: its 15 digits round up to end in 232, and 294 zeros fill
// the 309 places before the point.
const std::string largestText = "179769313486232" + std::string(294, '0');

// At most one sign is taken, so "--5" stops at the second minus with no digit read and gives 0.
// The digits gather in an unsigned value: 2147483648 becomes the bit pattern of INT_MIN, and
// 4294967297, which is 2^32 + 1, leaves 1.
TEST(TextToInt, SignAndLeadingDigitsOnly) {
    const struct {
        const char* text;
        std::int32_t expected;
    } cases[] = {
        {"5", 5},
        {"-5", -5},
        {"+7", 7},
        {" 5", 0}, // no blank is skipped
        {"12abc", 12},
        {"1.9", 1},
        {"", 0},
        {"-", 0},
        {"--5", 0},
        {"abc", 0},
        {"007", 7},
        {"2147483647", INT_MAX},
        {"-2147483648", INT_MIN},
        {"2147483648", INT_MIN}, // wraps modulo 2^32
        {"4294967297", 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(textToInt(c.text), c.expected) << '"' << c.text << '"';
}

// Two rows traced: "1e2e3" passes "2e3" to textToInt, which stops at the second e and gives 2,
// hence 100. "-00.0050e1" drops the leading zeros and keeps the digits 50; four fraction digits
// and the exponent 1 make the power -3, so the result is -50e-3.
TEST(TextToReal, LenientRule) {
    const struct {
        std::string text;
        double expected;
    } cases[] = {
        {"1,5", 15},
        {"12 V", 12},
        {"5-3", 53},
        {"-5", -5},
        {"--5", -5},
        {" -5", 5}, // a minus counts only as the very first character
        {"+5", 5},
        {"1.5.7", 1.5},
        {"0.8", 0.8},
        {".5", 0.5},
        {"-.5", -0.5},
        {"5.", 5},
        {"1e3", 1000},
        {"1E-2", 0.01},
        {"1e", 1},
        {"1e+2", 100},
        {"1e 2", 1}, // the exponent is read as integer: a blank gives 0
        {"2.5e1x", 25},
        {"1e2e3", 100},
        {"100e-2", 1},
        {"0.0001e4", 1},
        {"", 0},
        {"abc", 0},
        {"-", 0},
        {"0.000", 0},
        {"1.2345678901234567890", 1.2345678901234567890},
        {"0.1", 0.1},
        {"1e23", 1e23},
        {"9007199254740993", 9007199254740992.0},                      // halfway: to even
        {"9007199254740993.00000000000000000001", 9007199254740994.0}, // every digit counts
        {"123456789012345678901234567890", 123456789012345678901234567890.0},
        {"000123.4500", 123.45},
        {"-00.0050e1", -0.05},
        {"1" + std::string(22, '0') + "e-22", 1},
        {"8.9e-5", 8.9e-5},
        {"1.7976931348623157e308", DBL_MAX},
        {"2.2250738585072011e-308", 2.225073858507201e-308}, // the largest subnormal
        {"4.9e-324", 4.9e-324},
        {"2.4703282292062328e-324", 4.9e-324}, // just above half the smallest subnormal
        {"2.4703282292062327e-324", 0},        // just below
    };
    for (const auto& c : cases)
        EXPECT_EQ(textToReal(c.text), c.expected) << '"' << c.text << '"';
}

// "1e400" is still converted and its infinity clamped, while "1e2147483647" is caught earlier by
// the magnitude test. "0e999999" has no non-zero digit and returns before its exponent matters. In
// "1e4294967296" the exponent wraps to 0, which leaves 1.
TEST(TextToReal, NeverNaNOrInfinity) {
    const struct {
        const char* text;
        double expected;
    } cases[] = {
        {"1e400", DBL_MAX},  {"-1e400", -DBL_MAX}, {"1.8e308", DBL_MAX}, {"1e2147483647", DBL_MAX},
        {"1e-400", 0},       {"-1e-400", 0},       {"1e-2147483648", 0}, {"0e999999", 0},
        {"1e4294967296", 1}, // the exponent wraps as an integer does
    };
    for (const auto& c : cases) {
        const double v = textToReal(c.text);
        EXPECT_EQ(v, c.expected) << '"' << c.text << '"';
        // -0 == 0 holds, so the comparison above would let a negative zero through; only the sign
        // bit shows it.
        EXPECT_FALSE(std::signbit(v) && v == 0) << '"' << c.text << "\" gives -0";
    }
    EXPECT_FALSE(std::signbit(textToReal("-0")));
    // Many digits are still read exactly.
    EXPECT_EQ(textToReal("0." + std::string(5000, '0') + "1e5001"), 1.0);
    // With 400 characters this misses the short way; its magnitude of 399 passes the range test,
    // and the infinite conversion is then clamped.
    EXPECT_EQ(textToReal(std::string(400, '9')), DBL_MAX);
}

// Plain decimals of up to 300 characters take a shorter way than longer ones; both read alike.
TEST(TextToReal, PlainDecimalsShortAndLong) {
    // The rows straddle the limit of 300 characters, where a sign and the point count too: 297
    // zeros with "0." and "1" make exactly 300, and one zero more takes the longer way. "1." and
    // "-" also go there, as the short way wants a digit before the point and one after it.
    const struct {
        std::string text;
        double expected;
    } cases[] = {
        {std::string(300, '9'), 1e300},
        {std::string(301, '9'), 1e301},
        {"-" + std::string(299, '9'), -1e299},
        {"0." + std::string(297, '0') + "1", 1e-298},
        {"0." + std::string(298, '0') + "1", 1e-299},
        {"-0.5", -0.5},
        {"-0.000", 0},
        {"1.", 1},
        {"-", 0},
    };
    for (const auto& c : cases) {
        const double v = textToReal(c.text);
        EXPECT_EQ(v, c.expected) << '"' << c.text << '"';
        EXPECT_FALSE(std::signbit(v) && v == 0) << '"' << c.text << "\" gives -0";
    }
}

// The rows cover whole numbers under 1e15, which are printed directly, the scaled range from 1e-8
// up to 1e15, and the slow conversion outside it. For 12345678901234.25 the scaled value is
// 123456789012342.5, a tie that stays at the even 342 and prints .2; with .75 it is 347.5 and goes
// up to 348. 999999999999999.9 rounds up to a sixteenth digit, which must move the exponent.
TEST(RealToText, FifteenDigitsPlainDecimal) {
    const struct {
        double value;
        std::string expected;
    } cases[] = {
        {0.8, "0.8"},
        {1.0 / 3, "0.333333333333333"},
        {2.0 / 3, "0.666666666666667"},
        {1e20, "100000000000000000000"},
        {0.0, "0"},
        {-0.0, "0"},
        {-1.5, "-1.5"},
        {123, "123"},
        {1e-5, "0.00001"},
        {-0.00125, "-0.00125"},
        {0.1 + 0.2, "0.3"},
        {1.25 / 1.5, "0.833333333333333"},
        {711.84384, "711.84384"},
        {1000000000000005.0, "1000000000000000"}, // exact halves go to the even digit
        {1000000000000015.0, "1000000000000020"},
        {1000000000000025.0, "1000000000000020"},
        {-1000000000000035.0, "-1000000000000040"},
        {999999999999999.9, "1000000000000000"},
        {999999999999999.5, "1000000000000000"},
        {999999999999999.0, "999999999999999"},
        {100000000000000.5, "100000000000000"},
        {100000000000001.5, "100000000000002"},
        {12345678901234.25, "12345678901234.2"},
        {12345678901234.75, "12345678901234.8"},
        // Scaled to 15 digits, these land on a half in double arithmetic though the exact product
        // lies below or above it.
        {6132312302397.7549, "6132312302397.75"},
        {0.39969368166542651, "0.399693681665427"},
        {5.298540491342945, "5.29854049134295"},
        {1e-8, "0.00000001"},
        {9.999999999999999e-9, "0.00000001"},
        {1e15, "1000000000000000"},
        {123456789012345678.0, "123456789012346000"},
        {INT_MIN, "-2147483648"},
        {5e-324, "0." + std::string(323, '0') + "494065645841247"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(realToText(c.value), c.expected) << c.value;
    EXPECT_EQ(realToText(DBL_MAX), largestText);
    EXPECT_EQ(realToText(inf), largestText);
    EXPECT_EQ(realToText(-inf), "-" + largestText);
    EXPECT_EQ(realToText(nan), "0");
}

// The C++ library's to_chars and from_chars are exact by definition: an independent reference
// for both directions, on every platform (the conversions under test go through the C library).
double exactlyRead(const std::string& text) {
    // from_chars leaves the value untouched when the number is out of range, so the sign of the
    // exponent in the text decides between DBL_MAX and 0, the same limits textToReal uses. A minus
    // before the number is not looked at: the texts that can leave the range here have none.
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec == std::errc::result_out_of_range)
        value = text.find("e-") == std::string::npos ? DBL_MAX : 0;
    return value;
}

TEST(RealText, CrossCheckAgainstTheCppLibrary) {
    // A fixed seed repeats the same sequence in every run with the same library, so a failure can
    // be reproduced.
    std::mt19937_64 random(1);
    std::uniform_real_distribution<double> mantissa(1.0, 10.0);
    std::uniform_int_distribution<int> exponent(-40, 40);
    for (int n = 0; n < 20000; ++n) {
        // Odd rounds are negative. Exponents from -40 to 40 reach well beyond both ends of the
        // fast range of realToText.
        const double v = (n % 2 ? -1 : 1) * mantissa(random) * std::pow(10.0, exponent(random));
        char reference[64];
        // A precision of 14 counts the digits after the point, which makes 15 significant ones
        // with the first, as many as realToText keeps.
        const auto end = std::to_chars(reference, reference + sizeof reference, v,
                                       std::chars_format::scientific, 14)
                             .ptr;
        const std::string text = realToText(v);
        ASSERT_EQ(text.find_first_of("eE"), std::string::npos) << text;
        if (text.find('.') != std::string::npos) {
            ASSERT_NE(text.back(), '0') << text;
        }
        // One text is plain and the other scientific, so they are compared by the double they read
        // as.
        ASSERT_EQ(textToReal(text), exactlyRead(std::string(reference, end))) << text;
    }
    // Exponents up to 330 either way go past both ends of the double range, so clamping to DBL_MAX
    // and to 0 is compared too.
    std::uniform_int_distribution<int> digit(0, 9), length(1, 30), exp10(-330, 330);
    for (int n = 0; n < 20000; ++n) {
        std::string text = std::to_string(digit(random));
        for (int k = length(random); k > 0; --k)
            text += static_cast<char>('0' + digit(random));
        text.insert(1, ".");
        text += "e" + std::to_string(exp10(random));
        ASSERT_EQ(textToReal(text), exactlyRead(text)) << text;
    }
}

// The same value can differ by reading: the text "1,5" is 1 as an integer, which stops at the
// comma, but 15 as a real, which skips it. Reals outside int32 keep their low 32 bits:
// 4294967298.4 rounds to 2^32 + 2 and gives 2, and 1e300 is a multiple of 2^32 and gives 0.
TEST(TData, Conversions) {
    const struct {
        TData value;
        std::int32_t asInt;
        double asReal;
        std::string asText;
    } cases[] = {
        {TData::null(), 0, 0, ""},
        {TData::fromInt(0), 0, 0, "0"},
        {TData::fromInt(-42), -42, -42, "-42"},
        {TData::fromReal(0.0), 0, 0, "0"},
        {TData::fromReal(2.5), 2, 2.5, "2.5"},
        {TData::fromReal(3.5), 4, 3.5, "3.5"},
        {TData::fromReal(-2.5), -2, -2.5, "-2.5"},
        {TData::fromReal(-0.5), 0, -0.5, "-0.5"},
        {TData::fromReal(711.84384), 712, 711.84384, "711.84384"},
        {TData::fromReal(2147483648.0), INT_MIN, 2147483648.0, "2147483648"},
        {TData::fromReal(4294967298.4), 2, 4294967298.4, "4294967298.4"},
        {TData::fromReal(-4294967297.0), -1, -4294967297.0, "-4294967297"},
        {TData::fromReal(1e300), 0, 1e300, "1" + std::string(300, '0')},
        {TData::fromText(""), 0, 0, ""},
        {TData::fromText("0"), 0, 0, "0"},
        {TData::fromText("12 V"), 12, 12, "12 V"},
        {TData::fromText("1,5"), 1, 15, "1,5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value.toText());
        EXPECT_EQ(c.value.toInt(), c.asInt);
        EXPECT_EQ(c.value.toReal(), c.asReal);
        EXPECT_EQ(c.value.toText(), c.asText);
    }
    // These stand outside the table because NaN is not equal to itself and would fail the asReal
    // comparison.
    EXPECT_EQ(TData::fromReal(nan).toInt(), 0);
    EXPECT_EQ(TData::fromReal(inf).toInt(), 0);
    EXPECT_EQ(TData::fromReal(-inf).toInt(), 0);
}

TEST(CodePage, Windows1251) {
    // Every byte survives the round trip through wide text.
    std::string all;
    // The counter is an int because an 8-bit one could not reach 256 to end the loop. Byte 0 is
    // left out; 0x98, to which Windows-1251 assigns no character, is included.
    for (int b = 1; b < 256; ++b)
        all += static_cast<char>(b);
    EXPECT_EQ(wideToCp1251(cp1251ToWide(all)), all);
    EXPECT_EQ(cp1251ToWide(utf8ToCp1251("Точний результат (slow)")), L"Точний результат (slow)");

    EXPECT_EQ(cp1251ToWide("R\xED \xB3\xBF\xBA\xB4 \x88\xB9"), L"Rн іїєґ €№");
    // The literal is split because a hex escape takes every hex digit that follows, and "A" would
    // become part of \xEC.
    EXPECT_EQ(utf8ToCp1251("Iн мA"), "I\xED \xEC"
                                     "A");
    EXPECT_EQ(wideToCp1251(L"a\u4E2Db\u00E9"), "a?b?");
    // A surrogate pair is one character in two units, so it gives a single question mark.
    EXPECT_EQ(wideToCp1251(std::wstring{L'x', wchar_t(0xD83D), wchar_t(0xDE00), L'y'}), "x?y");
    EXPECT_EQ(utf8ToCp1251("a\xFF"
                           "b\xD0"),
              "a?b?"); // stray and cut-off sequences
    EXPECT_EQ(utf8ToCp1251("\xF0\x9F\x98\x80!"), "?!");
    // Continuation bytes where a character should start: each one is a character of its own.
    EXPECT_EQ(utf8ToCp1251("a\x80\xBF"
                           "b\xD0\xBC\xA9"),
              "a??b\xEC?");
    // TData's equality compares the kind as well as the bytes, so this also checks that textValue
    // makes a text.
    EXPECT_EQ(textValue("Вт"), TData::fromText("\xC2\xF2"));
}

} // namespace
