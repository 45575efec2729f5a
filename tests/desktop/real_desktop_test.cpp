// SPDX-License-Identifier: GPL-3.0-or-later
// The real program on a real desktop session: an Xvfb display with the openbox
// window manager, keys sent through xdotool, and the accessible tree read over
// AT-SPI on a private D-Bus session. Skipped, with the reason, where those
// programs are not installed (scripts/desktop-packages.txt lists them).
#include "sound/sound_lists.h"
#include "tests/support/test_program.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>

#ifndef NUMEROLA_PROGRAM
#error "NUMEROLA_PROGRAM must name the program under test"
#endif

namespace {

// Starts the built program as a separate process on a private X display and judges it from
// outside, by its windows, its exit code, the files it writes and its accessible tree. Desktop
// owns the display and the window manager and ends them when a test is over; its environment() is
// what ties a process to that display. The tests share one course: skip if a tool is absent, start
// the desktop, lay out sound lists in a temporary home, run the program there, and get past the
// splash. Since the processes run on their own time, most steps poll for a result with a limit.
const QStringList kSoundListFiles = {"SNDNORND.DAT", "SNDERR.DAT", "SNDCOR.DAT",
                                     "SNDQUE.DAT",   "SNDCON.DAT", "SNDINF.DAT"};

// Gives the absent names joined for the skip message, and an empty string when all are found,
// which is what the callers test for.
QString missing(const QStringList& programs) {
    QStringList absent;
    for (const QString& p : programs)
        if (QStandardPaths::findExecutable(p).isEmpty())
            absent << p;
    return absent.join(QLatin1String(", "));
}

// Polls `ready` every 50 ms for at most `ms`; true once it holds.
bool waitFor(const std::function<bool()>& ready, int ms) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms) {
        if (ready())
            return true;
        QThread::msleep(50);
    }
    // One last look after the time is up, so a condition that came true during the final sleep
    // still counts. The limit is checked between calls, so a slow `ready` can run past it.
    return ready();
}

// An Xvfb display of its own (it picks a free number) with openbox on it.
class Desktop {
public:
    bool start(QString* why) {
        const QString numberFile = dir_.filePath(QStringLiteral("display"));
        // exec replaces the shell, so that terminating xvfb_ reaches the server itself. The file's
        // path is passed as $0 and not written into the script, which spares quoting it.
        // Descriptor 3 is where the server writes the display number it picked.
        xvfb_.start(QStringLiteral("sh"),
                    {QStringLiteral("-c"),
                     QStringLiteral("exec Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp "
                                    "3>\"$0\""),
                     numberFile});
        QString number;
        waitFor(
            [&] {
                // The file may not exist yet, or may still be empty; both simply mean another
                // round.
                QFile f(numberFile);
                if (f.open(QIODevice::ReadOnly))
                    number = QString::fromLatin1(f.readAll()).trimmed();
                return !number.isEmpty();
            },
            10000);
        if (number.isEmpty()) {
            *why = QStringLiteral("Xvfb did not start");
            return false;
        }
        // A number of 99 becomes ":99". This has to be set before environment() is called for
        // openbox, which would otherwise start without its display.
        display_ = QLatin1Char(':') + number;
        openbox_.setProcessEnvironment(environment());
        openbox_.start(QStringLiteral("openbox"), {});
        if (!openbox_.waitForStarted(5000)) {
            *why = QStringLiteral("openbox did not start");
            return false;
        }
        QThread::msleep(500);  // it takes over the screen
        return true;
    }

    ~Desktop() {
        // The window manager goes first, since it is a client of the display. A process gets 3
        // seconds to end by itself before it is killed; the last wait lets it be gone before the
        // members are destroyed.
        for (QProcess* p : {&openbox_, &xvfb_}) {
            if (p->state() != QProcess::NotRunning) {
                p->terminate();
                if (!p->waitForFinished(3000))
                    p->kill();
                p->waitForFinished(1000);
            }
        }
    }

