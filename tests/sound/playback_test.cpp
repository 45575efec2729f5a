// SPDX-License-Identifier: GPL-3.0-or-later
// The real sound player: sounds go out through the desktop's sound server and
// the call returns when they have ended. The playing tests need a server
// whose null sink is named in NUMEROLA_TEST_SINK (the test command starts
// one); they listen to the sink's monitor to hear what came out.
#include "platform/pulse_sound_player.h"
#include "sound/sound_lists.h"
#include "tests/support/test_program.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QThread>
#include <QtEndian>

#include <unistd.h>
#include <algorithm>
#include <cstdio>
#include <optional>

namespace {

constexpr int kCaptureRate = 22050;

// The length in seconds of a PCM wave file, from its header.
double waveSeconds(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray bytes = file.readAll();
    quint32 byteRate = 0;
    for (qsizetype at = 12; at + 8 <= bytes.size();) {
        const QByteArray id = bytes.mid(at, 4);
        const quint32 size = qFromLittleEndian<quint32>(bytes.constData() + at + 4);
        if (id == "fmt " && at + 16 <= bytes.size())
            byteRate = qFromLittleEndian<quint32>(bytes.constData() + at + 16);
        if (id == "data" && byteRate > 0)
            return double(size) / byteRate;
        at += 8 + size + (size & 1);
    }
    return 0;
}

// Records the null sink's monitor as 16-bit mono samples. A capture with a
// short latency keeps the sink from working in its idle two-second blocks,
// so playback is not held up by it.
class SinkRecorder {
public:
    explicit SinkRecorder(const QString& sink) {
        process_.start(QStringLiteral("parec"),
                       {QStringLiteral("--latency-msec=20"), QStringLiteral("-d"),
                        sink + QStringLiteral(".monitor"), QStringLiteral("--format=s16le"),
                        QStringLiteral("--rate=%1").arg(kCaptureRate),
                        QStringLiteral("--channels=1"), QStringLiteral("--raw")});
    }
    ~SinkRecorder() {
        process_.kill();
        process_.waitForFinished(2000);
    }

    // True once samples are coming in.
    bool waitUntilRecording() {
        if (!process_.waitForStarted(5000))
            return false;
        QElapsedTimer waited;
        waited.start();
        while (captured_.size() < kCaptureRate / 5 && waited.elapsed() < 5000) {
            process_.waitForReadyRead(100);
            captured_ += process_.readAllStandardOutput();
        }
        return captured_.size() >= kCaptureRate / 5;
    }

    // Goes on recording for `ms` more milliseconds, then gives every sample.
    std::vector<qint16> finish(int ms) {
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < ms) {
            process_.waitForReadyRead(20);
            captured_ += process_.readAllStandardOutput();
        }
        std::vector<qint16> samples(static_cast<size_t>(captured_.size() / 2));
        for (size_t i = 0; i < samples.size(); ++i)
            samples[i] = qFromLittleEndian<qint16>(captured_.constData() + 2 * i);
        return samples;
    }

private:
    QProcess process_;
    QByteArray captured_;
};

// Collects what the code under test writes to stderr.
class StderrCapture {
public:
    StderrCapture() {
        file_.open();
        std::fflush(stderr);
        saved_ = dup(STDERR_FILENO);
        dup2(file_.handle(), STDERR_FILENO);
    }
    ~StderrCapture() { restore(); }
    QByteArray text() {
        restore();
        file_.seek(0);
        return file_.readAll();
    }

private:
    void restore() {
        if (saved_ < 0)
            return;
        std::fflush(stderr);
        dup2(saved_, STDERR_FILENO);
        close(saved_);
        saved_ = -1;
    }
    QTemporaryFile file_;
    int saved_ = -1;
};

// Sets an environment variable for as long as it lives.
class EnvironmentOverride {
public:
    EnvironmentOverride(const char* name, const QByteArray& value)
        : name_(name), saved_(qgetenv(name)), wasSet_(qEnvironmentVariableIsSet(name)) {
        qputenv(name, value);
    }
    ~EnvironmentOverride() {
        if (wasSet_)
            qputenv(name_, saved_);
        else
            qunsetenv(name_);
    }

private:
    const char* name_;
    QByteArray saved_;
    bool wasSet_;
};

// A sound server of the test's own, on a null sink named "testsink", that the
// test can stop and start again at the same address, as a desktop's server
// restarts under a running program.
class RestartableSoundServer {
public:
    ~RestartableSoundServer() { stop(); }

    QByteArray address() const { return "unix:" + QFile::encodeName(dir_.path()) + "/native"; }

