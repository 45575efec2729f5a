// SPDX-License-Identifier: GPL-3.0-or-later
// The answer log: its rows byte for byte, read back, and the rows a graded
// run with a redo leaves beside the results file.
#include "records/answer_log.h"
#include "records/results_file.h"
#include "testing/testing_menu.h"
#include "tests/support/faults.h"
#include "tests/testing/run_support.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <functional>

using namespace runsupport;

namespace {

using answerlog::Pass;

const QDateTime kTen(QDate(2026, 12, 13), QTime(10, 0, 5), Qt::UTC);
const QString kDivide = QString(QChar(0x00F7));

TEST(AnswerLog, RowsAreQuotedCsvThatReadsBack) {
    struct Case {
        answerlog::Answer answer;
        QByteArray row;
    };
    const std::vector<Case> cases = {
        {{kTen, "ADDS.TST", Pass::First, Operation::Addition, 4, 4, 8, "8", true, 5.0},
         "2026-12-13T10:00:05,ADDS.TST,first,addition,4,4,8,8,right,5.0\n"},
        {{kTen, "A, \"B\".TST", Pass::Redo, Operation::Division, 7, 2, 3.5, " 3.5", true, 1.5},
         "2026-12-13T10:00:05,\"A, \"\"B\"\".TST\",redo,division,7,2,3.5, 3.5,right,1.5\n"},
        {{kTen, "DIV.TST", Pass::First, Operation::Division, 10, 3, double(Single(10) / Single(3)),
          "3", false, 12.0},
         "2026-12-13T10:00:05,DIV.TST,first,division,10,3,3.333333,3,wrong,12.0\n"},
        {{kTen, "T.TST", Pass::First, Operation::Multiplication, -3, 12, -36, "", false, 0.0},
         "2026-12-13T10:00:05,T.TST,first,multiplication,-3,12,-36,,wrong,0.0\n"},
        {{kTen, "S.TST", Pass::First, Operation::Subtraction, 5, 9, -4, "-4", true, 2.0},
         "2026-12-13T10:00:05,S.TST,first,subtraction,5,9,-4,-4,right,2.0\n"},
        {{kTen, "", Pass::Practice, Operation::Multiplication, 7, 8, 56, "56", true, 2.5},
         "2026-12-13T10:00:05,,practice,multiplication,7,8,56,56,right,2.5\n"},
        {{kTen, "", Pass::Placement, Operation::Addition, 0, 3, 3, "3", true, 1.2},
         "2026-12-13T10:00:05,,placement,addition,0,3,3,3,right,1.2\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row.toStdString());
        EXPECT_EQ(answerlog::rowBytes(c.answer), c.row);
        const auto back = answerlog::parseRow(c.row.chopped(1));
        ASSERT_TRUE(back);
        EXPECT_EQ(back->testFile, c.answer.testFile);
        EXPECT_EQ(back->operation, c.answer.operation);
        EXPECT_EQ(back->given, c.answer.given);
        EXPECT_EQ(back->right, c.answer.right);
        EXPECT_EQ(back->top, c.answer.top);
        EXPECT_NEAR(back->rightAnswer, c.answer.rightAnswer, 1e-5);
    }
    for (const char* bad : {"", "not,a,row", "2026-12-13T10:00:05,T,first,addition,1,1,2,2,maybe,1",
                            "2026-12-13T10:00:05,\"T,first,addition,1,1,2,2,right,1",
                            "2026-12-13T10:00:05,T,first,addition,1,1,2,2,right,1,",
                            "2026-12-13T10:00:05,T,first,addition,1,1,2,2,right,1,\"x\"",
                            "2026-12-13T10:00:05,T,first,addition,1,1,2,right,1"})
        EXPECT_FALSE(answerlog::parseRow(bad)) << bad;
    // A word in capitals is still the operation.
    const auto capitals =
        answerlog::parseRow("2026-12-13T10:00:05,T,first,Division,8,2,4,4,right,1");
    ASSERT_TRUE(capitals);
    EXPECT_EQ(capitals->operation, Operation::Division);
}

TEST_F(ProgramTest, AppendingWritesTheHeaderOnceAndKeepsWholeRows) {
    const QString path = program.path(QStringLiteral("Zoë.LOG"));
    answerlog::Answer a{kTen, "ADDS.TST", Pass::First, Operation::Addition, 1, 2, 3,
                        "3",  true,       1.0};
    QString error;
    ASSERT_TRUE(answerlog::appendAnswer(path, a, &error)) << error.toStdString();
    a.given = QStringLiteral("4");
    a.right = false;
    ASSERT_TRUE(answerlog::appendAnswer(path, a, &error));
    EXPECT_EQ(program.readFile(QStringLiteral("Zoë.LOG")),
              answerlog::headerLine() +
                  "2026-12-13T10:00:05,ADDS.TST,first,addition,1,2,3,3,right,1.0\n"
                  "2026-12-13T10:00:05,ADDS.TST,first,addition,1,2,3,4,wrong,1.0\n");
    const auto rows = answerlog::readLog(path);
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 2u);
    EXPECT_EQ(rows->back(), a);

    // The log beside a results file, found whatever the case of its name;
    // a student without one gets the log's own name.
    EXPECT_EQ(answerlog::logPathForResults(program.path(QStringLiteral("ZOË.RLT"))), path);
    EXPECT_EQ(answerlog::logPathForResults(program.path(QStringLiteral("Zoë.rlt"))), path);
    EXPECT_EQ(answerlog::logPathForResults(program.path(QStringLiteral("Lee.RLT"))),
              program.path(QStringLiteral("Lee.LOG")));
}

TEST_F(ProgramTest, AppendingEndsARowLeftCutShortAndRefusesWhatIsNoPlainFile) {
    const answerlog::Answer a{kTen, "ADDS.TST", Pass::First, Operation::Addition, 1, 2, 3,
                              "3",  true,       1.0};
    const QByteArray cut = answerlog::headerLine() + "2026-12-13T10:0";
    program.writeFile(QStringLiteral("Cut.LOG"), cut);
    ASSERT_TRUE(answerlog::appendAnswer(program.path(QStringLiteral("Cut.LOG")), a, nullptr));
    EXPECT_EQ(program.readFile(QStringLiteral("Cut.LOG")), cut + "\n" + answerlog::rowBytes(a));
    const auto rows = answerlog::readLog(program.path(QStringLiteral("Cut.LOG")));
    ASSERT_TRUE(rows);
    EXPECT_EQ(*rows, std::vector<answerlog::Answer>{a});

    // A link is not followed: the file it points to stays as it was.
    program.writeFile(QStringLiteral("elsewhere.txt"), "keep");
    ASSERT_TRUE(QFile::link(program.path(QStringLiteral("elsewhere.txt")),
                            program.path(QStringLiteral("Link.LOG"))));
    QString error;
    EXPECT_FALSE(answerlog::appendAnswer(program.path(QStringLiteral("Link.LOG")), a, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("Link.LOG"))) << error.toStdString();
    EXPECT_EQ(program.readFile(QStringLiteral("elsewhere.txt")), QByteArray("keep"));
    EXPECT_FALSE(answerlog::readLog(program.path(QStringLiteral("Link.LOG"))));
}

// Another copy of the program holding the folder's lock past the short
// wait: the answer waits and goes in before the next, in order; at the end
// the keeper waits longer, and gives up what it cannot write with a message
// naming the log. A log that cannot be written keeps nothing waiting.
TEST_F(ProgramTest, AnAnswerTheBusyFolderKeptOutGoesInWithTheNext) {
    const QString path = program.path(QStringLiteral("Mary.LOG"));
    std::vector<answerlog::Answer> rows;
    for (int top = 1; top <= 3; ++top)
        rows.push_back({kTen.addSecs(top), "ADDS.TST", Pass::First, Operation::Addition, top, top,
                        2.0 * top, QString::number(2 * top), true, 3.0});
    answerlog::AnswerKeeper keeper(path, 50, 100);
    QString error;
    auto held = std::make_optional<datafile::FolderLock>(program.dir());
    ASSERT_TRUE(held->locked());
    EXPECT_EQ(keeper.keep(rows[0], &error), answerlog::Appended::Busy);
    EXPECT_EQ(keeper.waiting(), 1);
    EXPECT_FALSE(QFile::exists(path));
    held.reset();
    EXPECT_EQ(keeper.keep(rows[1], &error), answerlog::Appended::Written);
    EXPECT_EQ(keeper.waiting(), 0);
    EXPECT_EQ(answerlog::readLog(path), std::vector(rows.begin(), rows.begin() + 2));

    held.emplace(program.dir());
    EXPECT_EQ(keeper.keep(rows[2], &error), answerlog::Appended::Busy);
    error.clear();
    EXPECT_EQ(keeper.finish(&error), answerlog::Appended::Busy);
    EXPECT_TRUE(error.contains(QStringLiteral("Mary.LOG"))) << error.toStdString();
    EXPECT_EQ(keeper.waiting(), 0);
    held.reset();
    EXPECT_EQ(answerlog::readLog(path), std::vector(rows.begin(), rows.begin() + 2));

    ASSERT_TRUE(QDir(program.dir()).mkdir(QStringLiteral("Ben.LOG")));  // in the way
    answerlog::AnswerKeeper blocked(program.path(QStringLiteral("Ben.LOG")), 50, 100);
    EXPECT_EQ(blocked.keep(rows[0], &error), answerlog::Appended::Failed);
    EXPECT_EQ(blocked.waiting(), 0);
}

TEST_F(ProgramTest, AStudentsLogLiesBesideTheStudentsResultsFile) {
    program.writeFile(QStringLiteral("ANNA.RLT"), QByteArray());
    const QDir here(program.dir());
    for (const char* typed : {"Anna", "anna", "ANNA  "})
        EXPECT_EQ(
            QFileInfo(answerlog::logPathForStudent(QString::fromLatin1(typed), here)).fileName(),
            QStringLiteral("ANNA.LOG"))
            << typed;
    EXPECT_EQ(QFileInfo(answerlog::logPathForStudent(QStringLiteral("Ben."), here)).fileName(),
              QStringLiteral("Ben.LOG"));
}

class AnswerLogRun : public ProgramTest {
protected:
    const std::vector<ProblemRecord> sums = {{1, 1}, {2, 2}, {3, 3}};

