// SPDX-License-Identifier: GPL-3.0-or-later
// Times-table practice through the windows, and the multiplication table.
#include "practice/times_tables.h"
#include "platform/basic_text.h"
#include "platform/panel3d.h"
#include "platform/twips.h"
#include "practice/flash_card_window.h"
#include "practice/multiplication_table_window.h"
#include "tests/support/test_program.h"

#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>

namespace {

// Compares product texts with known answers, then plays whole practices on the card window and
// examines the grid of products. A practice test queues the reply to the multiplier prompt, fills
// a UiScript and starts it, and then makes the call that returns when the practice is over. The
// script's steps watch Text1 for the card, type into Text3 and stop with Command2. What the
// practice leaves in the state and the windows is checked after that.
TEST(TimesTableAnswer, IsTheWholeProductWithItsSign) {
    const struct {
        int n;
        double m;
        const char* answer;
    } cases[] = {
        {1, 7, "7"},     {12, 7, "84"},  {12, 90, "1080"},    {3, -3, "-9"},
        {3, 2.5, "7.5"}, {3, 0.1, ".3"}, {12, 1000, "12000"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(timesTableAnswer(c.n, c.m), QString::fromLatin1(c.answer)) << c.n << " x " << c.m;
        // Compared as numbers, since the texts may differ: QString::number writes "0.3" where the
        // answer is ".3". Fifteen digits hide the binary error of 3 * 0.1, which is
        // 0.30000000000000004.
        EXPECT_EQ(basic::numberValue(timesTableAnswer(c.n, c.m)),
                  basic::numberValue(QString::number(c.n * c.m, 'g', 15)));
    }
}

// Shared ground for the practice tests: a shown testing menu to return to, a known sound name and
// helpers that read and type on the card.
class TimesTableTest : public ProgramTest {
protected:
    // Timer2 runs the pause between cards; one millisecond keeps twelve cards quick. Random sounds
    // are off so that the played sounds can be counted.
    TimesTableTest() {
        ctx().windows.show(WindowId::TESTMENU);
        state().RandomSoundOn = 0;
        state().InfoSound = "MESSAGE.WAV";
        control<QTimer>(&card(), QStringLiteral("Timer2"))->setInterval(1);
    }

    Form1& card() { return ctx().windows.get<Form1>(); }
    bool testMenuShown() {
        QWidget* w = ctx().windows.find(WindowId::TESTMENU);
        return w && w->isVisible();
    }
    // numberText brings its own blank, so card 7 reads as three blanks and "7". The whole text is
    // compared, which keeps card 1 apart from 11 and 12.
    bool showing(int n) {
        return control<QLineEdit>(&card(), QStringLiteral("Text1"))->text() ==
               QStringLiteral("  ") + basic::numberText(n);
    }
    void type(const QString& keys) {
        QTest::keyClicks(control<QLineEdit>(&card(), QStringLiteral("Text3")), keys);
    }

    // Answers the cards from..to with the true product of m.
    void answerCards(UiScript& script, int from, int to, double m) {
        // The steps run long after this loop has ended, so n and m are captured by value; a
        // reference would point to variables that are gone.
        for (int n = from; n <= to; ++n)
            script.when([this, n] { return showing(n); },
                        [this, n, m] { type(timesTableAnswer(n, m)); });
    }
};

TEST_F(TimesTableTest, MultiplierSevenRunsThroughTheTableAndRoundAgain) {
    // Shown on purpose beforehand, so that finding it hidden during the prompt proves that the
    // practice hides it.
    control<QPushButton>(&card(), QStringLiteral("COMMAND1"))->show();
    // These checks run while the question is open: the card window has already taken the testing
    // menu's place and the sound has been played.
    program.prompts.expectInput(QStringLiteral("7")).whileOpen([&] {
        EXPECT_EQ(card().windowTitle(), QStringLiteral("Times tables"));
        EXPECT_TRUE(card().isVisible());
        EXPECT_FALSE(testMenuShown());
        EXPECT_TRUE(control<QPushButton>(&card(), QStringLiteral("Command2"))->isVisible());
        EXPECT_FALSE(control<QPushButton>(&card(), QStringLiteral("COMMAND1"))->isVisible());
        EXPECT_EQ(program.sound.played, QByteArrayList{"MESSAGE.WAV"});
    });
    QStringList bottoms;
    UiScript script(ctx());
    script
        .when([&] { return showing(1); },
              [&] {
                  EXPECT_EQ(state().AnswerText, QStringLiteral("7"));
                  type(QStringLiteral("8"));
              })
        .then([] {})
        .then([&] {
            // No Return was pressed and the wrong 8 changed nothing: the card, the count and the
            // sounds stay as they were.
            EXPECT_TRUE(showing(1)) << "8 was taken for 7";
            EXPECT_EQ(state().CorrectCount, 0);
            EXPECT_EQ(program.sound.played.size(), 1) << "a wrong product made a sound";
            QTest::keyClick(control<QLineEdit>(&card(), QStringLiteral("Text3")),
                            Qt::Key_Backspace);
            // The zero and the seven come in separate steps. "0" alone is not taken, and "07" then
            // counts as 7, so the answer is compared by its value and not by its text.
            type(QStringLiteral("0"));
        })
        .then([&] { type(QStringLiteral("7")); });  // "07"
    for (int n = 2; n <= 12; ++n)
        script.when([this, n] { return showing(n); },
                    [&, n] {
                        bottoms << control<QLineEdit>(&card(), QStringLiteral("Text2"))->text();
                        type(QString::number(7 * n));
                    });
    // Card 1 comes back after card 12, so the table goes round until Command2 is clicked; without
    // that click the call below would not come to its end.
    script.when([&] { return showing(1); },
                [&] {
                    EXPECT_EQ(state().CorrectCount, 12);
                    EXPECT_EQ(card().windowTitle(), QStringLiteral("Times tables"));
                    clickOn(control<QPushButton>(&card(), QStringLiteral("Command2")));
                });
    // Started before the practice, because runTimesTablePractice does not return until the script
    // has clicked Command2.
    script.start();
    runTimesTablePractice(ctx());
    EXPECT_TRUE(script.finished());
    // Eleven and not twelve: the bottoms are collected on cards 2 to 12, while card 1 has its own
    // step.
    EXPECT_EQ(bottoms, QStringList(11, QStringLiteral("x 7")));
    EXPECT_EQ(state().CorrectCount, 12);
    EXPECT_EQ(program.sound.played.size(), 1);
    EXPECT_EQ(program.prompts.shown().size(), 1u);
    const PromptRecord& asked = program.prompts.shown().front();
    EXPECT_EQ(asked.text,
              QStringLiteral("Enter the number to multiply with. Click the stop button to end."));
    EXPECT_EQ(asked.caption, QStringLiteral("Multiplier"));
    EXPECT_EQ(asked.preset, QStringLiteral("1"));
    EXPECT_FALSE(control<QPushButton>(&card(), QStringLiteral("COMMAND1"))->isVisible())
        << "the ANSWER button came back";
}

TEST_F(TimesTableTest, AnUnusableMultiplierReturnsToTheTestingMenu) {
    // Texts without a number read as 0, and "1e999" as infinity. "1e308" is itself finite, but
    // already 2 x 1e308 is beyond the largest double of about 1.8e308, so the products have to be
    // considered and not just the multiplier.
    for (const char* answer : {"", "0", "abc", " 0.0", "1e999", "1e308", "-1e308"}) {
        SCOPED_TRACE(answer);
        program.prompts.expectInput(QString::fromLatin1(answer));
        runTimesTablePractice(ctx());
        EXPECT_TRUE(testMenuShown());
        EXPECT_FALSE(card().isVisible());
        // isHidden asks about the button itself; isVisible would be false anyway because its
        // window is hidden.
        EXPECT_TRUE(control<QPushButton>(&card(), QStringLiteral("Command2"))->isHidden());
        EXPECT_EQ(control<QLineEdit>(&card(), QStringLiteral("Text1"))->text(), QString());
    }
}

TEST_F(TimesTableTest, StopEndsWithoutThePauseAndASecondPracticeBehavesTheSame) {
    // The first run leaves StopPressed at -1. The second must still start with card 1 and not end
    // on that old value.
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        program.prompts.expectInput(QStringLiteral("3"));
        bool paused = false;
        UiScript script(ctx());
        script
            .when([&] { return showing(1); },
                  [&] {
                      EXPECT_TRUE(
                          control<QPushButton>(&card(), QStringLiteral("Command2"))->isVisible());
                      EXPECT_TRUE(
                          control<QPushButton>(&card(), QStringLiteral("Command2"))->isEnabled());
                      clickOn(toolbarButton(&card(), Form1::kReturnToMenu));
                  })
            .then([&] {
                EXPECT_TRUE(showing(1)) << "Return to Main Menu ended the practice";
                type(QStringLiteral("3"));
            })
            .when([&] { return showing(2); },
                  [&] {
                      type(QStringLiteral("6"));
                      // Stays true unless the last step runs and finds Timer2 stopped, so a script
                      // that gets no further also fails the check below.
                      paused = true;
                  })
            .when([&] { return showing(3); },
                  [&] {
                      paused = false;
                      // Part of a wrong answer to 3 x 3, left in the box when the stop comes;
                      // Text3 must be empty afterwards all the same.
                      type(QStringLiteral("1"));
                      clickOn(control<QPushButton>(&card(), QStringLiteral("Command2")));
                      paused = control<QTimer>(&card(), QStringLiteral("Timer2"))->isActive();
                  });
        // The count goes on from one practice to the next, so the gain is measured: cards 1 and 2
        // are answered, card 3 is not.
        const Integer before = state().CorrectCount;
        script.start();
        runTimesTablePractice(ctx());
        EXPECT_TRUE(script.finished());
        EXPECT_FALSE(paused);
        EXPECT_EQ(state().CorrectCount, before + 2);
        EXPECT_EQ(card().windowTitle(), QStringLiteral("Numerola for Windows"));
        EXPECT_EQ(control<QLineEdit>(&card(), QStringLiteral("Text1"))->text(), QString());
        EXPECT_EQ(control<QLineEdit>(&card(), QStringLiteral("Text2"))->text(), QString());
        EXPECT_EQ(control<QLineEdit>(&card(), QStringLiteral("Text3"))->text(), QString());
        EXPECT_TRUE(control<QPushButton>(&card(), QStringLiteral("Command2"))->isHidden());
        EXPECT_FALSE(control<QPushButton>(&card(), QStringLiteral("Command2"))->isEnabled());
        EXPECT_FALSE(card().isVisible());
        EXPECT_TRUE(testMenuShown());
        EXPECT_EQ(state().StopPressed, -1);
    }
}

TEST_F(TimesTableTest, NegativeLargeAndFractionalMultipliersAreAnsweredByTheTrueProduct) {
    // The bottom line is an "x" followed by the number's text, in which a minus takes the place of
    // the leading blank.
    const struct {
        const char* typed;
        double m;
        const char* bottom;
    } cases[] = {{"-3", -3, "x-3"}, {"90", 90, "x 90"}, {"2.5", 2.5, "x 2.5"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        program.prompts.expectInput(QString::fromLatin1(c.typed));
        QString bottom;
        UiScript script(ctx());
        // Reads the bottom line first; the next step waits for the same card 1 and types its
        // answer, which moves the practice on.
        script.when([&] { return showing(1); },
                    [&] { bottom = control<QLineEdit>(&card(), QStringLiteral("Text2"))->text(); });
        answerCards(script, 1, 12, c.m);
        // A full round adds 12, so the count is 12, 24 and 36 at the end of the three practices. A
        // remainder would mean that a card was missed or counted twice.
        script.when([&] { return showing(1) && state().CorrectCount % 12 == 0; },
                    [&] { clickOn(control<QPushButton>(&card(), QStringLiteral("Command2"))); });
        const Integer before = state().CorrectCount;
        script.start();
        runTimesTablePractice(ctx());
        EXPECT_TRUE(script.finished());
        EXPECT_EQ(bottom, QString::fromLatin1(c.bottom));
        EXPECT_EQ(state().CorrectCount, before + 12);
        // The box ends with its usual length limit, even after products as long as 1080 for 12 x
        // 90.
        EXPECT_EQ(control<QLineEdit>(&card(), QStringLiteral("Text3"))->maxLength(),
                  Form1::kAnswerLimit);
    }
}

TEST_F(TimesTableTest, TheTestingMenusMultiplicationPracticeButtonRunsIt) {
    QWidget* testMenu = ctx().windows.find(WindowId::TESTMENU);
    // Looked up with findChild so that a missing button gives null and the test is skipped rather
    // than failed.
    auto* button = testMenu->findChild<Panel3D*>(QStringLiteral("SSPanel5"));
    if (!button)
        GTEST_SKIP() << "the testing menu is not built in";
    EXPECT_EQ(button->caption(), QStringLiteral("Multiplication Practice"));
    program.prompts.expectInput(QStringLiteral("2"));
    UiScript script(ctx());
    script.when([&] { return showing(1); }, [&] { type(QStringLiteral("2")); })
        .when([&] { return showing(2); },
              [&] { clickOn(control<QPushButton>(&card(), QStringLiteral("Command2"))); });
    script.start();
    // The click runs the whole practice before it returns, so the prompt's reply and the script
    // must be ready by now.
    clickOn(button);
    EXPECT_TRUE(script.finished());
    EXPECT_EQ(state().CorrectCount, 1);
    EXPECT_TRUE(testMenuShown());
    EXPECT_FALSE(card().isVisible());
}

class MultiplicationTableTest : public ProgramTest {};

TEST_F(MultiplicationTableTest, ShowsEveryProductWithHeadersAndClosesFromItsMenu) {
    ctx().windows.show(WindowId::FORM6);
    auto* table = ctx().windows.existing<FORM6>();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->windowTitle(), QStringLiteral("Multiplicaton table"));
    // The left edge is a quarter of the width that the window leaves free; the top is a third of
    // the full screen height, with the window's height not taken off.
    EXPECT_EQ(table->pos(),
              twips::point((twips::screenWidth() - 5070) / 4, twips::screenHeight() / 3));
    EXPECT_EQ(table->width(), twips::toPixelsX(5070));
    // 5070 x 3135 twips outside, the menu bar within.
    EXPECT_EQ(table->height(), twips::toPixelsY(3135));
    QTableWidget* grid = control<QTableWidget>(table, QStringLiteral("Grid1"));
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->rowCount(), 13);
    ASSERT_EQ(grid->columnCount(), 13);
    // A cell without an item reads as an empty text, so the corner may be either unset or blank.
    const auto at = [&](int r, int c) {
        return grid->item(r, c) ? grid->item(r, c)->text() : QString();
    };
    EXPECT_EQ(at(12, 12), QStringLiteral("144"));
    EXPECT_EQ(at(1, 12), QStringLiteral("12"));
    EXPECT_EQ(at(12, 1), QStringLiteral("12"));
    EXPECT_EQ(at(7, 8), QStringLiteral("56"));
    EXPECT_EQ(at(0, 0), QString());
    // Row and column headers carry the leading blank of numberText; the products inside are bare
    // digits.
    EXPECT_EQ(at(0, 1), QStringLiteral(" 1"));
    EXPECT_EQ(at(0, 12), QStringLiteral(" 12"));
    EXPECT_EQ(at(12, 0), QStringLiteral(" 12"));
    for (int c = 0; c < 13; ++c)
        EXPECT_EQ(grid->columnWidth(c), twips::toPixelsX(380)) << c;  // 570 / 1.5
    // Every cell is in sight: the grid is never scrolled to see a product.
    const QRect cell12 = grid->visualItemRect(grid->item(12, 12));
    // visualItemRect counts from the grid's viewport, so the corner is mapped to the window before
    // the two are compared. A cell that needed scrolling would fall outside.
    EXPECT_TRUE(table->rect().contains(
        QRect(grid->viewport()->mapTo(table, cell12.topLeft()), cell12.size())));