    bool start() {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir_.path());
        env.remove(QStringLiteral("PULSE_SERVER"));
        server_.setProcessEnvironment(env);
        server_.setStandardErrorFile(dir_.filePath(QStringLiteral("server.log")));
        server_.start(QStringLiteral("pulseaudio"),
                      {QStringLiteral("-n"), QStringLiteral("--daemonize=no"),
                       QStringLiteral("--exit-idle-time=-1"), QStringLiteral("--log-target=stderr"),
                       QStringLiteral("--load=module-native-protocol-unix auth-anonymous=1 "
                                      "socket=%1/native")
                           .arg(dir_.path()),
                       QStringLiteral("--load=module-null-sink sink_name=testsink")});
        if (!server_.waitForStarted(5000))
            return false;
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 10000) {
            if (pactl({QStringLiteral("info")}).has_value())
                return true;
            QThread::msleep(50);
        }
        return false;
    }

    void stop() {
        if (server_.state() == QProcess::NotRunning)
            return;
        server_.terminate();
        if (!server_.waitForFinished(5000)) {
            server_.kill();
            server_.waitForFinished(2000);
        }
    }

    // The clients that are this test program (the server names a client by
    // its program's file), each as "index name".
    QStringList ownClients() const {
        const QString self = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
        QStringList found;
        const auto listed =
            pactl({QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("clients")});
        for (const QString& line : listed.value_or(QString()).split(QLatin1Char('\n'))) {
            const QStringList fields = line.split(QLatin1Char('\t'));
            if (fields.size() >= 3 && fields[2] == self)
                found << fields[0] + QLatin1Char(' ') + fields[2];
        }
        return found;
    }

private:
    std::optional<QString> pactl(QStringList arguments) const {
        QProcess p;
        p.start(QStringLiteral("pactl"),
                QStringList{QStringLiteral("-s"), QString::fromLocal8Bit(address())} + arguments);
        if (!p.waitForFinished(5000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
            return std::nullopt;
        return QString::fromLocal8Bit(p.readAllStandardOutput());
    }

    QTemporaryDir dir_;
    QProcess server_;
};

// The player inside a program whose prompts, clock and so on are scripted.
class PlaybackTest : public ProgramTest {
protected:
    PulseSoundPlayer player;
    AppContext playing{program.prompts, player,          program.clock,
                       program.random,  program.printer, program.exit};
};

TEST_F(PlaybackTest, TheWelcomeSoundComesOutOfTheSoundServerAndTheCallLastsItsLength) {
    const QString sink = qEnvironmentVariable("NUMEROLA_TEST_SINK");
    if (sink.isEmpty())
        GTEST_SKIP() << "no test sound server (NUMEROLA_TEST_SINK is not set)";
    const double seconds = waveSeconds(QStringLiteral(":/sounds/WELCOME.WAV"));
    ASSERT_GT(seconds, 0.5);

    // Played into the sink listened to, whatever the server's default sink.
    const EnvironmentOverride playInto("PULSE_SINK", sink.toLocal8Bit());
    SinkRecorder recorder(sink);
    ASSERT_TRUE(recorder.waitUntilRecording())
        << "parec records nothing from " << sink.toStdString();
    QElapsedTimer playTime;
    playTime.start();
    PlaySoundFile(playing, "WELCOME.WAV");
    const double took = playTime.elapsed() / 1000.0;
    const std::vector<qint16> samples = recorder.finish(300);

    EXPECT_GT(took, seconds * 0.9) << "the call returned before the sound had ended";
    EXPECT_LT(took, seconds + 1.5) << "the call went on long after the sound";

    size_t first = samples.size(), last = 0, loud = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        if (std::abs(int(samples[i])) > 1000) {
            first = std::min(first, i);
            last = i;
            ++loud;
        }
    }
    ASSERT_GT(loud, 0u) << "nothing but silence came out of " << sink.toStdString();
    const double heard = double(last - first) / kCaptureRate;
    EXPECT_GT(heard, seconds * 0.7) << "heard " << heard << " s of a " << seconds << " s sound";
    // Once, not twice: on a busy machine the server fills a late write with
    // silence, which stretches what is heard by a few tenths of a second.
    EXPECT_LT(heard, seconds * 1.5) << "heard " << heard << " s of a " << seconds << " s sound";
}