    QProcessEnvironment environment() const {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), display_);
        // Makes the program open real X windows, even when the tests themselves run with another
        // Qt platform set in their environment.
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        // Keeps a sound server named in the tester's session from being handed on to the program.
        env.remove(QStringLiteral("PULSE_SERVER"));
        return env;
    }

    // Runs an X client on this display and returns what it printed.
    QString run(const QStringList& command, int ms = 10000) const {
        QProcess p;
        p.setProcessEnvironment(environment());
        // Error output is mixed into the result, which is why the callers pick out the parts they
        // know and do not take the text whole.
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(command.front(), command.mid(1));
        // After a timeout what has been printed so far is returned, and the process is killed as
        // `p` goes out of scope.
        p.waitForFinished(ms);
        return QString::fromLocal8Bit(p.readAll());
    }

    // The visible top-level windows called `title`, as xdotool knows them.
    // Only the lines of digits are windows: a window that goes while the
    // search runs (the last program's, just ended) makes xdotool print an X
    // error among them.
    QStringList windows(const QString& title) const {
        static const QRegularExpression id(QStringLiteral("^\\d+$"));
        // xdotool takes the name as a regular expression. The anchors keep a longer title that
        // merely contains this one from matching, and a special character in `title` would act as
        // a pattern.
        return run({"xdotool", "search", "--onlyvisible", "--name", "^" + title + "$"})
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts)
            .filter(id);
    }

    QSize sizeOf(const QString& window) const {
        const QString out = run({"xdotool", "getwindowgeometry", window});
        const int at = out.indexOf(QLatin1String("Geometry: "));
        // Without that line, for a window that has gone, the size is invalid and equals no size a
        // caller looks for.
        if (at < 0)
            return {};
        // Skips the 10 characters of "Geometry: " and takes the rest of that line: "409x438"
        // splits into 409 and 438.
        const QStringList wh = out.mid(at + 10).section(QLatin1Char('\n'), 0, 0).split('x');
        return wh.size() == 2 ? QSize(wh[0].toInt(), wh[1].toInt()) : QSize();
    }

private:
    QTemporaryDir dir_;
    QProcess xvfb_;
    QProcess openbox_;
    QString display_;
};

// Waits for the splash and presses Continue by the keyboard, then waits for
// the main menu (the window of its own size, 409 x 438 at 96 dpi) and makes
// it the active window. Returns the menu's window, or nothing with the
// reason in `why`.
QString mainMenuPastTheSplash(const Desktop& desktop, QString* why) {
    // Assigned inside the polling lambda, so the window that ended the wait is the one used
    // afterwards; the menu below is found in the same way.
    QString splash;
    if (!waitFor(
            [&] {
                const QStringList found = desktop.windows(QStringLiteral("Numerola"));
                splash = found.isEmpty() ? QString() : found.front();
                return !splash.isEmpty();
            },
            15000)) {
        *why = QStringLiteral("no splash");
        return {};
    }
    // --sync waits until the window is active. The key that follows names no window and goes to
    // whichever one has the focus.
    desktop.run({"xdotool", "windowactivate", "--sync", splash});
    desktop.run({"xdotool", "key", "Return"});
    QString menu;
    if (!waitFor(
            [&] {
                // The splash and the menu have the same title, so the size tells them apart, even
                // if the splash is still there.
                for (const QString& w : desktop.windows(QStringLiteral("Numerola")))
                    if (desktop.sizeOf(w) == QSize(409, 438))
                        menu = w;
                return !menu.isEmpty();
            },
            10000)) {
        *why = QStringLiteral("no main menu");
        return {};
    }
    // Leaves the menu ready for keys: the callers send theirs without naming a window.
    desktop.run({"xdotool", "windowactivate", "--sync", menu});
    return menu;
}

