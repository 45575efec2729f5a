// SPDX-License-Identifier: GPL-3.0-or-later
// A class folder on a network file system: one folder served by an SSH
// server of the test's own on the loopback address and mounted several
// times with sshfs, each mount standing for one machine, and the program's
// own writers (records_writer) racing through the mounts as a class does
// when every child presses Continue at once.
//
// Each writer runs as a machine of its own: its own host name and machine id
// (a UTS and a mount namespace), as QLockFile tells machines apart, so a
// writer judges another's lock as one from another computer. The mounts
// revalidate what they cache at every open (no attribute or name cache), as
// NFS does from one open to the next; sshfs's defaults keep a file's length
// for up to 20 seconds, which no program can read past.
//
// Needs root (FUSE, namespaces), /dev/fuse, sshd, sshfs and unshare; skips
// with the reason when one is missing. The mounts, the server and the
// writers end with the test, even when it is killed (they are started with a
// parent-death signal); the server reads its keys from the test's own folder,
// so nothing outside it is changed but /run/sshd, which sshd needs.
#include "tests/records/writer_race.h"
#include "tests/support/faults.h"

#include <sys/prctl.h>
#include <unistd.h>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>
#include <cstdio>

using namespace writerrace;

namespace {

constexpr int kMachines = 8;

void dieWithParent() {
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
}

// Starts a helper program that ends when the test does.
std::unique_ptr<QProcess> startHelper(const QString& program, const QStringList& arguments) {
    auto process = std::make_unique<QProcess>();
    process->setChildProcessModifier(dieWithParent);
    process->start(program, arguments);
    return process;
}

bool run(const QString& program, const QStringList& arguments, QString* error) {
    QProcess process;
    process.start(program, arguments);
    if (process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit &&
        process.exitCode() == 0)
        return true;
    *error = program + QStringLiteral(" failed: ") +
             QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
    return false;
}

bool isMounted(const QString& path) {
    const QByteArray table = readAll(QStringLiteral("/proc/self/mountinfo"));
    return table.contains(' ' + QFile::encodeName(path) + ' ');
}

// One folder served over SSH on the loopback address and mounted once per
// machine. `problem` says why it could not be set up.
class Share {
public:
    Share() { problem = setUp(); }
    ~Share() { tearDown(); }

    QString problem;
    QString served() const { return dir.filePath(QStringLiteral("share")); }
    QString mount(int machine) const { return dir.filePath(QStringLiteral("m%1").arg(machine)); }

    // Empties the served folder, as the server sees it.
    void clear() const {
        for (const QString& name : namesIn(served()))
            QFile::remove(served() + QLatin1Char('/') + name);
    }

    // Starts a writer on `machine`, as that machine.
    std::unique_ptr<QProcess> startWriter(int machine, const QStringList& arguments) const {
        const QString idFile = dir.filePath(QStringLiteral("machine-id-%1").arg(machine));
        QString script = QStringLiteral("hostname numerola-pc%1 || exit 3\n").arg(machine) +
                         QStringLiteral(
                             "for f in /etc/machine-id /var/lib/dbus/machine-id; do\n"
                             "  [ -e \"$f\" ] && { mount --bind \"$1\" \"$f\" || exit 3; }\n"
                             "done\n"
                             "shift\nexec \"$@\"\n");
        return startHelper(QStringLiteral("unshare"),
                           QStringList{QStringLiteral("--uts"), QStringLiteral("--mount"),
                                       QStringLiteral("sh"), QStringLiteral("-c"), script,
                                       QStringLiteral("writer"), idFile, kWriter, mount(machine)} +
                               arguments);
    }

private:
    QString setUp() {
        if (::geteuid() != 0)
            return QStringLiteral(
                "needs root, for FUSE mounts and a machine of its own per writer");
        if (!QFileInfo(QStringLiteral("/dev/fuse")).exists() ||
            !QFile(QStringLiteral("/dev/fuse")).open(QIODevice::ReadWrite))
            return QStringLiteral("no FUSE here (/dev/fuse cannot be opened)");
        for (const char* tool : {"sshfs", "ssh-keygen", "unshare", "hostname", "mount"})
            if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
                return QStringLiteral("%1 is not installed").arg(QString::fromLatin1(tool));
        fusermount = QStandardPaths::findExecutable(QStringLiteral("fusermount3"));
        if (fusermount.isEmpty())
            fusermount = QStandardPaths::findExecutable(QStringLiteral("fusermount"));
        sshd = QStringLiteral("/usr/sbin/sshd");
        if (!QFileInfo(sshd).isExecutable() || fusermount.isEmpty())
            return QStringLiteral(
                "sshd or fusermount is not installed (packages openssh-server, "
                "sshfs)");
        if (!dir.isValid())
            return QStringLiteral("no scratch folder");

        QString error;
        for (const char* key : {"client", "host"})
            if (!run(QStringLiteral("ssh-keygen"),
                     {"-q", "-t", "ed25519", "-N", "", "-f", dir.filePath(QLatin1String(key))},
                     &error))
                return error;
        if (!QFile::copy(dir.filePath("client.pub"), dir.filePath("authorized_keys")))
            return QStringLiteral("the key cannot be kept");
        for (int machine = 1; machine <= kMachines; ++machine) {
            QFile id(dir.filePath(QStringLiteral("machine-id-%1").arg(machine)));
            if (!id.open(QIODevice::WriteOnly) ||
                id.write(QByteArray::number(0x5eed0000 + machine, 16).rightJustified(32, '0') +
                         '\n') < 0)
                return QStringLiteral("the machine ids cannot be written");
        }
        if (!QDir().mkpath(served()) || !QDir().mkpath(QStringLiteral("/run/sshd")))
            return QStringLiteral("the folders cannot be made");
        if (QString why = startServer(); !why.isEmpty())
            return why;
        for (int machine = 1; machine <= kMachines; ++machine)
            if (QString why = mountAs(machine); !why.isEmpty())
                return why;
        return QString();
    }