    auto* menuBar = control<QMenuBar>(table, QStringLiteral("MenuBar"));
    ASSERT_NE(menuBar, nullptr);
    ASSERT_EQ(menuBar->actions().size(), 1);
    EXPECT_EQ(menuBar->actions().front()->text(), QStringLiteral("Close "));
    ASSERT_EQ(control<QMenu>(table, QStringLiteral("CloseMenu"))->actions().size(), 1);
    EXPECT_EQ(control<QAction>(table, QStringLiteral("EXT"))->text(), QStringLiteral("Close"));

    // Becomes null once the window is destroyed, which shows that closing deletes it and does not
    // just hide it.
    QPointer<FORM6> alive = table;
    control<QAction>(table, QStringLiteral("EXT"))->trigger();
    // The pointer may still be used here, as the deletion is deferred; the window registry has
    // already let go of it.
    EXPECT_FALSE(table->isVisible());
    EXPECT_EQ(ctx().windows.find(WindowId::FORM6), nullptr);
    // No event loop is running to carry out the deferred deletion, so it is delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(alive.isNull());

    // Shown again, it is built anew.
    ctx().windows.show(WindowId::FORM6);
    EXPECT_NE(ctx().windows.existing<FORM6>(), nullptr);
}

TEST_F(MultiplicationTableTest, CloseGivesTheFocusBackToTheShownCardWindow) {
    Form1& card = ctx().windows.get<Form1>();
    card.show();
    // Showing and activating windows is finished by the window system later, so the test waits at
    // both points before it relies on them.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&card));
    ctx().windows.show(WindowId::FORM6);
    FORM6* table = ctx().windows.existing<FORM6>();
    table->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(table));
    table->close();  // the close box acts as the menu's Close
    EXPECT_EQ(ctx().windows.find(WindowId::FORM6), nullptr);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&card));
    // The focus must land in the answer box, so that typing can go on without a click.
    EXPECT_TRUE(control<QLineEdit>(&card, QStringLiteral("Text3"))->hasFocus());
}

}  // namespace
