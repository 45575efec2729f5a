// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/report_files.h"

#include "platform/whole_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace progress {

// Leaves the writing to saveWholeFile and only words its failure, with the reason it gave after
// the path; a null message drops the text, not the false.
bool writeReportFile(const QString& path, const QByteArray& bytes, QString* message) {
    QString reason;
    if (saveWholeFile(path, bytes, &reason))
        return true;
    if (message)
        *message = QCoreApplication::translate("Progress", "The file %1 could not be written: %2")
                       .arg(QDir::toNativeSeparators(path), reason);
    return false;
}

}  // namespace progress
