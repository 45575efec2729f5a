// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/student_file.h"

#include "platform/data_file.h"
#include "records/result_record.h"

namespace studentfile {

namespace {

// Works out which results file belongs to a typed student name. A file named exactly as typed
// wins; otherwise the folder is searched with a key that ignores letter case and trailing blanks
// and dots, and failing that a name for a new file is built.
QString withoutTrailingBlanksAndDots(QString name) {
    while (!name.isEmpty() && (name.back() == QLatin1Char(' ') || name.back() == QLatin1Char('.')))
        name.chop(1);
    return name;
}

}  // namespace

QString matchKey(const QString& studentName) {
    return withoutTrailingBlanksAndDots(studentName).toCaseFolded();
}

QString resultsFileFor(const QString& studentName, const QDir& folder) {
    const QString typed = results::fileNameFor(studentName);
    if (datafile::kindOf(folder.filePath(typed)) != datafile::Kind::Missing)
        return typed;
    const QString key = matchKey(studentName);
    const QString extension = QStringLiteral(".RLT");
    for (const QString& name : folder.entryList(
             QDir::Files | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name)) {
        if (!name.endsWith(extension, Qt::CaseInsensitive))
            continue;
        // Without the empty test, a name of only blanks or dots would match a file called just
        // ".rlt".
        if (!key.isEmpty() && matchKey(name.left(name.size() - extension.size())) == key)
            return name;
    }
    const QString trimmed = withoutTrailingBlanksAndDots(studentName);
    return trimmed.isEmpty() ? typed : results::fileNameFor(trimmed);
}

}  // namespace studentfile
