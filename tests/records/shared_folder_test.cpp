// SPDX-License-Identifier: GPL-3.0-or-later
// A class folder that several copies of the program share: copies racing to
// store results lose nothing, a copy killed between its two saves leaves
// both files whole, a lock held elsewhere is waited for a bounded time and
// named, and one child keeps one results file whatever the letter case or
// trailing blanks of the typed name.
#include "platform/data_file.h"
#include "records/honor_roll.h"
#include "records/result_record.h"
#include "records/result_store.h"
#include "records/results_file.h"
#include "records/student_file.h"
#include "testing/testing_menu.h"
#include "tests/records/writer_race.h"
#include "tests/support/faults.h"
#include "tests/testing/run_support.h"

#include <sys/time.h>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>

using namespace runsupport;
using namespace writerrace;

namespace {

void setAge(const QString& path, int seconds) {
    const timeval then[2] = {{time(nullptr) - seconds, 0}, {time(nullptr) - seconds, 0}};
    ASSERT_EQ(utimes(QFile::encodeName(path).constData(), then), 0);
}

TEST(SharedFolder, CopiesOfTheProgramStoringAtOnceLoseNoEntryNoRecordAndNoAnswer) {
    QTemporaryDir folder;
    constexpr int kWriters = 4;
    constexpr int kEach = 40;
    constexpr int kAnswers = 2;
    std::vector<std::unique_ptr<QProcess>> writers;
    for (int w = 0; w < kWriters; ++w) {
        writers.push_back(std::make_unique<QProcess>());
        writers.back()->start(kWriter, {folder.path(), QString::number(w), QString::number(kEach),
                                        QString::number(kAnswers)});
    }
    expectAllStoredWithoutAMessage(writers);
    expectEverythingStored(folder.path(), kWriters, kEach, kAnswers);
    // The lock is given back and no temporary file is left.
    EXPECT_EQ(namesIn(folder.path()), QStringList({"Class.LOG", "Class.RLT", "HROLL.DAT"}));
}

TEST(SharedFolder, ACopyKilledBetweenItsTwoSavesLeavesBothFilesWholeAndTheNextGoesOn) {
    QTemporaryDir folder;
    QProcess killed;
    killed.start(kWriter, {folder.path(), "0", "kill-between"});
    ASSERT_TRUE(killed.waitForFinished(60000));
    EXPECT_EQ(killed.exitStatus(), QProcess::CrashExit);
    // The result is kept; the honor roll never names one that is not.
    EXPECT_EQ(testNamesIn(folder.filePath("Class.RLT")), QStringList{"W0-0"});
    EXPECT_FALSE(QFile::exists(folder.filePath("HROLL.DAT")));
    // Its lock stays behind; its holder is gone, so the next copy takes it
    // over at once.
    EXPECT_TRUE(QFile::exists(folder.filePath(datafile::kLockFileName)));

    QProcess next;
    next.start(kWriter, {folder.path(), "1", "1"});
    ASSERT_TRUE(next.waitForFinished(60000));
    EXPECT_EQ(next.exitCode(), 0) << next.readAllStandardError().toStdString();
    EXPECT_EQ(testNamesIn(folder.filePath("Class.RLT")), QStringList({"W0-0", "W1-0"}));
    EXPECT_EQ(entriesIn(folder.filePath("HROLL.DAT")), QStringList{"W1-0 95%"});
}

// A copy on this machine that holds the lock (the program names itself
// "Numerola", its file is "numerola": the lock must not take that for a
// different program and so for a stale lock) keeps another copy waiting.
TEST(SharedFolder, ACopyOnThisMachineWaitsWhileAnotherHoldsTheLock) {
    QTemporaryDir folder;
    const QString name = QCoreApplication::applicationName();
    QCoreApplication::setApplicationName(QStringLiteral("Numerola"));
    QProcess writer;
    {
        datafile::FolderLock held(folder.path());
        ASSERT_TRUE(held.locked());
        writer.start(kWriter, {folder.path(), "0", "1"});
        ASSERT_TRUE(writer.waitForStarted());
        // However long the writer runs meanwhile, it stores nothing.
        EXPECT_FALSE(writer.waitForFinished(1500));
        EXPECT_FALSE(QFile::exists(folder.filePath("Class.RLT")));
        EXPECT_FALSE(QFile::exists(folder.filePath("HROLL.DAT")));
    }
    QCoreApplication::setApplicationName(name);
    ASSERT_TRUE(writer.waitForFinished(60000));
    EXPECT_EQ(writer.exitCode(), 0) << writer.readAllStandardError().toStdString();
    EXPECT_EQ(testNamesIn(folder.filePath("Class.RLT")), QStringList{"W0-0"});
}

const ResultRecord kRecord =
    results::buildRecord(100, QDate(2026, 12, 13), QStringLiteral("SUMS.TST"));

TEST_F(ProgramTest, ALockHeldOnAnotherComputerIsWaitedForABoundedTimeAndNamed) {
    // A lock file as QLockFile writes it on another machine: process,
    // program, host.
    program.writeFile(datafile::kLockFileName, "4242\nnumerola\nschool-pc-7\n");
    program.writeFile("HROLL.DAT", "Ben 95%\r\n");

    const records::StoreResult held =
        records::storeResult("Anna", kRecord, {"Ben 95%"}, {"Ben 95%", "Anna 100%"}, 300);
    EXPECT_FALSE(held.locked);
    ASSERT_EQ(held.messages.size(), 1);
    EXPECT_TRUE(held.messages[0].contains("school-pc-7")) << held.messages[0].toStdString();
    EXPECT_TRUE(held.messages[0].contains(datafile::kLockFileName));
    EXPECT_FALSE(QFile::exists(program.path("Anna.RLT")));
    EXPECT_EQ(program.readFile("HROLL.DAT"), "Ben 95%\r\n");

    // A lock far older than any save is one whose holder died: taken over.
    setAge(program.path(datafile::kLockFileName), 3600);
    const records::StoreResult stale =
        records::storeResult("Anna", kRecord, {"Ben 95%"}, {"Ben 95%", "Anna 100%"}, 300);
    EXPECT_TRUE(stale.locked && stale.recordStored && stale.rollSaved);
    EXPECT_EQ(program.readFile("HROLL.DAT"), "Ben 95%\r\nAnna 100%\r\n");
    EXPECT_FALSE(QFile::exists(program.path(datafile::kLockFileName)));
}

TEST_F(ProgramTest, TheHonorRollIsReadAgainWhenSavedSoAnotherCopysEntriesStay) {
    program.writeFile("HROLL.DAT", "Ben 95%\r\n");
    const QStringList loaded = {"Ben 95%"};
    // Two copies loaded the same roll; each adds its student.
    ASSERT_TRUE(records::storeResult("Anna", kRecord, loaded, {"Ben 95%", "Anna 100%"}).rollSaved);
    ASSERT_TRUE(records::storeResult("Carl", kRecord, loaded, {"Ben 95%", "Carl 100%"}).rollSaved);
    EXPECT_EQ(program.readFile("HROLL.DAT"), "Ben 95%\r\nAnna 100%\r\nCarl 100%\r\n");
    // A copy whose list was cleared saves its list as it stands.
    ASSERT_TRUE(records::storeResult("Dora", kRecord, loaded, {"Dora 100%"}).rollSaved);
    EXPECT_EQ(program.readFile("HROLL.DAT"), "Dora 100%\r\n");
}

TEST(StudentFile, ANameMatchesItsFileWhateverItsCaseAndTrailingBlanksAndDots) {
    QTemporaryDir folder;
    const QDir dir(folder.path());
    QFile(dir.filePath("Anna.RLT")).open(QIODevice::WriteOnly);
    QFile(dir.filePath("bo.rlt")).open(QIODevice::WriteOnly);
    struct Case {
        const char* typed;
        const char* file;
    };
    const Case cases[] = {
        {"Anna", "Anna.RLT"},    {"anna", "Anna.RLT"},   {"ANNA ", "Anna.RLT"},
        {"Anna. .", "Anna.RLT"}, {"Bo", "bo.rlt"},       {"Annabel", "Annabel.RLT"},
        {"Cy  ", "Cy.RLT"},      {" Anna", " Anna.RLT"}, {"...", "....RLT"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(studentfile::resultsFileFor(QString::fromUtf8(c.typed), dir),
                  QString::fromUtf8(c.file))
            << c.typed;
}

class SharedFolderWindow : public ProgramTest {
protected:
    // A graded run of two sums, both right, for `name`, up to the results
    // window, whose honor roll was loaded from kStoredRoll.
    NUMREG7& runToResults(const QString& name) {
        state().SoundOn = 0;
        program.writeFile("HROLL.DAT", kStoredRoll);
        NUMREG7& window = runTwoSumsToResults(program, name);
        program.prompts.clear();
        return window;
    }

    void expectBackAtTheMenu() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(ctx().windows.find(WindowId::NUMREG7), nullptr);
        EXPECT_TRUE(ctx().windows.find(WindowId::TESTMENU)->isVisible());
    }

    const QByteArray kStoredRoll = "Ben 95%\r\nCarla 92%\r\n";
};

TEST_F(SharedFolderWindow, ContinueKeepsWhatAnotherCopyAddedWhileTheWindowWasOpen) {
    NUMREG7& window = runToResults("Anna");
    // Another copy stores its student meanwhile.
    program.writeFile("HROLL.DAT", kStoredRoll + "Zed 99%\r\n");
    clickOn(control<Panel3D>(&window, QStringLiteral("Command1")));
    EXPECT_TRUE(program.prompts.shown().empty());
    EXPECT_EQ(program.readFile("HROLL.DAT"), kStoredRoll + "Zed 99%\r\nAnna 100%\r\n");
    expectBackAtTheMenu();
}

TEST_F(SharedFolderWindow, ALockThatIsNotGivenBackIsNamedAndTriedAgainOnlyWhenAsked) {
    NUMREG7& window = runToResults("Anna");
    window.lockWaitMs = 200;
    program.writeFile(datafile::kLockFileName, "4242\nnumerola\nschool-pc-7\n");
    // The first time the lock is still held: OK tries again; meanwhile the
    // other computer has finished.
    program.prompts.expectMessage(msgbox::kOk).whileOpen([&] {
        EXPECT_FALSE(QFile::exists(program.path("Anna.RLT")));
        QFile::remove(program.path(datafile::kLockFileName));
    });
    clickOn(control<Panel3D>(&window, QStringLiteral("Command1")));
    ASSERT_EQ(program.prompts.shown().size(), 1u);
    EXPECT_TRUE(program.prompts.shown()[0].text.contains("school-pc-7"));
    EXPECT_EQ(program.prompts.shown()[0].buttons, msgbox::kOkCancelExclamation);
    EXPECT_EQ(program.readFile("HROLL.DAT"), kStoredRoll + "Anna 100%\r\n");
    EXPECT_EQ(testNamesIn(program.path("Anna.RLT")), QStringList{"TWO"});
    expectBackAtTheMenu();
}

TEST_F(SharedFolderWindow, ALockStillHeldWhenTheTeacherGivesUpStoresNothingAndGoesOn) {
    NUMREG7& window = runToResults("Anna");
    window.lockWaitMs = 200;
    program.writeFile(datafile::kLockFileName, "4242\nnumerola\nschool-pc-7\n");
    program.prompts.expectMessage(msgbox::kCancel);
    clickOn(control<Panel3D>(&window, QStringLiteral("Command1")));
    EXPECT_EQ(program.prompts.shown().size(), 1u);
    EXPECT_EQ(program.readFile("HROLL.DAT"), kStoredRoll);
    EXPECT_FALSE(QFile::exists(program.path("Anna.RLT")));
    expectBackAtTheMenu();
}

TEST_F(SharedFolderWindow, AResultThatCannotBeStoredPutsNoEntryOnTheHonorRoll) {
    NUMREG7& window = runToResults("Anna");
    ASSERT_TRUE(QDir(program.dir()).mkdir("Anna.RLT"));
    program.prompts.expectMessage();
    clickOn(control<Panel3D>(&window, QStringLiteral("Command1")));
    ASSERT_EQ(program.prompts.shown().size(), 1u);
    EXPECT_TRUE(program.prompts.shown()[0].text.contains("Anna.RLT"));
    EXPECT_TRUE(program.prompts.shown()[0].text.contains("folder"));
    EXPECT_EQ(program.readFile("HROLL.DAT"), kStoredRoll);
    expectBackAtTheMenu();
}

TEST_F(SharedFolderWindow, OneChildKeepsOneResultsFileHoweverTheNameIsTyped) {
    const QByteArray earlier = results::recordBytes(kRecord);
    program.writeFile("anna.RLT", earlier);
    for (const char* typed : {"Anna", "ANNA ", "anna."}) {
        NUMREG7& window = runToResults(QString::fromLatin1(typed));
        clickOn(control<Panel3D>(&window, QStringLiteral("Command1")));
        expectBackAtTheMenu();
    }
    EXPECT_EQ(testNamesIn(program.path("anna.RLT")), QStringList({"SUMS", "TWO", "TWO", "TWO"}));
    // Their answers are kept in one log beside it.
    EXPECT_EQ(namesIn(program.dir()),
              QStringList({"HROLL.DAT", "TWO.TST", "anna.LOG", "anna.RLT"}));
    // The honor roll keeps the names as typed.
    EXPECT_EQ(program.readFile("HROLL.DAT"), kStoredRoll + "anna. 100%\r\n");
}

}  // namespace
