// SPDX-License-Identifier: GPL-3.0-or-later
// The time-limit entry and the ticks of the test clock, with a fixed clock.
#include "testing/test_runner.h"
#include "testing/test_timer.h"

#include "testing/clock_text.h"
#include "tests/testing/run_support.h"

#include <QTimer>

using namespace runsupport;

namespace {

// Drives the test clock and the time-limit entry with a clock that moves only when a test moves
// it, so no elapsed time depends on the machine. The short tests set the clock and call the tick
// by hand, then read the card's title, the labels of the results window and the shared state. The
// last two let runTest go through a whole test while a UiScript reacts to the card, with Timer3
// supplying the ticks. Prompts are answered from a queue that has to be filled before the code
// that raises them runs.
class ClockTest : public ProgramTest {
protected:
    void SetUp() override {
        program.writeFile(QStringLiteral("HROLL.DAT"), "");
        results = &ctx().windows.get<NUMREG7>();
        card(ctx());  // its load sets the limit to "0"
    }

    // The clock has to be set before startTestClock, because the elapsed time is counted from the
    // time it finds there. The date is the same here and in tickAt, so the elapsed time is just
    // the difference between the two times of day.
    void startAt(const QTime& time) {
        program.clock.time = QDateTime(QDate(2026, 12, 13), time);
        startTestClock(ctx());
    }
    // Calls the tick directly, without waiting for a timer, so a test decides exactly which
    // seconds get a tick and which are skipped.
    void tickAt(const QTime& time) {
        program.clock.time = QDateTime(QDate(2026, 12, 13), time);
        TestClock::of(ctx()).tick();
    }
    // Stands in for the questions of askTimeLimit by writing their results into the state. It must
    // follow the loading of the card in SetUp, which would put the limit back to "0".
    void timed(const QString& limit) {
        state().TimedTestAnswer = msgbox::kYes;
        state().TestTimeText = limit;
    }

    // Not owned: the window belongs to the program's windows. It is fetched anew for each test, as
    // every test gets its own fixture.
    NUMREG7* results = nullptr;
};

}  // namespace

TEST_F(ClockTest, CaptionAndFinishTimeFollowTheTicks) {
    state().ProblemsLeft = 7;
    startAt(QTime(10, 0, 0));
    // Title and finish time have a column each because their wording differs: after 5 minutes 7
    // seconds the title says "minutes" and Label17 says "minute".
    const struct {
        QTime at;
        const char* caption;
        const char* finish;
    } ticks[] = {
        {QTime(10, 0, 45), " 0 minutes  45 seconds  ( 7 to go)", " 0 minutes  45 seconds"},
        {QTime(10, 5, 7), " 5 minutes  7 seconds  ( 7 to go)", " 5 minute  7 seconds"},
        {QTime(10, 12, 0), " 12 minutes  0 seconds  ( 7 to go)", " 12 minutes  0 seconds"},
    };
    for (const auto& t : ticks) {
        tickAt(t.at);
        EXPECT_EQ(card(ctx()).windowTitle().toStdString(), t.caption);
        EXPECT_EQ(captionOf(results, QStringLiteral("Label17")).toStdString(), t.finish);
    }
    EXPECT_TRUE(program.prompts.shown().empty());  // untimed: never out of time
    EXPECT_EQ(state().OutOfTime, False);
}

TEST_F(ClockTest, TimeUpComesOnceOnTheTickThatReachesTheLimit) {
    timed(QStringLiteral("00:01:30"));
    startAt(QTime(10, 0, 0));
    // 89 seconds have passed, one short of the limit of 90, so this tick must stay silent; no
    // prompt is queued for it.
    tickAt(QTime(10, 1, 29));
    EXPECT_EQ(state().OutOfTime, False);
    // The check inside runs while the message is still open. OutOfTime may turn True only after
    // the message has been answered, which the check further down confirms.
    program.prompts.expectMessage().whileOpen([&] { EXPECT_EQ(state().OutOfTime, False); });
    tickAt(QTime(10, 1, 30));
    ASSERT_EQ(program.prompts.shown().size(), 1u);
    const PromptRecord& up = program.prompts.shown()[0];
    EXPECT_EQ(up.text, QStringLiteral("Your time for this test it up!"));
    EXPECT_EQ(up.caption, QStringLiteral("Out of time"));
    EXPECT_EQ(up.buttons, msgbox::kOkExclamation);
    EXPECT_EQ(program.sound.beeps, 1);
    EXPECT_EQ(state().OutOfTime, True);
    // Both ticks are past the limit, yet the count of prompts stays at one: the time-up is told
    // once, not on every later tick.
    tickAt(QTime(10, 1, 31));
    tickAt(QTime(10, 2, 0));
    EXPECT_EQ(program.prompts.shown().size(), 1u);
}