// Sound list files as the program writes them, dated long ago so a new
// writing shows.
void writeOldSoundLists(const QString& dir) {
    // The files come from the program's own writer, so they are in the form it reads. With them in
    // place the splash has no missing lists to report, and no message stands in the way of the
    // keys.
    TestProgram program;
    SaveSoundLists(*program.ctx);
    for (const QString& name : kSoundListFiles) {
        ASSERT_TRUE(QFile::copy(program.path(name), QDir(dir).filePath(name)));
        QFile f(QDir(dir).filePath(name));
        // A file's time can be set through QFile only while it is open.
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(QDateTime(QDate(2001, 1, 1), QTime(0, 0)),
                                  QFileDevice::FileModificationTime));
    }
}

// Closing the last window by the window manager's key has to end the process, not just hide the
// window, and the sound lists must be saved on that way out.
TEST(RealDesktopTest, AltF4OnTheMainMenuEndsTheProgramWithItsSoundListsWritten) {
    if (const QString absent = missing({"Xvfb", "openbox", "xdotool"}); !absent.isEmpty())
        GTEST_SKIP() << "needs " << absent.toStdString() << " (scripts/desktop-packages.txt)";
    Desktop desktop;
    QString why;
    ASSERT_TRUE(desktop.start(&why)) << why.toStdString();

    QTemporaryDir home;
    writeOldSoundLists(home.path());
    QProcess program;
    program.setProcessEnvironment(desktop.environment());
    // The program reads and writes its sound lists in its working directory, so the temporary home
    // keeps the run away from real files.
    program.setWorkingDirectory(home.path());
    program.start(QStringLiteral(NUMEROLA_PROGRAM), {});
    ASSERT_TRUE(program.waitForStarted(5000));

    const QString menu = mainMenuPastTheSplash(desktop, &why);
    ASSERT_FALSE(menu.isEmpty()) << why.toStdString();
    desktop.run({"xdotool", "key", "alt+F4"});

    ASSERT_TRUE(program.waitForFinished(10000)) << "the program runs on without a window";
    // Checked apart from the exit code, which means nothing after a crash.
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
    // The copies carry a date in 2001, so a time within the last two minutes can only come from a
    // new writing. The margin leaves room for a slow run and for coarse file times.
    const QDateTime writtenAfter = QDateTime::currentDateTime().addSecs(-120);
    for (const QString& name : kSoundListFiles) {
        const QFileInfo file(QDir(home.path()).filePath(name));
        EXPECT_TRUE(file.exists()) << name.toStdString();
        EXPECT_GT(file.lastModified(), writtenAfter) << name.toStdString() << " not written";
    }
}

// The accessible tree as a screen reader reads it: the program runs with
// accessibility on, inside a D-Bus session of its own, and a small pyatspi
// script walks it to a drill's card.
const char kTreeReader[] = R"PY(
import subprocess, sys, time, pyatspi

def find_app():
    for _ in range(100):
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name.lower().startswith("numerola"):
                return app
        time.sleep(0.1)
    sys.exit("the program never joined the accessibility bus")

def walk(node, found, depth=0):
    if node is None or depth > 12:
        return
    try:
        found.append((node.getRoleName(), node.name, node))
        for i in range(node.childCount):
            walk(node.getChildAtIndex(i), found, depth + 1)
    except Exception:
        pass

def press(app, name):
    for _ in range(100):
        nodes = []
        walk(app, nodes)
        for role, n, node in nodes:
            if n == name and role in ("push button", "button"):
                try:
                    action = node.queryAction()
                    action.doAction(0)
                    return
                except Exception:
                    pass
        time.sleep(0.1)
    sys.exit("no button " + name)

def activate(title):
    # A search may meet a window that is going away (the menu it came from)
    # and fail on it: it is tried again until the window is found.
    for _ in range(100):
        if subprocess.run(["xdotool", "search", "--onlyvisible", "--name", title,
                           "windowactivate", "--sync"], capture_output=True).returncode == 0:
            return
        time.sleep(0.1)
    sys.exit("no window " + title)

