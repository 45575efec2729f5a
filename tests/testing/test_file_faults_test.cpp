// SPDX-License-Identifier: GPL-3.0-or-later
// Test files when the disk fails. Saving: the disk fills up while the file
// is written, or the folder is gone; the teacher is told which file, the
// list stays in the editor to be saved again, and an older test of that name
// is kept whole. Opening: the chosen file disappears before it is read; the
// run is given up as for a name of no file, and nothing is written.
#include "platform/panel3d.h"
#include "testing/test_file.h"
#include "testing/testing_menu.h"
#include "tests/support/faults.h"
#include "tests/testing/run_support.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

class TestFileFaults : public ProgramTest {
protected:
    void SetUp() override { state().InfoSound = "INFO.WAV"; }
    QWidget* editor() { return ctx().windows.find(WindowId::Form5); }

    // The chooser's addition button, then three problems typed and added.
    void buildAdditionTest() {
        ctx().windows.show(WindowId::Form9);
        clickOn(control<Panel3D>(ctx().windows.find(WindowId::Form9), "COMMAND3D3_0"));
        ASSERT_NE(editor(), nullptr);
        for (auto [top, bottom] : {std::pair{"12", "5"}, {"8", "7"}, {"30", "20"}}) {
            QTest::keyClicks(control<QLineEdit>(editor(), "Text1"), top);
            QTest::keyClicks(control<QLineEdit>(editor(), "Text2"), bottom);
            clickOn(control<QPushButton>(editor(), "Command1"));
        }
        ASSERT_EQ(listRows(), 3);
    }
    int listRows() { return control<QListWidget>(editor(), "PROBLEMS")->count(); }
    void clickSave() { clickOn(control<Panel3D>(editor(), "Command3d1")); }

    const QByteArray kNewTest = QByteArray::fromHex(
        "010001000c00050008000700"
        "1e001400");
};

TEST_F(TestFileFaults, ADiskThatFillsUpKeepsTheOlderTestAndTheList) {
    const QByteArray older = QByteArray::fromHex("0300030007000800");
    program.writeFile("T.TST", older);
    buildAdditionTest();
    program.prompts.expectInput("T").expectMessage(msgbox::kYes).expectMessage();
    {
        FileSizeLimit diskFull(10);
        clickSave();
    }

    const PromptRecord& told = program.prompts.shown().back();
    EXPECT_EQ(told.buttons, msgbox::kOkExclamation);
    EXPECT_TRUE(told.text.contains("T.TST")) << told.text.toStdString();
    EXPECT_EQ(program.readFile("T.TST"), older);
    EXPECT_EQ(namesIn(program.dir()), QStringList{"T.TST"});
    EXPECT_EQ(listRows(), 3);

    // With room again, the same list is saved whole.
    program.prompts.expectInput("T").expectMessage(msgbox::kYes);
    clickSave();
    EXPECT_EQ(program.readFile("T.TST"), kNewTest);
}

TEST_F(TestFileFaults, AFolderThatIsGoneIsToldAndTheListIsKept) {
    buildAdditionTest();
    ASSERT_TRUE(removeCurrentDirectory());
    program.prompts.expectInput("T").expectMessage();

    clickSave();

    const PromptRecord& told = program.prompts.shown().back();
    EXPECT_TRUE(told.text.contains("T.TST")) << told.text.toStdString();
    EXPECT_TRUE(told.text.contains("The list is kept")) << told.text.toStdString();
    EXPECT_EQ(listRows(), 3);
    EXPECT_EQ(state().ProblemCount, 4);
}

TEST_F(TestFileFaults, ATestThatDisappearsWhileTheDialogIsOpenRunsNothing) {
    program.writeFile("HROLL.DAT", "Ben 95%\r\n");
    program.writeFile("GONE.TST", runsupport::testFileBytes(1, {{2, 3}}));
    ctx().windows.show(WindowId::TESTMENU);
    auto& menu = ctx().windows.get<TESTMENU>();
    // Run Test, then Run Continuous.
    for (Panel3D* button : {control<Panel3D>(&menu, QStringLiteral("SSPanel1")),
                            control<Panel3D>(&menu, QStringLiteral("SSPanel2"))}) {
        program.writeFile("GONE.TST", runsupport::testFileBytes(1, {{2, 3}}));
        program.prompts.expectOpenFile(program.path("GONE.TST")).whileOpen([&] {
            QFile::remove(program.path("GONE.TST"));
        });
        clickOn(button);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        EXPECT_EQ(program.prompts.pending(), 0u);
        EXPECT_TRUE(state().TestFilePath.isEmpty());
        EXPECT_EQ(state().TestInProgress, 0);
        EXPECT_EQ(ctx().windows.find(WindowId::NUMREG7), nullptr);
        EXPECT_TRUE(runsupport::card(ctx()).isHidden());
        EXPECT_TRUE(menu.isVisible());
    }
    EXPECT_EQ(program.readFile("HROLL.DAT"), "Ben 95%\r\n");
    EXPECT_EQ(namesIn(program.dir()), QStringList{"HROLL.DAT"});
}

}  // namespace
