// SPDX-License-Identifier: GPL-3.0-or-later
// Run Test and Run Continuous from the testing menu, as a student and a
// teacher use them: scripted prompts, typed answers, files byte for byte.
#include "testing/test_runner.h"
#include "testing/testing_menu.h"

#include "records/result_record.h"
#include "tests/testing/run_support.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>

using namespace runsupport;

namespace {

// Problem k is k + k at index k - 1, so its right answer is 2k and a problem can be recognised by
// its number.
const std::vector<ProblemRecord> kTenSums = {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5},
                                             {6, 6}, {7, 7}, {8, 8}, {9, 9}, {10, 10}};

// Builds the ten typed answers for kTenSums. A wrong one is typed as 1, which can't be right by
// chance because the smallest sum is 2; {4} gives 2, 4, 6, 1, 10 and so on up to 20.
std::vector<std::optional<QString>> sumsAnswered(std::initializer_list<int> wrong) {
    std::vector<std::optional<QString>> answers;
    for (int k = 1; k <= 10; ++k) {
        const bool isWrong = std::find(wrong.begin(), wrong.end(), k) != wrong.end();
        answers.push_back(QString::number(isWrong ? 1 : 2 * k));
    }
    return answers;
}

// Shortcuts to the windows of a run. results() yields a null pointer when the window does not
// exist, which lets a test check that it is gone; the other two return references and can't
// express that.
class RunTestTest : public ProgramTest {
protected:
    TESTMENU& menu() { return ctx().windows.get<TESTMENU>(); }
    NUMREG7* results() { return ctx().windows.existing<NUMREG7>(); }
    Form1& cardWindow() { return card(ctx()); }
};

}  // namespace