    // Runs the three sums as Mary, answering 2, 5 and 6 (or `answers`), each
    // 3 seconds (or `seconds`) after its card is shown; with `logFails`, the
    // log's message is expected too. `beforeAnswer` runs as card k (from 0)
    // is answered, just before the answer is typed.
    void runMarysTest(bool logFails = false, const QStringList& answers = {"2", "5", "6"},
                      const std::vector<int>& seconds = {3, 3, 3},
                      const std::function<void(int)>& beforeAnswer = {}) {
        program.writeFile(QStringLiteral("ADDS.TST"), testFileBytes(1, sums));
        ctx().windows.show(WindowId::TESTMENU);
        if (!QFile::exists(program.path(QStringLiteral("HROLL.DAT"))))
            program.prompts.expectMessage();  // a new honor roll will be made
        program.prompts.expectOpenFile(program.path(QStringLiteral("ADDS.TST")))
            .expectInput(QStringLiteral("Mary"))
            .expectMessage(msgbox::kNo)
            .expectMessage(msgbox::kNo);
        if (logFails)
            program.prompts.expectMessage();
        UiScript run(ctx());
        for (int k = 0; k < 3; ++k)
            run.when(showing(ctx(), 3, k + 1, sums[k]),
                     [this, k, answer = answers[k], after = seconds[k], beforeAnswer] {
                         program.clock.time = program.clock.time.addSecs(after);
                         if (beforeAnswer)
                             beforeAnswer(k);
                         typeAnswer(ctx(), answer);
                     });
        run.start();
        clickOn(control<Panel3D>(&ctx().windows.get<TESTMENU>(), QStringLiteral("SSPanel1")));
    }

