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
#include "records/results_window.h"
#include "sound/sound_lists.h"
#include "testing/test_file.h"
#include "testing/test_timer.h"

#include <cmath>

namespace {

const QString kContinuousCaption = QStringLiteral("CONTINUOUS TEST");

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

void writeResults(AppContext& ctx, int total, int answered) {
    ProgramState& s = ctx.state;
    const PassScore score = scorePass(total, answered, s.MissedCount, s.TestProblems,
                                      s.MissedProblems, s.GradedTest == True);
    s.PercentCorrect = score.percentCorrect;
    if (NUMREG7* results = ctx.windows.existing<NUMREG7>())
        results->showScore(score);
    if (score.congratulate)
        playSoundCue(ctx, kCongratsSound);

    // The redo list replaces the problems of the pass, so the redo runs them.
    const size_t needed = score.redoList.size() + 1;
    if (s.TestProblems.size() < needed)
        s.TestProblems.resize(needed);
    std::copy(score.redoList.begin(), score.redoList.end(), s.TestProblems.begin() + 1);
    s.ProblemCount = static_cast<Integer>(score.redoList.size());
}

// Guards against a second run starting from the menu while one waits.
bool runWaiting(const ProgramState& s) {
    return s.TestInProgress == True || s.ContinuousTestOn == True;
}

}  // namespace

void ClearCardAfterPass(AppContext& ctx) {
    Form1& card = ctx.windows.get<Form1>();
    card.clearCard();
    card.setPause(2000);
}

void RunTestPass(AppContext& ctx) {
    ProgramState& s = ctx.state;
    Form1& card = ctx.windows.get<Form1>();
    const int total = std::max<int>(s.ProblemCount, 0);
    s.MissedCount = 0;
    card.setPause(1);
    s.EnterPressed = False;
    s.EnterKeyOn = True;
    s.ProblemsLeft = static_cast<Integer>(total);
    if (s.MissedProblems.size() < s.TestProblems.size())
        s.MissedProblems.resize(s.TestProblems.size());
    // The results window may go while the pass waits for an answer: it is
    // looked up each time.
    auto results = [&ctx] { return ctx.windows.existing<NUMREG7>(); };
    if (results() && s.RedoErrorsOn == False)
        results()->clearMissedAnswers();

    int answered = total;
    for (int i = 1; i <= total && i < static_cast<int>(s.TestProblems.size()); ++i) {
        const ProblemRecord problem = s.TestProblems[i];
        card.focusAnswer();
        card.showProblem(basic::numberText(problem.TopNumber),
                         s.TestOperator + basic::numberText(problem.BottomNumber));
        const double expected = expectedAnswer(s.TestOperator, problem);
        card.focusAnswer();
        const QDateTime shownAt = ctx.clock.now();

        bool stopped = false;
        for (;;) {
            if (s.EnterPressed == True) {
                const bool right = basic::numberValue(card.typedAnswer()) == expected;
                if (results())
                    answerlog::logTestAnswer(ctx, results()->studentName(), problem, expected,
                                             card.typedAnswer(), right, shownAt);
                if (s.OutOfTime == False && s.GradedTest == False && !right) {
                    card.focusAnswer();
                    playSoundCue(ctx, kErrorSound);
                    s.EnterPressed = False;
                    continue;
                }
                break;
            }
            if (!ctx.yield())
                return;
            if (s.ContinuousTestOn == False && card.windowTitle() == kContinuousCaption) {
                ClearCardAfterPass(ctx);
                return;
            }
            if (s.OutOfTime == True) {
                s.ProblemsLeft = static_cast<Integer>(total - i);
                s.OutOfTime = False;
                stopped = true;
                break;
            }
        }
        if (stopped) {
            answered = i - 1;
            break;
        }

        if (s.GradedTest == True && basic::numberValue(card.typedAnswer()) != expected) {
            playSoundCue(ctx, kErrorSound);
            ++s.MissedCount;
            if (s.MissedProblems.size() <= size_t(s.MissedCount))
                s.MissedProblems.resize(s.MissedCount + 1);
            s.MissedProblems[s.MissedCount] = problem;
            if (results() && s.RedoErrorsOn == False)
                results()->addMissedAnswer(
                    {basic::numberText(problem.TopNumber).trimmed() + QLatin1Char(' ') +
                         s.TestOperator + QLatin1Char(' ') +
                         basic::numberText(problem.BottomNumber).trimmed(),
                     basic::numberText(expected).trimmed(), card.typedAnswer()});
        } else {
            playSoundCue(ctx, kCorrectSound);
        }
        s.EnterPressed = False;
        AnswerPause(ctx, std::nullopt);
        if (ctx.ending())
            return;
        s.ProblemsLeft = static_cast<Integer>(total - i);
    }

    ClearCardAfterPass(ctx);
    if (s.RedoErrorsOn == False && s.ContinuousTestOn == False)
        writeResults(ctx, total, answered);
    if (s.ContinuousTestOn == False)
        card.hide();
}