// Follows one graded run from the menu to the results window, then presses Continue with the redo
// chosen. Each click returns after its whole pass is over, so the answers come from a script that
// acts while the card waits.
TEST_F(RunTestTest, AGradedRunFromNameToStoredResultAndRedo) {
    program.writeFile(QStringLiteral("ADDS.TST"), testFileBytes(1, kTenSums));
    ctx().windows.show(WindowId::TESTMENU);
    // The prompts are listed in the order the run asks them. No HROLL.DAT was written beforehand,
    // which is why the message about the honor roll comes first.
    program.prompts
        .expectMessage()  // no honor roll yet
        .expectOpenFile(program.path(QStringLiteral("ADDS.TST")))
        .expectInput(QStringLiteral("Mary"))
        .expectMessage(msgbox::kNo)   // sound stays on
        .expectMessage(msgbox::kNo);  // not timed

    UiScript run(ctx());
    answerPass(run, ctx(), kTenSums, sumsAnswered({4}));
    // The script has to be running before the click, because nothing after the click executes
    // until the pass has ended.
    run.start();
    clickOn(control<Panel3D>(&menu(), QStringLiteral("SSPanel1")));

    const auto& shown = program.prompts.shown();
    // The checks below index entries 0 to 4, so a wrong count has to end the test here.
    ASSERT_EQ(shown.size(), 5u);
    EXPECT_EQ(shown[0].text,
              QStringLiteral("The honor roll file wasn't found.  A new one will be created."));
    EXPECT_EQ(shown[1].text, QStringLiteral("Open test file"));
    EXPECT_EQ(shown[1].filter, QStringLiteral("Test|*.TST|Error|*.ERR"));
    EXPECT_EQ(shown[1].preset, QStringLiteral("*.tst"));
    EXPECT_EQ(shown[2].text, QStringLiteral("Please enter your name."));
    EXPECT_EQ(shown[2].caption, QStringLiteral("Student Name"));
    EXPECT_EQ(shown[3].text,
              QStringLiteral("Sound is now on.  Do you want to turn it off for the test?"));
    EXPECT_EQ(shown[3].buttons, msgbox::kYesNoQuestion);
    EXPECT_EQ(shown[3].caption, QStringLiteral("Sound"));
    EXPECT_EQ(shown[4].text, QStringLiteral("Do you want a timed test?"));
    EXPECT_EQ(shown[4].caption, QStringLiteral("Test"));

    NUMREG7* window = results();
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(cardWindow().isHidden());
    EXPECT_EQ(cardWindow().windowTitle(), QStringLiteral("Numerola for Windows"));
    EXPECT_EQ(control<QPushButton>(&cardWindow(), QStringLiteral("COMMAND1"))->text(),
              QStringLiteral("ANSWER"));
    EXPECT_TRUE(control<QPushButton>(&cardWindow(), QStringLiteral("COMMAND1"))->isHidden());
    EXPECT_FALSE(control<QTimer>(&cardWindow(), QStringLiteral("Timer3"))->isActive());
    EXPECT_EQ(captionOf(window, QStringLiteral("Label18")), QStringLiteral("Mary"));
    // Nine of ten right: 90 percent is enough for the honor roll line checked below, while problem
    // 4 remains for the redo.
    EXPECT_EQ(captionOf(window, QStringLiteral("Label1")), QStringLiteral(" 90% CORRECT"));
    EXPECT_EQ(captionOf(window, QStringLiteral("Label2")), QStringLiteral(" 10% INCORRECT"));
    EXPECT_EQ(captionOf(window, QStringLiteral("Label10")), QStringLiteral(" 1"));
    EXPECT_EQ(captionOf(window, QStringLiteral("Label15")), QStringLiteral(" N/A"));
    EXPECT_FALSE(control<Panel3D>(window, QStringLiteral("Label13"))->isHidden());
    EXPECT_FALSE(control<QLabel>(window, QStringLiteral("Image1"))->isHidden());
    EXPECT_EQ(window->honorRoll(), QStringList{QStringLiteral("Mary 90%")});
    // The test still counts as in progress while the results window waits for Continue; it ends
    // after the redo.
    EXPECT_EQ(state().TestInProgress, True);
    EXPECT_EQ(state().TestTimeText, QStringLiteral("0"));

    // Continue with the redo: the stored result first, then only problem 4.
    std::vector<QString> redoCards;
    UiScript redo(ctx());
    // The redo is a pass of its own with a total of 1, so problem 4 of the file appears as number
    // 1 with one problem left.
    redo.when(showing(ctx(), 1, 1, {4, 4}), [&] {
        redoCards.push_back(cardWindow().windowTitle() +
                            control<QLineEdit>(&cardWindow(), QStringLiteral("Text1"))->text() +
                            control<QLineEdit>(&cardWindow(), QStringLiteral("Text2"))->text());
        // Read while the redo's first card still waits, so the honor roll must have been written
        // before the redo began.
        EXPECT_EQ(program.readFile(QStringLiteral("HROLL.DAT")), QByteArray("Mary 90%\r\n"));
        typeAnswer(ctx(), QStringLiteral("3"));  // wrong answers are refused here
    });
    // showing() can't be used for the second try because it wants an empty answer box. The refused
    // 3 stays in Text3 while EnterPressed is back at 0, and that pair marks the moment to type
    // again.
    redo.when(
        [&] {
            return state().EnterPressed == 0 &&
                   control<QLineEdit>(&cardWindow(), QStringLiteral("Text3"))->text() == "3";
        },
        [&] { typeAnswer(ctx(), QStringLiteral("8")); });
    redo.start();
    // The box must be checked before Continue is pressed, since the click runs the redo at once.
    control<QCheckBox>(window, QStringLiteral("Check1"))->setChecked(true);
    clickOn(control<Panel3D>(window, QStringLiteral("Command1")));
    // Carries out the pending deferred deletes now. No event loop runs in the test body to do it,
    // and results() below must find no window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // Title, top number and bottom number with its sign are joined into one string. A single entry
    // shows that the script met the redo card once.
    EXPECT_EQ(redoCards, std::vector<QString>{QStringLiteral("REDO ERRORS 4+ 4")});
    // The record holds the percentage, the date and the file name without its extension, filled up
    // with blanks. It keeps the graded 90 although the redo ended with the right answer.
    EXPECT_EQ(program.readFile(QStringLiteral("Mary.RLT")),
              QByteArray("90 12-13-26ADDS                          "));
    // Still a single line: the redo adds no second honor roll entry.
    EXPECT_EQ(program.readFile(QStringLiteral("HROLL.DAT")), QByteArray("Mary 90%\r\n"));
    EXPECT_FALSE(results());
    EXPECT_TRUE(menu().isVisible());
    EXPECT_EQ(state().TestInProgress, False);
    EXPECT_EQ(state().RedoErrorsOn, False);
    EXPECT_EQ(cardWindow().windowTitle(), QStringLiteral("Numerola for Windows"));
    EXPECT_TRUE(cardWindow().isHidden());
}

