// SPDX-License-Identifier: GPL-3.0-or-later
// A result stored by a graded run, read back in the student results viewer.
#include "testing/testing_menu.h"
#include "tests/testing/run_support.h"

#include <QListWidget>

using namespace runsupport;

namespace {

// Takes a four-problem test from the menu window through to the results window, stores the result
// there, then opens the stored file from the menu and checks the viewer's row, average and
// captions. Replies to the dialogs are queued ahead in the order the run asks for them, so each
// group has to be in place before the click that uses it.
TEST(GradedRunResults, AStoredResultReadsBackAsOneRow) {
    TestProgram program;
    AppContext& ctx = *program.ctx;
    const std::vector<ProblemRecord> sums = {{1, 1}, {2, 2}, {3, 3}, {4, 4}};
    program.writeFile(QStringLiteral("SUMS TO 8.TST"), testFileBytes(1, sums));
    TESTMENU& menu = ctx.windows.get<TESTMENU>();
    ctx.windows.show(WindowId::TESTMENU);
    program.prompts
        .expectMessage()  // no honor roll yet
        .expectOpenFile(program.path(QStringLiteral("SUMS TO 8.TST")))
        .expectInput(QStringLiteral("Mary Jo"))
        .expectMessage(msgbox::kNo)   // sound stays on
        .expectMessage(msgbox::kNo);  // not timed
    UiScript run(ctx);
    // The third answer, 5, is wrong for 3 + 3, so 3 of 4 are right and the result is 75 percent.
    answerPass(
        run, ctx, sums,
        {QStringLiteral("2"), QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("8")});
    // The script has to be started before the click, because the results window is expected to
    // exist as soon as the click returns.
    run.start();
    clickOn(control<Panel3D>(&menu, QStringLiteral("SSPanel1")));
    NUMREG7* results = ctx.windows.existing<NUMREG7>();
    ASSERT_NE(results, nullptr);
    clickOn(control(results, QStringLiteral("Command1")));
    ASSERT_TRUE(menu.isVisible());

    program.prompts.expectOpenFile(program.path(QStringLiteral("Mary Jo.RLT")));
    clickOn(control<Panel3D>(&menu, QStringLiteral("SSPanel4")));
    QWidget* viewer = ctx.windows.find(WindowId::Form2);
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_FALSE(menu.isVisible());
    auto* list = control<QListWidget>(viewer, QStringLiteral("List1"));
    ASSERT_EQ(list->count(), 1);
    // The fixed clock's day, 75 percent, and the test file's name.
    EXPECT_EQ(list->item(0)->text(),
              QStringLiteral("  12-13-26    75 %      SUMS TO 8") + QString(21, QLatin1Char(' ')));
    EXPECT_EQ(captionOf(viewer, QStringLiteral("Panel3d3")), QStringLiteral("Test Average 75%"));
    EXPECT_EQ(captionOf(viewer, QStringLiteral("Panel3d2")),
              QStringLiteral("Test record for Mary Jo"));
    // Opening the viewer leaves the path of the chosen results file in the shared state.
    EXPECT_EQ(ctx.state.TestFilePath, program.path(QStringLiteral("Mary Jo.RLT")));
}

}  // namespace
