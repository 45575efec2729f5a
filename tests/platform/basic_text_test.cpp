// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/basic_text.h"

#include <gtest/gtest.h>
#include <cmath>

// Tries the conversions between doubles and number texts, then the two ways of rounding and the
// narrowing to 16 bits, all by tables or single values. A positive number or zero keeps a blank
// where the minus would stand, and a fraction has no zero before its point.
TEST(NumberText, HasLeadingBlankOrMinus) {
    const struct {
        double value;
        const char* text;
    } cases[] = {{7, " 7"},     {0, " 0"},     {-3, "-3"},      {144, " 144"},    {0.5, " .5"},
                 {1.5, " 1.5"}, {2.5, " 2.5"}, {-0.25, "-.25"}, {32767, " 32767"}};
    for (const auto& c : cases)
        EXPECT_EQ(basic::numberText(c.value).toStdString(), c.text) << c.value;
}

// Blanks are skipped even between digits and after the sign, so "1 2" is 12. Reading stops at the
// first character that cannot go on: "00:01:30" gives 0. A "d" marks an exponent as "e" does.
TEST(NumberValue, ReadsTheNumberAtTheStartOfATextSkippingBlanks) {
    const struct {
        const char* text;
        double value;
    } cases[] = {{"", 0},     {"a", 0},     {"a12", 0},     {" 12", 12},  {"012", 12},
                 {"1 2", 12}, {"12a", 12},  {"-5", -5},     {" - 5", -5}, {"+3", 3},
                 {".5", 0.5}, {"1.5", 1.5}, {"12.5", 12.5}, {"3.", 3},    {"9e2", 900},
                 {"1e", 1},   {"2d1", 20},  {"-", 0},       {".", 0},     {"00:01:30", 0}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(basic::numberValue(QString::fromUtf8(c.text)), c.value) << c.text;
    // Too large an exponent gives infinity, not an error, so a caller has to test for it.
    EXPECT_TRUE(std::isinf(basic::numberValue(QStringLiteral("9e999"))));
}

TEST(Rounding, TypedValuesRoundHalvesToEvenPercentagesAwayFromZero) {
    EXPECT_EQ(basic::roundHalfEven(12.5), 12);
    EXPECT_EQ(basic::roundHalfEven(13.5), 14);
    EXPECT_EQ(basic::roundHalfEven(0.6), 1);
    EXPECT_EQ(basic::roundHalfAwayFromZero(62.5), 63);
    EXPECT_EQ(basic::roundHalfAwayFromZero(85.5), 86);
    EXPECT_EQ(basic::roundHalfAwayFromZero(0.4), 0);
}

TEST(Rounding, ValuesBeyondSixteenBitsAreRefusedNeverWrapped) {
    EXPECT_EQ(basic::toInteger(32767.0), std::optional<std::int16_t>(32767));
    EXPECT_EQ(basic::toInteger(-32768.0), std::optional<std::int16_t>(-32768));
    // Halves go to even first: 32767.5 becomes 32768, one past the range.
    EXPECT_EQ(basic::toInteger(32767.5), std::nullopt);
    EXPECT_EQ(basic::toInteger(9e99), std::nullopt);
    EXPECT_EQ(basic::toInteger(12.5), std::optional<std::int16_t>(12));
}
