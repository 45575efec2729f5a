// SPDX-License-Identifier: GPL-3.0-or-later
// The resident memory of the running process, as the kernel counts it.
#pragma once

#include <unistd.h>
#include <QFile>

inline qint64 residentBytes() {
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLongLong() * sysconf(_SC_PAGESIZE) : -1;
}
