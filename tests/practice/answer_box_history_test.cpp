// SPDX-License-Identifier: GPL-3.0-or-later
// The answer box starts every card afresh: it keeps no edit history of the
// cards before, so undo cannot bring an earlier answer back, and a long
// drill does not pile up the history of every key typed.
#include "platform/panel3d.h"
#include "practice/flash_card_window.h"
#include "practice/practice_menu.h"
#include "tests/support/test_program.h"

#include <QLineEdit>
#include <QToolButton>

namespace {

class AnswerBoxHistory : public ProgramTest {};

TEST_F(AnswerBoxHistory, UndoOnANewCardBringsNoEarlierAnswerBack) {
    state().EnterKeyOn = -1;
    state().RandomSoundOn = 0;
    auto& card = ctx().windows.get<Form1>();
    control<QTimer>(&card, QStringLiteral("Timer2"))->setInterval(1);
    program.random.values = {0.2, 0.3, 0.5, 0.6};
    QString undone = QStringLiteral("not tried");
    bool undoOffered = true;
    UiScript script(ctx());
    script
        .when([&] { return !control<QLineEdit>(&card, QStringLiteral("Text1"))->text().isEmpty(); },
              [&] {
                  QTest::keyClicks(control<QLineEdit>(&card, QStringLiteral("Text3")),
                                   state().AnswerText);
                  QTest::keyClick(control<QLineEdit>(&card, QStringLiteral("Text3")),
                                  Qt::Key_Return);
              })
        .when(
            [&] {
                return state().CorrectCount == 1 &&
                       control<QLineEdit>(&card, QStringLiteral("Text3"))->text().isEmpty();
            },
            [&] {
                undoOffered = control<QLineEdit>(&card, QStringLiteral("Text3"))->isUndoAvailable();
                QTest::keyClick(control<QLineEdit>(&card, QStringLiteral("Text3")), Qt::Key_Z,
                                Qt::ControlModifier);
                undone = control<QLineEdit>(&card, QStringLiteral("Text3"))->text();
                clickOn(toolbarButton(&card, Form1::kReturnToMenu));
            });
    script.start();
    auto& menu = ctx().windows.get<MENURUN>();
    menu.show();
    clickOn(control<Panel3D>(&menu, QStringLiteral("SSPanel1")));

    EXPECT_TRUE(script.finished());
    EXPECT_FALSE(undoOffered);
    EXPECT_EQ(undone, QString());
}

}  // namespace
