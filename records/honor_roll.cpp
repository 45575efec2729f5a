#include "records/honor_roll.h"

#include "platform/whole_file.h"
#include "records/result_record.h"

#include <QDir>
#include <QFile>

namespace honorroll {

std::optional<QStringList> load(const QString& fileName) {
    // Only the exact name counts, as a search of the directory would find it.
    if (!QDir::current().entryList(QDir::Files | QDir::Hidden).contains(fileName))
        return std::nullopt;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return entriesFromBytes(file.readAll());
}

QStringList entriesFromBytes(QByteArray bytes) {
    QStringList entries;
    if (bytes.isEmpty())
        return entries;
    if (bytes.endsWith('\n'))
        bytes.chop(1);
    for (QByteArray line : bytes.split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        entries.append(results::fromEightBit(line));
    }
    return entries;
}

QByteArray fileBytes(const QStringList& entries) {
    QByteArray bytes;
    for (const QString& entry : entries) {
        // An empty entry is left out; the entries after it are kept.
        if (entry.isEmpty())
            continue;
        bytes += results::toEightBit(entry) + "\r\n";
    }
    return bytes;
}

bool save(const QStringList& entries, QString* error, const QString& fileName) {
    QString why;
    if (saveWholeFile(fileName, fileBytes(entries), &why))
        return true;
    if (error)
        *error = QStringLiteral("The honor roll could not be saved in the file %1: %2")
                     .arg(fileName, why);
    return false;
}

}  // namespace honorroll
