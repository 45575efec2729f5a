// SPDX-License-Identifier: GPL-3.0-or-later
// The honor roll and a student's results when the disk fails: a full disk or
// a folder that is gone gives a message naming the file, the stored honor
// roll stays whole, and a results file keeps exactly its earlier records.
#include "records/honor_roll.h"
#include "records/result_record.h"
#include "records/student_results_window.h"
#include "tests/support/faults.h"
#include "tests/support/test_program.h"

namespace {

class RecordsFaults : public ProgramTest {
protected:
    ResultRecord result(float percent, const char* test) {
        return results::buildRecord(percent, QDate(2024, 3, 5), QString::fromLatin1(test));
    }
};

TEST_F(RecordsFaults, AFullDiskKeepsTheStoredHonorRollWhole) {
    const QByteArray stored = "Anna 100%\r\nBen 95%\r\n";
    program.writeFile("HROLL.DAT", stored);
    QString error;
    bool saved = true;
    {
        FileSizeLimit diskFull(stored.size());
        saved = honorroll::save({"Anna 100%", "Ben 95%", "Carla 92%"}, &error);
    }
    EXPECT_FALSE(saved);
    EXPECT_TRUE(error.contains("HROLL.DAT")) << error.toStdString();
    EXPECT_EQ(program.readFile("HROLL.DAT"), stored);
    EXPECT_EQ(namesIn(program.dir()), QStringList{"HROLL.DAT"});
}

TEST_F(RecordsFaults, AFullDiskMidRecordLeavesTheResultsFileWithItsWholeRecords) {
    QString error;
    ASSERT_TRUE(results::appendRecord("ANNA.RLT", result(100, "ADD.TST"), &error));
    ASSERT_TRUE(results::appendRecord("ANNA.RLT", result(85.5f, "SUB.TST"), &error));
    const QByteArray stored = program.readFile("ANNA.RLT");
    ASSERT_EQ(stored.size(), 82);

    // Room for 20 bytes of the third record: it is cut off again.
    bool appended = true;
    {
        FileSizeLimit diskFull(82 + 20);
        appended = results::appendRecord("ANNA.RLT", result(70, "MUL.TST"), &error);
    }
    EXPECT_FALSE(appended);
    EXPECT_TRUE(error.contains("ANNA.RLT")) << error.toStdString();
    EXPECT_TRUE(error.contains("disk is full")) << error.toStdString();
    EXPECT_EQ(program.readFile("ANNA.RLT"), stored);

    // The next result goes right after the stored ones.
    ASSERT_TRUE(results::appendRecord("ANNA.RLT", result(70, "MUL.TST"), &error));
    EXPECT_EQ(program.readFile("ANNA.RLT"), stored + results::recordBytes(result(70, "MUL.TST")));
}

TEST_F(RecordsFaults, AFolderThatIsGoneIsNamedForBothFiles) {
    ASSERT_TRUE(removeCurrentDirectory());
    QString error;
    EXPECT_FALSE(honorroll::save({"Anna 100%"}, &error));
    EXPECT_TRUE(error.contains("HROLL.DAT")) << error.toStdString();
    EXPECT_FALSE(results::appendRecord("ANNA.RLT", result(100, "ADD.TST"), &error));
    EXPECT_TRUE(error.contains("ANNA.RLT")) << error.toStdString();
}

TEST_F(RecordsFaults, AResultsFileThatDisappearsWhileTheDialogIsOpenShowsNoResults) {
    ctx().windows.setFactory(WindowId::TESTMENU, [] {
        auto* menu = new QWidget;
        menu->setObjectName(QStringLiteral("TESTMENU"));
        return menu;
    });
    QString error;
    ASSERT_TRUE(results::appendRecord("ANNA.RLT", result(100, "ADD.TST"), &error));
    program.prompts.expectOpenFile(program.path("ANNA.RLT"))
        .whileOpen([&] { QFile::remove(program.path("ANNA.RLT")); })
        .expectMessage();

    ctx().windows.get<Form2>().ShowStudentResults();

    const PromptRecord& told = program.prompts.shown().back();
    EXPECT_EQ(told.text, QStringLiteral("There are no results for this student."));
    EXPECT_EQ(ctx().windows.find(WindowId::Form2), nullptr);
    EXPECT_TRUE(ctx().windows.find(WindowId::TESTMENU)->isVisible());
}

}  // namespace
