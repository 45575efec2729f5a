// SPDX-License-Identifier: GPL-3.0-or-later
// Files in the class folder that are not what they seem: an honor roll or a
// results file that is a link, a folder, a pipe or a device, one that is far
// too large or cannot be read, one the folder's listing lacks, and lines far
// longer than any entry. Each is named in a message or read as it is, nothing
// blocks or reads without end, and nothing outside the folder or unread is
// ever written over.
#include "records/honor_roll.h"
#include "records/result_record.h"
#include "records/results_file.h"
#include "testing/testing_menu.h"
#include "tests/support/faults.h"
#include "tests/testing/run_support.h"

#include <sys/stat.h>
#include <QListWidget>

using namespace runsupport;

namespace {

// Puts unusual files in the places of the honor roll and the results file, then drives the real
// windows over them and checks the messages and what is left on disk. Most tests go through
// runToResults, which plays a graded run up to the results window, and then click Command1, which
// stores the result and saves the honor roll. Messages have to be queued before the step that
// shows them, and the prompt record is cleared between steps so that each check sees only its own
// messages. A second temporary folder holds a file that links point to, whose bytes show whether
// anything was written through a link.
class HostileFiles : public ProgramTest {
protected:
    void SetUp() override {
        state().SoundOn = 0;
        QFile outsideFile(outside.filePath("kept.txt"));
        ASSERT_TRUE(outsideFile.open(QIODevice::WriteOnly));
        outsideFile.write(kOutside);
    }

    // A graded run for Anna up to the results window; the honor roll's load
    // shows `loadMessages` messages first.
    NUMREG7& runToResults(int loadMessages) {
        // These are queued ahead of the run because the honor roll is loaded while the results
        // window is being opened.
        for (int i = 0; i < loadMessages; ++i)
            program.prompts.expectMessage();
        return runTwoSumsToResults(program, "Anna");
    }