TEST_F(ClockTest, ALateTickStillEndsTheTimeAndTheHourDoesNotResetIt) {
    timed(QStringLiteral("00:01:00"));
    startAt(QTime(10, 59, 30));
    // From 10:59:30 to 11:00:10 is 40 seconds across the change of hour. Working from minutes and
    // seconds alone would go wrong here.
    tickAt(QTime(11, 0, 10));
    EXPECT_EQ(card(ctx()).windowTitle(), QStringLiteral(" 0 minutes  40 seconds  ( 0 to go)"));
    EXPECT_EQ(state().TimerElapsedSeconds, 40);
    program.prompts.expectMessage();
    // 62 seconds have passed and no tick fell on 60, so the limit has to be tested as reached or
    // passed, not as equal. The finish time shows the real 62 seconds, not the limit.
    tickAt(QTime(11, 0, 32));  // the tick at 30 seconds came late
    EXPECT_EQ(state().OutOfTime, True);
    EXPECT_EQ(captionOf(results, QStringLiteral("Label17")),
              QStringLiteral(" 1 minute  2 seconds"));
}

TEST_F(ClockTest, TheLimitIsAskedAgainUntilItIsATimeOrCancelled) {
    // The refused entries differ in kind: "1:30" is too short, "00:75:00" has the right form but
    // 75 minutes, and "abcdefgh" has the right length but no digits. In the last case the empty
    // entry cancels, which leaves the answer 0 and the limit empty.
    const struct {
        std::vector<QString> typed;
        const char* label15;
        int timedAnswer;
        const char* limit;
    } cases[] = {
        {{"1:30", "00:75:00", "abcdefgh", "01:05:00"},
         " 5 minute 00 seconds",
         msgbox::kYes,
         "01:05:00"},
        {{"00:01:30"}, " 1 minute 30 seconds", msgbox::kYes, "00:01:30"},
        {{"00:12:05"}, " 12 minutes 05 seconds", msgbox::kYes, "00:12:05"},
        {{"1:30", ""}, " N/A", 0, ""},
    };
    for (const auto& c : cases) {
        // All cases share one state and one results window, so what the case before left behind is
        // reset first. Clearing the prompts also makes shown() count from this case's first
        // question.
        state().TestTimeText = QStringLiteral("0");
        state().SoundOn = True;
        program.prompts.clear();
        program.prompts.expectMessage(msgbox::kYes);
        for (const QString& text : c.typed)
            program.prompts.expectInput(text);
        askTimeLimit(ctx());
        EXPECT_EQ(captionOf(results, QStringLiteral("Label15")).toStdString(), c.label15);
        EXPECT_EQ(state().TimedTestAnswer, c.timedAnswer);
        EXPECT_EQ(state().TestTimeText.toStdString(), c.limit);
        EXPECT_EQ(state().SoundOn, False);  // a timed test runs silent
        const auto& shown = program.prompts.shown();
        // One yes/no question, then one input prompt for each typed text: four entries give five
        // prompts. shown()[1] is therefore the first request for a time.
        ASSERT_EQ(shown.size(), c.typed.size() + 1);
        EXPECT_EQ(shown[1].text,
                  QStringLiteral("Enter the amount of time for the test Ex. (00:01:30)"));
        EXPECT_EQ(shown[1].caption, QStringLiteral("TEST TIME"));
        EXPECT_EQ(shown[1].preset, QStringLiteral("00:01:30"));
    }

    program.prompts.clear();
    state().SoundOn = True;
    // With No there is no input prompt, the sound setting is left alone and Label15 still reads
    // N/A.
    program.prompts.expectMessage(msgbox::kNo);
    askTimeLimit(ctx());
    EXPECT_EQ(captionOf(results, QStringLiteral("Label15")), QStringLiteral(" N/A"));
    EXPECT_EQ(state().SoundOn, True);
    EXPECT_EQ(state().TimedTestAnswer, msgbox::kNo);
}

TEST_F(ClockTest, ATimedRunStopsWhenTheTimeIsUpLeavingTheCardUnanswered) {
    program.writeFile(QStringLiteral("ADDS.TST"), testFileBytes(1, {{1, 1}, {2, 2}, {3, 3}}));
    // The answers are queued in the order the run asks for them. The Yes belongs to the time-limit
    // question, so the limit comes right after it.
    program.prompts.expectOpenFile(program.path(QStringLiteral("ADDS.TST")))
        .expectInput(QStringLiteral("Kim"))
        .expectMessage(msgbox::kNo)
        .expectMessage(msgbox::kYes)
        .expectInput(QStringLiteral("00:01:30"));
    // A tick every 5 milliseconds keeps the run short. The ticks cannot use up the limit by
    // themselves, since the elapsed time comes from the fixed clock.
    control<QTimer>(&card(ctx()), QStringLiteral("Timer3"))->setInterval(5);
    UiScript run(ctx());
    run.when(showing(ctx(), 3, 1, {1, 1}), [&] { typeAnswer(ctx(), QStringLiteral("2")); })
        .when(showing(ctx(), 3, 2, {2, 2}), [&] {
            // The time-up message is queued before the clock jumps 95 seconds, past the limit of
            // 90, because the next tick will raise it.
            program.prompts.expectMessage();
            program.clock.time = program.clock.time.addSecs(95);
        });
    // The script has to be started first: runTest returns only when the test is over.
    run.start();
    runTest(ctx());
    EXPECT_EQ(program.prompts.shown().back().text,
              QStringLiteral("Your time for this test it up!"));
    // One problem was answered and the time ran out on the second, so the two without an answer
    // count as missed: 1 of 3 is 33%.
    EXPECT_EQ(captionOf(results, QStringLiteral("Label11")), QStringLiteral(" 1"));
    EXPECT_EQ(captionOf(results, QStringLiteral("Label12")), QStringLiteral(" 2"));
    EXPECT_EQ(captionOf(results, QStringLiteral("Label1")), QStringLiteral(" 33% CORRECT"));
    EXPECT_EQ(captionOf(results, QStringLiteral("Label15")),
              QStringLiteral(" 1 minute 30 seconds"));
    EXPECT_EQ(captionOf(results, QStringLiteral("Label17")),
              QStringLiteral(" 1 minute  35 seconds"));
    // The end of the run puts the flag and the limit back, so nothing of this time limit is left
    // in the state.
    EXPECT_EQ(state().OutOfTime, False);
    EXPECT_EQ(state().TestTimeText, QStringLiteral("0"));
    EXPECT_FALSE(control<QTimer>(&card(ctx()), QStringLiteral("Timer3"))->isActive());
}