    // The messages shown so far that name Mary's answer log.
    long logMessages() const {
        const auto& shown = program.prompts.shown();
        return std::count_if(shown.begin(), shown.end(), [](const auto& m) {
            return m.text.startsWith(
                       QStringLiteral("The answer could not be kept in the answer log")) &&
                   m.text.contains(QStringLiteral("Mary.LOG"));
        });
    }
};

TEST_F(AnswerLogRun, EveryAnswerOfTheTestAndItsRedoIsKept) {
    runMarysTest();
    NUMREG7* results = ctx().windows.existing<NUMREG7>();
    ASSERT_TRUE(results);
    UiScript redo(ctx());
    redo.when(showing(ctx(), 1, 1, {2, 2}), [&] {
        program.clock.time = program.clock.time.addSecs(2);
        typeAnswer(ctx(), QStringLiteral("3"));  // refused, and kept as wrong
    });
    redo.when(
        [&] {
            return state().EnterPressed == 0 &&
                   control<QLineEdit>(&card(ctx()), QStringLiteral("Text3"))->text() == "3";
        },
        [&] {
            program.clock.time = program.clock.time.addSecs(1);
            typeAnswer(ctx(), QStringLiteral("4"));
        });
    redo.start();
    control<QCheckBox>(results, QStringLiteral("Check1"))->setChecked(true);
    clickOn(control<Panel3D>(results, QStringLiteral("Command1")));

    EXPECT_EQ(program.readFile(QStringLiteral("Mary.LOG")),
              QByteArray("time,test,pass,operation,top,bottom,right answer,answer given,result,"
                         "seconds\n"
                         "2026-12-13T10:00:03,ADDS.TST,first,addition,1,1,2,2,right,3.0\n"
                         "2026-12-13T10:00:06,ADDS.TST,first,addition,2,2,4,5,wrong,3.0\n"
                         "2026-12-13T10:00:09,ADDS.TST,first,addition,3,3,6,6,right,3.0\n"
                         "2026-12-13T10:00:11,ADDS.TST,redo,addition,2,2,4,3,wrong,2.0\n"
                         "2026-12-13T10:00:12,ADDS.TST,redo,addition,2,2,4,4,right,3.0\n"));
    // The results file is as it always was.
    EXPECT_EQ(program.readFile(QStringLiteral("Mary.RLT")),
              QByteArray("67 12-13-26ADDS                          "));
}

// A class answering at once over a shared folder: another copy of the
// program holds the folder's lock while Mary answers the first sum. Her
// answer waits, goes in with the next, and no message stops her.
TEST_F(AnswerLogRun, AnAnswerTheBusyFolderKeptOutIsKeptWithTheNextAndNothingIsSaid) {
    std::optional<datafile::FolderLock> held(std::in_place, program.dir());
    ASSERT_TRUE(held->locked());
    // Given back as the second sum is answered: a script of its own could
    // come after the answer's wait, and then never see the second card.
    runMarysTest(false, {"2", "5", "6"}, {3, 3, 3}, [&](int k) {
        if (k == 1)
            held.reset();
    });
    EXPECT_EQ(logMessages(), 0);
    const auto rows = answerlog::readLog(program.path(QStringLiteral("Mary.LOG")));
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 3u);
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ((*rows)[size_t(k)].top, k + 1);
}

