// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/student_results_window.h"
#include "platform/data_file.h"
#include "platform/panel3d.h"
#include "platform/twips.h"
#include "records/result_record.h"
#include "records/results_file.h"
#include "tests/support/test_program.h"

#include <QElapsedTimer>
#include <QListWidget>
#include <optional>

namespace {

// Builds one stored record by hand as three fixed-width fields: 3 bytes of percent, 8 of date and
// 30 of test name, 41 in all. The final `true` also cuts a value that is too long, so a record is
// 41 bytes whatever is passed in. For example "85" becomes "85 " and "DIVIDE" gets 24 blanks after
// it. The fields carry no separators, so the widths alone say where the next record starts.
QByteArray recordBytes(const QByteArray& percent, const QByteArray& date, const QByteArray& name) {
    return percent.leftJustified(3, ' ', true) + date.leftJustified(8, ' ', true) +
           name.leftJustified(30, ' ', true);
}

// Reads the texts from the list widget itself, top to bottom, so the tests compare what the window
// shows and not the state behind it. The null test in the loop condition keeps a missing List1
// from being dereferenced; the result is then empty.
QStringList rowsOf(QWidget* window) {
    QStringList rows;
    auto* list = control<QListWidget>(window, QStringLiteral("List1"));
    for (int i = 0; list && i < list->count(); ++i)
        rows << list->item(i)->text();
    return rows;
}

// Drives the results viewer the way a user reaches it, from a click on the testing menu. Answers
// to prompts are queued before the click that raises them, because the prompts come up and are
// answered while that click is still being handled.
class StudentResults : public ProgramTest {
protected:
    void SetUp() override {
        // The two sounds get different names so that a test can tell from the played list which
        // kind of prompt was raised.
        state().QuestionSound = "QUESTION.WAV";
        state().InfoSound = "INFO.WAV";
        // The menu must be showing before anything else: clickStudentResults() asserts that it is
        // visible, and the tests check that it hides while the viewer is open and comes back
        // afterwards.
        ctx().windows.show(WindowId::TESTMENU);
    }

    // Looked up afresh at each call and never kept, since the window goes away when it is closed
    // and a later opening makes another one. Null means that no viewer is open, which several
    // tests expect.
    QWidget* form2() { return ctx().windows.find(WindowId::Form2); }
    QWidget* testMenu() { return ctx().windows.find(WindowId::TESTMENU); }

    // Opens the viewer on a file of the program's directory.
    void open(const QString& name) {
        program.prompts.expectOpenFile(program.path(name));
        clickStudentResults();
    }

    void expectNoResultsThenMenu() {
        // Takes the last prompt, so the check works whatever number of prompts came before it in
        // the test.
        const PromptRecord& message = program.prompts.shown().back();
        EXPECT_EQ(message.kind, PromptRecord::Kind::Message);
        EXPECT_EQ(message.text, QStringLiteral("There are no results for this student."));
        EXPECT_EQ(message.caption, QStringLiteral("Studen Results"));
        EXPECT_EQ(message.buttons, msgbox::kOkOnly);
        EXPECT_EQ(form2(), nullptr);
        ASSERT_NE(testMenu(), nullptr);
        EXPECT_TRUE(testMenu()->isVisible());
    }

    // The testing menu's "Student Results".
    void clickStudentResults() {
        ASSERT_TRUE(testMenu()->isVisible());
        clickOn(control<Panel3D>(testMenu(), QStringLiteral("SSPanel4")));
    }

    void clickPanel(const char* name) { clickOn(control<Panel3D>(form2(), QLatin1String(name))); }

