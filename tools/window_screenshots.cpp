// SPDX-License-Identifier: GPL-3.0-or-later
// Renders the windows of the program, as they first show, into PNG files:
//   window_screenshots OUTPUT-DIR [--language CODE] [NAME...]
// every window, or only those named (main_menu, flash_card, ...), in English
// or in the language given. Runs on the offscreen platform in a scratch
// directory holding the files of a class that has used the program, so no
// start-up message is needed.
#include "platform/language.h"
#include "platform/printer.h"
#include "platform/report_document.h"
#include "progress/progress_window.h"
#include "shell/program.h"
#include "tools/quiet_program.h"
#include "tools/window_tour.h"

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QWidget>
#include <cstdio>

namespace {

// The window's image under a plain title bar with its caption, for a window
// whose caption tells what it shows (offscreen, a window has no frame).
QImage withTitleBar(const QImage& image, const QString& title) {
    const int bar = 26;
    QImage framed(image.width(), image.height() + bar, QImage::Format_RGB32);
    framed.fill(QColor(0x1f, 0x4e, 0x9c));
    QPainter p(&framed);
    p.drawImage(0, bar, image);
    p.setPen(Qt::white);
    QFont font = QApplication::font();
    font.setBold(true);
    p.setFont(font);
    p.drawText(QRect(8, 0, image.width() - 16, bar), Qt::AlignVCenter | Qt::AlignLeft, title);
    return framed;
}

// The progress window's page for parents as it prints, through a PDF file
// that pdftoppm turns into `name`.png.
bool writeParentsPage(ProgressWindow& progress, const QDir& out, const QString& name) {
    QTextDocument page;
    report::build(progress.reportOf(ProgressWindow::ReportKind::ForParents), page);
    QString error;
    const QString pdf = QDir::current().filePath(QStringLiteral("parents.pdf"));
    if (!saveDocumentAsPdf(page, pdf, QStringLiteral("Progress of ANNA"), &error))
        return false;
    QProcess pdftoppm;
    pdftoppm.start(QStringLiteral("pdftoppm"),
                   {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("80"),
                    QStringLiteral("-singlefile"), pdf, out.filePath(name)});
    return pdftoppm.waitForFinished(60000) && pdftoppm.exitCode() == 0;
}

}  // namespace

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
    const QDir out(QDir(arguments.takeFirst()).absolutePath());  // before the scratch folder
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
        const QImage image = name == QLatin1String("fact_practice_card")
                                 ? withTitleBar(window->grab().toImage(), window->windowTitle())
                                 : window->grab().toImage();
        if (image.save(out.filePath(file))) {
            std::printf("  %-28s %dx%d\n", qPrintable(file), window->width(), window->height());
            ++written;
        }
        const QString parents = QStringLiteral("parents_page");
        if (name == QLatin1String("progress") &&
            (arguments.isEmpty() || arguments.contains(parents)) &&
            writeParentsPage(*static_cast<ProgressWindow*>(window), out, parents)) {
            std::printf("  %-28s\n", "parents_page.png");
            ++written;
        }
    });
    std::printf("%d windows written to %s\n", written, qPrintable(out.path()));
    return 0;
}
