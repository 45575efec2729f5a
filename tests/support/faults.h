// Ways the disk fails under a program, which hold for root too (CI runs as
// root, and root writes past every permission bit).
#pragma once

#include <sys/resource.h>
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
