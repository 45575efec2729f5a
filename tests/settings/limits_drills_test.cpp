// SPDX-License-Identifier: GPL-3.0-or-later
// What the limits window stores is what the drills draw from: limits set by
// typing and clicking in the window, then a drill run from the practice menu.
#include "platform/panel3d.h"
#include "practice/flash_card_window.h"
#include "practice/practice_menu.h"
#include "settings/limit_text_box.h"
#include "settings/limits_window.h"
#include "tests/support/test_program.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>

namespace {

// Sets limits in the limits window by clicks and typing, runs a drill from the practice menu, and
// checks that the cards shown keep to those limits. setLimits stores the values in the shared
// program state by pressing OK; runDrill then answers a number of cards correctly and returns them
// as Card values, with the texts just as displayed. The limits must be set before the drill
// starts, and several visits to the window add up within one test. Draws come from a fixed
// sequence, so a failing card turns up again in the next run.
struct Card {
    QString top;
    QString bottom;
    QString answer;
};

// Holds the two halves of each test, setting limits and running a drill, on top of a program whose
// random numbers are replaced.
class LimitsDrillTest : public ProgramTest {
protected:
    LimitsDrillTest() {
        state().RandomSoundOn = 0;
        state().CorrectSound = "MOVING.WAV";
        state().ErrorSound = "WHYME.WAV";
        // A spread of draws, the same in every run.
        program.random.generator = [seed = 12345u]() mutable {
            // The seed lives in the lambda and wraps around as an unsigned number, so each call
            // continues the sequence.
            seed = seed * 1103515245u + 12345u;
            // Takes 16 bits of the seed and divides by 65536, giving a value from 0 up to but not
            // including 1. The first call yields 56342 / 65536, about 0.86.
            return ((seed >> 8) & 0xFFFF) / 65536.0;
        };
    }

    Form1& card() { return ctx().windows.get<Form1>(); }

    // Sets limits as a user does, then presses OK.
    void setLimits(const std::function<void(LIMITSFORM&)>& steps) {
        // The window is shown anew for each call, so two calls are two separate visits.
        ctx().windows.show(WindowId::LIMITSFORM);
        LIMITSFORM* form = ctx().windows.existing<LIMITSFORM>();
        ASSERT_NE(form, nullptr);
        steps(*form);
        clickOn(control<Panel3D>(form, QStringLiteral("SSPanel17")));
        // A window still open means that OK did not accept the limits, and a drill run after that
        // would test the wrong settings.
        ASSERT_EQ(ctx().windows.existing<LIMITSFORM>(), nullptr) << "OK did not close the window";
    }