// STOP clicked while the last answer's cue plays (or the time running out
// then) is too late for the graded pass, and leaves the redo whole.
TEST_F(RunTestTest, AStopAfterTheLastAnswerLeavesTheRedoWhole) {
    const std::vector<ProblemRecord> sums = {{2, 3}, {4, 4}};
    program.writeFile(QStringLiteral("TWO.TST"), testFileBytes(1, sums));
    // An empty honor roll file is enough to keep the message about a missing one from coming up,
    // so the prompts start with the file choice.
    program.writeFile(QStringLiteral("HROLL.DAT"), QByteArray());
    ctx().windows.show(WindowId::TESTMENU);
    program.prompts.expectOpenFile(program.path(QStringLiteral("TWO.TST")))
        .expectInput(QStringLiteral("Mary"))
        .expectMessage(msgbox::kNo)   // sound stays on
        .expectMessage(msgbox::kNo);  // not timed
    UiScript run(ctx());
    // The first answer is wrong (2 + 3 is 5) and the second right, which leaves exactly one
    // problem for the redo.
    answerPass(run, ctx(), sums, {QStringLiteral("1"), QStringLiteral("8")});
    // Matches the short time after the last answer was taken: one problem still counted as left,
    // EnterPressed cleared and Timer2 running. STOP is clicked in just that gap.
    run.when(
        [&] {
            return state().ProblemsLeft == 1 && state().EnterPressed == 0 &&
                   control<QTimer>(&cardWindow(), QStringLiteral("Timer2"))->isActive();
        },
        [&] { control<QPushButton>(&cardWindow(), QStringLiteral("COMMAND1"))->click(); });
    run.start();
    clickOn(control<Panel3D>(&menu(), QStringLiteral("SSPanel1")));
    // Without this check the test could pass although the gap was missed and STOP was never
    // clicked.
    ASSERT_TRUE(run.finished());
    ASSERT_TRUE(results());
    // One of two right. Had the late STOP counted, the last problem would be unanswered and the
    // score 0 percent.
    EXPECT_EQ(captionOf(results(), QStringLiteral("Label1")), QStringLiteral(" 50% CORRECT"));

    bool redone = false;
    UiScript redo(ctx());
    redo.when(showing(ctx(), 1, 1, {2, 3}), [&] {
        redone = true;
        typeAnswer(ctx(), QStringLiteral("5"));
    });
    redo.start();
    control<QCheckBox>(results(), QStringLiteral("Check1"))->setChecked(true);
    clickOn(control<Panel3D>(results(), QStringLiteral("Command1")));
    // A STOP carried over from the graded pass would end the redo before its card took an answer;
    // both checks would then fail.
    EXPECT_TRUE(redone);
    EXPECT_TRUE(redo.finished());
    // The redo took its answer: the log has it.
    EXPECT_TRUE(
        program.readFile(QStringLiteral("Mary.LOG")).contains(",redo,addition,2,3,5,5,right,"))
        << program.readFile(QStringLiteral("Mary.LOG")).toStdString();
}

// Practises the problems of an .ERR file, where a wrong answer keeps the card waiting and the run
// ends without a graded result.
TEST_F(RunTestTest, AnErrorFileRefusesWrongAnswersAndAsksNoName) {
    program.writeFile(QStringLiteral("HROLL.DAT"), "Bo 99%\r\n");
    program.writeFile(QStringLiteral("MISSED.ERR"), testFileBytes(2, {{9, 4}, {8, 8}}));
    // With the sound off there is no question about it, so choosing the file is the one prompt
    // expected.
    state().SoundOn = 0;
    program.prompts.expectOpenFile(program.path(QStringLiteral("MISSED.ERR")));

    int refusedBefore = 0;
    UiScript run(ctx());
    // Header type 2 makes these subtractions: 6 is refused for 9 - 4, then 5 is taken, and 0 is
    // right for 8 - 8.
    run.when(showing(ctx(), 2, 1, {9, 4}), [&] { typeAnswer(ctx(), QStringLiteral("6")); })
        .when(
            [&] {
                // The refused 6 is still in the box once the card waits again; this is how the
                // script knows the refusal is over.
                return state().EnterPressed == 0 &&
                       control<QLineEdit>(&cardWindow(), QStringLiteral("Text3"))->text() == "6";
            },
            [&] {
                // Counted before the right answer is typed, so the number covers just what was
                // played up to the refusal.
                refusedBefore = static_cast<int>(program.sound.played.size());
                typeAnswer(ctx(), QStringLiteral("5"));
            })
        .when(showing(ctx(), 2, 2, {8, 8}), [&] { typeAnswer(ctx(), QStringLiteral("0")); });
    run.start();
    runTest(ctx());

    EXPECT_EQ(program.prompts.shown().size(), 1u);
    EXPECT_EQ(refusedBefore, 0);  // sound is off: refused in silence
    // The results window exists but stays hidden after such a run, so its honor roll can still be
    // read below.
    EXPECT_TRUE(results()->isHidden());
    EXPECT_TRUE(cardWindow().isHidden());
    EXPECT_EQ(state().TestInProgress, False);
    EXPECT_EQ(state().GradedTest, False);
    EXPECT_EQ(results()->honorRoll(), QStringList{QStringLiteral("Bo 99%")});
    // No name was asked for, so a stored result would have ended up under an empty name, as plain
    // ".RLT".
    EXPECT_FALSE(QFile::exists(program.path(QStringLiteral(".RLT"))));
}