// Sounds named by the program are found in its current directory first, then
// among the sounds built into it, letter case ignored and ".WAV" added.
TEST_F(PlaybackTest, ANameIsFoundInTheCurrentDirectoryThenAmongTheBuiltInSounds) {
    program.writeFile("MINE.WAV", "RIFF");
    program.writeFile("MESSAGE", "RIFF");
    const struct {
        QByteArray name;
        QString found;
    } cases[] = {
        {"WELCOME.WAV", ":/sounds/WELCOME.WAV"},
        {"welcome.wav", ":/sounds/WELCOME.WAV"},
        {"Hoorah", ":/sounds/HOORAH.WAV"},
        {"WHYME", ":/sounds/WHYME.WAV"},
        {"MESSAGE", "MESSAGE"},  // a file of that very name comes first
        {"MINE.WAV", "MINE.WAV"},
        {"NOPE.WAV", ""},
        {"NOPE", ""},
        {"", ""},
        {"/no/such/folder/WELCOME.WAV", ""},
        {"C:\\SOUNDS\\WELCOME.WAV", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PulseSoundPlayer::resolve(c.name), c.found) << c.name.constData();

    QFile::remove(program.path("MESSAGE"));
    EXPECT_EQ(PulseSoundPlayer::resolve("MESSAGE"), QStringLiteral(":/sounds/MESSAGE.WAV"));
    EXPECT_EQ(PulseSoundPlayer::resolve(QFile::encodeName(program.path("MINE.WAV"))),
              program.path("MINE.WAV"));
}

// Nothing playable is passed over at once and quietly; a missing sound
// server is told once on stderr however often a sound is asked for.
TEST_F(PlaybackTest, WhatCannotBePlayedReturnsAtOnceWithAtMostOneWarning) {
    program.writeFile("BROKEN.WAV", "this is no sound at all");
    {
        StderrCapture err;
        QElapsedTimer t;
        t.start();
        for (const QByteArray name : {"", "NOPE.WAV", "/no/such/folder/A.WAV", "BROKEN.WAV"})
            PlaySoundFile(playing, name);
        EXPECT_LT(t.elapsed(), 2000);
        EXPECT_EQ(err.text(), QByteArray());
    }

    QByteArray told;
    qint64 took = 0;
    {
        const EnvironmentOverride noServer("PULSE_SERVER",
                                           "unix:/nonexistent/numerola-test/native");
        StderrCapture err;
        QElapsedTimer t;
        t.start();
        for (int i = 0; i < 3; ++i)
            PlaySoundFile(playing, "WELCOME.WAV");
        took = t.elapsed();
        told = err.text();
    }
    EXPECT_LT(took, 2000);
    EXPECT_EQ(told.count('\n'), 1) << told.constData();
}

// The player keeps one connection for every cue, opened by the first, and
// when the server goes away and comes back the next cue is heard through a
// new connection, with no warning.
TEST_F(PlaybackTest, OneConnectionServesEveryCueAndAnotherIsOpenedWhenTheServerRestarts) {
    if (QStandardPaths::findExecutable(QStringLiteral("pulseaudio")).isEmpty() ||
        QStandardPaths::findExecutable(QStringLiteral("parec")).isEmpty())
        GTEST_SKIP() << "pulseaudio and parec are needed to restart a sound server";
    RestartableSoundServer server;
    ASSERT_TRUE(server.start());
    const EnvironmentOverride useIt("PULSE_SERVER", server.address());
    const EnvironmentOverride anySink("PULSE_SINK", "testsink");

    const auto heard = [](const std::vector<qint16>& samples) {
        return std::count_if(samples.begin(), samples.end(),
                             [](qint16 v) { return std::abs(int(v)) > 1000; });
    };
    StderrCapture err;
    {
        SinkRecorder recorder(QStringLiteral("testsink"));
        ASSERT_TRUE(recorder.waitUntilRecording());
        EXPECT_EQ(server.ownClients(), QStringList()) << "connected before any sound";
        player.play("MOVING.WAV");
        const QStringList first = server.ownClients();
        EXPECT_EQ(first.size(), 1) << first.join(QLatin1Char(',')).toStdString();
        player.play("MOVING.WAV");
        EXPECT_EQ(server.ownClients(), first) << "the second cue did not use the same connection";
        EXPECT_GT(heard(recorder.finish(300)), 0);
    }

    server.stop();
    ASSERT_TRUE(server.start());
    SinkRecorder recorder(QStringLiteral("testsink"));
    ASSERT_TRUE(recorder.waitUntilRecording());
    const double seconds = waveSeconds(QStringLiteral(":/sounds/MOVING.WAV"));
    QElapsedTimer playTime;
    playTime.start();
    player.play("MOVING.WAV");
    EXPECT_GT(playTime.elapsed() / 1000.0, seconds * 0.9) << "the cue after the restart was lost";
    EXPECT_GT(heard(recorder.finish(300)), 0) << "nothing came out after the restart";
    EXPECT_EQ(server.ownClients().size(), 1);
    EXPECT_EQ(err.text(), QByteArray());
}

}  // namespace
