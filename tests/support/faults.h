// SPDX-License-Identifier: GPL-3.0-or-later
// Ways the disk fails under a program, which hold for root too (CI runs as
// root, and root writes past every permission bit).
#pragma once

#include <sys/fsuid.h>
#include <sys/resource.h>
#include <unistd.h>
#include <QDir>
#include <QString>
#include <csignal>

// A disk that fills up: while this lives, no file of the process grows past
// `bytes`; a write beyond fails with "File too large" instead of the signal
// that would end the process.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &old_);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = old_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit old_{};
    void (*oldHandler_)(int) = SIG_DFL;
};

// Permission bits that hold for root too: while this lives, the files this
// thread opens are checked as for the user "nobody" (a file of mode 000 then
// cannot be read). Nothing changes for a user who is not root.
class FileRightsAsNobody {
public:
    FileRightsAsNobody() : old_(geteuid() == 0 ? setfsuid(65534) : -1) {}
    ~FileRightsAsNobody() {
        if (old_ >= 0)
            setfsuid(static_cast<uid_t>(old_));
    }
    FileRightsAsNobody(const FileRightsAsNobody&) = delete;
    FileRightsAsNobody& operator=(const FileRightsAsNobody&) = delete;

private:
    int old_;
};

// A current directory that cannot be written: it is removed while it stays
// current (a memory stick pulled out, a folder deleted from elsewhere), so no
// file can be created in it any more.
inline bool removeCurrentDirectory() {
    QDir dir = QDir::current();
    return dir.removeRecursively();
}

// The names in a directory, for checking that nothing half written is left.
inline QStringList namesIn(const QString& path) {
    return QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}
