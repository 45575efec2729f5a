// SPDX-License-Identifier: GPL-3.0-or-later
#include "testing/test_runner.h"

#include "core/app_context.h"
#include "core/operation.h"
#include "platform/basic_text.h"
#include "practice/answer_pause.h"
#include "practice/flash_card_window.h"
#include "records/answer_log.h"
#include "records/pass_score.h"
#include "records/result_record.h"
#include "records/result_store.h"
#include "records/results_window.h"
#include "records/test_session.h"
#include "sound/sound_lists.h"
#include "testing/test_file.h"
#include "testing/test_timer.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

using records::TestSession;

namespace {

double expectedAnswer(const QString& sign, const ProblemRecord& p) {
    const std::optional<Operation> operation = operationOfSign(sign);
    if (operation == Operation::Addition)
        return p.TopNumber + p.BottomNumber;
    if (operation == Operation::Subtraction)
        return p.TopNumber - p.BottomNumber;
    if (operation == Operation::Multiplication)
        return p.TopNumber * p.BottomNumber;
    // A quotient is kept in single precision, as the answer is judged.
    if (p.BottomNumber == 0)
        return std::nan("");  // never right: a file that divides by 0 is refused on opening
    return static_cast<Single>(p.TopNumber) / static_cast<Single>(p.BottomNumber);
}

// Guards against a second run starting from the menu while one waits.
bool runWaiting(const ProgramState& s) {
    return s.TestInProgress == True || s.ContinuousTestOn == True;
}

// A problem on the card, as the pass judges the answer to it.
struct ShownProblem {
    ProblemRecord problem;
    double expected = 0;
    QDateTime shownAt;
};

ShownProblem showProblem(AppContext& ctx, Form1& card, const ProblemRecord& problem) {
    const ProgramState& s = ctx.state;
    card.focusAnswer();
    card.showProblem(basic::numberText(problem.TopNumber),
                     s.TestOperator + basic::numberText(problem.BottomNumber));
    const double expected = expectedAnswer(s.TestOperator, problem);
    card.focusAnswer();
    return {problem, expected, ctx.clock.now()};
}

bool answeredRight(const Form1& card, const ShownProblem& shown) {
    return basic::numberValue(card.typedAnswer()) == shown.expected;
}

// The run's one message about its answer log: a disk that is nearly full
// may take one row and refuse the next, and the child should not be stopped
// at every card.
void tellLogFailedOnce(AppContext& ctx, TestSession& session, const QString& error) {
    if (session.answerLogFailed)
        return;
    session.answerLogFailed = true;
    ctx.prompts.messageBox(error, msgbox::kOkExclamation);
}

// Each answer judged in a pass of a named student goes into the student's
// answer log through the session's keeper (an answer the busy folder kept
// out goes in with the next); the test goes on whatever happens to it.
// Nothing is kept for a run without a student (an error file, Run
// Continuous).
void logTestAnswer(AppContext& ctx, TestSession& session, const ShownProblem& shown,
                   const QString& given, bool right) {
    const ProgramState& s = ctx.state;
    if (session.student.isEmpty() || s.ContinuousTestOn == True)
        return;
    // A test's sign comes from its file's type code, one of the four.
    const std::optional<Operation> operation = operationOfSign(s.TestOperator);
    if (!operation)
        return;
    answerlog::Answer a;
    a.time = ctx.clock.now();
    a.testFile = s.TestFileName;
    a.pass = s.RedoErrorsOn == True ? answerlog::Pass::Redo : answerlog::Pass::First;
    a.operation = *operation;
    a.top = shown.problem.TopNumber;
    a.bottom = shown.problem.BottomNumber;
    a.rightAnswer = shown.expected;
    a.given = given;
    a.right = right;
    a.seconds = std::max<qint64>(shown.shownAt.msecsTo(a.time), 0) / 1000.0;
    QString error;
    if (session.answers.keep(a, &error) == answerlog::Appended::Failed)
        tellLogFailedOnce(ctx, session, error);
}

// At the end of a pass, or as the program ends in one: the answers still
// waiting for the folder's lock go in, or are named in the run's one
// message. A program that is ending writes what it can, with no one left to
// tell.
void finishTestAnswers(AppContext& ctx, TestSession& session) {
    QString error;
    if (session.answers.finish(&error) != answerlog::Appended::Written && !ctx.ending())
        tellLogFailedOnce(ctx, session, error);
}

// How the wait for an answer ended.
enum class Waited { Answered, OutOfTime, ContinuousStopped, ProgramEnding };

// Waits until the problem on show is answered. Every answer is logged for
// the session's student; a pass that is not graded refuses a wrong answer
// until it is corrected, while its time lasts.
Waited awaitAnswer(AppContext& ctx, Form1& card, TestSession& session, const ShownProblem& shown,
                   bool continuous) {
    ProgramState& s = ctx.state;
    for (;;) {
        if (s.EnterPressed == True) {
            const bool right = answeredRight(card, shown);
            logTestAnswer(ctx, session, shown, card.typedAnswer(), right);
            if (s.OutOfTime == False && s.GradedTest == False && !right) {
                card.focusAnswer();
                playSoundCue(ctx, kErrorSound);
                s.EnterPressed = False;
                continue;
            }
            return Waited::Answered;
        }
        if (!ctx.yield())
            return Waited::ProgramEnding;
        if (continuous && s.ContinuousTestOn == False)
            return Waited::ContinuousStopped;
        if (s.OutOfTime == True)
            return Waited::OutOfTime;
    }
}

// The cue for an answer and, in a graded pass, the miss: kept for the redo,
// and in the first pass for the printed page.
void recordAnswer(AppContext& ctx, const Form1& card, TestSession& session,
                  const ShownProblem& shown) {
    ProgramState& s = ctx.state;
    if (s.GradedTest == False || answeredRight(card, shown)) {
        playSoundCue(ctx, kCorrectSound);
        return;
    }
    playSoundCue(ctx, kErrorSound);
    ++s.MissedCount;
    if (s.MissedProblems.size() <= size_t(s.MissedCount))
        s.MissedProblems.resize(s.MissedCount + 1);
    s.MissedProblems[s.MissedCount] = shown.problem;
    if (s.RedoErrorsOn == False)
        session.missed.push_back({basic::numberText(shown.problem.TopNumber).trimmed() +
                                      QLatin1Char(' ') + s.TestOperator + QLatin1Char(' ') +
                                      basic::numberText(shown.problem.BottomNumber).trimmed(),
                                  basic::numberText(shown.expected).trimmed(), card.typedAnswer()});
}

// The score of a first pass, kept in the session and shown in the results
// window; the redo list replaces the problems of the pass, so a redo runs
// them.
void scoreFirstPass(AppContext& ctx, TestSession& session, int total, int answered) {
    ProgramState& s = ctx.state;
    const PassScore score = scorePass(total, answered, s.MissedCount, s.TestProblems,
                                      s.MissedProblems, s.GradedTest == True);
    s.PercentCorrect = score.percentCorrect;
    session.score = score;
    session.scoredAt = ctx.clock.now();
    if (NUMREG7* results = ctx.windows.existing<NUMREG7>())
        results->showScore(score);
    if (score.congratulate)
        playSoundCue(ctx, kCongratsSound);

    const size_t needed = score.redoList.size() + 1;
    if (s.TestProblems.size() < needed)
        s.TestProblems.resize(needed);
    std::copy(score.redoList.begin(), score.redoList.end(), s.TestProblems.begin() + 1);
    s.ProblemCount = static_cast<Integer>(score.redoList.size());
}

// The name of the student taking the test, asked until it can name a results
// file; nothing when the student gives none.
std::optional<QString> askStudentName(AppContext& ctx) {
    for (;;) {
        const QString name = ctx.prompts.inputBox(
            QCoreApplication::translate("TestRunner", "Please enter your name."),
            QCoreApplication::translate("TestRunner", "Student Name"));
        if (name.isEmpty())
            return std::nullopt;
        // The name names the student's results file in the current
        // directory; one that would lead elsewhere is asked again.
        const std::optional<QString> problem = results::studentNameProblem(name);
        if (!problem)
            return name;
        ctx.prompts.messageBox(*problem, msgbox::kOkExclamation,
                               QCoreApplication::translate("TestRunner", "Student Name"));
    }
}

// Opens the test file and, for a test rather than an error file, asks the
// student's name and hands the session to the results window. Nothing when
// the run is given up.
std::shared_ptr<TestSession> openRun(AppContext& ctx) {
    const ProgramState& s = ctx.state;
    OpenTestFile(ctx);
    if (s.TestFilePath.isEmpty())
        return nullptr;
    auto session = std::make_shared<TestSession>();
    session->testFile = s.TestFileName;
    if (testfile::isErrorFilePath(s.TestFilePath))
        return session;
    const std::optional<QString> name = askStudentName(ctx);
    if (!name)
        return nullptr;
    session->student = *name;
    session->answers = answerlog::AnswerKeeper(answerlog::logPathForStudent(*name));
    showSessionInResults(ctx, session);
    return session;
}

// The card set for the pass: sound off when asked, the caption and STOP,
// and whether the pass is graded, with the time limit of a graded one.
void prepareCard(AppContext& ctx, bool graded) {
    ProgramState& s = ctx.state;
    if (s.SoundOn == True &&
        ctx.prompts.messageBox(
            QCoreApplication::translate(
                "TestRunner", "Sound is now on.  Do you want to turn it off for the test?"),
            msgbox::kYesNoQuestion,
            QCoreApplication::translate("TestRunner", "Sound")) == msgbox::kYes)
        s.SoundOn = False;
    Form1& card = ctx.windows.get<Form1>();
    card.showCaption(Form1::tr("Test"));
    card.showStopButton(true);
    s.GradedTest = graded ? True : False;
    s.TimedTestAnswer = 0;
    if (graded)
        askTimeLimit(ctx);
}

// After the graded pass: the time it took, the honor roll's line when the
// score earns one, and the results window.
void showResults(AppContext& ctx, TestSession& session) {
    session.timeTaken = timeTakenShown(ctx);
    NUMREG7* results = ctx.windows.existing<NUMREG7>();
    if (earnsHonorRoll(session.score.percentCorrect) && !session.student.isEmpty()) {
        session.honorRollLine = honorRollLine(session.student, session.score.percentCorrect);
        if (results)
            results->addToHonorRoll(session.honorRollLine);
    }
    if (results)
        results->show();
}

// Stores the session's result and the honor roll under the folder's lock:
// another copy of the program sharing the folder may be storing at the same
// moment, so the lock is waited for a bounded time, again as often as asked.
void storeSession(AppContext& ctx, const TestSession& session, const NUMREG7& results) {
    ProgramState& s = ctx.state;
    s.ResultRecord = results::buildRecord(session.score.percentCorrect, ctx.clock.now().date(),
                                          session.testFile);
    for (;;) {
        const records::StoreResult stored =
            records::storeResult(session.student, s.ResultRecord, results.loadedHonorRoll(),
                                 results.honorRoll(), results.lockWaitMs);
        if (!stored.locked) {
            const int again = ctx.prompts.messageBox(
                stored.messages.join(QLatin1Char(' ')) + QStringLiteral("  ") +
                    QCoreApplication::translate("TestRunner",
                                                "Click OK to try again, or Cancel to go on "
                                                "without storing this result."),
                msgbox::kOkCancelExclamation);
            if (again == msgbox::kOk)
                continue;
            return;
        }
        for (const QString& message : stored.messages)
            ctx.prompts.messageBox(message, msgbox::kOkExclamation);
        return;
    }
}

// The pass again over the problems the graded pass left for the redo, with
// the clock running and wrong answers to be corrected.
void runRedoPass(AppContext& ctx, TestSession& session) {
    ProgramState& s = ctx.state;
    Form1& card = ctx.windows.get<Form1>();
    card.show();
    startTestClock(ctx);
    card.showCaption(Form1::tr("REDO ERRORS"));
    s.GradedTest = False;
    s.TimedTestAnswer = 0;
    card.showStopButton(true);
    s.RedoErrorsOn = True;
    // A STOP or the time running out after the graded pass's last answer
    // came too late for that pass; it does not end this one.
    s.OutOfTime = False;
    s.ProblemCount = static_cast<Integer>(session.score.redoList.size());
    RunTestPass(ctx, session);
    s.RedoErrorsOn = False;
    card.showStopButton(false);
    card.stopTestClock();
    card.showCaption(Form1::tr("Numerola for Windows"));
}

// The results window's Continue: the result is stored, the redo runs when
// it was asked for, and the testing menu comes back.
void continueFromResults(AppContext& ctx, TestSession& session) {
    NUMREG7& results = ctx.windows.get<NUMREG7>();
    storeSession(ctx, session, results);
    const bool redo = results.redoChosen();
    results.putAway();
    if (redo)
        runRedoPass(ctx, session);
    if (ctx.ending())
        return;
    ctx.state.TestInProgress = False;
    ctx.windows.unload(WindowId::NUMREG7);
    ctx.windows.show(WindowId::TESTMENU);
}

}  // namespace

