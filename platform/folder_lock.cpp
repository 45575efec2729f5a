// SPDX-License-Identifier: GPL-3.0-or-later
// The folder's lock, which copies of the program on one machine or on
// several take in turn (the rules are in data_file.h). QLockFile makes and
// removes the lock file; the waiting is our own, since QLockFile's doubles
// its pause after every try (a copy that has waited long tries least often,
// so it loses to every newcomer) and ends at the first error that is not
// "the file exists", which is what some shares answer while another machine
// holds the lock.
#include "platform/data_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSysInfo>
#include <QTemporaryFile>
#include <QThread>

#include <signal.h>
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <optional>

namespace datafile {

namespace {

// The pause between two looks at a held lock, drawn afresh each time so that
// copies on several machines do not look in step. A newcomer waits up to
// kLongestPauseMs; the longer a copy has waited, the shorter its pauses, so
// that when the lock is given back, those that have waited longest are the
// likeliest to see it first. Each look costs the share a few requests: many
// copies looking more often slow down the one that holds the lock.
constexpr int kShortestPauseMs = 10;
constexpr int kLongestPauseMs = 100;
constexpr int kPauseHalvesEveryMs = 1000;

int pauseMs(QRandomGenerator& random, qint64 waited) {
    const int longest = std::max(
        kShortestPauseMs, kLongestPauseMs >> std::min<qint64>(waited / kPauseHalvesEveryMs, 8));
    return static_cast<int>(random.bounded(kShortestPauseMs, longest + 1));
}

// What a waiting copy sees of the lock file. When it changes (gone, another
// holder, made again) the lock has changed hands.
struct LockSeen {
    bool present = false;
    QByteArray holder;  // process, program, computer and its ids, as QLockFile writes them
    QDateTime made;
    bool operator==(const LockSeen&) const = default;
};

LockSeen look(const QString& path) {
    LockSeen seen;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return seen;
    seen.present = true;
    seen.holder = file.read(1024);
    seen.made = file.fileTime(QFileDevice::FileModificationTime);
    return seen;
}

// The computer named in a lock file's contents ("?" when it names none), or
// nothing when they are not a lock file's (QLockFile::getLockInfo reads them
// the same way).
std::optional<QString> holderComputer(const QByteArray& holder) {
    const QList<QByteArray> lines = holder.split('\n');
    if (lines.size() < 2 || lines[0].toLongLong() <= 0)
        return std::nullopt;
    const QString computer = QString::fromUtf8(lines.value(2));
    return computer.isEmpty() ? QStringLiteral("?") : computer;
}

// Whether a lock file was left by a holder that has gone, as QLockFile judges
// it: older than the stale time, or held by a process of this computer (the
// same machine id, else the same host name) that has ended.
bool apparentlyStale(const LockSeen& seen) {
    if (!seen.present)
        return false;
    if (seen.made.isValid() &&
        std::abs(seen.made.msecsTo(QDateTime::currentDateTime())) > kStaleLockMs)
        return true;
    const QList<QByteArray> lines = seen.holder.split('\n');
    const qint64 pid = lines[0].toLongLong();
    if (lines.size() < 3 || pid <= 0)
        return false;
    const QByteArray machine = lines.value(3);
    const bool here = machine.isEmpty() ? QString::fromUtf8(lines[2]) == QSysInfo::machineHostName()
                                        : machine == QSysInfo::machineUniqueId();
    return here && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

// Removes a stale lock file. Copies that find it stale at once take turns
// through a second lock, named as QLockFile names it, and look again under
// it, so that none removes the new lock of another that removed the old one
// first.
bool takeOverStale(QLockFile& lock, const QString& path) {
    QLockFile removing(path + QStringLiteral(".rmlock"));
    return removing.tryLock(0) && apparentlyStale(look(path)) && lock.removeStaleLockFile();
}

// Whether a file as large as a lock file can be made in the folder. When
// not (a folder that is gone or may not be written, a full disk), the lock
// cannot be had whoever holds it, and waiting would not help.
bool canMakeFiles(const QString& folder) {
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".numerola-check-XXXXXX")));
    if (!probe.open())
        return false;
    const QByteArray bytes(256, '\n');
    return probe.write(bytes) == bytes.size() && probe.flush();
}

QString cannotBeMade(const QString& folder) {
    return QCoreApplication::translate("Files", "The lock file %1 cannot be made in the folder %2.")
        .arg(kLockFileName, QDir::toNativeSeparators(QDir(folder).absolutePath()));
}

QString heldBy(const std::optional<QString>& computer) {
    if (!computer)
        return QCoreApplication::translate(
                   "Files",
                   "Another copy of Numerola is storing results in this folder and has not "
                   "finished; its lock file %1 is in the way.")
            .arg(kLockFileName);
    return QCoreApplication::translate(
               "Files",
               "Another copy of Numerola (on the computer %1) is storing results in this folder "
               "and has not finished; its lock file %2 is in the way.")
        .arg(*computer, kLockFileName);
}

}  // namespace

// Each round tries to make the lock file only when it was last seen gone, and
// otherwise only looks at it: on a share a look costs less than a try, which
// also reads the file.
FolderLock::FolderLock(const QString& folder, int waitMs)
    : lock_(QDir(folder).filePath(kLockFileName)) {
    const QString path = QDir(folder).filePath(kLockFileName);
    lock_.setStaleLockTime(kStaleLockMs);
    QRandomGenerator random(QRandomGenerator::system()->generate());
    QElapsedTimer clock;
    clock.start();
    const qint64 longest = std::max(waitMs, kLockBusyWaitMs);
    bool folderWritable = false;  // known once an error other than "held" came
    std::optional<LockSeen> last;
    qint64 sameSince = 0;
    LockSeen seen;
    for (;;) {
        if (!seen.present) {
            if (lock_.tryLock(0)) {
                locked_ = true;
                return;
            }
            if (lock_.error() != QLockFile::LockFailedError && !folderWritable &&
                !(folderWritable = canMakeFiles(folder))) {
                problem_ = cannotBeMade(folder);
                return;
            }
        }
        seen = look(path);
        const qint64 now = clock.elapsed();
        if (!last || seen != *last) {
            last = seen;
            sameSince = now;
        }
        const qint64 left = std::min(sameSince + waitMs, longest) - now;
        if (left <= 0)
            break;
        if (apparentlyStale(seen) && takeOverStale(lock_, path)) {
            seen = {};
            continue;
        }
        // Seen gone though the try failed: another copy was quicker, or the
        // share has not caught up yet; try again soon.
        const int pause = seen.present ? pauseMs(random, now) : kShortestPauseMs;
        QThread::msleep(static_cast<unsigned long>(std::min<qint64>(left, pause)));
    }
    heldElsewhere_ = last && last->present;
    problem_ = heldElsewhere_ ? heldBy(holderComputer(last->holder)) : cannotBeMade(folder);
}

}  // namespace datafile
