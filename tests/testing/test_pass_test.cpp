// SPDX-License-Identifier: GPL-3.0-or-later
// The pass through the card window: typed answers, STOP, and the scores it
// leaves in the results window.
#include "testing/test_runner.h"

#include "core/operation.h"
#include "records/test_session.h"
#include "tests/testing/pass_cases.h"
#include "tests/testing/run_support.h"

#include <QCheckBox>
#include <QLabel>

using namespace runsupport;

namespace {

// Drives whole graded passes through the card window with scripted answers, then checks what they
// leave behind: the captions and visible parts of the results window, the redo list in the program
// state and the emptied card. runGraded fills the shared state, queues the answers in a UiScript
// and calls RunTestPass; the checks follow once that returns. Passes within one test share the
// results window and the session, so a later pass starts from what the earlier one left.
class PassTest : public ProgramTest {
protected:
    void SetUp() override {
        program.writeFile(QStringLiteral("HROLL.DAT"), "");
        results = &ctx().windows.get<NUMREG7>();
        state().SoundOn = 0;
    }

    // Loads the problems as the open step would and runs one graded pass.
    void runGraded(const QString& sign, const std::vector<ProblemRecord>& problems,
                   const std::vector<std::optional<QString>>& answers) {
        state().TestOperator = sign;
        // Slot 0 is a filler, as problems count from 1. Three problems make four entries here
        // while ProblemCount stays 3, and MissedProblems gets the same four, so both lists share
        // their numbering.
        state().TestProblems = {{1, 1}};
        state().TestProblems.insert(state().TestProblems.end(), problems.begin(), problems.end());
        state().MissedProblems.assign(state().TestProblems.size(), {});
        state().ProblemCount = static_cast<Integer>(problems.size());
        state().GradedTest = True;
        state().TestInProgress = True;
        UiScript script(ctx());
        answerPass(script, ctx(), problems, answers);
        // The script has to be started before RunTestPass, which goes through the whole pass
        // before it returns; nothing after that call could still type an answer.
        script.start();
        RunTestPass(ctx(), session);
    }

    // After a pass the same state holds the problems to redo, again from slot 1, with ProblemCount
    // as their number.
    std::vector<ProblemRecord> redoList() {
        return {state().TestProblems.begin() + 1,
                state().TestProblems.begin() + 1 + state().ProblemCount};
    }

    NUMREG7* results = nullptr;
    records::TestSession session;
};

// Problems k + 1 for k = 1 to n; an answer list in which `wrong` (numbers
// from 1) are answered 0 and the pass is stopped at `stopAt` when not 0.
struct Plan {
    std::vector<ProblemRecord> problems;
    std::vector<std::optional<QString>> answers;
};

// plan(3, {2}, 3) gives the problems 1 + 1, 2 + 1 and 3 + 1 with the answers 2, 0 and an empty
// optional for STOP. The answers end there, so they can be fewer than the problems. 0 is a sure
// miss, since a right answer is at least 2.
Plan plan(int n, const std::vector<int>& wrong, int stopAt = 0) {
    Plan p;
    for (int k = 1; k <= n; ++k)
        p.problems.push_back({Integer(k), 1});
    for (int k = 1; k <= n; ++k) {
        if (stopAt == k) {
            p.answers.push_back(std::nullopt);
            break;
        }
        const bool isWrong = std::find(wrong.begin(), wrong.end(), k) != wrong.end();
        p.answers.push_back(isWrong ? QStringLiteral("0") : QString::number(k + 1));
    }
    return p;
}

}  // namespace

