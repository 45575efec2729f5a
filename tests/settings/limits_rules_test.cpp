// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/limits_rules.h"

#include <gtest/gtest.h>

namespace {

// Whether the addition drill's rules can produce any card at all, by trying
// every number the drill could draw.
bool additionCanDraw(const ProgramState& s) {
    const int total = s.AddHighestTotal;
    // The bottom number is drawn from 1 to half the total, rounded down, and from at least 1: a
    // total of 15 gives 1 to 7, a total of 3 gives just 1.
    const int bottomRange = std::max(1, total / 2);
    for (int drawnTop = 1; drawnTop <= total; ++drawnTop) {
        for (int drawnBottom = 1; drawnBottom <= bottomRange; ++drawnBottom) {
            // A specific number replaces the drawn one, whatever was drawn, and may be larger than
            // half the total.
            const int bottom = s.AddSpecificOn == True ? s.AddSpecificNumber : drawnBottom;
            int top = drawnTop;
            if (s.AddSameOn == True)
                top = bottom;
            // Comes after the same-number rule and so wins when both are on: with a bottom number
            // of 7 the top becomes 8, not 7.
            if (s.AddSamePlusOneOn)
                top = bottom + 1;
            // One fitting card is enough. With a specific number of 15 and a total of 15 even the
            // smallest card, 1 + 15 = 16, is too large, and the search ends with false.
            if (top + bottom <= total)
                return true;
        }
    }
    return false;
}

// Does the same for multiplication: top numbers from 1 to 12 against the specific multiplier, or
// against each multiplier up to the highest one.
bool multiplicationCanDraw(const ProgramState& s) {
    for (int top = 1; top <= 12; ++top) {
        for (int drawn = 1; drawn <= s.MulHighestMultiplier; ++drawn) {
            const int bottom = s.MulSpecificOn ? s.MulSpecificMultiplier : drawn;
            if (top * bottom <= s.MulHighestTotal)
                return true;
        }
    }
    return false;
}

}  // namespace

// Covers how a box's text becomes a number: 12.5 and 13.5 both go to the even neighbour, 12 and
// 14; spaces are skipped; reading stops at the first character that does not fit, so 12a is 12;
// text that starts with no number is 0. 32767.5 would round to 32768, past the largest 16-bit
// value, and gives no value.
TEST(LimitBoxValue, IsTheNumberValueRoundedHalfToEvenWithin16Bits) {
    const struct {
        const char* text;
        std::optional<Integer> value;
    } cases[] = {
        {"12.5", 12},
        {"13.5", 14},
        {"0.6", 1},
        {"0.5", 0},
        {"-0.4", 0},
        {" 15", 15},
        {"012", 12},
        {"1 2", 12},
        {"12a", 12},
        {"", 0},
        {"abc", 0},
        {"a12", 0},
        {"1e1", 10},
        {"-7", -7},
        {"9999", 9999},
        {"32767", 32767},
        {"-32768", -32768},
        {"9e99", std::nullopt},
        {"1e5", std::nullopt},
        {"-1e5", std::nullopt},
        {"32767.5", std::nullopt},
        {"9e999", std::nullopt},
    };
    // No value and 0 are different results here: unreadable text counts as 0, while a number too
    // large for 16 bits gives none.
    for (const auto& c : cases)
        EXPECT_EQ(limits::readBoxValue(QString::fromUtf8(c.text)), c.value) << c.text;
}