void ClearCardAfterPass(AppContext& ctx) {
    Form1& card = ctx.windows.get<Form1>();
    card.clearCard();
    card.setPause(2000);
}

void RunTestPass(AppContext& ctx, TestSession& session) {
    ProgramState& s = ctx.state;
    Form1& card = ctx.windows.get<Form1>();
    const int total = std::max<int>(s.ProblemCount, 0);
    // STOP ends a continuous run at once, in the middle of its pass.
    const bool continuous = s.ContinuousTestOn == True;
    s.MissedCount = 0;
    card.setPause(1);
    s.EnterPressed = False;
    s.EnterKeyOn = True;
    s.ProblemsLeft = static_cast<Integer>(total);
    if (s.MissedProblems.size() < s.TestProblems.size())
        s.MissedProblems.resize(s.TestProblems.size());
    if (s.RedoErrorsOn == False)
        session.missed.clear();

    int answered = total;
    bool stopped = false;  // STOP ended a continuous run
    for (int i = 1; i <= total && i < static_cast<int>(s.TestProblems.size()); ++i) {
        const ShownProblem shown = showProblem(ctx, card, s.TestProblems[i]);
        const Waited waited = awaitAnswer(ctx, card, session, shown, continuous);
        if (waited == Waited::ProgramEnding)
            break;
        if (waited == Waited::ContinuousStopped) {
            stopped = true;
            break;
        }
        if (waited == Waited::OutOfTime) {
            s.ProblemsLeft = static_cast<Integer>(total - i);
            s.OutOfTime = False;
            answered = i - 1;
            break;
        }
        recordAnswer(ctx, card, session, shown);
        s.EnterPressed = False;
        AnswerPause(ctx, std::nullopt);
        if (ctx.ending())
            break;
        s.ProblemsLeft = static_cast<Integer>(total - i);
    }

    // However the pass ended, the answers still waiting for a busy folder go in.
    finishTestAnswers(ctx, session);
    if (ctx.ending())
        return;
    ClearCardAfterPass(ctx);
    if (stopped)
        return;
    if (s.RedoErrorsOn == False && s.ContinuousTestOn == False)
        scoreFirstPass(ctx, session, total, answered);
    if (s.ContinuousTestOn == False)
        card.hide();
}