TEST_F(AnswerLogRun, ALogThatCannotBeWrittenIsNamedOnceAndTheTestGoesOn) {
    ASSERT_TRUE(QDir(program.dir()).mkdir(QStringLiteral("Mary.LOG")));  // in the way
    runMarysTest(true);
    EXPECT_EQ(logMessages(), 1);
    NUMREG7* results = ctx().windows.existing<NUMREG7>();
    ASSERT_TRUE(results);
    EXPECT_EQ(captionOf(results, QStringLiteral("Label9")), QStringLiteral(" 2"));
    clickOn(control<Panel3D>(results, QStringLiteral("Command1")));
    EXPECT_EQ(program.readFile(QStringLiteral("Mary.RLT")),
              QByteArray("67 12-13-26ADDS                          "));
}

// A disk that fills up during a test may still take a short row after
// refusing a longer one. The log's message comes once in a run (and again
// in the next run), and the result and the honor roll entry are still
// stored at Continue.
TEST_F(AnswerLogRun, AFullDiskIsToldOncePerRunAndTheResultIsStillStored) {
    const QByteArray shortRow = "2026-12-13T10:00:15,ADDS.TST,first,addition,2,2,4,4,right,3.0\n";
    FileSizeLimit diskFull(answerlog::headerLine().size() + shortRow.size());
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        // The first row ("12.0" seconds) is one byte too long; the second fits
        // on the first run, the third never does.
        runMarysTest(true, {"2", "4", "6"}, {12, 3, 3});
        EXPECT_EQ(logMessages(), run);
        NUMREG7* results = ctx().windows.existing<NUMREG7>();
        ASSERT_TRUE(results);
        clickOn(control(results, QStringLiteral("Command1")));
        EXPECT_EQ(logMessages(), run);  // nothing more at Continue
    }
    EXPECT_EQ(program.readFile(QStringLiteral("Mary.LOG")), answerlog::headerLine() + shortRow);
    const auto stored = results::readResultsFile(program.path(QStringLiteral("Mary.RLT")));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->size(), 2u);
    EXPECT_TRUE(program.readFile(QStringLiteral("HROLL.DAT")).startsWith("Mary 100%\r\n"));
}