app = find_app()
press(app, "Continue")
press(app, "Practice Flash Cards")
# Addition runs its drill inside its click: a press over the bus would wait
# for the drill's end, so the keyboard presses it (the first in the menu).
activate("^Practice Flash Cards Menu$")
subprocess.run(["xdotool", "key", "space"], check=True)
# The tree is read once the card is in it (a busy machine draws it late).
for _ in range(100):
    nodes = []
    walk(app, nodes)
    if any(name.startswith("Problem: ") for _, name, _ in nodes):
        break
    time.sleep(0.1)
for role, name, _ in nodes:
    print(role + "|" + name)
)PY";

TEST(RealDesktopTest, AScreenReaderReadsTheCardAndTheToolbar) {
    if (const QString absent = missing({"Xvfb", "openbox", "xdotool", "dbus-run-session"});
        !absent.isEmpty())
        GTEST_SKIP() << "needs " << absent.toStdString() << " (scripts/desktop-packages.txt)";
    QProcess probe;
    // The same interpreter, by its full path, that runs the script later; another python3 on the
    // path might have other modules.
    probe.start(QStringLiteral("/usr/bin/python3"),
                {QStringLiteral("-c"), QStringLiteral("import pyatspi")});
    // Also true when the interpreter cannot be started at all, so that case is skipped too.
    if (!probe.waitForFinished(10000) || probe.exitCode() != 0)
        GTEST_SKIP() << "needs python3-pyatspi (scripts/desktop-packages.txt)";
    if (!QFileInfo::exists(QStringLiteral("/usr/libexec/at-spi-bus-launcher")))
        GTEST_SKIP() << "needs at-spi2-core (scripts/desktop-packages.txt)";

    Desktop desktop;
    QString why;
    ASSERT_TRUE(desktop.start(&why)) << why.toStdString();
    QTemporaryDir home;
    writeOldSoundLists(home.path());
    const QString script = home.filePath(QStringLiteral("read_tree.py"));
    {
        // The braces close the file, which flushes it to disk before the session reads the script.
        QFile f(script);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(kTreeReader);
    }

    QProcess session;
    QProcessEnvironment env = desktop.environment();
    // Makes Qt offer its accessible tree although no screen reader has announced itself on this
    // bus.
    env.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
    session.setProcessEnvironment(env);
    session.setWorkingDirectory(home.path());
    // The program ($0) runs in the background while the script ($1) reads it. The script's exit
    // code is kept in r across the kill and the wait and becomes the session's own, so it can be
    // checked below. The wait lets the program end before its bus goes away.
    session.start(QStringLiteral("dbus-run-session"),
                  {QStringLiteral("--"), QStringLiteral("sh"), QStringLiteral("-c"),
                   QStringLiteral("\"$0\" & p=$!; /usr/bin/python3 \"$1\"; r=$?; kill $p; "
                                  "wait $p; exit $r"),
                   QStringLiteral(NUMEROLA_PROGRAM), script});
    // The script's five polling loops sleep about 10 seconds each at most, 50 together, so this
    // limit leaves time for walking the tree as well.
    ASSERT_TRUE(session.waitForFinished(90000)) << "the tree reader hung";
    const QString out = QString::fromLocal8Bit(session.readAllStandardOutput());
    const QString err = QString::fromLocal8Bit(session.readAllStandardError());
    // The script leaves through sys.exit with a message when it cannot go on; that gives code 1
    // and puts the message on standard error, shown here.
    ASSERT_EQ(session.exitCode(), 0) << err.toStdString();
    const QStringList lines = out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const auto has = [&](const QString& line) { return lines.contains(line); };
    // For names that end in the numbers of the problem, which differ from run to run; the fixed
    // names are compared whole.
    const auto hasPrefix = [&](const QString& prefix) {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const QString& l) { return l.startsWith(prefix); });
    };
    // The script also ends with code 0 when the card never appeared in its last loop, so that
    // failure shows up here, with the whole tree printed.
    EXPECT_TRUE(hasPrefix(QStringLiteral("text|Problem: "))) << out.toStdString();
    EXPECT_TRUE(hasPrefix(QStringLiteral("text|Bottom number: "))) << out.toStdString();
    EXPECT_TRUE(has(QStringLiteral("text|Answer"))) << out.toStdString();
    EXPECT_TRUE(has(QStringLiteral("push button|Return to Main Menu"))) << out.toStdString();
    // A separator has no name, so its line ends at the bar. The toolbar's two gaps make the least
    // count.
    EXPECT_GE(lines.count(QStringLiteral("separator|")), 2) << out.toStdString();
}