    // Another copy of the program stores a result in the shared folder, as
    // storing at the results window's Continue does: appended under the lock.
    void storeElsewhere(const QString& name, const QByteArray& record) {
        // The lock lives until this helper returns, so it is free again before the test clicks
        // Clear list.
        const datafile::FolderLock lock(program.dir());
        ASSERT_TRUE(lock.locked());
        storeWhileLocked(name, record);
    }
    // Takes no lock itself; the caller must already hold it. That lets a test hold the lock over a
    // longer stretch and store in the middle of it.
    void storeWhileLocked(const QString& name, const QByteArray& record) {
        QString error;
        ASSERT_TRUE(
            results::appendRecord(program.path(name), results::recordFromBytes(record), &error))
            << error.toStdString();
    }

    // Shared by the tests in which the file has gained a record that the list did not show when
    // Clear list was clicked.
    const QString kNewResults = QStringLiteral(
        "New results were stored for this student after the list was shown, so nothing was "
        "cleared. The list now shows them all.");
};

TEST_F(StudentResults, AskForTheFileWithTheQuestionSoundAndTheRltPreset) {
    // No path means that the file dialog is cancelled.
    program.prompts.expectOpenFile(std::nullopt);
    clickStudentResults();

    ASSERT_EQ(program.prompts.shown().size(), 1u);
    const PromptRecord& dialog = program.prompts.shown()[0];
    EXPECT_EQ(dialog.kind, PromptRecord::Kind::OpenFile);
    EXPECT_EQ(dialog.text, QStringLiteral("Open test results file"));
    EXPECT_EQ(dialog.preset, QStringLiteral("*.rlt"));
    EXPECT_EQ(dialog.filter, QStringLiteral("*.rlt"));
    EXPECT_EQ(program.sound.played, QByteArrayList{"QUESTION.WAV"});
    // Cancelled: straight back to the menu, without a word.
    EXPECT_EQ(form2(), nullptr);
    EXPECT_TRUE(testMenu()->isVisible());
}

TEST_F(StudentResults, ThreeRecordsListWithTheirSuffixesAndAverage) {
    // The three percents have three, two and one digits because the row layout differs for each.
    program.writeFile(QStringLiteral("ANN.RLT"), recordBytes("100", "12-13-20", "ADDITION") +
                                                     recordBytes("85", "12-14-20", "TAKE AWAY") +
                                                     recordBytes("7", "01-02-20", "DIVIDE"));
    open(QStringLiteral("ANN.RLT"));

    ASSERT_NE(form2(), nullptr);
    EXPECT_TRUE(form2()->isVisible());
    EXPECT_FALSE(testMenu()->isVisible());
    const QString pad = QString(22, QLatin1Char(' '));
    // The row keeps the percent at its stored width of three, so "85" shows as "85 %", and a
    // single digit gets one more blank before the sign: "7   %". The blanks after the sign vary
    // too, five for 100 and six for the others. The name keeps its padding to 30, hence 22, 21 and
    // 24 trailing blanks.
    EXPECT_EQ(rowsOf(form2()),
              (QStringList{QStringLiteral("  12-13-20    100%     ADDITION") + pad,
                           QStringLiteral("  12-14-20    85 %      TAKE AWAY") + QString(21, ' '),
                           QStringLiteral("  01-02-20    7   %      DIVIDE") + QString(24, ' ')}));
    // (100 + 85 + 7) / 3 = 192 / 3 = 64, with nothing to round.
    EXPECT_EQ(control<Panel3D>(form2(), QStringLiteral("Panel3d3"))->caption(),
              QStringLiteral("Test Average 64%"));
    EXPECT_EQ(control<Panel3D>(form2(), QStringLiteral("Panel3d2"))->caption(),
              QStringLiteral("Test record for ANN"));
    EXPECT_EQ(state().RecordCount, 3);
    EXPECT_EQ(state().TestFilePath, program.path(QStringLiteral("ANN.RLT")));
    // The shared record is left holding the last one read, with its name still padded to the full
    // 30 bytes.
    EXPECT_EQ(state().ResultRecord.TestName, QByteArray("DIVIDE").leftJustified(30, ' '));
    // 5235 by 5760 is the window's size in twips. The placement is worked out in twips too and
    // turned into pixels only for the comparison.
    const QPoint at = twips::placement(twips::screenWidth(), twips::screenHeight(), 5235, 5760, 2,
                                       9, twips::Top::FromScreenOnly);
    EXPECT_EQ(form2()->pos(), twips::point(at.x(), at.y()));
}

// An average of zero is written without the blank that stands before other numbers. A half goes
// up: (62 + 63) / 2 = 62.5 shows as 63, where cutting off the fraction or rounding to the even
// neighbour would both show 62.
TEST_F(StudentResults, AveragesOfZeroAndOfAHalf) {
    const struct {
        QByteArray file;
        QString average;
    } cases[] = {
        {recordBytes("0", "12-13-20", "A") + recordBytes("0", "12-13-20", "B"),
         QStringLiteral("Test Average0%")},
        {recordBytes("62", "12-13-20", "A") + recordBytes("63", "12-13-20", "B"),
         QStringLiteral("Test Average 63%")},
    };
    for (const auto& c : cases) {
        program.writeFile(QStringLiteral("BEN.RLT"), c.file);
        open(QStringLiteral("BEN.RLT"));
        ASSERT_NE(form2(), nullptr);
        EXPECT_EQ(control<Panel3D>(form2(), QStringLiteral("Panel3d3"))->caption(), c.average);
        // Each opening starts from the heading alone.
        EXPECT_EQ(control<Panel3D>(form2(), QStringLiteral("Panel3d2"))->caption(),
                  QStringLiteral("Test record for BEN"));
        clickPanel("Command3d2");
        EXPECT_EQ(form2(), nullptr);
        EXPECT_TRUE(testMenu()->isVisible());
        // Qt holds back a deferred delete until its event is delivered. Delivering it here
        // destroys the closed window before the next case opens another.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Three records and two stray bytes make 125 bytes. Only whole groups of 41 count, so 125 / 41
// gives 3 and the "xy" is neither listed nor counted.
TEST_F(StudentResults, APartialRecordAtTheEndIsIgnored) {
    QByteArray bytes;
    for (int i = 0; i < 3; ++i)
        bytes += recordBytes("50", "12-13-20", "T");
    program.writeFile(QStringLiteral("CAL.RLT"), bytes + "xy");
    open(QStringLiteral("CAL.RLT"));
    EXPECT_EQ(rowsOf(form2()).size(), 3);
    EXPECT_EQ(state().RecordCount, 3);
}

TEST_F(StudentResults, NoRecordMeansTheMessageThenTheMenu) {
    // 40 bytes is one short of a record, the longest file that still holds none. It must be
    // treated just like the file that does not exist.
    program.writeFile(QStringLiteral("SHORT.RLT"), QByteArray(40, 'x'));
    for (const char* name : {"SHORT.RLT", "MISSING.RLT"}) {
        program.prompts.expectOpenFile(program.path(QLatin1String(name))).expectMessage();
        clickStudentResults();
        SCOPED_TRACE(name);
        expectNoResultsThenMenu();
        // The chosen path is kept in the state even though nothing could be listed from it.
        EXPECT_EQ(state().TestFilePath, program.path(QLatin1String(name)));
        EXPECT_EQ(state().RecordCount, 0);
    }
}

TEST_F(StudentResults, ClearListAskedWithOkDeletesTheFile) {
    program.writeFile(QStringLiteral("DOT.RLT"), recordBytes("90", "12-13-20", "A"));
    open(QStringLiteral("DOT.RLT"));
    // Opening the viewer has already played the question sound; without this the check below would
    // find two sounds.
    program.sound.played.clear();

    program.prompts.expectMessage(msgbox::kOk);
    clickPanel("Command3d1");

    const PromptRecord& question = program.prompts.shown().back();
    EXPECT_EQ(question.text,
              QStringLiteral("Click the OK button to clear the results list for this student."));
    EXPECT_EQ(question.caption, QStringLiteral("New Test Results"));
    EXPECT_EQ(question.buttons, msgbox::kOkCancelExclamation);
    EXPECT_EQ(program.sound.played, QByteArrayList{"INFO.WAV"});
    EXPECT_TRUE(rowsOf(form2()).isEmpty());
    EXPECT_FALSE(QFile::exists(program.path(QStringLiteral("DOT.RLT"))));
    // Clearing empties the rows but leaves the average caption as it was.
    EXPECT_EQ(control<Panel3D>(form2(), QStringLiteral("Panel3d3"))->caption(),
              QStringLiteral("Test Average 90%"));

    // A second Clear list finds the file gone: the list stays empty, no word.
    program.prompts.expectMessage(msgbox::kOk);
    clickPanel("Command3d1");
    // The file dialog and the two questions make three; a fourth prompt would mean that the
    // missing file had been reported.
    EXPECT_EQ(program.prompts.shown().size(), 3u);

    clickPanel("Command3d2");
    program.prompts.expectOpenFile(program.path(QStringLiteral("DOT.RLT"))).expectMessage();
    clickStudentResults();
    expectNoResultsThenMenu();
}

TEST_F(StudentResults, ClearListAnsweredCancelChangesNothing) {
    const QByteArray bytes = recordBytes("90", "12-13-20", "A");
    program.writeFile(QStringLiteral("EVE.RLT"), bytes);
    open(QStringLiteral("EVE.RLT"));

    program.prompts.expectMessage(msgbox::kCancel);
    clickPanel("Command3d1");
    EXPECT_EQ(rowsOf(form2()).size(), 1);
    EXPECT_EQ(program.readFile(QStringLiteral("EVE.RLT")), bytes);
}

TEST_F(StudentResults, ClearListSaysSoWhenTheFileCannotBeDeleted) {
    program.writeFile(QStringLiteral("FAY.RLT"), recordBytes("90", "12-13-20", "A"));
    open(QStringLiteral("FAY.RLT"));
    // Something that stands where the file was and cannot be deleted as one.
    QDir dir(program.dir());
    ASSERT_TRUE(dir.remove(QStringLiteral("FAY.RLT")));
    // The folder inside keeps FAY.RLT from being empty, so removing it as an empty folder would
    // fail as well as removing it as a file.
    ASSERT_TRUE(dir.mkpath(QStringLiteral("FAY.RLT/inner")));

    program.prompts.expectMessage(msgbox::kOk).expectMessage();
    clickPanel("Command3d1");

    // The rows go even though the deletion failed; the message tells the user that the file is
    // still there.
    EXPECT_TRUE(rowsOf(form2()).isEmpty());
    const PromptRecord& message = program.prompts.shown().back();
    EXPECT_TRUE(message.text.contains(QDir::toNativeSeparators(program.path("FAY.RLT"))))
        << message.text.toStdString();
    EXPECT_TRUE(message.text.contains(QStringLiteral("could not be deleted")));
    EXPECT_EQ(message.buttons, msgbox::kOkExclamation);
    EXPECT_TRUE(form2()->isVisible());
}

TEST_F(StudentResults, ClearListKeepsAResultStoredElsewhereAfterTheListWasShown) {
    const QByteArray shown = recordBytes("90", "12-13-20", "A");
    const QByteArray stored = recordBytes("75", "12-14-20", "B");
    program.writeFile(QStringLiteral("HAL.RLT"), shown);
    open(QStringLiteral("HAL.RLT"));
    // Drops the file dialog from the record, so that index 0 is the question and index 1 the
    // message about new results.
    program.prompts.clear();
    ASSERT_EQ(rowsOf(form2()).size(), 1);
    storeElsewhere(QStringLiteral("HAL.RLT"), stored);

    program.prompts.expectMessage(msgbox::kOk).expectMessage();
    clickPanel("Command3d1");

    EXPECT_EQ(program.readFile(QStringLiteral("HAL.RLT")), shown + stored);
    ASSERT_EQ(program.prompts.shown().size(), 2u);
    const PromptRecord& message = program.prompts.shown()[1];
    EXPECT_EQ(message.text, kNewResults);
    EXPECT_EQ(message.caption, QStringLiteral("New Test Results"));
    EXPECT_EQ(message.buttons, msgbox::kOkExclamation);
    // The list as the file now is, with its average.
    EXPECT_EQ(rowsOf(form2()), (QStringList{results::rowText(results::recordFromBytes(shown)),
                                            results::rowText(results::recordFromBytes(stored))}));
    // (90 + 75) / 2 = 82.5, rounded up to 83: reading the file again also works out the average
    // again.
    EXPECT_EQ(control<Panel3D>(form2(), QStringLiteral("Panel3d3"))->caption(),
              QStringLiteral("Test Average 83%"));
    EXPECT_EQ(state().RecordCount, 2);

    // Now that the list shows them all, Clear list clears them.
    program.prompts.expectMessage(msgbox::kOk);
    clickPanel("Command3d1");
    // Only one prompt is added to the earlier two. The reloaded list now matches the file, so the
    // question is enough and no warning follows.
    EXPECT_EQ(program.prompts.shown().size(), 3u);
    EXPECT_FALSE(QFile::exists(program.path(QStringLiteral("HAL.RLT"))));
    EXPECT_TRUE(rowsOf(form2()).isEmpty());

    // A result stored after that comes in a new file, which the empty list
    // has not shown either.
    storeElsewhere(QStringLiteral("HAL.RLT"), stored);
    // What counts is what the list last showed, here nothing, so even a file with a single record
    // has something new in it and is kept.
    program.prompts.expectMessage(msgbox::kOk).expectMessage();
    clickPanel("Command3d1");
    EXPECT_EQ(program.prompts.shown().back().text, kNewResults);
    EXPECT_EQ(program.readFile(QStringLiteral("HAL.RLT")), stored);
    EXPECT_EQ(rowsOf(form2()).size(), 1);
}

TEST_F(StudentResults, ClearListWaitsForALockHeldElsewhereAndAsksAsStoringDoes) {
    const QByteArray bytes = recordBytes("90", "12-13-20", "A");
    program.writeFile(QStringLiteral("IDA.RLT"), bytes);
    open(QStringLiteral("IDA.RLT"));
    program.prompts.clear();
    // Shortens the wait so that the test, which sits through it twice, stays quick.
    ctx().windows.get<Form2>().lockWaitMs = 200;
    // Another computer is storing, and does not finish.
    program.writeFile(datafile::kLockFileName, "4242\nnumerola\nschool-pc-7\n");

    // The first OK answers the clear question, the second asks for another try at the lock, and
    // Cancel gives up. Trying again does not repeat the clear question.
    program.prompts.expectMessage(msgbox::kOk)
        .expectMessage(msgbox::kOk)
        .expectMessage(msgbox::kCancel);
    QElapsedTimer clock;
    clock.start();
    clickPanel("Command3d1");

    // Each try waited for the lock before it asked.
    EXPECT_GE(clock.elapsed(), 2 * 200);
    ASSERT_EQ(program.prompts.shown().size(), 3u);
    for (size_t i : {1u, 2u}) {
        const PromptRecord& message = program.prompts.shown()[i];
        EXPECT_EQ(message.text,
                  QStringLiteral("Another copy of Numerola (on the computer school-pc-7) is "
                                 "storing results in this folder and has not finished; its lock "
                                 "file NUMEROLA.LCK is in the way.  Click OK to try again, or "
                                 "Cancel to leave the results list as it is."));
        EXPECT_EQ(message.buttons, msgbox::kOkCancelExclamation);
    }
    EXPECT_EQ(program.readFile(QStringLiteral("IDA.RLT")), bytes);
    EXPECT_EQ(rowsOf(form2()).size(), 1);
    EXPECT_TRUE(form2()->isVisible());
}

// The copy holding the lock has the file open and is writing to it: had the
// file been deleted meanwhile, its result would have gone into a deleted file.
TEST_F(StudentResults, ClearListTriedAgainAfterAStoreElsewhereKeepsWhatWasStored) {
    // The order under test is: the clear finds the lock held, the other copy stores and lets go,
    // and the retry must then compare the file with the list again instead of deleting on the
    // strength of the first answer.
    const QByteArray shown = recordBytes("90", "12-13-20", "A");
    const QByteArray stored = recordBytes("80", "12-14-20", "B");
    program.writeFile(QStringLiteral("JO.RLT"), shown);
    open(QStringLiteral("JO.RLT"));
    program.prompts.clear();
    ctx().windows.get<Form2>().lockWaitMs = 200;
    // An optional lets the lock be released from inside the prompt callback below, before the end
    // of the scope.
    std::optional<datafile::FolderLock> held(std::in_place, program.dir());
    ASSERT_TRUE(held->locked());

    program.prompts.expectMessage(msgbox::kOk)
        .expectMessage(msgbox::kOk)
        .whileOpen([&] {
            // While the lock is held elsewhere the file must not have been touched, although the
            // user has already agreed to clear it.
            EXPECT_EQ(program.readFile(QStringLiteral("JO.RLT")), shown);
            storeWhileLocked(QStringLiteral("JO.RLT"), stored);
            // Released only after the record is written, and before the prompt returns its OK, so
            // the retry gets the lock and finds both records.
            held.reset();
        })
        .expectMessage();
    clickPanel("Command3d1");

    ASSERT_EQ(program.prompts.shown().size(), 3u);
    EXPECT_EQ(program.prompts.shown()[1].buttons, msgbox::kOkCancelExclamation);
    EXPECT_EQ(program.prompts.shown()[2].text, kNewResults);
    EXPECT_EQ(program.readFile(QStringLiteral("JO.RLT")), shown + stored);
    EXPECT_EQ(rowsOf(form2()).size(), 2);
}

TEST_F(StudentResults, EveryControlSitsAtItsPlace) {
    program.writeFile(QStringLiteral("GUS.RLT"), recordBytes("90", "12-13-20", "A"));
    open(QStringLiteral("GUS.RLT"));
    // Positions and sizes are in twips; twips::rect turns them into the pixels that the widgets
    // use.
    const struct {
        const char* name;
        int left, top, width, height;
    } places[] = {
        {"Panel3d2", 825, 255, 3510, 750},    {"SSPanel2", 375, 1050, 3450, 315},
        {"Panel3d1", 360, 1410, 4515, 3015},  {"Panel3d3", 1065, 4665, 3150, 330},
        {"Command3d1", 450, 5160, 1215, 405}, {"Command3d2", 3720, 5175, 1215, 405},
    };
    for (const auto& p : places) {
        QWidget* widget = control(form2(), QLatin1String(p.name));
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->geometry(), twips::rect(p.left, p.top, p.width, p.height)) << p.name;
    }
    EXPECT_EQ(control<Panel3D>(form2(), QStringLiteral("SSPanel2"))->caption(),
              QStringLiteral("   Date           Correct      Test name"));
    EXPECT_EQ(form2()->size(), QSize(twips::toPixelsX(5235), twips::toPixelsY(5760)));

    // Every caption shows whole, the heading with a long name too.
    for (Panel3D* panel : form2()->findChildren<Panel3D*>()) {
        // The room for text is the panel less 3 pixels at each side and 2 at top and bottom. The
        // text is measured with word wrap, so a caption may take several lines as long as they all
        // fit in that room.
        const QRect room = panel->rect().adjusted(3, 2, -3, -2);
        const QRect needed =
            QFontMetrics(panel->font())
                .boundingRect(room, Qt::AlignCenter | Qt::TextWordWrap,
                              panel->caption() == QStringLiteral("Test record for GUS")
                                  ? QStringLiteral("Test record for Maximilian Jones")
                                  : panel->caption());
        EXPECT_TRUE(room.contains(needed)) << panel->objectName().toStdString();
    }
}

}  // namespace
