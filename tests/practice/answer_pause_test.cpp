// SPDX-License-Identifier: GPL-3.0-or-later
// The pause after a right answer and the running score caption.
#include "practice/answer_pause.h"
#include "practice/flash_card_window.h"
#include "tests/support/test_program.h"

#include <QLineEdit>

namespace {

using enum Operation;

// One row of the caption table. The row's mode function sets its flags on a fresh state, the two
// counts are then stored, and the whole caption must match blank for blank. A row without an
// operation expects an empty caption.
struct ScoreCase {
    std::optional<Operation> kind;
    std::function<void(ProgramState&)> mode;
    Integer correct;
    Integer incorrect;
    const char* caption;
};

TEST(ScoreCaption, EveryModeTextWithItsBlanks) {
    const auto none = [](ProgramState&) {};
    const ScoreCase cases[] = {
        {Addition, none, 3, 1, "Addition    Correct  3  Incorrect  1"},
        {Addition, [](ProgramState& s) { s.AddSpecificOn = -1; }, 0, 0,
         "Addition -  Specific number    Correct  0  Incorrect  0"},
        {Addition,
         [](ProgramState& s) {
             // With all three addition flags set, the specific-number text wins. The next row
             // drops that flag, and "Add same number" then wins over "Same plus 1".
             s.AddSpecificOn = -1;
             s.AddSameOn = -1;
             s.AddSamePlusOneOn = true;
         },
         12, 0, "Addition -  Specific number    Correct  12  Incorrect  0"},
        {Addition,
         [](ProgramState& s) {
             s.AddSameOn = -1;
             s.AddSamePlusOneOn = true;
         },
         1, 2, "Addition - Add same number      Correct  1  Incorrect  2"},
        {Addition, [](ProgramState& s) { s.AddSamePlusOneOn = true; }, 5, 0,
         "Addition - Same plus 1      Correct  5  Incorrect  0"},
        {Subtraction, none, 0, 1, "Subtraction    Correct  0  Incorrect  1"},
        {Subtraction, [](ProgramState& s) { s.SubSpecificOn = true; }, 4, 10,
         "Subtraction - Specific number    Correct  4  Incorrect  10"},
        {Multiplication, none, 32767, 0, "Multiplication    Correct  32767  Incorrect  0"},
        {Multiplication, [](ProgramState& s) { s.MulSpecificOn = true; }, 2, 2,
         "Mulitplication - Specific number    Correct  2  Incorrect  2"},
        {Division, none, 7, 0, "Division    Correct  7  Incorrect  0"},
        {Division, [](ProgramState& s) { s.DivSpecificOn = true; }, 0, -3,
         "Division - Specific number    Correct  0  Incorrect -3"},
        {std::nullopt, none, 1, 1, ""},
    };
    for (const ScoreCase& c : cases) {
        // A new state for each row keeps one row's mode flags from choosing the caption of the
        // next.
        ProgramState s;
        c.mode(s);
        s.CorrectCount = c.correct;
        s.IncorrectCount = c.incorrect;
        // Two blanks precede a count that is zero or more, but only one precedes a minus sign, so
        // 3 gives "Correct  3" and -3 gives "Incorrect -3".
        EXPECT_EQ(scoreCaption(s, c.kind), QString::fromLatin1(c.caption));
    }
}

TEST(ScoreCaption, CountsStopAtTheLargestInteger) {
    // Starts one below the limit: the first call reaches 32767, and the second must leave it there
    // instead of wrapping round.
    Integer count = 32766;
    addToCount(count);
    EXPECT_EQ(count, 32767);
    addToCount(count);
    EXPECT_EQ(count, 32767);
}

class AnswerPauseTest : public ProgramTest {
protected:
    Form1& card() { return ctx().windows.get<Form1>(); }
    QColor answerColour() {
        return control<QLineEdit>(&card(), QStringLiteral("Text3"))
            ->palette()
            .color(QPalette::Text);
    }
};

TEST_F(AnswerPauseTest, ShowsTheAnswerGreenThenEmptiesCountsAndLeavesTheCaption) {
    Form1& w = card();
    w.show();
    w.setWindowTitle(QStringLiteral("Times tables"));
    // Long enough for the scripted step to run while the pause is still on.
    control<QTimer>(&w, QStringLiteral("Timer2"))->setInterval(50);
    control<QLineEdit>(&w, QStringLiteral("Text3"))->setText(QStringLiteral("12"));
    // Set beforehand so that the check for 0 below proves that the pause clears a pending Enter.
    state().EnterPressed = -1;
    state().CorrectCount = 4;
    QColor during;
    bool timerRan = false;
    UiScript script(ctx());
    // Queued before AnswerPause is called, because that call returns only when the pause is over.
    // The step runs inside it and saves what it sees for the checks afterwards.
    script.then([&] {
        during = answerColour();
        timerRan = control<QTimer>(&w, QStringLiteral("Timer2"))->isActive();
        // Keys typed during the pause go into the green box and are wiped.
        QTest::keyClicks(control<QLineEdit>(&w, QStringLiteral("Text3")), QStringLiteral("9"));
        QTest::keyClick(control<QLineEdit>(&w, QStringLiteral("Text3")), Qt::Key_Return);
    });
    script.start();
    AnswerPause(ctx(), std::nullopt);
    EXPECT_TRUE(script.finished());
    EXPECT_EQ(during, QColor(0, 128, 0));
    EXPECT_TRUE(timerRan);
    EXPECT_EQ(answerColour(), QColor(Qt::black));
    EXPECT_FALSE(control<QTimer>(&w, QStringLiteral("Timer2"))->isActive());
    // The flag must be back at 0, or the next pause would find it already set by this one's timer.
    EXPECT_EQ(state().PauseElapsed, 0);
    EXPECT_EQ(control<QLineEdit>(&w, QStringLiteral("Text3"))->text(), QString());
    EXPECT_EQ(state().EnterPressed, 0);
    EXPECT_EQ(state().CorrectCount, 5);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Times tables"));
}

TEST_F(AnswerPauseTest, WritesTheScoreLineOfADrillAndRunsEveryStepAtOneMillisecond) {
    Form1& w = card();
    control<QTimer>(&w, QStringLiteral("Timer2"))->setInterval(1);
    state().IncorrectCount = 2;
    AnswerPause(ctx(), Subtraction);
    // The wrong count of 2 is only read, while the right count goes from 0 to 1 before the caption
    // is written.
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Subtraction    Correct  1  Incorrect  2"));
    EXPECT_EQ(state().CorrectCount, 1);
    EXPECT_EQ(state().PauseElapsed, 0);
}

TEST_F(AnswerPauseTest, EndingTheProgramDuringThePauseReturnsAtOnce) {
    Form1& w = card();
    w.show();
    UiScript script(ctx());
    script.then([&] { w.toolbarClick(Form1::kExitNumerola); });
    script.start();
    AnswerPause(ctx(), Addition);
    EXPECT_EQ(program.exit.ended, 1);
    // The count stays at 0 because the program ended before the pause reached the step that adds
    // the right answer.
    EXPECT_EQ(state().CorrectCount, 0);
}

}  // namespace