// The language on a real start: the desktop's (LANGUAGE) or the one
// "--language" names captions the practice menu; a code the program has no
// translation for gives English and one line on standard error.
TEST(RealDesktopTest, TheDesktopsLanguageOrTheArgumentNamesThePracticeMenu) {
    if (const QString absent = missing({"Xvfb", "openbox", "xdotool"}); !absent.isEmpty())
        GTEST_SKIP() << "needs " << absent.toStdString() << " (scripts/desktop-packages.txt)";
    Desktop desktop;
    QString why;
    ASSERT_TRUE(desktop.start(&why)) << why.toStdString();
    QTemporaryDir home;
    writeOldSoundLists(home.path());
    // "es:fr" is a list in order of preference, so Spanish is taken. The third start shows the
    // argument winning over LANGUAGE, and the fourth that an unknown argument leads to English and
    // not back to the "de" of LANGUAGE.
    const struct {
        const char* language;  // LANGUAGE
        QStringList arguments;
        const char* title;  // the practice menu's
        bool warned;
    } starts[] = {
        {"fr", {}, "S'entraîner avec les cartes", false},
        {"es:fr", {}, "Practicar con tarjetas", false},
        {"fr", {"--language", "de"}, "Mit Karten üben", false},
        {"de", {"--language", "xx"}, "Practice Flash Cards Menu", true},
    };
    for (const auto& start : starts) {
        SCOPED_TRACE(std::string(start.language) + " " + start.arguments.join(' ').toStdString());
        QProcess program;
        QProcessEnvironment env = desktop.environment();
        env.insert(QStringLiteral("LANGUAGE"), QString::fromLatin1(start.language));
        env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
        // Both outrank LANG, so a value from the tester's session would otherwise decide the
        // language with or instead of the one under test.
        env.remove(QStringLiteral("LC_ALL"));
        env.remove(QStringLiteral("LC_MESSAGES"));
        program.setProcessEnvironment(env);
        program.setWorkingDirectory(home.path());
        program.start(QStringLiteral(NUMEROLA_PROGRAM), start.arguments);
        ASSERT_TRUE(program.waitForStarted(5000));
        // The main menu's first button by the keyboard.
        const QString menu = mainMenuPastTheSplash(desktop, &why);
        ASSERT_FALSE(menu.isEmpty()) << why.toStdString();
        desktop.run({"xdotool", "key", "Return"});
        // The title is the proof of the language: windows() matches it whole, so a menu in another
        // language does not count.
        EXPECT_TRUE(waitFor(
            [&] { return !desktop.windows(QString::fromUtf8(start.title)).isEmpty(); }, 10000))
            << "no window " << start.title;
        // The program has to be gone before the next start, which searches the same display for
        // windows of the same titles.
        program.terminate();
        program.waitForFinished(5000);
        // Keeps just the lines about translations, so that other chatter of Qt or the X libraries
        // on standard error does not upset the count.
        const QStringList said = QString::fromLocal8Bit(program.readAllStandardError())
                                     .split('\n', Qt::SkipEmptyParts)
                                     .filter(QStringLiteral("translation"));
        if (start.warned) {
            ASSERT_EQ(said.size(), 1) << said.join('\n').toStdString();
            // The warning must name the code that was asked for, so the user can see which
            // argument was not understood.
            EXPECT_TRUE(said.front().contains(QLatin1String("xx"))) << said.front().toStdString();
        } else {
            EXPECT_TRUE(said.isEmpty()) << said.join('\n').toStdString();
        }
    }
}

}  // namespace
