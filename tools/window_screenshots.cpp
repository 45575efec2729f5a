// SPDX-License-Identifier: GPL-3.0-or-later
// Renders the windows of the program, as they first show, into PNG files:
//   window_screenshots OUTPUT-DIR [--language CODE] [NAME...]
// every window, or only those named (main_menu, flash_card, ...), in English
// or in the language given. Runs on the offscreen platform in a scratch
// directory holding the files of a class that has used the program, so no
// start-up message is needed.
#include "platform/language.h"
#include "shell/program.h"
#include "tools/quiet_program.h"
#include "tools/window_tour.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QWidget>
#include <cstdio>

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Numerola"));
    QApplication::setQuitOnLastWindowClosed(false);
    QStringList arguments;
    QString code;
    const QStringList given = QCoreApplication::arguments();
    for (qsizetype i = 1; i < given.size(); ++i) {
        if (given[i] == QLatin1String("--language") && i + 1 < given.size())
            code = given[++i];
        else if (given[i].startsWith(QLatin1String("--language=")))
            code = given[i].mid(11);
        else
            arguments << given[i];
    }
    if (arguments.isEmpty()) {
        std::fprintf(stderr, "usage: window_screenshots OUTPUT-DIR [--language CODE] [NAME...]\n");
        return 2;
    }
    if (!code.isEmpty()) {
        const language::Choice choice = language::choose(code, {}, language::shipped());
        if (!choice.warning.isEmpty() || !language::install(choice.language)) {
            std::fprintf(stderr, "window_screenshots: no translation for %s\n", qPrintable(code));
            return 2;
        }
    }
    const QDir out(arguments.takeFirst());
    QDir().mkpath(out.path());

    QTemporaryDir scratch;
    if (!scratch.isValid() || !QDir::setCurrent(scratch.path()))
        return 1;
    tour::writeSampleFiles();

    QuietProgram program;
    installProgramWindows(program.ctx());
    startProgram(program.ctx());  // the splash, whose load is the start-up
    int written = 0;
    tour::visitEveryWindow(program, [&](const QString& name, QWidget* window) {
        if (!arguments.isEmpty() && !arguments.contains(name))
            return;
        const QString file = name + QStringLiteral(".png");
        if (window->grab().save(out.filePath(file))) {
            std::printf("  %-28s %dx%d\n", qPrintable(file), window->width(), window->height());
            ++written;
        }
    });
    std::printf("%d windows written to %s\n", written, qPrintable(out.path()));
    return 0;
}
