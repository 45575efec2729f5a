// Saving a test when the disk fails: the disk fills up while the file is
// written, or the folder is gone. The teacher is told which file, the list
// stays in the editor to be saved again, and an older test of that name is
// kept whole.
#include "platform/panel3d.h"
#include "testing/test_file.h"
#include "tests/support/faults.h"
#include "tests/support/test_program.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

class TestFileFaults : public ProgramTest {
protected:
    void SetUp() override {
        state().InfoSound = "INFO.WAV";
        ctx().windows.setFactory(WindowId::TESTMENU, [] {
            auto* menu = new QWidget;
            menu->setObjectName(QStringLiteral("TESTMENU"));
            return menu;
        });
    }
    QWidget* editor() { return ctx().windows.find(WindowId::Form5); }

    // The chooser's addition button, then three problems typed and added.
    void buildAdditionTest() {
        ctx().windows.show(WindowId::Form9);
        clickOn(control<Panel3D>(ctx().windows.find(WindowId::Form9), "COMMAND3D3_1"));
        ASSERT_NE(editor(), nullptr);
        for (auto [top, bottom] : {std::pair{"12", "5"}, {"7", "8"}, {"20", "30"}}) {
            QTest::keyClicks(control<QLineEdit>(editor(), "Text1"), top);
            QTest::keyClicks(control<QLineEdit>(editor(), "Text2"), bottom);
            clickOn(control<QPushButton>(editor(), "Command1"));
        }
        ASSERT_EQ(listRows(), 3);
    }
    int listRows() { return control<QListWidget>(editor(), "PROBLEMS")->count(); }
    void clickSave() { clickOn(control<Panel3D>(editor(), "Command3d1")); }

    const QByteArray kNewTest = QByteArray::fromHex("010001000c0005000700080014001e00");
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

}  // namespace
