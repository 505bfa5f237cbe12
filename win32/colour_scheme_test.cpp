/*
 * Checks the contrast formula against known ratios, then the choice of text colour on schemes
 * built by hand, so that the results do not depend on the colours of the machine. One test walks a
 * table that reaches each outcome of the rule (the wanted colour, the system text, black or
 * white); the other sweeps many colours and checks only the ratio reached.
 */
#include "colour_scheme.h"

#include <gtest/gtest.h>

namespace {

using win32::contrast;
using win32::Scheme;

constexpr COLORREF kBlack = RGB(0, 0, 0), kWhite = RGB(255, 255, 255);
constexpr COLORREF kGrey = RGB(128, 128, 128), kBlue = RGB(0, 0, 255), kGreen = RGB(0, 128, 0);
constexpr COLORREF kYellow = RGB(255, 255, 0);

TEST(Contrast, RatiosOfWcag) {
    EXPECT_DOUBLE_EQ(contrast(kBlack, kWhite), 21.0);
    EXPECT_DOUBLE_EQ(contrast(kWhite, kBlack), 21.0);
    EXPECT_DOUBLE_EQ(contrast(kBlue, kBlue), 1.0);
    EXPECT_NEAR(contrast(kGrey, RGB(245, 245, 245)), 3.62, 0.01); // the exact-search caption
    EXPECT_NEAR(contrast(kGrey, kWhite), 3.95, 0.01);
    EXPECT_NEAR(contrast(kGrey, kBlack), 5.32, 0.01);
}

// A scheme with the button face, its grey text, and the text colours that matter here.
Scheme scheme(COLORREF face, COLORREF grey) {
    // The other colours stay 0 (black); textColour reads only these two from the scheme, to set
    // its threshold.
    Scheme s;
    s.colours[COLOR_BTNFACE] = face;
    s.colours[COLOR_GRAYTEXT] = grey;
    return s;
}

// Wine's default scheme, and the black and white contrast schemes of the screen tests.
const Scheme kDefault = scheme(RGB(245, 245, 245), RGB(166, 166, 166));
// The grey text of this scheme and of the next is well above 4.5:1 on its face, so the threshold
// is the full 4.5 in both.
const Scheme kBlackTheme = scheme(kBlack, RGB(63, 242, 63));
const Scheme kWhiteTheme = scheme(kWhite, RGB(96, 0, 0));

TEST(Scheme, TextKeepsItsColourWhereItReadsElseTakesTheSystemTextElseBlackOrWhite) {
    // The same colour can pass in one row and fail in another: green has about 4.7:1 on the
    // default face but 4.1:1 on black, and grey has 5.32:1 on black but 3.95:1 on white.
    const struct {
        const char* what;
        const Scheme& scheme;
        COLORREF wanted, background, systemText, drawn;
    } cases[] = {
        {"default: the tables' grey as they give it", kDefault, kGrey, RGB(245, 245, 245), kBlack,
         kGrey},
        {"default: the green author line", kDefault, kGreen, RGB(245, 245, 245), kBlack, kGreen},
        {"default: window text on black title text", kDefault, kBlack, kBlack, kBlack, kWhite},
        {"black: grey reads on black", kBlackTheme, kGrey, kBlack, kWhite, kGrey},
        {"black: blue gives way", kBlackTheme, kBlue, kBlack, kWhite, kWhite},
        {"black: green gives way", kBlackTheme, kGreen, kBlack, kWhite, kWhite},
        {"black: white on white borders", kBlackTheme, kWhite, kWhite, kWhite, kBlack},
        {"black: white on yellow title text", kBlackTheme, kWhite, kYellow, kWhite, kBlack},
        {"white: grey gives way", kWhiteTheme, kGrey, kWhite, kBlack, kBlack},
        {"white: blue reads", kWhiteTheme, kBlue, kWhite, kBlack, kBlue},
        {"white: the system text on black", kWhiteTheme, kBlack, kBlack, kBlack, kWhite},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.scheme.textColour(c.wanted, c.background, c.systemText), c.drawn) << c.what;
}

// Every text drawn by the rule reaches 4.5:1 once the scheme's grey text does, whatever the
// colours asked for.
TEST(Scheme, NothingBelowTheReadableRatioInASchemeWithReadableGreyText) {
    // Steps of 15 take in both 0 and 255: 18 values each, 324 pairs.
    for (int face = 0; face < 256; face += 15)
        for (int text = 0; text < 256; text += 15) {
            const COLORREF background = RGB(face, face / 2, 255 - face);
            // Black or white, whichever is readable on this face, serves as the grey text; that
            // lifts the threshold to 4.5 for each background of the sweep.
            const Scheme s =
                scheme(background, contrast(kBlack, background) >= 4.5 ? kBlack : kWhite);
            const COLORREF drawn = s.textColour(RGB(text, 255 - text, text / 3), background,
                                                RGB(text / 2, text / 2, text / 2));
            EXPECT_GE(contrast(drawn, background), win32::kReadable) << face << " " << text;
        }
}

} // namespace
