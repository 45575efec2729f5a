// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing practice cards: the bounds of every drill and mode over many draws,
// the order of the draws, the texts of the boxes, and the limits that leave
// no card to draw.
#include "practice/problems.h"
#include "platform/basic_text.h"
#include "tests/support/fakes.h"

#include <QImage>

#include <gtest/gtest.h>
#include <QImage>
#include <functional>
#include <random>

namespace {

using enum Operation;

// One row of the bounds test: settings adjusts a fresh ProgramState, then each card drawn from it
// must keep its two numbers inside these inclusive ends. When the whole range is expected, the
// ends must also be reached, so a bound that is merely wide enough fails. Writing 15 for a top
// that never passes 14 breaks the test.
struct BoundsCase {
    const char* name;
    Operation kind;
    std::function<void(ProgramState&)> settings;
    int topLow, topHigh, bottomLow, bottomHigh;
    // Covers what separate ends can't say about a pair. Top 14 and bottom 7 are each allowed in
    // plain addition, but 14 + 7 = 21 is over the total of 15, and only the rule catches that.
    std::function<bool(const PracticeCard&)> rule;  // a further rule every card keeps
    bool wholeRangeComesUp = true;  // false where the far ends are too rare for 4000 draws
};

// Works the answer out from the two numbers alone, so that the card's own answer text is checked
// against an independent result. Division leaves the switch and is computed after it, which gives
// the function a return on its last path. The integer quotient is exact only because the division
// rows also demand a remainder of 0.
int answerOf(Operation kind, const PracticeCard& c) {
    switch (kind) {
        case Addition:
            return c.top + c.bottom;
        case Subtraction:
            return c.top - c.bottom;
        case Multiplication:
            return c.top * c.bottom;
        case Division:
            break;
    }
    return c.top / c.bottom;
}

// Draws 4000 cards for each row and checks them one by one. The ASSERT checks leave the whole test
// at the first bad card, so later rows do not run after such a failure, while the range checks at
// the end let the remaining rows go on.
TEST(PracticeCards, EveryDrawStaysWithinItsLimitsAndCanBeAnswered) {
    const auto none = [](ProgramState&) {};
    // For rows where the four ends already say everything, such as a bottom number held at 2.
    const auto any = [](const PracticeCard&) { return true; };
    // The ends follow from the limits in force. With the default total of 15, the top stops at 14
    // because the bottom is at least 1, and the bottom stops at 7. For the same number plus 1, the
    // largest pair is 8 + 7 = 15. For division, the largest top is quotient 10 times divisor 12,
    // which is 120.
    const BoundsCase cases[] = {
        {"addition", Addition, none, 1, 14, 1, 7,
         [](const PracticeCard& c) { return c.top + c.bottom <= 15; }},
        {"addition to 999", Addition, [](ProgramState& s) { s.AddHighestTotal = 999; }, 1, 998, 1,
         499, [](const PracticeCard& c) { return c.top + c.bottom <= 999; }, false},
        {"addition of the same number", Addition, [](ProgramState& s) { s.AddSameOn = -1; }, 1, 7,
         1, 7,
         [](const PracticeCard& c) { return c.top == c.bottom && (c.top + c.bottom) % 2 == 0; }},
        {"addition of the same number plus 1", Addition,
         [](ProgramState& s) { s.AddSamePlusOneOn = true; }, 2, 8, 1, 7,
         [](const PracticeCard& c) { return c.top == c.bottom + 1; }},
        {"addition of a specific number", Addition, [](ProgramState& s) { s.AddSpecificOn = -1; },
         1, 13, 2, 2, any},
        {"addition of a specific number to itself", Addition,
         [](ProgramState& s) {
             // With both settings on, neither number is free: the bottom is held at 6 and the top
             // must equal it, so all four ends are 6.
             s.AddSpecificOn = -1;
             s.AddSpecificNumber = 6;
             s.AddSameOn = -1;
         },
         6, 6, 6, 6, any},
        {"subtraction", Subtraction, none, 1, 15, 1, 15,
         [](const PracticeCard& c) { return c.top >= c.bottom; }},
        {"subtraction from a specific number", Subtraction,
         [](ProgramState& s) { s.SubSpecificOn = true; }, 10, 10, 1, 10, any},
        {"multiplication", Multiplication, none, 1, 12, 1, 12,
         [](const PracticeCard& c) { return c.top * c.bottom <= 144; }},
        {"multiplication by at most 5", Multiplication,
         [](ProgramState& s) {
             // The multiplier limit holds the bottom number at 5, and the total then rejects
             // pairs: 12 x 5 = 60 is over 40. Both far ends still come up, through pairs such as
             // 12 x 3 = 36 and 8 x 5 = 40.
             s.MulHighestMultiplier = 5;
             s.MulHighestTotal = 40;
         },
         1, 12, 1, 5, [](const PracticeCard& c) { return c.top * c.bottom <= 40; }},
        {"multiplication by a specific multiplier", Multiplication,
         [](ProgramState& s) { s.MulSpecificOn = true; }, 1, 12, 3, 3, any},
        {"division", Division, none, 1, 120, 1, 12,
         [](const PracticeCard& c) { return c.top % c.bottom == 0 && c.top / c.bottom <= 10; }},
        {"division by a specific divisor", Division,
         [](ProgramState& s) { s.DivSpecificOn = true; }, 3, 30, 3, 3,
         [](const PracticeCard& c) { return c.top % 3 == 0; }},
    };
    for (const BoundsCase& c : cases) {
        SCOPED_TRACE(c.name);
        ProgramState s;
        c.settings(s);
        ScriptedRandom random;
        // A fixed seed, set anew for each row, repeats the same draws on every run. A row can be
        // added or moved without changing what the others draw.
        std::mt19937 engine(1234);
        random.generator = [&] { return std::generate_canonical<double, 53>(engine); };
        // Starting values outside every expected range: 1 << 20 is 1048576, far above the largest
        // top of 998, and -1 is below the smallest number. The first card therefore replaces all
        // four.
        int seenTopLow = 1 << 20, seenTopHigh = -1, seenBottomLow = 1 << 20, seenBottomHigh = -1;
        for (int i = 0; i < 4000; ++i) {
            const std::optional<PracticeCard> card = drawPracticeCard(s, c.kind, random);
            // Must stay an ASSERT, since the lines below read the card through the optional.
            ASSERT_TRUE(card);
            ASSERT_GE(card->top, c.topLow);
            ASSERT_LE(card->top, c.topHigh);
            ASSERT_GE(card->bottom, c.bottomLow);
            ASSERT_LE(card->bottom, c.bottomHigh);
            ASSERT_TRUE(c.rule(*card)) << card->top << " and " << card->bottom;
            // The answer box takes 4 characters: every answer fits and reads right.
            ASSERT_LE(card->answerText.size(), 4);
            // Compares values, not texts, because an answer may carry a leading blank, as " 7"
            // does in division.
            ASSERT_EQ(basic::numberValue(card->answerText), answerOf(c.kind, *card));
            seenTopLow = std::min(seenTopLow, card->top);
            seenTopHigh = std::max(seenTopHigh, card->top);
            seenBottomLow = std::min(seenBottomLow, card->bottom);
            seenBottomHigh = std::max(seenBottomHigh, card->bottom);
        }
        // The whole range comes up, not just a corner of it.
        if (!c.wholeRangeComesUp)
            continue;
        // 4000 draws are plenty for the rarest end checked here. A top of 120 in division needs
        // quotient 10 and divisor 12, one pair in 120, so it comes up about 33 times.
        EXPECT_EQ(seenTopLow, c.topLow);
        EXPECT_EQ(seenTopHigh, c.topHigh);
        EXPECT_EQ(seenBottomLow, c.bottomLow);
        EXPECT_EQ(seenBottomHigh, c.bottomHigh);
    }
}

// One row of the order test: the exact random fractions to hand out and the exact texts they must
// lead to. Blanks in the texts count, because they are compared as whole strings.
struct OrderCase {
    const char* name;
    Operation kind;
    std::function<void(ProgramState&)> settings;
    // Fractions from 0 up to 1, in the order the drawing uses them. A fraction f picks int(f x n)
    // + 1 from the numbers 1 to n: 0.5 of 15 gives 7.5, cut to 7, plus 1 is 8.
    std::vector<double> draws;
    const char* top;
    const char* bottom;
    const char* answer;
};

// Pins how many random values a card uses and what each one decides, which a bounds test cannot
// see. Swapping two draws or skipping one would keep all the bounds and still fail here.
TEST(PracticeCards, DrawOrderRejectionAndTexts) {
    const auto none = [](ProgramState&) {};
    // The number of draws is part of each row. A specific number takes one draw. Same plus 1 takes
    // two: 0.9 is used up for a top that is thrown away, then 0.3 of 7 gives bottom 3 and top 4.
    // In the redrawn multiplication, 12 x 12 = 144 is over 100, and the second pair gives 12 x 7 =
    // 84. In division, 0.65 of 10 gives quotient 7 and 0.4 of 12 gives divisor 5, so the top is
    // 35.
    const OrderCase cases[] = {
        // top first, then bottom
        {"addition", Addition, none, {0.5, 0.0}, "   8", "+ 1", "9"},
        // 15 + 4 is too much: both are drawn again
        {"addition drawn again", Addition, none, {0.99, 0.5, 0.2, 0.9}, "   4", "+ 7", "11"},
        {"addition of a specific number",
         Addition,
         [](ProgramState& s) { s.AddSpecificOn = -1; },
         {0.4},
         "   7",
         "+ 2",
         "9"},
        // the top number is drawn, then replaced by the bottom number plus 1
        {"addition same plus 1",
         Addition,
         [](ProgramState& s) { s.AddSamePlusOneOn = true; },
         {0.9, 0.3},
         "   4",
         "+ 3",
         "7"},
        // p before q; the larger goes on top
        {"subtraction", Subtraction, none, {0.2, 0.9}, " 14", "- 4", "10"},
        {"subtraction p larger", Subtraction, none, {0.9, 0.2}, " 14", "- 4", "10"},
        {"subtraction of equal numbers", Subtraction, none, {0.3, 0.3}, " 5", "- 5", "0"},
        {"subtraction from a specific number",
         Subtraction,
         [](ProgramState& s) { s.SubSpecificOn = true; },
         {0.35},
         " 10",
         "- 4",
         "6"},
        {"multiplication", Multiplication, none, {0.2, 0.25}, " 3", "x 4", "12"},
        {"multiplication drawn again",
         Multiplication,
         [](ProgramState& s) { s.MulHighestTotal = 100; },
         {0.99, 0.99, 0.99, 0.5},
         " 12",
         "x 7",
         "84"},
        {"multiplication by a specific multiplier",
         Multiplication,
         [](ProgramState& s) { s.MulSpecificOn = true; },
         {0.99},
         " 12",
         "x 3",
         "36"},
        // quotient before divisor; the answer keeps its leading blank
        {"division", Division, none, {0.65, 0.4}, " 35", "\u00f7 5", " 7"},
        {"division by a specific divisor",
         Division,
         [](ProgramState& s) { s.DivSpecificOn = true; },
         {0.95},
         " 30",
         "\u00f7 3",
         " 10"},
    };
    for (const OrderCase& c : cases) {
        SCOPED_TRACE(c.name);
        ProgramState s;
        c.settings(s);
        ScriptedRandom random;
        random.values.assign(c.draws.begin(), c.draws.end());
        random.fallback = 0.999;
        const std::optional<PracticeCard> card = drawPracticeCard(s, c.kind, random);
        ASSERT_TRUE(card);
        // The expected texts are read as UTF-8 because the division sign lies outside ASCII.
        EXPECT_EQ(card->topText, QString::fromUtf8(c.top));
        EXPECT_EQ(card->bottomText, QString::fromUtf8(c.bottom));
        EXPECT_EQ(card->answerText, QString::fromUtf8(c.answer));
        // A value still waiting means that fewer draws were made than the row lists, for example
        // when a pair that should be rejected was kept.
        EXPECT_TRUE(random.values.empty()) << "draws left over";
        EXPECT_EQ(random.reseeds, 0) << "drawing within a card never reseeds";
    }
}

// One row of the limits test. The why text doubles as the switch between the two outcomes and is
// compared word for word, numbers included.
struct LimitsCase {
    const char* name;
    Operation kind;
    std::function<void(ProgramState&)> settings;
    const char* why;  // nullptr: a card can be drawn
};

// A pair that breaks the limits is drawn again, so limits that no pair can meet would keep the
// drawing going without end. drillCannotDraw gives the reason and drawPracticeCard must agree with
// it by returning no card.
TEST(PracticeCards, LimitsThatLeaveNoCardAreToldInsteadOfDrawnForEver) {
    // Most rows come in pairs on either side of a limit. With a total of 15, a specific number of
    // 15 fails as 1 + 15 = 16, and 14 fits as 1 + 14 = 15. The same number twice fails at 8 + 8 =
    // 16 and fits at 7 + 7 = 14. Same plus 1 fails at 9 + 8 = 17 and fits at 8 + 7 = 15.
    const LimitsCase cases[] = {
        {"specific number as large as the total", Addition,
         [](ProgramState& s) {
             s.AddSpecificOn = -1;
             s.AddSpecificNumber = 15;
         },
         "No addition card fits the number limits. The smallest sum, 1 + 15, is more than the "
         "highest total, 15.\n\nPlease choose Limits on the main menu and change them."},
        {"specific number one below the total", Addition,
         [](ProgramState& s) {
             s.AddSpecificOn = -1;
             s.AddSpecificNumber = 14;
         },
         nullptr},
        {"same specific number twice too much", Addition,
         [](ProgramState& s) {
             s.AddSpecificOn = -1;
             s.AddSpecificNumber = 8;
             s.AddSameOn = -1;
         },
         "No addition card fits the number limits. With \"Add same number\" the smallest sum, 8 + "
         "8, is more than the highest total, 15.\n\nPlease choose Limits on the main menu and "
         "change them."},
        {"same specific number twice fits", Addition,
         [](ProgramState& s) {
             s.AddSpecificOn = -1;
             s.AddSpecificNumber = 7;
             s.AddSameOn = -1;
         },
         nullptr},
        {"same plus 1 with a specific number", Addition,
         [](ProgramState& s) {
             s.AddSpecificOn = -1;
             s.AddSpecificNumber = 8;
             s.AddSamePlusOneOn = true;
         },
         "No addition card fits the number limits. With \"Add same number plus 1\" the smallest "
         "sum, 9 + 8, is more than the highest total, 15.\n\nPlease choose Limits on the main "
         "menu and change them."},
        {"same plus 1 with a specific number that fits", Addition,
         [](ProgramState& s) {
             s.AddSpecificOn = -1;
             s.AddSpecificNumber = 7;
             s.AddSamePlusOneOn = true;
         },
         nullptr},
        {"same plus 1 up to 2", Addition,
         [](ProgramState& s) {
             s.AddSamePlusOneOn = true;
             s.AddHighestTotal = 2;
         },
         "No addition card fits the number limits. With \"Add same number plus 1\" the smallest "
         "sum, 2 + 1, is more than the highest total, 2.\n\nPlease choose Limits on the main "
         "menu and change them."},
        {"same plus 1 up to 3", Addition,
         [](ProgramState& s) {
             s.AddSamePlusOneOn = true;
             s.AddHighestTotal = 3;
         },
         nullptr},
        {"specific multiplier above the total", Multiplication,
         [](ProgramState& s) {
             s.MulSpecificOn = true;
             s.MulSpecificMultiplier = 12;
             s.MulHighestTotal = 11;
         },
         "No multiplication card fits the number limits. The smallest product, 1 x 12, is more "
         "than the highest total, 11.\n\nPlease choose Limits on the main menu and change them."},
        {"specific multiplier equal to the total", Multiplication,
         [](ProgramState& s) {
             s.MulSpecificOn = true;
             s.MulSpecificMultiplier = 12;
             s.MulHighestTotal = 12;
         },
         nullptr},
        {"subtraction never draws again", Subtraction,
         [](ProgramState& s) { s.SubHighestSubtractor = 1; }, nullptr},
        {"division never draws again", Division, [](ProgramState& s) { s.DivHighestDivisor = 1; },
         nullptr},
    };
    for (const LimitsCase& c : cases) {
        SCOPED_TRACE(c.name);
        ProgramState s;
        c.settings(s);
        const std::optional<QString> why = drillCannotDraw(s, c.kind);
        ScriptedRandom random;
        std::mt19937 engine(99);
        // The draws have to vary here, since one fraction repeated would be rejected for ever.
        // With a specific number of 14, only a top of 1 fits, which is one draw in 15.
        random.generator = [&] { return std::generate_canonical<double, 53>(engine); };
        if (c.why) {
            ASSERT_TRUE(why);
            EXPECT_EQ(*why, QString::fromUtf8(c.why));
            EXPECT_FALSE(drawPracticeCard(s, c.kind, random));
        } else {
            // The message reads the optional without a check, which holds because GoogleTest
            // evaluates it only when the expectation fails, and then there is a text.
            EXPECT_FALSE(why) << why->toStdString();
            EXPECT_TRUE(drawPracticeCard(s, c.kind, random));
        }
    }
}

}  // namespace