void runTest(AppContext& ctx) {
    ProgramState& s = ctx.state;
    if (runWaiting(s))
        return;
    s.TestInProgress = True;
    s.RedoErrorsOn = False;
    s.OutOfTime = False;
    s.AnswerLogFailed = false;
    QString name;
    NUMREG7& results = ctx.windows.get<NUMREG7>();
    Form1& card = ctx.windows.get<Form1>();
    card.hide();

    OpenTestFile(ctx);
    if (s.TestFilePath.isEmpty()) {
        ctx.windows.unload(WindowId::NUMREG7);
        s.TestInProgress = False;
        return;
    }
    const bool errorFile = testfile::isErrorFilePath(s.TestFilePath);

    if (!errorFile) {
        for (;;) {
            name = ctx.prompts.inputBox(QStringLiteral("Please enter your name."),
                                        QStringLiteral("Student Name"));
            if (name.isEmpty()) {
                ctx.windows.unload(WindowId::NUMREG7);
                card.hide();
                s.TestInProgress = False;
                return;
            }
            // The name names the student's results file in the current
            // directory; one that would lead elsewhere is asked again.
            const std::optional<QString> problem = results::studentNameProblem(name);
            if (!problem)
                break;
            ctx.prompts.messageBox(*problem, msgbox::kOkExclamation,
                                   QStringLiteral("Student Name"));
        }
        results.setStudentName(name);
    }

    if (s.SoundOn == True &&
        ctx.prompts.messageBox(
            QStringLiteral("Sound is now on.  Do you want to turn it off for the test?"),
            msgbox::kYesNoQuestion, QStringLiteral("Sound")) == msgbox::kYes)
        s.SoundOn = False;

    card.setWindowTitle(QStringLiteral("Test"));
    card.showStopButton(true);
    s.GradedTest = errorFile ? False : True;
    s.TimedTestAnswer = 0;
    if (!errorFile)
        askTimeLimit(ctx);

    startTestClock(ctx);
    RunTestPass(ctx);
    if (ctx.ending())
        return;
    card.hide();

    if (earnsHonorRoll(s.PercentCorrect) && s.GradedTest == True && !name.isEmpty())
        results.addToHonorRoll(honorRollLine(name, s.PercentCorrect));
    if (!errorFile)
        results.show();

    stopTestClock(ctx);
    card.setWindowTitle(QStringLiteral("Numerola for Windows"));
    card.showStopButton(false);
    s.TestTimeText = QStringLiteral("0");
    if (errorFile)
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
        card.setWindowTitle(kContinuousCaption);
        while (s.ContinuousTestOn != False && s.ProblemCount > 0 && !ctx.ending())
            RunTestPass(ctx);
        if (ctx.ending())
            return;
        s.ContinuousTestOn = False;
        card.setWindowTitle(QStringLiteral("NUMEROLA FOR WINDOWS"));
        card.showStopButton(false);
        card.hide();
    }
    ctx.windows.show(WindowId::TESTMENU);
}
