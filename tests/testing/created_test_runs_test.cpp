// SPDX-License-Identifier: GPL-3.0-or-later
// A test built in the editor, from the testing menu's "Create Test", is the
// test the runner opens.
#include "platform/panel3d.h"
#include "testing/test_runner.h"
#include "testing/testing_menu.h"
#include "tests/support/test_program.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

// Builds a test through the editor's own windows for each kind of problem, saves it, opens it in
// the runner and checks that the same problems come back. Data passes from typed keys to a file in
// the program's temporary directory and from there into the shared state. The four rounds run in
// one program and save under one name, so each round depends on the windows and the file that the
// round before it left behind.
class CreatedTest : public ProgramTest {
protected:
    TESTMENU& menu() { return ctx().windows.get<TESTMENU>(); }
    QWidget* window(WindowId id) { return ctx().windows.find(id); }

    void add(const QString& top, const QString& bottom) {
        // Real key events are sent, so the fields' own input handling takes part. The fields are
        // not emptied here: repeated calls rely on the editor making them ready for the next pair.
        QWidget* editor = window(WindowId::Form5);
        QTest::keyClicks(control<QLineEdit>(editor, QStringLiteral("Text1")), top);
        QTest::keyClicks(control<QLineEdit>(editor, QStringLiteral("Text2")), bottom);
        clickOn(control<QPushButton>(editor, QStringLiteral("Command1")));
    }
};

TEST_F(CreatedTest, OpensInTheRunnerWithTheSameProblems) {
    // `button` counts from 0 and `type` from 1, so button 3 must give type 4, division. The pairs
    // include zero results such as 9 - 9 and 0 divided by 7.
    const struct {
        int button;
        Integer type;
        QString sign;
        std::vector<ProblemRecord> problems;
    } cases[] = {
        {0, 1, QStringLiteral("+"), {{12, 5}, {7, 8}, {20, 30}}},
        {1, 2, QStringLiteral("-"), {{12, 5}, {9, 9}, {0, 0}}},
        {2, 3, QStringLiteral("x"), {{3, 4}, {12, 12}}},
        {3, 4, QString(QChar(0x00F7)), {{8, 2}, {0, 7}, {99, 11}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        ctx().windows.show(WindowId::TESTMENU);
        clickOn(control<Panel3D>(&menu(), QStringLiteral("SSPanel3")));
        EXPECT_FALSE(menu().isVisible());
        ASSERT_NE(window(WindowId::Form9), nullptr);
        clickOn(control<Panel3D>(window(WindowId::Form9),
                                 QStringLiteral("COMMAND3D3_%1").arg(c.button)));
        for (const ProblemRecord& p : c.problems)
            add(QString::number(p.TopNumber), QString::number(p.BottomNumber));
        // Prompts are queued before the click that raises them. The name is given without an
        // ending, yet the file is opened below as MINE.TST.
        program.prompts.expectInput(QStringLiteral("MINE"));
        if (c.type > 1)
            program.prompts.expectMessage(msgbox::kYes);  // overwrite the one before
        clickOn(control(window(WindowId::Form5), QStringLiteral("Command3d1")));
        clickOn(control(window(WindowId::Form5), QStringLiteral("Command3d2")));
        // Leaving the editor must remove its window, not just hide it, and bring back the menu the
        // next round starts from.
        EXPECT_EQ(window(WindowId::Form5), nullptr);
        EXPECT_TRUE(menu().isVisible());

        // Emptied so that the checks below can pass only on what was read from the file, not on
        // what the editor left in the state.
        state().TestOperator.clear();
        state().TestProblems.clear();
        program.prompts.expectOpenFile(program.path(QStringLiteral("MINE.TST")));
        OpenTestFile(ctx());
        EXPECT_EQ(state().TestFilePath, program.path(QStringLiteral("MINE.TST")));
        EXPECT_EQ(state().TestOperator, c.sign);
        ASSERT_EQ(state().ProblemCount, static_cast<Integer>(c.problems.size()));
        // Slot 0 is the header and holds the type twice. The problems start at slot 1 and
        // ProblemCount leaves the header out, so three problems fill slots 1 to 3.
        EXPECT_EQ(state().TestProblems[0], (ProblemRecord{c.type, c.type}));
        EXPECT_EQ(std::vector<ProblemRecord>(state().TestProblems.begin() + 1,
                                             state().TestProblems.begin() + 1 + c.problems.size()),
                  c.problems);
        ctx().windows.hide(WindowId::Form1);
    }
}

}  // namespace
