// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/data_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <climits>
#include <cstring>

namespace datafile {

namespace {

// The link branch can be reached from kindOf, which uses lstat; an fstat on a file opened with
// O_NOFOLLOW does not report a link. Sockets and a mode of 0 end as Other.
Kind kindOfMode(mode_t mode) {
    if (S_ISREG(mode))
        return Kind::Regular;
    if (S_ISLNK(mode))
        return Kind::Link;
    if (S_ISDIR(mode))
        return Kind::Folder;
    if (S_ISFIFO(mode))
        return Kind::Pipe;
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return Kind::Device;
    return Kind::Other;
}

QString errnoText(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// Picks a larger unit when the size is a whole number of it, so no rounded figure is shown:
// 8388608 gives "8 MB", 2048 gives "2 KB", but 1536 stays "1536 bytes".
QString sizeText(qint64 bytes) {
    if (bytes >= 1024 * 1024 && bytes % (1024 * 1024) == 0)
        return QCoreApplication::translate("Files", "%1 MB").arg(bytes / (1024 * 1024));
    if (bytes >= 1024 && bytes % 1024 == 0)
        return QCoreApplication::translate("Files", "%1 KB").arg(bytes / 1024);
    // The plural form %n takes an int, so a larger count is held at INT_MAX instead of wrapping.
    const int count = static_cast<int>(std::min<qint64>(bytes, INT_MAX));
    return QCoreApplication::translate("Files", "%n bytes", nullptr, count);
}

// What a file is said to be in a message, after its name: "HROLL.DAT is a
// link".
QString isKind(Kind kind) {
    // Each sentence part is translated whole rather than assembled from kindText, since other
    // languages may inflect the noun after the verb.
    switch (kind) {
        case Kind::Link:
            return QCoreApplication::translate("Files", "is a link",
                                               "said of a file: \"HROLL.DAT is a link\"");
        case Kind::Folder:
            return QCoreApplication::translate("Files", "is a folder",
                                               "said of a file: \"HROLL.DAT is a folder\"");
        case Kind::Pipe:
            return QCoreApplication::translate("Files", "is a named pipe",
                                               "said of a file: \"HROLL.DAT is a named pipe\"");
        case Kind::Device:
            return QCoreApplication::translate("Files", "is a device",
                                               "said of a file: \"HROLL.DAT is a device\"");
        default:
            return QCoreApplication::translate("Files", "is not a plain file",
                                               "said of a file: \"HROLL.DAT is not a plain file\"");
    }
}

// The same as a reason on its own: "... could not be stored: it is a link".
QString itIsKind(Kind kind) {
    switch (kind) {
        case Kind::Link:
            return QCoreApplication::translate("Files", "it is a link");
        case Kind::Folder:
            return QCoreApplication::translate("Files", "it is a folder");
        case Kind::Pipe:
            return QCoreApplication::translate("Files", "it is a named pipe");
        case Kind::Device:
            return QCoreApplication::translate("Files", "it is a device");
        default:
            return QCoreApplication::translate("Files", "it is not a plain file");
    }
}

QString cannotBeRead(int error) {
    return QCoreApplication::translate("Files", "cannot be read (%1)",
                                       "said of a file: \"HROLL.DAT cannot be read (the "
                                       "system's reason)\"")
        .arg(errnoText(error));
}

// Opens without following a link and without waiting on a pipe; the kind
// is checked again on the open file, so a swap after the look is caught.
int openChecked(const QString& path, int flags, Kind* kind, int* error) {
    // O_NONBLOCK matters for a pipe, whose open would otherwise wait for the other end. The mode
    // 0666 counts when flags hold O_CREAT, and the umask narrows it.
    const int fd = ::open(QFile::encodeName(path).constData(),
                          flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    // ELOOP is what O_NOFOLLOW gives for a link. Every other failure is reported as Missing, even
    // a refused permission, so a caller has to look at the error to tell an absent file from one
    // it may not open.
    if (fd < 0) {
        *error = errno;
        *kind = errno == ELOOP ? Kind::Link : Kind::Missing;
        return -1;
    }
    struct stat st {};
    // On this path the kind carries the answer and the error is left as the caller set it. The
    // descriptor is closed here, so a caller has one to close just when the result is 0 or more.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        *kind = kindOfMode(st.st_mode);
        ::close(fd);
        return -1;
    }
    *kind = Kind::Regular;
    return fd;
}

}  // namespace

// Looks at the name itself with lstat, so a link counts as a link whatever it points to. Any
// failure of the look gives Missing, not just an absent file.
Kind kindOf(const QString& path) {
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return Kind::Missing;
    return kindOfMode(st.st_mode);
}

QString kindText(Kind kind) {
    switch (kind) {
        case Kind::Link:
            return QCoreApplication::translate("Files", "a link");
        case Kind::Folder:
            return QCoreApplication::translate("Files", "a folder");
        case Kind::Pipe:
            return QCoreApplication::translate("Files", "a named pipe");
        case Kind::Device:
            return QCoreApplication::translate("Files", "a device");
        default:
            return QCoreApplication::translate("Files", "not a plain file");
    }
}

// Looks at the kind first, opens through openChecked, then reads up to one byte past the limit.
// Content is handed back with Status::Read alone; a refusal has empty bytes and a reason worded to
// follow the file's name, as describe joins them.
ReadResult readWhole(const QString& path, qint64 limit) {
    const Kind kind = kindOf(path);
    if (kind == Kind::Missing)
        return {};
    if (kind != Kind::Regular)
        return {Status::NotAFile, {}, isKind(kind)};
    Kind opened = Kind::Missing;
    int error = 0;
    const int fd = openChecked(path, O_RDONLY, &opened, &error);
    if (fd < 0) {
        // The file was there at the first look and gone at the open; that is treated like one that
        // was absent from the start.
        if (opened == Kind::Missing && error == ENOENT)
            return {};
        if (opened != Kind::Missing)
            return {Status::NotAFile, {}, isKind(opened)};
        return {Status::Unreadable, {}, cannotBeRead(error)};
    }
    const QString tooLarge =
        QCoreApplication::translate(
            "Files", "is larger than %1, far more than such a file holds",
            "said of a file: \"HROLL.DAT is larger than 8 MB, far more than such a file "
            "holds\"")
            .arg(sizeText(limit));
    struct stat st {};
    // Refuses by the stated size before a byte is read; the check after the loop covers a size
    // that changed since.
    if (::fstat(fd, &st) == 0 && st.st_size > limit) {
        ::close(fd);
        return {Status::TooLarge, {}, tooLarge};
    }
    ReadResult result{Status::Read, {}, {}};
    // One byte more than the limit tells a file that grew while being read.
    result.bytes.resize(static_cast<qsizetype>(std::min<qint64>(st.st_size, limit) + 1));
    qint64 done = 0;
    for (;;) {
        // A full buffer means the file is longer than its stated size. With a limit of 8192 and a
        // stated size of 100 the buffer starts at 101 bytes; if all are filled it grows to 101 * 2
        // + 4096 = 4298, and at the most to 8193.
        if (done == result.bytes.size()) {
            if (done > limit)
                break;
            result.bytes.resize(
                static_cast<qsizetype>(std::min<qint64>(done * 2 + 4096, limit + 1)));
        }
        const ssize_t got =
            ::read(fd, result.bytes.data() + done, static_cast<size_t>(result.bytes.size() - done));
        // A signal interrupted the call before anything was read, so the same read is tried again.
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            // Kept before close, which may set errno itself.
            const int readError = errno;
            ::close(fd);
            return {Status::Unreadable, {}, cannotBeRead(readError)};
        }
        if (got == 0)
            break;
        done += got;
    }
    ::close(fd);
    if (done > limit)
        return {Status::TooLarge, {}, tooLarge};
    // Drops the spare byte and any unfilled room, so the size equals what was read.
    result.bytes.resize(static_cast<qsizetype>(done));
    return result;
}

QString describe(const QString& name, const ReadResult& result) {
    // Both texts go into one arg call, so a file name that itself holds "%2" is not taken for a
    // placeholder.
    return QCoreApplication::translate(
               "Files", "%1 %2", "a file's name and what is wrong with it: \"HROLL.DAT is a link\"")
        .arg(name, result.reason);
}

// Judges by a full read under the reader's own limit: a file may be replaced when it is absent or
// was read whole. Anything the program could not read keeps its contents, and the reason is
// returned.
std::optional<QString> replaceProblem(const QString& path, qint64 limit) {
    const ReadResult read = readWhole(path, limit);
    if (read.status == Status::Read || read.status == Status::Missing)
        return std::nullopt;
    return read.reason;
}

// Adds bytes at the offset that offsetFor derives from the current size, or at the end when it is
// null. The file is created if absent. On failure the result is false and reason, which may be
// null, is filled; on success reason is left alone.
bool appendAt(const QString& path, qint64 (*offsetFor)(qint64), const QByteArray& bytes,
              QString* reason) {
    auto fail = [&](const QString& why) {
        if (reason)
            *reason = why;
        return false;
    };
    const Kind kind = kindOf(path);
    if (kind != Kind::Missing && kind != Kind::Regular)
        return fail(itIsKind(kind));
    Kind opened = Kind::Missing;
    int error = 0;
    const int fd = openChecked(path, O_WRONLY | O_CREAT | O_APPEND, &opened, &error);
    if (fd < 0)
        return fail(opened != Kind::Missing ? itIsKind(opened) : errnoText(error));
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        const int statError = errno;
        ::close(fd);
        return fail(errnoText(statError));
    }
    const qint64 offset = offsetFor ? offsetFor(st.st_size) : st.st_size;
    // Cuts the file to the offset first, because O_APPEND puts each write at the end of the file.
    // If offsetFor kept whole 41-byte records, a size of 100 would give 82, and the 18 bytes of a
    // partial record would go before the new one is written.
    bool ok = offset == st.st_size || ::ftruncate(fd, offset) == 0;
    QString why = ok ? QString() : errnoText(errno);
    qint64 done = 0;
    // A write may take fewer bytes than asked, so the rest is offered again from where it stopped.
    while (ok && done < bytes.size()) {
        const ssize_t put =
            ::write(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0) {
            // A write cut short by a full disk reports no error of its own.
            why = put < 0 && errno != EFBIG
                      ? errnoText(errno)
                      : QCoreApplication::translate("Files", "the disk is full");
            ok = false;
        } else {
            done += put;
        }
    }
    // Takes back a partly written addition by returning to the offset, so a later append starts at
    // the same place.
    if (!ok && done > 0 && ::ftruncate(fd, offset) != 0) {
        // The cut failed as well; the reader ignores a partial record.
    }
    // A share may report a failed write only when the file is closed.
    if (::close(fd) != 0 && ok) {
        why = errnoText(errno);
        ok = false;
    }
    return ok || fail(why);
}