TEST_F(RunTestTest, NamesThatWouldLeaveTheDirectoryAreAskedAgain) {
    program.writeFile(QStringLiteral("HROLL.DAT"), "");
    program.writeFile(QStringLiteral("ONE.TST"), testFileBytes(3, {{2, 3}}));
    state().SoundOn = 0;
    // Both "../Ann" and ".." would point outside the program's directory. Each is answered with a
    // message and a new question until "Ann" is accepted; the last message is the time limit
    // question.
    program.prompts.expectOpenFile(program.path(QStringLiteral("ONE.TST")))
        .expectInput(QStringLiteral("../Ann"))
        .expectMessage()
        .expectInput(QStringLiteral(".."))
        .expectMessage()
        .expectInput(QStringLiteral("Ann"))
        .expectMessage(msgbox::kNo);
    UiScript run(ctx());
    // Header type 3 makes this a multiplication, so 6 is the right answer to 2 and 3.
    answerPass(run, ctx(), {{2, 3}}, {QStringLiteral("6")});
    run.start();
    runTest(ctx());
    // Entry 0 is the file choice and entry 1 the first name, so entry 2 is the message that
    // refuses "../Ann".
    EXPECT_EQ(program.prompts.shown()[2].caption, QStringLiteral("Student Name"));
    EXPECT_EQ(program.prompts.shown()[2].buttons, msgbox::kOkExclamation);
    EXPECT_EQ(control<Panel3D>(results(), QStringLiteral("Label18"))->caption(),
              QStringLiteral("Ann"));
    program.prompts.clear();
    // Continue without the redo box checked: the result is stored and no script is needed.
    clickOn(control<Panel3D>(results(), QStringLiteral("Command1")));
    EXPECT_TRUE(QFile::exists(program.path(QStringLiteral("Ann.RLT"))));
    // Looks in the parent directory as well, where "../Ann" would have put the file.
    QDir up(program.dir());
    up.cdUp();
    EXPECT_FALSE(QFile::exists(up.filePath(QStringLiteral("Ann.RLT"))));
}

TEST_F(RunTestTest, NoFileOrNoNameGivesUpTheRunAndWritesNoHonorRoll) {
    program.writeFile(QStringLiteral("ONE.TST"), testFileBytes(1, {{2, 3}}));
    // Two attempts in a row: the first cancels the file choice, the second chooses a file but
    // leaves the name empty. The honor roll message opens both, because a run that is given up
    // leaves no HROLL.DAT behind.
    program.prompts.expectMessage()
        .expectOpenFile(std::nullopt)
        .expectMessage()
        .expectOpenFile(program.path(QStringLiteral("ONE.TST")))
        .expectInput(QString());
    for (int attempt = 0; attempt < 2; ++attempt) {
        runTest(ctx());
        // Windows dropped by the first attempt must be deleted before the check, and before the
        // second attempt starts.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(results());
        EXPECT_TRUE(cardWindow().isHidden());
        EXPECT_EQ(state().TestInProgress, False);
    }
    EXPECT_FALSE(QFile::exists(program.path(QStringLiteral("HROLL.DAT"))));
}

