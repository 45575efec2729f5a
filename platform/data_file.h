// SPDX-License-Identifier: GPL-3.0-or-later
// The program's data files in a folder that may be shared: only regular
// files are read or written (never a link, a folder, a pipe or a device), a
// read is bounded by a size far above any real file, appends go to the end
// under a lock, and a lock file beside the data keeps two copies of the
// program (on one machine or on several) from writing at the same time.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QLockFile>
#include <QString>
#include <QStringList>
#include <optional>

namespace datafile {

// What is found under a name in the folder, without following a link.
enum class Kind { Missing, Regular, Link, Folder, Pipe, Device, Other };
Kind kindOf(const QString& path);

// "a link", "a folder", "a named pipe", "a device", "not a plain file".
QString kindText(Kind kind);

enum class Status { Read, Missing, NotAFile, TooLarge, Unreadable };

struct ReadResult {
    Status status = Status::Missing;
    QByteArray bytes;
    QString reason;  // why it was not read, for a message; empty when read or missing
};

// Reads a regular file whole. A link, a folder, a pipe or a device is refused
// without being opened for reading (a pipe never blocks), and so is a file
// longer than `limit` bytes; nothing more than `limit` bytes is ever read.
ReadResult readWhole(const QString& path, qint64 limit);

// The reason for a message, e.g. "HROLL.DAT is a link", "is larger than 8 MB".
QString describe(const QString& name, const ReadResult& result);

// Why an existing file may not be replaced, or nothing when it may (it is
// missing, or a regular file that its reader, with `limit`, reads whole). A
// file that cannot be read, or is too large to be, is kept: what it holds is
// not known, so replacing it could lose it.
std::optional<QString> replaceProblem(const QString& path, qint64 limit);

// Writes `bytes` at the end of a regular file (created when missing), opened
// with O_APPEND. `offsetFor` maps the file's length to where the bytes go
// (the length itself for a plain append); the file is first cut or padded to
// that offset. A failed write leaves the file as long as that offset. Callers
// that share the folder hold a FolderLock.
bool appendAt(const QString& path, qint64 (*offsetFor)(qint64), const QByteArray& bytes,
              QString* reason);

// The lock file of a folder: NUMEROLA.LCK beside the data. QLockFile keeps
// the host and process of its holder; a lock whose holder has gone on this
// machine is taken over at once, one from another machine once it is older
// than kStaleLockMs (a holder keeps it for milliseconds).
inline const QString kLockFileName = QStringLiteral("NUMEROLA.LCK");
constexpr int kLockWaitMs = 10000;
constexpr int kStaleLockMs = 30000;
// However often the lock changes hands, a copy waits no longer than this
// (or than its own wait, when that is longer).
constexpr int kLockBusyWaitMs = 60000;

// The folder's lock (platform/folder_lock.cpp). Copies of the program that
// want it try again after a random pause, so that copies on several machines
// do not try in step and each gets its turn. A copy gives up when the same
// holder has kept the lock for `waitMs`; while the lock keeps changing hands
// it goes on waiting, up to kLockBusyWaitMs. A share may answer
// the exclusive create of a lock file that another machine holds with an
// error of its own (an SFTP share says "permission denied"): that is tried
// again within the same wait, unless the folder cannot be written at all,
// which is told at once.
class FolderLock {
public:
    // Waits at most `waitMs` for the lock of `folder`, as above.
    explicit FolderLock(const QString& folder = QStringLiteral("."), int waitMs = kLockWaitMs);
    bool locked() const { return locked_; }
    // Not locked because another copy of the program held the lock all
    // through the wait (not because the lock cannot be made).
    bool heldElsewhere() const { return heldElsewhere_; }
    // A message naming the lock file and who holds it, when not locked.
    QString problem() const { return problem_; }

private:
    QLockFile lock_;
    bool locked_ = false;
    bool heldElsewhere_ = false;
    QString problem_;
};

// Removes what a killed save of the program's own files left behind: a
// temporary file named like one of them followed by a dot and six random
// letters of both cases (how QSaveFile names it), older than `olderThanSecs`
// so that a save another copy of the program is making now is never touched.
// A suffix that reads as a word ("backup", "BEFORE", "Monday") or holds a
// digit ("week01") is a copy someone made, and is kept. Returns the names
// removed.
QStringList removeStaleTemporaries(const QString& folder, const QDateTime& now,
                                   int olderThanSecs = 60);

// Whether a file name is one of the program's own data files whose stale
// temporaries are removed: HROLL.DAT, SND*.DAT, *.TST, *.RLT, *.ERR.
bool isOwnDataName(const QString& name);

// The folder to work in: "--folder DIR" (or "--folder=DIR") among the
// arguments, else the value of NUMEROLA_FOLDER, else empty (the current one).
QString chosenFolder(const QStringList& arguments, const QString& environmentValue);

// Why the program cannot work in a folder (missing, not a folder, cannot be
// written), naming it; nothing when it can.
std::optional<QString> folderProblem(const QString& folder);

}  // namespace datafile