TEST_F(PassTest, ScoresOfATableOfPassesReachTheResultsWindow) {
    for (const passcases::PassCase& c : passcases::all()) {
        SCOPED_TRACE(c.what);
        const Plan pass = plan(c.problems, c.wrong, c.stopAt);
        // The window is the same for each case, so a congratulation left by an earlier one is
        // hidden first; otherwise it could pass for this case's.
        control<Panel3D>(results, QStringLiteral("Label13"))->hide();
        control<QLabel>(results, QStringLiteral("Image1"))->hide();
        runGraded(QStringLiteral("+"), pass.problems, pass.answers);
        EXPECT_EQ(captionOf(results, QStringLiteral("Label1")).toStdString(),
                  c.shown.correctPercent);
        EXPECT_EQ(captionOf(results, QStringLiteral("Label2")).toStdString(),
                  c.shown.incorrectPercent);
        EXPECT_EQ(captionOf(results, QStringLiteral("Label8")).toStdString(), c.shown.problems);
        EXPECT_EQ(captionOf(results, QStringLiteral("Label9")).toStdString(), c.shown.correct);
        EXPECT_EQ(captionOf(results, QStringLiteral("Label10")).toStdString(), c.shown.incorrect);
        EXPECT_EQ(captionOf(results, QStringLiteral("Label11")).toStdString(), c.shown.finished);
        EXPECT_EQ(captionOf(results, QStringLiteral("Label12")).toStdString(), c.shown.notFinished);
        // isHidden tells whether the widget itself was hidden, where isVisible would also be false
        // whenever its window is off the screen.
        EXPECT_EQ(!control<QCheckBox>(results, QStringLiteral("Check1"))->isHidden(), c.offerRedo);
        EXPECT_EQ(!control<Panel3D>(results, QStringLiteral("Label13"))->isHidden(),
                  c.congratulate);
        EXPECT_EQ(!control<QLabel>(results, QStringLiteral("Image1"))->isHidden(), c.congratulate);
        std::vector<ProblemRecord> expectedRedo;
        // Case numbers start at 1 and the vector at 0. The order counts too, as the lists are
        // compared entry by entry.
        for (int k : c.redo)
            expectedRedo.push_back(pass.problems[k - 1]);
        EXPECT_EQ(redoList(), expectedRedo);
        EXPECT_EQ(control<QTimer>(&card(ctx()), QStringLiteral("Timer2"))->interval(), 2000);
        EXPECT_EQ(state().EnterKeyOn, True);
        EXPECT_TRUE(card(ctx()).isHidden());
        EXPECT_TRUE(control<QLineEdit>(&card(ctx()), QStringLiteral("Text1"))->text().isEmpty());
    }
}

TEST_F(PassTest, AnswersAreJudgedByTheirNumberValue) {
    // An empty box is 0, blanks are skipped, a quotient is kept unrounded.
    runGraded(QStringLiteral("-"), {{7, 7}, {12, 5}, {9, 3}},
              {QString(), QStringLiteral(" 7"), QStringLiteral("5")});
    // 7 - 7 is 0, which the empty box matches, and 12 - 5 is 7; 9 - 3 is 6, so the 5 is the one
    // miss. The empty QString is a typed answer, unlike an empty optional, which stops the pass.
    EXPECT_EQ(captionOf(results, QStringLiteral("Label9")), QStringLiteral(" 2"));
    EXPECT_EQ(redoList(), (std::vector<ProblemRecord>{{9, 3}}));

    runGraded(signOf(Operation::Division), {{7, 2}, {8, 2}, {1, 3}},
              {QStringLiteral("3.5"), QStringLiteral("4"), QStringLiteral(".3333333")});
    // 7 / 2 is 3.5 and 8 / 2 is 4, but .3333333 falls short of 1 / 3, so two of the three are
    // right.
    EXPECT_EQ(captionOf(results, QStringLiteral("Label9")), QStringLiteral(" 2"));
    EXPECT_EQ(control<QLineEdit>(&card(ctx()), QStringLiteral("Text2"))->text(), QString());

    runGraded(QStringLiteral("x"), {{6, 7}, {12, 12}},
              {QStringLiteral("42"), QStringLiteral("144")});
    EXPECT_EQ(captionOf(results, QStringLiteral("Label1")), QStringLiteral(" 100% CORRECT"));
}

TEST_F(PassTest, TheCardShowsTheSignAndNumbersWithLeadingBlanks) {
    std::vector<QString> shown;
    state().TestOperator = QStringLiteral("+");
    state().TestProblems = {{1, 1}, {12, 5}};
    state().ProblemCount = 1;
    state().GradedTest = True;
    UiScript script(ctx());
    // The boxes are read while the card is up, since they are empty once a pass is over. The copy
    // comes before typeAnswer, which lets the pass move on.
    script.when(showing(ctx(), 1, 1, {12, 5}), [&] {
        shown = {control<QLineEdit>(&card(ctx()), QStringLiteral("Text1"))->text(),
                 control<QLineEdit>(&card(ctx()), QStringLiteral("Text2"))->text()};
        typeAnswer(ctx(), QStringLiteral("17"));
    });
    script.start();
    RunTestPass(ctx(), session);
    EXPECT_EQ(shown, (std::vector<QString>{QStringLiteral(" 12"), QStringLiteral("+ 5")}));
}