TEST_F(RunTestTest, TheMenuStartsNoSecondRunWhileOneWaits) {
    program.writeFile(QStringLiteral("HROLL.DAT"), "");
    program.writeFile(QStringLiteral("ONE.TST"), testFileBytes(1, {{2, 3}, {4, 4}}));
    state().SoundOn = 0;
    ctx().windows.show(WindowId::TESTMENU);
    program.prompts.expectOpenFile(program.path(QStringLiteral("ONE.TST")))
        .expectInput(QStringLiteral("Jo"))
        .expectMessage(msgbox::kNo);
    UiScript run(ctx());
    // The clicks happen inside the first run, while its first card waits for an answer. STOP comes
    // last so that the run can end.
    run.when(showing(ctx(), 2, 1, {2, 3}), [&] {
        // Any further prompt would fail the test.
        control<Panel3D>(&menu(), QStringLiteral("SSPanel1"))->click();
        control<Panel3D>(&menu(), QStringLiteral("SSPanel2"))->click();
        control<Panel3D>(&menu(), QStringLiteral("SSPanel17"))->click();
        control<QPushButton>(&cardWindow(), QStringLiteral("COMMAND1"))->click();
    });
    run.start();
    clickOn(control<Panel3D>(&menu(), QStringLiteral("SSPanel1")));
    // STOP was pressed on the first card, so no problem is finished.
    EXPECT_EQ(control<Panel3D>(results(), QStringLiteral("Label11"))->caption(),
              QStringLiteral(" 0"));
    EXPECT_TRUE(menu().isVisible());
    // While the results wait for Continue, the menu still starts nothing.
    control<Panel3D>(&menu(), QStringLiteral("SSPanel2"))->click();
    // The three prompts are the file, the name and the time limit question, all from the first
    // run.
    EXPECT_EQ(program.prompts.shown().size(), 3u);
}

TEST_F(RunTestTest, RunContinuousRepeatsUntilStopRefusingWrongAnswers) {
    program.writeFile(QStringLiteral("TWO.TST"), testFileBytes(2, {{9, 4}, {8, 2}}));
    const std::vector<ProblemRecord> problems = {{9, 4}, {8, 2}};
    // A graded pass accepts wrong answers. The flag is set beforehand to show that a continuous
    // run refuses them even after a graded test.
    state().GradedTest = True;  // as a finished graded test leaves it
    ctx().windows.show(WindowId::TESTMENU);
    program.prompts.expectOpenFile(program.path(QStringLiteral("TWO.TST")));
    UiScript run(ctx());
    // The 4 is refused for 9 - 4, then 5 and 6 finish the round. Problem 1 waiting again with two
    // problems left proves that the list starts over, and STOP ends the run there.
    run.when(showing(ctx(), 2, 1, problems[0]),
             [&] {
                 EXPECT_EQ(cardWindow().windowTitle(), QStringLiteral("CONTINUOUS TEST"));
                 EXPECT_EQ(control<QPushButton>(&cardWindow(), QStringLiteral("COMMAND1"))->text(),
                           QStringLiteral("STOP"));
                 typeAnswer(ctx(), QStringLiteral("4"));
             })
        .when(
            [&] {
                return state().EnterPressed == 0 &&
                       control<QLineEdit>(&cardWindow(), QStringLiteral("Text3"))->text() == "4";
            },
            [&] { typeAnswer(ctx(), QStringLiteral("5")); })
        .when(showing(ctx(), 2, 2, problems[1]), [&] { typeAnswer(ctx(), QStringLiteral("6")); })
        .when(showing(ctx(), 2, 1, problems[0]),
              [&] { control<QPushButton>(&cardWindow(), QStringLiteral("COMMAND1"))->click(); });
    run.start();
    clickOn(control<Panel3D>(&menu(), QStringLiteral("SSPanel2")));

    EXPECT_EQ(state().ContinuousTestOn, False);
    EXPECT_TRUE(cardWindow().isHidden());
    // The comparison is case-sensitive: this title is in capitals, unlike the one checked after a
    // graded run.
    EXPECT_EQ(cardWindow().windowTitle(), QStringLiteral("NUMEROLA FOR WINDOWS"));
    EXPECT_EQ(control<QPushButton>(&cardWindow(), QStringLiteral("COMMAND1"))->text(),
              QStringLiteral("ANSWER"));
    EXPECT_TRUE(control<QLineEdit>(&cardWindow(), QStringLiteral("Text1"))->text().isEmpty());
    // A continuous run creates no results window, so the menu is what the user returns to.
    EXPECT_FALSE(results());
    EXPECT_TRUE(menu().isVisible());
}
