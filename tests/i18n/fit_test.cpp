// SPDX-License-Identifier: GPL-3.0-or-later
// Every window in every language the program ships: no caption is cut, and
// no control is squeezed or laid over another. The suite runs this at 96 dpi
// on a 1366 x 768 laptop screen and again at 144 dpi on a full-HD one
// (tests/CMakeLists.txt), where fonts and windows grow by half and round to
// other pixels.
#include "platform/language.h"
#include "practice/flash_card_window.h"
#include "shell/program.h"
#include "tests/i18n/language_guard.h"
#include "tests/i18n/text_fit.h"
#include "tools/quiet_program.h"
#include "tools/window_tour.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QWidget>
#include <functional>

namespace {

TEST(TextFitTest, EveryCaptionOfEveryWindowFitsInEveryLanguage) {
    const QStringList languages = QStringList{language::kEnglish} + language::shipped();
    ASSERT_TRUE(languages.contains("de") && languages.contains("fr") && languages.contains("es"))
        << languages.join(' ').toStdString();
    const double dpi = QGuiApplication::primaryScreen()->logicalDotsPerInchY();
    for (const QString& code : languages) {
        SCOPED_TRACE(QStringLiteral("%1 at %2 dpi").arg(code).arg(dpi).toStdString());
        LanguageGuard spoken(code);
        QTemporaryDir scratch;
        const QString previous = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(scratch.path()));
        tour::writeSampleFiles();
        QStringList cut;
        int windows = 0;
        {
            QuietProgram program;
            installProgramWindows(program.ctx());
            startProgram(program.ctx());
            tour::visitEveryWindow(program, [&](const QString& name, QWidget* window) {
                ++windows;
                for (const QString& fault : textfit::cutTexts(window))
                    cut << name + QStringLiteral(": ") + fault;
            });
            // The card's buttons, which the tour's card does not show: the
            // answer and the test's stop, the times tables' stop, and the OK
            // of moving the card.
            Form1& card = program.ctx().windows.get<Form1>();
            card.show();
            for (const auto& show : std::initializer_list<std::function<void()>>{
                     [&] { card.showAnswerButton(true); }, [&] { card.showStopButton(true); },
                     [&] { card.showPracticeStopButton(true); }, [&] { card.beginMoveCard(); }}) {
                show();
                QApplication::processEvents();
                for (const QString& fault : textfit::cutTexts(&card))
                    cut << QStringLiteral("flash_card: ") + fault;
            }
            card.endCardSetUp();
        }
        QDir::setCurrent(previous);
        EXPECT_GE(windows, 17);
        EXPECT_TRUE(cut.isEmpty()) << cut.size() << " texts cut:\n" << cut.join('\n').toStdString();
    }
}

}  // namespace
