// SPDX-License-Identifier: GPL-3.0-or-later
// Every window in every language the program ships: no caption is cut. The
// suite runs this at 96 dpi and again at 144 dpi (tests/CMakeLists.txt), where
// fonts and windows grow by half and round to other pixels.
#include "platform/language.h"
#include "shell/program.h"
#include "tests/i18n/language_guard.h"
#include "tests/i18n/text_fit.h"
#include "tools/quiet_program.h"
#include "tools/window_tour.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QWidget>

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
        }
        QDir::setCurrent(previous);
        EXPECT_GE(windows, 17);
        EXPECT_TRUE(cut.isEmpty()) << cut.size() << " texts cut:\n" << cut.join('\n').toStdString();
    }
}

}  // namespace
