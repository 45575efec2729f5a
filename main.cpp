// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/app_context.h"
#include "platform/clock.h"
#include "platform/printer.h"
#include "platform/program_exit.h"
#include "platform/pulse_sound_player.h"
#include "platform/qt_prompts.h"
#include "shell/program.h"

#include "platform/data_file.h"
#include "platform/language.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QLocale>
#include <cstdio>

namespace {

// The language of every text, chosen before any window or message is made:
// "--language CODE", else the desktop's. An unknown code is said in one line
// and English is spoken.
void setUpLanguage() {
    const language::Choice choice =
        language::choose(language::requested(QCoreApplication::arguments()),
                         QLocale::system().uiLanguages(), language::shipped());
    if (!choice.warning.isEmpty())
        std::fprintf(stderr, "%s\n", qPrintable(choice.warning));
    if (!language::install(choice.language))
        std::fprintf(stderr,
                     "numerola: the translation for \"%s\" could not be loaded; the "
                     "program speaks English.\n",
                     qPrintable(choice.language));
}

// The folder the program works in: "--folder DIR", else NUMEROLA_FOLDER,
// else the current one. One that is missing or cannot be written is named
// before anything else happens. What a killed save left there is cleared.
bool enterDataFolder(Prompts& prompts) {
    const QString chosen = datafile::chosenFolder(QCoreApplication::arguments(),
                                                  qEnvironmentVariable("NUMEROLA_FOLDER"));
    const QString folder = chosen.isEmpty() ? QDir::currentPath() : chosen;
    if (const std::optional<QString> problem = datafile::folderProblem(folder)) {
        prompts.messageBox(*problem, msgbox::kOkExclamation);
        return false;
    }
    QDir::setCurrent(folder);
    datafile::removeStaleTemporaries(QStringLiteral("."), QDateTime::currentDateTime());
    return true;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Numerola"));
    // Ties the windows to the installed desktop entry (its file name, and
    // the window class "Numerola" named by StartupWMClass), so docks and the
    // busy pointer of a start-up find them.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.numerola.numerola"));
    putProgramIconOnceDrawn();
    QApplication::setQuitOnLastWindowClosed(false);
    setUpLanguage();

    QtPrompts prompts;
    if (!enterDataFolder(prompts))
        return 1;
    PulseSoundPlayer sound;
    SystemClock clock;
    SystemRandom random(clock);
    DefaultPrinter printer;
    ProcessExit exit;
    AppContext ctx(prompts, sound, clock, random, printer, exit);
    installProgramWindows(ctx);
    startProgram(ctx);
    return QApplication::exec();
}