bool isOwnDataName(const QString& name) {
    if (name == QLatin1String("HROLL.DAT"))
        return true;
    if (name.startsWith(QLatin1String("SND")) && name.endsWith(QLatin1String(".DAT")))
        return true;
    // These endings match in any case, while the HROLL.DAT and SND names above must be in
    // capitals. The size test asks for at least one character before the dot, so a bare ".TST"
    // does not count.
    for (const char* ext : {".TST", ".RLT", ".ERR"}) {
        if (name.endsWith(QLatin1String(ext), Qt::CaseInsensitive) && name.size() > 4)
            return true;
    }
    return false;
}

// Deletes leftovers named like a data file plus a dot and six letters, and returns the names
// removed. A file must pass every test: name, plain kind and age.
QStringList removeStaleTemporaries(const QString& folder, const QDateTime& now, int olderThanSecs) {
    static const QRegularExpression temporary(QStringLiteral("^(.+)\\.([A-Za-z]{6})$"));
    // Endings in the case pattern of an ordinary word are spared, since a person may have chosen
    // them: "HROLL.DAT.backup" stays, while "HROLL.DAT.aBcDeF" may go. A random ending that
    // happens to look like a word stays too.
    static const QRegularExpression word(QStringLiteral("^(?:[a-z]{6}|[A-Z]{6}|[A-Z][a-z]{5})$"));
    QStringList removed;
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        const QRegularExpressionMatch match = temporary.match(name);
        if (!match.hasMatch() || !isOwnDataName(match.captured(1)) ||
            word.match(match.captured(2)).hasMatch())
            continue;
        const QString path = dir.filePath(name);
        if (kindOf(path) != Kind::Regular)
            continue;
        const QDateTime changed = QFileInfo(path).lastModified();
        // A file changed recently may belong to a save still under way. A time of change in the
        // future gives a negative age, so with a positive limit that file stays as well.
        if (changed.secsTo(now) < olderThanSecs)
            continue;
        if (QFile::remove(path))
            removed.append(name);
    }
    return removed;
}