TEST(LimitBoxes, StoreEachValueUntilTheFirstRefusedOne) {
    ProgramState state;
    // The position in the array decides which limit a text belongs to: the first is the addition
    // total, the second the multiplication total, the last the specific number for addition.
    std::array<QString, limits::kBoxCount> texts = {
        QStringLiteral("20"), QStringLiteral("145"), QStringLiteral("5"),
        QStringLiteral("4"),  QStringLiteral("6"),   QStringLiteral("7"),
        QStringLiteral("0"),  QStringLiteral("8"),   QStringLiteral("9")};
    // The result is the index of the refused box, here 1 for the 145, and the boxes after it are
    // not stored.
    EXPECT_EQ(limits::storeBoxTexts(state, texts), std::optional<size_t>(1));
    EXPECT_EQ(state.AddHighestTotal, 20);
    EXPECT_EQ(state.MulHighestTotal, 145);  // the refused value stays until corrected
    // Box 2 came after the refused one, so its 5 was not stored and the default of 12 remains.
    EXPECT_EQ(state.MulHighestMultiplier, 12);

    texts[1] = QStringLiteral("100");
    // With box 1 mended, storing gets as far as the 0 in box 6.
    EXPECT_EQ(limits::storeBoxTexts(state, texts), std::optional<size_t>(6));
    EXPECT_EQ(state.MulHighestMultiplier, 5);
    // The 0 is refused but stored all the same, as the 145 was before.
    EXPECT_EQ(state.SubHighestSubtractor, 0);
    // Box 7 holds an 8, which is not reached; 10 is the default.
    EXPECT_EQ(state.SubSpecificSubtractor, 10);

    // A value beyond 16 bits is refused and never wrapped into the variable.
    texts[6] = QStringLiteral("9e99");
    EXPECT_EQ(limits::storeBoxTexts(state, texts), std::optional<size_t>(6));
    // Still the 0 from the call before: a text that gives no 16-bit value leaves the variable
    // alone, unlike a refused value that fits.
    EXPECT_EQ(state.SubHighestSubtractor, 0);

    texts[6] = QStringLiteral("144");
    // No index means that all the boxes were accepted, so the last one is now stored too.
    EXPECT_EQ(limits::storeBoxTexts(state, texts), std::nullopt);
    EXPECT_EQ(state.AddSpecificNumber, 9);
}

// Each choice adds its mode to those already on, and None changes nothing.
TEST(AdditionModes, AreSwitchedOnAndNeverOff) {
    ProgramState state;
    limits::switchOnAdditionMode(state, limits::AdditionChoice::None);
    EXPECT_EQ(state.AddSameOn, False);
    EXPECT_FALSE(state.AddSamePlusOneOn);
    EXPECT_EQ(state.AddSpecificOn, False);

    limits::switchOnAdditionMode(state, limits::AdditionChoice::SameNumber);
    limits::switchOnAdditionMode(state, limits::AdditionChoice::SpecificNumber);
    // None is chosen last on purpose: the two modes switched on before it must both survive.
    limits::switchOnAdditionMode(state, limits::AdditionChoice::None);
    EXPECT_EQ(state.AddSameOn, True);
    EXPECT_FALSE(state.AddSamePlusOneOn);
    EXPECT_EQ(state.AddSpecificOn, True);
    limits::switchOnAdditionMode(state, limits::AdditionChoice::SamePlusOne);
    EXPECT_TRUE(state.AddSamePlusOneOn);
}

// The rule is checked against the drills' own drawing over every setting the
// window accepts in a wide band, so no hanging setting can slip through and
// no setting that works is refused.
TEST(NoCardReason, AgreesWithEveryCardTheDrillsCouldDraw) {
    ProgramState s;
    // The three bits of modes stand for the three addition modes, so 0 to 7 covers every
    // combination; 5, for example, is specific number with same number plus 1.
    for (int modes = 0; modes < 8; ++modes) {
        s.AddSpecificOn = (modes & 1) ? True : False;
        s.AddSameOn = (modes & 2) ? True : False;
        s.AddSamePlusOneOn = (modes & 4) != 0;
        for (int total = 2; total <= 60; ++total) {
            // Specific numbers go up to 40 whatever the total, so settings without a card are
            // tried as well as settings with many.
            for (int specific = 1; specific <= 40; ++specific) {
                s.AddHighestTotal = static_cast<Integer>(total);
                s.AddSpecificNumber = static_cast<Integer>(specific);
                // Stops at the first disagreement and names its setting, as the loops go through 8
                // * 59 * 40 = 18880 of them.
                ASSERT_EQ(limits::noCardReason(s).has_value(), !additionCanDraw(s))
                    << "modes " << modes << " total " << total << " specific " << specific;
            }
        }
    }
    // Starts afresh, because the last addition setting, 41 + 40 against a total of 60, has no card
    // and would give a reason in the multiplication checks too.
    s = ProgramState();
    for (bool on : {false, true}) {
        s.MulSpecificOn = on;
        for (int total = 1; total <= 144; ++total) {
            for (int multiplier = 1; multiplier <= 12; ++multiplier) {
                s.MulHighestTotal = static_cast<Integer>(total);
                s.MulSpecificMultiplier = static_cast<Integer>(multiplier);
                // Runs against the specific multiplier, 12 with 1 down to 1 with 12, so that a
                // rule reading the wrong one of the two would be found out.
                s.MulHighestMultiplier = static_cast<Integer>(13 - multiplier);
                ASSERT_EQ(limits::noCardReason(s).has_value(), !multiplicationCanDraw(s))
                    << "on " << on << " total " << total << " multiplier " << multiplier;
            }
        }
    }
}