void showSessionInResults(AppContext& ctx, std::shared_ptr<TestSession> session) {
    ctx.windows.get<NUMREG7>().showSession(session,
                                           [&ctx, session] { continueFromResults(ctx, *session); });
}

void runTest(AppContext& ctx) {
    ProgramState& s = ctx.state;
    if (runWaiting(s))
        return;
    s.TestInProgress = True;
    s.RedoErrorsOn = False;
    s.OutOfTime = False;
    // The results window loads first: a missing honor roll is told before
    // anything is asked.
    ctx.windows.get<NUMREG7>();
    Form1& card = ctx.windows.get<Form1>();
    card.hide();

    const std::shared_ptr<TestSession> session = openRun(ctx);
    if (!session) {
        ctx.windows.unload(WindowId::NUMREG7);
        card.hide();
        s.TestInProgress = False;
        return;
    }
    const bool graded = !testfile::isErrorFilePath(s.TestFilePath);
    prepareCard(ctx, graded);
    startTestClock(ctx);
    RunTestPass(ctx, *session);
    if (ctx.ending())
        return;
    card.hide();
    if (graded)
        showResults(ctx, *session);

    stopTestClock(ctx);
    card.showCaption(Form1::tr("Numerola for Windows"));
    card.showStopButton(false);
    s.TestTimeText = QStringLiteral("0");
    if (!graded)
        s.TestInProgress = False;
}

void runContinuous(AppContext& ctx) {
    ProgramState& s = ctx.state;
    if (runWaiting(s))
        return;
    OpenTestFile(ctx);
    if (!s.TestFilePath.isEmpty()) {
        Form1& card = ctx.windows.get<Form1>();
        card.showStopButton(true);
        s.ContinuousTestOn = True;
        s.TestInProgress = False;
        s.OutOfTime = False;
        // Nothing is scored here, so a wrong answer is refused until it is
        // corrected, as in an error file, rather than passed over unseen.
        s.GradedTest = False;
        s.TimedTestAnswer = 0;
        card.showCaption(Form1::tr("CONTINUOUS TEST"));
        // No student: nothing of the run is kept.
        TestSession session;
        session.testFile = s.TestFileName;
        while (s.ContinuousTestOn != False && s.ProblemCount > 0 && !ctx.ending())
            RunTestPass(ctx, session);
        if (ctx.ending())
            return;
        s.ContinuousTestOn = False;
        card.showCaption(Form1::tr("NUMEROLA FOR WINDOWS"));
        card.showStopButton(false);
        card.hide();
    }
    ctx.windows.show(WindowId::TESTMENU);
}