    // Runs a drill from the practice menu for `count` cards answered right
    // with Enter, and gives back the cards as shown.
    std::vector<Card> runDrill(int kind, int count) {
        // Cuts the timer's wait to 1 ms so that a run of several cards does not take the time a
        // user would be given.
        control<QTimer>(&card(), QStringLiteral("Timer2"))->setInterval(1);
        std::vector<Card> cards;
        UiScript script(ctx());
        // Queues one step per card, each a condition and the action to take once it holds.
        for (int i = 0; i < count; ++i) {
            script.when(
                [this, i] {
                    // A card is ready when the earlier ones are counted, the answer box is empty
                    // and the top number is filled in. The count alone could let a step act on a
                    // card that is not yet fully set up. The first step needs a count of 0, so a
                    // second drill in the same test must start counting afresh.
                    return state().CorrectCount == i &&
                           control<QLineEdit>(&card(), QStringLiteral("Text3"))->text().isEmpty() &&
                           !control<QLineEdit>(&card(), QStringLiteral("Text1"))->text().isEmpty();
                },
                [this, &cards] {
                    // The card is copied before the answer is typed, since Enter moves the drill
                    // on and replaces these texts.
                    cards.push_back({control<QLineEdit>(&card(), QStringLiteral("Text1"))->text(),
                                     control<QLineEdit>(&card(), QStringLiteral("Text2"))->text(),
                                     state().AnswerText});
                    // Types the answer the drill itself holds, so the run gets through whatever
                    // the limits; whether that answer is right is for the tests to check.
                    QTest::keyClicks(control<QLineEdit>(&card(), QStringLiteral("Text3")),
                                     state().AnswerText);
                    QTest::keyClick(control<QLineEdit>(&card(), QStringLiteral("Text3")),
                                    Qt::Key_Return);
                });
        }
        // Leaves the drill after the last card.
        script.when([this, count] { return state().CorrectCount == count; },
                    [this] { clickOn(toolbarButton(&card(), Form1::kReturnToMenu)); });
        // The script has to be running before the click below, because the drill is played during
        // that click and the result is read straight after it.
        script.start();
        MENURUN& menu = ctx().windows.get<MENURUN>();
        menu.show();
        Panel3D* buttons[] = {control<Panel3D>(&menu, QStringLiteral("SSPanel1")),
                              control<Panel3D>(&menu, QStringLiteral("SSPanel2")),
                              control<Panel3D>(&menu, QStringLiteral("SSPanel3")),
                              control<Panel3D>(&menu, QStringLiteral("SSPanel4"))};
        // kind counts from 1 to 4: addition, subtraction, multiplication, division. Another value
        // would reach outside the array.
        clickOn(buttons[kind - 1]);
        // Fails when a step was left waiting, which also covers the tests that loop over the cards
        // without counting them.
        EXPECT_TRUE(script.finished());
        return cards;
    }
};

// Selects the old text first so that the typed text replaces it and is not added to it.
void typeInto(LimitTextBox* box, const QString& text) {
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
}

// Reads a number with spaces around it. Text that is not a number gives 0, so the sign of a bottom
// number must be cut off first: "- 5" becomes " 5" and then 5.
int value(const QString& text) {
    return text.trimmed().toInt();
}

}  // namespace

// With the multiplier fixed at 4 and the total at 30, the top number can be 7 at most: 7 * 4 = 28,
// while 8 * 4 = 32 is too much.
TEST_F(LimitsDrillTest, SpecificMultiplierIsTheBottomOfEveryMultiplicationCard) {
    setLimits([](LIMITSFORM& f) {
        clickOn(control<QCheckBox>(&f, QStringLiteral("Check1")));
        typeInto(control<LimitTextBox>(&f, QStringLiteral("Text4")), QStringLiteral("4"));
        typeInto(control<LimitTextBox>(&f, QStringLiteral("Text2")), QStringLiteral("30"));
    });
    const std::vector<Card> cards = runDrill(3, 8);
    // Makes sure there are cards to look at, as the loop below would pass on an empty list.
    ASSERT_EQ(cards.size(), 8u);
    for (const Card& c : cards) {
        EXPECT_EQ(c.bottom, QStringLiteral("x 4"));
        EXPECT_LE(value(c.top) * 4, 30) << c.top.toStdString();
        EXPECT_EQ(value(c.answer), value(c.top) * 4);
    }
}

TEST_F(LimitsDrillTest, HighestMultiplierBoundsTheBottomNumber) {
    setLimits([](LIMITSFORM& f) {
        typeInto(control<LimitTextBox>(&f, QStringLiteral("Text3")), QStringLiteral("2"));
    });
    for (const Card& c : runDrill(3, 8)) {
        EXPECT_TRUE(c.bottom == QStringLiteral("x 1") || c.bottom == QStringLiteral("x 2"))
            << c.bottom.toStdString();
    }
}