TEST(NoCardReason, SaysWhatConflictsAndHowToMendIt) {
    struct Case {
        Integer total;
        Integer specific;
        Integer same;
        bool plusOne;
        Integer specificOn;
        const char* message;
    };
    // Each total is exactly one below the smallest card, so the total the message suggests is the
    // smallest that works. In the third case both same-number modes are on, and the text names
    // only the plus 1 mode, which decides the card: 8 + 7 = 15. The last has no specific number,
    // so its advice is only to raise the total.
    const Case cases[] = {
        {15, 15, False, false, True,
         "No addition card fits these limits: with \"Add specific number\" on, the smallest card "
         "would be 1 + 15 = 16, more than the highest total 15.\n\nRaise the highest total for "
         "addition to at least 16, or select \"Add specific number\" and enter a smaller number."},
        {15, 8, True, false, True,
         "No addition card fits these limits: with \"Add same number\" and \"Add specific "
         "number\" on, the smallest card would be 8 + 8 = 16, more than the highest total "
         "15.\n\nRaise the highest total for addition to at least 16, or select \"Add specific "
         "number\" and enter a smaller number."},
        {14, 7, True, true, True,
         "No addition card fits these limits: with \"Add same number plus 1\" and \"Add specific "
         "number\" on, the smallest card would be 8 + 7 = 15, more than the highest total "
         "14.\n\nRaise the highest total for addition to at least 15, or select \"Add specific "
         "number\" and enter a smaller number."},
        {2, 2, False, true, False,
         "No addition card fits these limits: with \"Add same number plus 1\" on, the smallest "
         "card would be 2 + 1 = 3, more than the highest total 2.\n\nRaise the highest total for "
         "addition to at least 3."},
    };
    for (const Case& c : cases) {
        ProgramState s;
        s.AddHighestTotal = c.total;
        s.AddSpecificNumber = c.specific;
        s.AddSameOn = c.same;
        s.AddSamePlusOneOn = c.plusOne;
        s.AddSpecificOn = c.specificOn;
        // A missing reason becomes an empty text and shows up as a plain difference from the
        // message.
        EXPECT_EQ(limits::noCardReason(s).value_or(QString()).toStdString(), c.message);
    }

    // The addition limits stay at their defaults, so the reason found must be the one for
    // multiplication: 1 x 5 = 5 against a total of 4.
    ProgramState s;
    s.MulSpecificOn = true;
    s.MulSpecificMultiplier = 5;
    s.MulHighestTotal = 4;
    EXPECT_EQ(limits::noCardReason(s).value_or(QString()).toStdString(),
              "No multiplication card fits these limits: with \"Specific multiplier\" on, the "
              "smallest card would be 1 x 5 = 5, more than the highest total 4.\n\nRaise the "
              "highest total for multiplication to at least 5, or check \"Specific multiplier\" "
              "and enter a smaller multiplier.");
    // Addition is reported first when both drills are stuck.
    s.AddSamePlusOneOn = true;
    // The smallest addition card is now 2 + 1 = 3, over the total of 2, while the multiplication
    // limits above are still in conflict.
    s.AddHighestTotal = 2;
    EXPECT_TRUE(
        limits::noCardReason(s).value_or(QString()).startsWith(QStringLiteral("No addition card")));
    // The default limits must leave cards for both drills.
    EXPECT_EQ(limits::noCardReason(ProgramState()), std::nullopt);
}
