// SPDX-License-Identifier: GPL-3.0-or-later
#include "testing/test_timer.h"

#include "core/app_context.h"
#include "practice/flash_card_window.h"
#include "records/results_window.h"
#include "sound/sound_lists.h"
#include "testing/clock_text.h"

#include <QCoreApplication>

// Settles whether a test is timed, measures it tick by tick and tells when its time is up. The
// answer and the limit text are kept in ProgramState, where the tick compares them with the time
// gone since TestStartDate; the tick leaves the minutes and seconds there for timeTakenShown. The
// TestClock object hangs on the card window and runs on its ticks. The limit has to be settled
// before startTestClock, because a tick acts on whatever limit stands in the state.
void askTimeLimit(AppContext& ctx) {
    ProgramState& s = ctx.state;
    NUMREG7* results = ctx.windows.existing<NUMREG7>();
    PlaySoundFile(ctx, s.QuestionSound);
    s.TimedTestAnswer = static_cast<Integer>(ctx.prompts.messageBox(
        QCoreApplication::translate("TestClock", "Do you want a timed test?"),
        msgbox::kYesNoQuestion, QCoreApplication::translate("TestClock", "Test")));
    if (s.TimedTestAnswer == msgbox::kYes) {
        s.SoundOn = False;
        // A limit must be a time of 8 characters that allows some time;
        // anything else is asked again, and Cancel gives up the timing.
        while (!s.TestTimeText.isEmpty() && !testclock::limitSeconds(s.TestTimeText))
            s.TestTimeText = ctx.prompts.inputBox(
                QCoreApplication::translate("TestClock",
                                            "Enter the amount of time for the test Ex. (00:01:30)"),
                QCoreApplication::translate("TestClock", "TEST TIME"), QStringLiteral("00:01:30"));
        // Cancel leaves the text empty. Taking back the yes keeps tick from finding the time up,
        // and makes the last step below show the untimed text.
        if (s.TestTimeText.isEmpty())
            s.TimedTestAnswer = 0;
        else if (results)
            results->showTimeAllowed(testclock::testTimeText(s.TestTimeText));
    }
    if (s.TestTimeText.size() == 8)
        s.OutOfTime = False;
    if (s.TimedTestAnswer != msgbox::kYes && results)
        results->showTimeAllowed(testclock::untimedText());
}

void startTestClock(AppContext& ctx) {
    // The flag, the start date and the blank time are set before the ticks begin, so the first
    // tick measures from this start.
    TestClock::of(ctx).restart();
    ctx.state.TestStartDate = testclock::dateTimeText(ctx.clock.now());
    ctx.state.TimerNowText.clear();  // no tick yet
    ctx.windows.get<Form1>().startTestClock();
}

void stopTestClock(AppContext& ctx) {
    ctx.windows.get<Form1>().stopTestClock();
}

QString timeTakenShown(const AppContext& ctx) {
    const ProgramState& s = ctx.state;
    // The minutes and seconds may still be those of the test before; the blank text marks them as
    // stale.
    return s.TimerNowText.isEmpty()
               ? QString()
               : testclock::finishTimeText(s.TimerElapsedMinutes, s.TimerRemainderSeconds);
}

TestClock::TestClock(AppContext& ctx, QObject* parent) : QObject(parent), ctx_(ctx) {
    setObjectName(QStringLiteral("TestClock"));
}

TestClock& TestClock::of(AppContext& ctx) {
    Form1& card = ctx.windows.get<Form1>();
    if (auto* clock =
            card.findChild<TestClock*>(QStringLiteral("TestClock"), Qt::FindDirectChildrenOnly))
        return *clock;
    // The card owns the clock and deletes it. Later calls find it by the name its constructor
    // sets, so the signal is connected once.
    auto* clock = new TestClock(ctx, &card);
    connect(&card, &Form1::testClockTicked, clock, &TestClock::tick);
    return *clock;
}

void TestClock::tick() {
    ProgramState& s = ctx_.state;
    Form1& card = ctx_.windows.get<Form1>();
    const QDateTime now = ctx_.clock.now();
    const QDateTime start = testclock::fromDateTimeText(s.TestStartDate);
    s.TimerNowText = testclock::dateTimeText(now);
    // Seconds within the hour: 5 at 11:00:05, but 3590 for a start at 10:59:50, so the limit is
    // not judged by these two.
    s.TimerNowSeconds = static_cast<Integer>(60 * now.time().minute() + now.time().second());
    s.TimerStartSeconds = static_cast<Integer>(60 * start.time().minute() + start.time().second());
    // Measured from the whole start time, so a test across the top of an
    // hour keeps counting up.
    const int elapsed = testclock::elapsedSeconds(start, now);
    s.TimerElapsedSeconds = static_cast<Integer>(elapsed);
    s.TimerElapsedMinutes = static_cast<Integer>(elapsed / 60);
    s.TimerRemainderSeconds = static_cast<Integer>(elapsed % 60);
    card.showCaption(
        testclock::caption(s.TimerElapsedMinutes, s.TimerRemainderSeconds, s.ProblemsLeft));

    const std::optional<int> limit = testclock::limitSeconds(s.TestTimeText);
    // With a limit of 90 seconds, a tick at 89 is in time and a late one at 92 is not.
    const bool timeUp = s.TimedTestAnswer == msgbox::kYes && limit && elapsed >= *limit;
    if (!timeUp) {
        toldTimeUp_ = false;
    } else if (!toldTimeUp_) {
        // Set before the message, so that a tick arriving while it is up does not tell it again.
        toldTimeUp_ = true;
        ctx_.sound.beep();
        ctx_.prompts.messageBox(
            QCoreApplication::translate("TestClock", "Your time for this test it up!"),
            msgbox::kOkExclamation, QCoreApplication::translate("TestClock", "Out of time"));
        s.OutOfTime = True;
    }

    if (NUMREG7* results = ctx_.windows.existing<NUMREG7>())
        results->showTimeTaken(
            testclock::finishTimeText(s.TimerElapsedMinutes, s.TimerRemainderSeconds));
}