// The first folder option on the command line wins over the environment value. A "--folder" with
// nothing after it is passed over, while "--folder=" gives an empty text, for which the caller in
// main takes the current directory.
QString chosenFolder(const QStringList& arguments, const QString& environmentValue) {
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == QLatin1String("--folder") && i + 1 < arguments.size())
            return arguments[i + 1];
        // The prefix "--folder=" is 9 characters long, so "--folder=/data" gives "/data".
        if (argument.startsWith(QLatin1String("--folder=")))
            return argument.mid(9);
    }
    return environmentValue;
}

std::optional<QString> folderProblem(const QString& folder) {
    const QString shown = QDir::toNativeSeparators(folder);
    const QFileInfo info(folder);
    if (!info.exists())
        return QCoreApplication::translate("Files",
                                           "Numerola cannot start: the folder %1 does not exist.")
            .arg(shown);
    if (!info.isDir())
        return QCoreApplication::translate("Files", "Numerola cannot start: %1 is not a folder.")
            .arg(shown);
    // Trying is the only sure test on a share (its rights may be mapped).
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".numerola-check-XXXXXX")));
    // The probe file is removed again when it goes out of scope, so a successful check leaves
    // nothing in the folder.
    if (!probe.open())
        return QCoreApplication::translate(
                   "Files",
                   "Numerola cannot start: the folder %1 cannot be written to, so no honor "
                   "roll or results could be stored.")
            .arg(shown);
    return std::nullopt;
}

}  // namespace datafile
