#include "core/app_context.h"
#include "platform/clock.h"
#include "platform/printer.h"
#include "platform/program_exit.h"
#include "platform/pulse_sound_player.h"
#include "platform/qt_prompts.h"
#include "shell/program.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Numerola"));
    // Ties the windows to the installed desktop entry (its file name, and
    // the window class "Numerola" named by StartupWMClass), so docks and the
    // busy pointer of a start-up find them.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.numerola.numerola"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/pictures/numerola.png")));
    QApplication::setQuitOnLastWindowClosed(false);

    QtPrompts prompts;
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