// A test that ran out of time ends with no tick after its time-up, so the
// next timed test must start with its own time-up still to tell: one whose
// first tick already reaches its limit is stopped there, not run untimed.
TEST_F(ClockTest, ATestAfterOneThatRanOutOfTimeIsStoppedOnItsFirstTickAtItsLimit) {
    program.writeFile(QStringLiteral("ADDS.TST"), testFileBytes(1, {{1, 1}, {2, 2}, {3, 3}}));
    QTimer* timer3 = control<QTimer>(&card(ctx()), QStringLiteral("Timer3"));
    // Kept before the interval is shortened, because the second test needs the card's own interval
    // again.
    const int oneSecond = timer3->interval();
    program.prompts.expectOpenFile(program.path(QStringLiteral("ADDS.TST")))
        .expectInput(QStringLiteral("Kim"))
        .expectMessage(msgbox::kNo)
        .expectMessage(msgbox::kYes)
        .expectInput(QStringLiteral("00:01:30"));
    timer3->setInterval(5);
    UiScript first(ctx());
    first.when(showing(ctx(), 3, 1, {1, 1}), [&] {
        program.prompts.expectMessage();
        program.clock.time = program.clock.time.addSecs(95);
    });
    first.start();
    runTest(ctx());
    ASSERT_EQ(program.prompts.shown().back().text,
              QStringLiteral("Your time for this test it up!"));
    clickOn(control<Panel3D>(&ctx().windows.get<NUMREG7>(), QStringLiteral("Command1")));
    // The second run may only start once the first is closed, so the test stops here if it is not.
    ASSERT_EQ(state().TestInProgress, False);

    // The second test's first tick comes a second after its start, at its
    // limit, as the card's own one-second tick does.
    program.prompts.clear();
    program.prompts.expectOpenFile(program.path(QStringLiteral("ADDS.TST")))
        .expectInput(QStringLiteral("Lou"))
        .expectMessage(msgbox::kYes)
        .expectInput(QStringLiteral("00:00:01"));
    timer3->setInterval(oneSecond);
    UiScript second(ctx());
    second.when(showing(ctx(), 3, 1, {1, 1}), [&] {
        program.prompts.expectMessage();
        // One second on the fixed clock equals the limit "00:00:01", so the first tick already
        // finds the time used up.
        program.clock.time = program.clock.time.addSecs(1);
    });
    // Without its time-up the pass would wait for answers for ever.
    QTimer stuck;
    stuck.setSingleShot(true);
    QObject::connect(&stuck, &QTimer::timeout, [&] {
        ADD_FAILURE() << "the second test was not stopped at its limit";
        ctx().endProgram();
    });
    // Five seconds leave ample room for the single one-second tick. If the guard fires, it records
    // a failure and ends the program, so runTest can return instead of hanging.
    stuck.start(5000);
    second.start();
    runTest(ctx());
    // Open file, name, time-limit question, limit and time-up make five.
    ASSERT_EQ(program.prompts.shown().size(), 5u);
    EXPECT_EQ(program.prompts.shown().back().text,
              QStringLiteral("Your time for this test it up!"));
    EXPECT_EQ(program.prompts.shown().back().caption, QStringLiteral("Out of time"));
    // Looked up again instead of using results, which was fetched before Command1 was clicked on
    // the window of the first run.
    NUMREG7* shown = ctx().windows.existing<NUMREG7>();
    ASSERT_TRUE(shown && shown->isVisible());
    EXPECT_EQ(captionOf(shown, QStringLiteral("Label11")), QStringLiteral(" 0"));
    EXPECT_EQ(captionOf(shown, QStringLiteral("Label12")), QStringLiteral(" 3"));
    EXPECT_EQ(captionOf(shown, QStringLiteral("Label17")), QStringLiteral(" 0 minutes  1 seconds"));
    EXPECT_FALSE(timer3->isActive());
}