TEST_F(LimitsDrillTest, AddSpecificNumberIsTheBottomOfEveryAdditionCardWithinTheTotal) {
    setLimits([](LIMITSFORM& f) {
        clickOn(control<QRadioButton>(&f, QStringLiteral("Option1_2")));
        typeInto(control<LimitTextBox>(&f, QStringLiteral("Text9")), QStringLiteral("5"));
        typeInto(control<LimitTextBox>(&f, QStringLiteral("Text1")), QStringLiteral("20"));
    });
    EXPECT_EQ(state().AddSpecificOn, True);
    for (const Card& c : runDrill(1, 8)) {
        EXPECT_EQ(c.bottom, QStringLiteral("+ 5"));
        // A bottom number of 5 and a total of 20 leave at most 15 for the top.
        EXPECT_LE(value(c.top) + 5, 20) << c.top.toStdString();
    }
    EXPECT_EQ(card().windowTitle(), QStringLiteral("Numerola for Windows"));
}

TEST_F(LimitsDrillTest, AdditionModesChosenOnTwoVisitsWorkTogether) {
    // The second visit does not choose this option again; it must still be in force from the
    // first.
    setLimits(
        [](LIMITSFORM& f) { clickOn(control<QRadioButton>(&f, QStringLiteral("Option1_0"))); });
    setLimits([](LIMITSFORM& f) {
        clickOn(control<QRadioButton>(&f, QStringLiteral("Option1_2")));
        typeInto(control<LimitTextBox>(&f, QStringLiteral("Text9")), QStringLiteral("6"));
    });
    // Same number and a specific number: every card is 6 + 6.
    for (const Card& c : runDrill(1, 4)) {
        EXPECT_EQ(c.top, QStringLiteral("   6"));
        EXPECT_EQ(c.bottom, QStringLiteral("+ 6"));
        EXPECT_EQ(c.answer, QStringLiteral("12"));
    }
}

TEST_F(LimitsDrillTest, SpecificSubtractorIsTheTopAndSpecificDivisorTheDivisor) {
    setLimits([](LIMITSFORM& f) {
        clickOn(control<QCheckBox>(&f, QStringLiteral("Check3")));
        typeInto(control<LimitTextBox>(&f, QStringLiteral("Text8")), QStringLiteral("12"));
        clickOn(control<QCheckBox>(&f, QStringLiteral("Check2")));
        typeInto(control<LimitTextBox>(&f, QStringLiteral("Text6")), QStringLiteral("7"));
    });
    for (const Card& c : runDrill(2, 6)) {
        EXPECT_EQ(c.top, QStringLiteral(" 12"));
        // mid(1) drops the minus sign. A bottom number from 1 to the top number of 12 keeps the
        // answer from going below zero.
        EXPECT_GE(value(c.bottom.mid(1)), 1);
        EXPECT_LE(value(c.bottom.mid(1)), 12);
    }
    for (const Card& c : runDrill(4, 6)) {
        // 0xF7 is the division sign in Latin-1 and Unicode.
        EXPECT_EQ(c.bottom, QString(QChar(0xF7)) + QStringLiteral(" 7"));
        // The dividend must be a multiple of 7, so that the answer is a whole number.
        EXPECT_EQ(value(c.top) % 7, 0) << c.top.toStdString();
    }
}

TEST_F(LimitsDrillTest, HighestSubtractorAndDivisorBoundTheirDrills) {
    setLimits([](LIMITSFORM& f) {
        typeInto(control<LimitTextBox>(&f, QStringLiteral("Text7")), QStringLiteral("3"));
        typeInto(control<LimitTextBox>(&f, QStringLiteral("Text5")), QStringLiteral("2"));
    });
    for (const Card& c : runDrill(2, 6)) {
        EXPECT_LE(value(c.top), 3);
        // The bound is the top number of the same card, not the limit of 3: a top of 2 allows only
        // 1 or 2 below it.
        EXPECT_LE(value(c.bottom.mid(1)), value(c.top));
    }
    for (const Card& c : runDrill(4, 6)) {
        const int divisor = value(c.bottom.mid(1));
        EXPECT_TRUE(divisor == 1 || divisor == 2) << c.bottom.toStdString();
    }
}