    QString linkToOutside() const { return outside.filePath("kept.txt"); }
    QByteArray outsideBytes() const {
        // A file that cannot be opened gives empty bytes, which differ from kOutside, so a lost
        // target fails the comparison too.
        QFile file(linkToOutside());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir outside;
    const QByteArray kOutside = "someone else's file\r\n";
};

TEST_F(HostileFiles, AnHonorRollThatIsNotAPlainFileIsNamedAndNeverWritten) {
    struct Case {
        const char* what;
        // A failed ASSERT inside one of these functions returns from that function only; the
        // failure is recorded, but the loop below goes on with the case.
        std::function<void()> make;
        const char* told;
    };
    const Case cases[] = {
        {"a link out of the folder",
         [this] { ASSERT_TRUE(QFile::link(linkToOutside(), program.path("HROLL.DAT"))); },
         "HROLL.DAT is a link"},
        {"a link to an endless device",
         [this] { ASSERT_TRUE(QFile::link("/dev/zero", program.path("HROLL.DAT"))); },
         "HROLL.DAT is a link"},
        {"a named pipe",
         [this] {
             // Opening a pipe for reading normally waits for a writer, and none ever comes here,
             // so a plain open in the program would hang the test.
             ASSERT_EQ(mkfifo(QFile::encodeName(program.path("HROLL.DAT")).constData(), 0644), 0);
         },
         "HROLL.DAT is a named pipe"},
        {"a folder", [this] { ASSERT_TRUE(QDir(program.dir()).mkdir("HROLL.DAT")); },
         "HROLL.DAT is a folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears away what the previous case made: remove takes a link or a pipe, without touching
        // a link's target, and rmdir takes the folder. The call that does not fit simply fails, as
        // both do in the first round.
        QFile::remove(program.path("HROLL.DAT"));
        QDir(program.dir()).rmdir("HROLL.DAT");
        program.prompts.clear();
        c.make();
        // Noted before the run, to show afterwards that the entry was not replaced by an ordinary
        // file.
        const datafile::Kind kind = datafile::kindOf(program.path("HROLL.DAT"));

        NUMREG7& window = runToResults(1);
        // Copied rather than referenced, since the prompt record is cleared before the next step.
        const PromptRecord load = program.prompts.shown().front();
        EXPECT_TRUE(load.text.startsWith(QLatin1String("The honor roll ") + c.told))
            << load.text.toStdString();
        EXPECT_EQ(load.buttons, msgbox::kOkExclamation);
        program.prompts.clear();
        program.prompts.expectMessage();  // Continue: the honor roll is not saved
        clickOn(control<Panel3D>(&window, QStringLiteral("Command1")));
        ASSERT_EQ(program.prompts.shown().size(), 1u);
        EXPECT_TRUE(program.prompts.shown()[0].text.contains(c.told));
        EXPECT_EQ(datafile::kindOf(program.path("HROLL.DAT")), kind);
        EXPECT_EQ(outsideBytes(), kOutside);
        // The result itself is stored.
        EXPECT_EQ(QFileInfo(program.path("Anna.RLT")).size(), results::kRecordBytes);
        // The next case expects a file of exactly one record, so this one must not be left for it
        // to append to.
        QFile::remove(program.path("Anna.RLT"));
        // Carries out pending deleteLater calls now, as no event loop runs between cases, so
        // objects left from this round are gone before the next one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(HostileFiles, AnHonorRollTooLargeOrUnreadableIsKeptAsItIs) {
    // Far larger than any honor roll: refused without being read.
    {
        QFile big(program.path("HROLL.DAT"));
        ASSERT_TRUE(big.open(QIODevice::WriteOnly));
        // A valid entry at the start would show up as a second row in the list if the file were
        // read after all.
        big.write("Ben 95%\r\n");
        // One byte over the limit is the smallest size that must be refused; resize sets the
        // length without writing 8 MB of data.
        ASSERT_TRUE(big.resize(honorroll::kLargestFile + 1));
    }
    NUMREG7& window = runToResults(1);
    EXPECT_TRUE(program.prompts.shown().front().text.contains("HROLL.DAT is larger than 8 MB"));
    EXPECT_EQ(control<QListWidget>(&window, QStringLiteral("List1"))->count(),
              1);  // Anna's entry only
    program.prompts.clear();
    program.prompts.expectMessage();
    clickOn(control<Panel3D>(&window, QStringLiteral("Command1")));
    // The unchanged length shows that the save did not replace the file with a list holding only
    // Anna's entry.
    EXPECT_EQ(QFileInfo(program.path("HROLL.DAT")).size(), honorroll::kLargestFile + 1);
    EXPECT_EQ(QFileInfo(program.path("Anna.RLT")).size(), results::kRecordBytes);
}

TEST_F(HostileFiles, AnHonorRollThatCannotBeReadIsNeverTakenForAMissingOne) {
    program.writeFile("HROLL.DAT", "Ben 95%\r\n");
    ASSERT_EQ(chmod(QFile::encodeName(program.path("HROLL.DAT")).constData(), 0), 0);
    // With the file closed to everyone, the folder is opened to everyone, so that Anna.RLT can
    // still be created under the reduced rights below.
    ASSERT_EQ(chmod(QFile::encodeName(program.dir()).constData(), 0777), 0);
    {
        FileRightsAsNobody nobody;
        // Root ignores the mode bits, so this makes sure the reduced rights really apply before
        // anything is concluded from the run.
        ASSERT_FALSE(QFile(program.path("HROLL.DAT")).open(QIODevice::ReadOnly));
        NUMREG7& window = runToResults(1);
        const QString load = program.prompts.shown().front().text;
        EXPECT_TRUE(load.contains("HROLL.DAT cannot be read")) << load.toStdString();
        // Taking the file for a missing one would let the save start a new honor roll and lose
        // Ben's entry.
        EXPECT_FALSE(load.contains("wasn't found"));
        program.prompts.clear();
        program.prompts.expectMessage();
        clickOn(control<Panel3D>(&window, QStringLiteral("Command1")));
        ASSERT_EQ(program.prompts.shown().size(), 1u);
        EXPECT_TRUE(program.prompts.shown()[0].text.contains("HROLL.DAT cannot be read"));
    }
    // Read back only after the block has ended, because the file cannot be opened under the
    // reduced rights.
    EXPECT_EQ(program.readFile("HROLL.DAT"), "Ben 95%\r\n");
    EXPECT_EQ(QFileInfo(program.path("Anna.RLT")).size(), results::kRecordBytes);
}

// A folder's listing can lack a file that opening it by its name finds: a
// share that ignores letter case lists "Hroll.dat", a network client serves a
// listing from before another machine made the file, a listing read fails
// part-way and QDir tells no error. A folder that may be entered but not
// listed stands for them: the honor roll is still read, shown and kept.
TEST_F(HostileFiles, AnHonorRollTheFolderListingLacksIsStillReadAndKept) {
    program.writeFile("HROLL.DAT", "Ben 95%\r\n");
    ASSERT_EQ(chmod(QFile::encodeName(program.dir()).constData(), 0333), 0);
    {
        FileRightsAsNobody nobody;
        ASSERT_TRUE(QDir::current().entryList(QDir::Files).isEmpty());
        NUMREG7& window = runToResults(0);  // no "wasn't found"
        QListWidget* list = control<QListWidget>(&window, QStringLiteral("List1"));
        ASSERT_EQ(list->count(), 2);
        EXPECT_EQ(list->item(0)->text(), QStringLiteral("Ben 95%"));
        program.prompts.clear();
        clickOn(control<Panel3D>(&window, QStringLiteral("Command1")));
        EXPECT_TRUE(program.prompts.shown().empty());
    }
    ASSERT_EQ(chmod(QFile::encodeName(program.dir()).constData(), 0700), 0);
    EXPECT_EQ(program.readFile("HROLL.DAT"), "Ben 95%\r\nAnna 100%\r\n");
    EXPECT_EQ(QFileInfo(program.path("Anna.RLT")).size(), results::kRecordBytes);
}

TEST_F(HostileFiles, AnOverlongEntryIsCutWithAMessageAndTheRestKept) {
    // At 4 MB the line stays below the 8 MB limit for the whole file, so it is the entry limit
    // that applies.
    const QByteArray huge(4 * 1024 * 1024, 'x');
    program.writeFile("HROLL.DAT", "Ben 95%\r\n" + huge + "\r\nCarla 92%\r\n");
    NUMREG7& window = runToResults(1);
    EXPECT_TRUE(program.prompts.shown().front().text.contains("longer than 1024 characters"));
    // Ben, the cut entry, Carla and the new entry for Anna make four rows.
    ASSERT_EQ(control<QListWidget>(&window, QStringLiteral("List1"))->count(), 4);
    EXPECT_EQ(control<QListWidget>(&window, QStringLiteral("List1"))->item(1)->text(),
              QString(honorroll::kLongestEntry, 'x'));
    EXPECT_EQ(control<QListWidget>(&window, QStringLiteral("List1"))->item(2)->text(), "Carla 92%");
    program.prompts.clear();
    // No message is queued this time: a shortened entry does not stop the honor roll from being
    // saved.
    clickOn(control<Panel3D>(&window, QStringLiteral("Command1")));
    EXPECT_EQ(program.readFile("HROLL.DAT"), "Ben 95%\r\n" + huge.left(honorroll::kLongestEntry) +
                                                 "\r\nCarla 92%\r\nAnna 100%\r\n");
}

TEST_F(HostileFiles, AResultsFileThatIsALinkIsRefusedAndItsTargetKept) {
    // An empty honor roll loads without a message, hence the 0 below, and leaves the link as the
    // only trouble in this run.
    program.writeFile("HROLL.DAT", "");
    ASSERT_TRUE(QFile::link(linkToOutside(), program.path("Anna.RLT")));
    NUMREG7& window = runToResults(0);
    program.prompts.clear();
    program.prompts.expectMessage();
    clickOn(control<Panel3D>(&window, QStringLiteral("Command1")));
    ASSERT_EQ(program.prompts.shown().size(), 1u);
    EXPECT_EQ(program.prompts.shown()[0].text,
              "The result could not be stored in the file Anna.RLT: it is a link");
    EXPECT_EQ(outsideBytes(), kOutside);
    EXPECT_TRUE(QFileInfo(program.path("Anna.RLT")).isSymLink());
    // No honor roll entry for a result that is not kept.
    EXPECT_EQ(program.readFile("HROLL.DAT"), "");
}

TEST_F(HostileFiles, TheViewerNamesAResultsFileItCannotRead) {
    ASSERT_EQ(mkfifo(QFile::encodeName(program.path("Pipe.RLT")).constData(), 0644), 0);
    ASSERT_TRUE(QFile::link("/dev/zero", program.path("Zero.RLT")));
    ASSERT_TRUE(QDir(program.dir()).mkdir("Folder.RLT"));
    {
        QFile big(program.path("Big.RLT"));
        ASSERT_TRUE(big.open(QIODevice::WriteOnly));
        // One 41-byte record more than the limit of 41000000 bytes, which is room for 1000000
        // records.
        ASSERT_TRUE(big.resize(results::kLargestResultsFile + 41));
    }
    const std::pair<const char*, const char*> cases[] = {
        {"Pipe.RLT", "The results file Pipe.RLT is a named pipe, so its results cannot be shown."},
        {"Zero.RLT", "The results file Zero.RLT is a link, so its results cannot be shown."},
        {"Folder.RLT", "The results file Folder.RLT is a folder, so its results cannot be shown."},
        {"Big.RLT",
         "The results file Big.RLT is larger than 41000000 bytes, far more than such a file "
         "holds, so its results cannot be shown."},
    };
    ctx().windows.show(WindowId::TESTMENU);
    for (const auto& [name, told] : cases) {
        SCOPED_TRACE(name);
        program.prompts.clear();
        // The file dialog comes first and the refusal second, which is why the message is looked
        // up at index 1.
        program.prompts.expectOpenFile(program.path(QString::fromLatin1(name))).expectMessage();
        clickOn(control<Panel3D>(&ctx().windows.get<TESTMENU>(), QStringLiteral("SSPanel4")));
        ASSERT_EQ(program.prompts.shown().size(), 2u);
        EXPECT_EQ(program.prompts.shown()[1].text.toStdString(), told);
        EXPECT_EQ(program.prompts.shown()[1].buttons, msgbox::kOkExclamation);
        // After a refusal no viewer window is left behind and the menu stays visible, so the next
        // case can click it again.
        EXPECT_EQ(ctx().windows.find(WindowId::Form2), nullptr);
        EXPECT_TRUE(ctx().windows.find(WindowId::TESTMENU)->isVisible());
    }
}

}  // namespace
