// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/whole_file.h"

#include <QSaveFile>

bool saveWholeFile(const QString& path, const QByteArray& bytes, QString* error) {
    QSaveFile file(path);
    // The flush before the commit: a commit whose own flush fails on a full
    // disk would still put the cut-short file in place of the old one.
    const bool ok = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() &&
                    file.flush() && file.commit();
    if (!ok && error)
        *error = file.errorString();
    return ok;
}