    // sshd on a free port of the loopback address, with no configuration
    // but what is given here: this folder's keys, SFTP inside the server.
    QString startServer() {
        QString log;
        for (int attempt = 0; attempt < 20; ++attempt) {
            port = QRandomGenerator::global()->bounded(20000, 60000);
            server =
                startHelper(sshd, {"-D", "-e",
                                   "-f", "/dev/null",
                                   "-p", QString::number(port),
                                   "-h", dir.filePath("host"),
                                   "-o", "ListenAddress=127.0.0.1",
                                   "-o", "PidFile=none",
                                   "-o", "AuthorizedKeysFile=" + dir.filePath("authorized_keys"),
                                   "-o", "StrictModes=no",
                                   "-o", "PasswordAuthentication=no",
                                   "-o", "KbdInteractiveAuthentication=no",
                                   "-o", "PermitRootLogin=yes",
                                   "-o", "Subsystem=sftp internal-sftp"});
            QElapsedTimer clock;
            clock.start();
            log.clear();
            while (clock.elapsed() < 10000 && server->state() != QProcess::NotRunning) {
                server->waitForReadyRead(100);
                log += QString::fromLocal8Bit(server->readAllStandardError());
                if (log.contains(QLatin1String("Server listening")))
                    return QString();
            }
            server->kill();
            server->waitForFinished();
            if (!log.contains(QLatin1String("Address already in use")))
                break;
        }
        return QStringLiteral("sshd did not start: ") + log.trimmed();
    }

    // A mount of the served folder, in the foreground so that it ends with
    // the test; it caches no names or attributes between opens.
    QString mountAs(int machine) {
        if (!QDir().mkpath(mount(machine)))
            return QStringLiteral("no mount point");
        auto process = startHelper(
            QStringLiteral("sshfs"),
            {"-f", "-p", QString::number(port), "-o", "IdentityFile=" + dir.filePath("client"),
             "-o", "StrictHostKeyChecking=no", "-o", "UserKnownHostsFile=/dev/null", "-o",
             "BatchMode=yes", "-o", "LogLevel=ERROR", "-o",
             "dir_cache=no,attr_timeout=0,entry_timeout=0,negative_timeout=0",
             "root@127.0.0.1:" + served(), mount(machine)});
        QElapsedTimer clock;
        clock.start();
        while (!isMounted(mount(machine))) {
            if (process->state() == QProcess::NotRunning || clock.elapsed() > 15000) {
                process->kill();
                process->waitForFinished();
                return QStringLiteral("sshfs did not mount: ") +
                       QString::fromLocal8Bit(process->readAllStandardError()).trimmed();
            }
            QThread::msleep(20);
        }
        mounts.push_back(std::move(process));
        return QString();
    }

    void tearDown() {
        for (int machine = 1; machine <= int(mounts.size()); ++machine) {
            QString error;
            if (!run(fusermount, {"-u", mount(machine)}, &error))
                run(fusermount, {"-uz", mount(machine)}, &error);
        }
        for (auto& process : mounts) {
            if (!process->waitForFinished(5000)) {
                process->terminate();
                process->waitForFinished(5000);
            }
        }
        if (server) {
            server->terminate();
            server->waitForFinished(5000);
        }
    }

    QTemporaryDir dir;
    QString sshd;
    QString fusermount;
    int port = 0;
    std::unique_ptr<QProcess> server;
    std::vector<std::unique_ptr<QProcess>> mounts;
};

class NetworkFolder : public ::testing::Test {
protected:
    static void SetUpTestSuite() { share = new Share; }
    static void TearDownTestSuite() {
        delete share;
        share = nullptr;
    }
    void SetUp() override {
        if (!share->problem.isEmpty())
            GTEST_SKIP() << "no network folder to try: " << share->problem.toStdString();
        share->clear();
    }

    // Starts `writers` writers at once, writer w on machine w mod 8, each
    // storing `each` results with `answers` answer rows before each, waits
    // for them and checks the served folder.
    void race(int writers, int each, int answers) {
        std::vector<std::unique_ptr<QProcess>> started;
        for (int w = 0; w < writers; ++w)
            started.push_back(share->startWriter(
                w % kMachines + 1,
                {QString::number(w), QString::number(each), QString::number(answers)}));
        expectAllStoredWithoutAMessage(started);
        expectEverythingStored(share->served(), writers, each, answers);
        // The lock is given back and none of the program's temporary files is
        // left. (sshfs leaves files of its own, .fuse_hidden*, for a file
        // removed on one mount while another copy on it had it open.)
        QStringList names = namesIn(share->served());
        names.removeIf([](const QString& name) { return name.startsWith(".fuse_hidden"); });
        EXPECT_EQ(names, QStringList({"Class.LOG", "Class.RLT", "HROLL.DAT"}));
    }

    static Share* share;
};

Share* NetworkFolder::share = nullptr;

TEST_F(NetworkFolder, AClassPressingContinueAtOnceStoresEveryResultWithoutAMessage) {
    for (int run = 0; run < 3; ++run) {
        SCOPED_TRACE(run);
        share->clear();
        race(30, 2, 1);
    }
}

TEST_F(NetworkFolder, MachinesStoringInATightLoopLoseNoRecordEntryOrAnswer) {
    race(kMachines, 30, 1);
}

}  // namespace