TEST_F(AnswerLogRun, PrintPutsTheResultAndTheMissedAnswersUnderTheImage) {
    runMarysTest();
    NUMREG7* results = ctx().windows.existing<NUMREG7>();
    ASSERT_TRUE(results);
    clickOn(control<Panel3D>(results, QStringLiteral("Command2")));
    ASSERT_EQ(program.printer.texts.size(), 1u);
    const QString text = program.printer.texts[0].simplified();
    for (const char* part : {"Student Mary", "Test file ADDS.TST", "Date and time 2026-12-13 10:00",
                             "Score 67% correct: 2 of 3 problems right, 1 wrong",
                             "Time taken (not timed)", "Problems missed", "2 + 2 4 5"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part << "\n" << text.toStdString();
}

TEST_F(AnswerLogRun, WithNoPrinterThePageIsOfferedAsAPdfFile) {
    runMarysTest();
    NUMREG7* results = ctx().windows.existing<NUMREG7>();
    ASSERT_TRUE(results);
    program.printer.setUp = false;
    const QString pdf = program.path(QStringLiteral("Mary results.pdf"));

    program.prompts.expectMessage(msgbox::kNo);  // not now: nothing is written
    clickOn(control<Panel3D>(results, QStringLiteral("Command2")));
    EXPECT_TRUE(program.printer.images.empty());
    EXPECT_FALSE(QFile::exists(pdf));

    program.prompts.expectMessage(msgbox::kYes).expectSaveFile(pdf);
    clickOn(control<Panel3D>(results, QStringLiteral("Command2")));
    const auto& shown = program.prompts.shown();
    EXPECT_EQ(shown[shown.size() - 2].text,
              QStringLiteral("No printer is set up on this computer.  Save the page as a PDF "
                             "file instead?"));
    EXPECT_EQ(shown.back().preset, QStringLiteral("Mary results.pdf"));
    ASSERT_TRUE(QFile::exists(pdf));
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    ASSERT_TRUE(pdftotext.waitForFinished(20000));
    // Compared without blanks: the extraction spaces table cells its own way.
    const QString text =
        QString::fromUtf8(pdftotext.readAllStandardOutput()).remove(QRegularExpression("\\s"));
    for (const char* part : {"StudentMary", "ADDS.TST", "2of3problemsright", "2+245"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part << "\n" << text.toStdString();
    EXPECT_TRUE(control<Panel3D>(results, QStringLiteral("Command2"))->isVisible());
}

}  // namespace
