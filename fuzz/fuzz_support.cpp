// SPDX-License-Identifier: GPL-3.0-or-later
#include "fuzz/fuzz_support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

namespace fuzz {

QString enterScratchDirectory() {
    // Kept for the whole run; libFuzzer ends the process without unwinding.
    // In memory where there is such a folder: the readers' writers sync
    // their files to the disk, which would slow every run to a crawl.
    const QString base = QFileInfo(QStringLiteral("/dev/shm")).isWritable()
                             ? QStringLiteral("/dev/shm")
                             : QDir::tempPath();
    static QTemporaryDir* dir = new QTemporaryDir(base + QStringLiteral("/numerola-fuzz-XXXXXX"));
    check(dir->isValid() && QDir::setCurrent(dir->path()), "cannot make a scratch directory");
    return dir->path();
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    check(
        file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size(),
        "cannot write a scratch file");
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    check(file.open(QIODevice::ReadOnly), "cannot read a scratch file");
    return file.readAll();
}

void check(bool ok, const char* what) {
    if (ok)
        return;
    std::fprintf(stderr, "broken promise: %s\n", what);
    std::abort();
}

}  // namespace fuzz
