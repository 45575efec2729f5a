// SPDX-License-Identifier: GPL-3.0-or-later
// What the test-run tests share: test files made from problem lists, and
// scripted answers typed into the card while a pass waits.
#pragma once

#include "platform/basic_text.h"
#include "platform/panel3d.h"
#include "practice/flash_card_window.h"
#include "records/results_window.h"
#include "testing/test_file.h"
#include "testing/testing_menu.h"
#include "tests/support/test_program.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace runsupport {

// A test file's bytes: the header of the type, then the problems.
inline QByteArray testFileBytes(int type, const std::vector<ProblemRecord>& problems) {
    std::vector<ProblemRecord> records = {{Integer(type), Integer(type)}};
    records.insert(records.end(), problems.begin(), problems.end());
    return testfile::encode(records, static_cast<int>(records.size()));
}

inline Form1& card(AppContext& ctx) {
    return ctx.windows.get<Form1>();
}

// Types an answer into the card's answer box and presses Enter.
inline void typeAnswer(AppContext& ctx, const QString& text) {
    QLineEdit* box = control<QLineEdit>(&card(ctx), QStringLiteral("Text3"));
    box->clear();
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Return);
}

// True while the card shows problem `number` of a pass of `total` and waits
// for its answer.
inline std::function<bool()> showing(AppContext& ctx, int total, int number,
                                     const ProblemRecord& problem) {
    return [&ctx, total, number, problem] {
        Form1& c = card(ctx);
        return ctx.state.ProblemsLeft == total - number + 1 &&
               control<QLineEdit>(&c, QStringLiteral("Text1"))->text() ==
                   basic::numberText(problem.TopNumber) &&
               control<QLineEdit>(&c, QStringLiteral("Text2"))
                   ->text()
                   .endsWith(basic::numberText(problem.BottomNumber)) &&
               control<QLineEdit>(&c, QStringLiteral("Text3"))->text().isEmpty() &&
               ctx.state.EnterPressed == 0;
    };
}

// Answers the problems of a pass in turn; an entry of `answers` that is
// nullopt presses STOP on that problem instead, and the script ends there.
inline void answerPass(UiScript& script, AppContext& ctx,
                       const std::vector<ProblemRecord>& problems,
                       const std::vector<std::optional<QString>>& answers) {
    const int total = static_cast<int>(problems.size());
    for (int k = 0; k < static_cast<int>(answers.size()); ++k) {
        const std::optional<QString> answer = answers[k];
        script.when(showing(ctx, total, k + 1, problems[k]), [&ctx, answer] {
            if (answer)
                typeAnswer(ctx, *answer);
            else
                control<QPushButton>(&card(ctx), QStringLiteral("COMMAND1"))->click();
        });
        if (!answer)
            break;
    }
}

// A graded run of TWO.TST (2 + 3 and 4 + 4, both answered right, no time
// limit) for `name` from the testing menu's Run Test up to the results
// window. The run's prompts are expected after any the caller expects first.
inline NUMREG7& runTwoSumsToResults(TestProgram& program, const QString& name) {
    AppContext& ctx = *program.ctx;
    const std::vector<ProblemRecord> sums = {{2, 3}, {4, 4}};
    program.writeFile("TWO.TST", testFileBytes(1, sums));
    ctx.windows.show(WindowId::TESTMENU);
    program.prompts.expectOpenFile(program.path("TWO.TST"))
        .expectInput(name)
        .expectMessage(msgbox::kNo);  // not timed
    UiScript run(ctx);
    answerPass(run, ctx, sums, {QStringLiteral("5"), QStringLiteral("8")});
    run.start();
    clickOn(control<Panel3D>(&ctx.windows.get<TESTMENU>(), QStringLiteral("SSPanel1")));
    NUMREG7* window = ctx.windows.existing<NUMREG7>();
    EXPECT_TRUE(window && window->isVisible());
    return *window;
}

}  // namespace runsupport
