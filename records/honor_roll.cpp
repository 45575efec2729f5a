// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/honor_roll.h"

#include "platform/data_file.h"
#include "platform/whole_file.h"
#include "records/result_record.h"

#include <QCoreApplication>
#include <QFile>

namespace honorroll {

Loaded read(const QString& fileName) {
    // Opened by its name, not looked for in a listing of the folder: a listing
    // can lack a file that is there (a share that ignores letter case lists
    // "Hroll.dat", a network client serves a listing cached from before
    // another machine made it, a listing read fails part-way and QDir tells
    // no error), and a roll taken for missing is replaced by this window's
    // entries alone. On a disk that tells letter case apart, "hroll.dat" is
    // another file and is not read.
    const datafile::ReadResult file = datafile::readWhole(fileName, kLargestFile);
    if (file.status == datafile::Status::Missing)
        return {};
    if (file.status != datafile::Status::Read)
        return {Loaded::Status::Refused,
                {},
                QCoreApplication::translate(
                    "Messages",
                    "The honor roll %1, so it is not shown and is left as it is; no names can "
                    "be added to it until that is put right.")
                    .arg(datafile::describe(fileName, file))};
    Loaded loaded{Loaded::Status::Read, {}, {}};
    bool cut = false;
    loaded.entries = entriesFromBytes(file.bytes, kLongestEntry, &cut);
    if (cut)
        loaded.message = QCoreApplication::translate(
                             "Messages",
                             "The honor roll %1 holds lines longer than %2 characters; they are "
                             "shown cut short and will be saved that way.")
                             .arg(fileName, QString::number(kLongestEntry));
    return loaded;
}

std::optional<QStringList> load(const QString& fileName) {
    Loaded loaded = read(fileName);
    if (loaded.status != Loaded::Status::Read)
        return std::nullopt;
    return std::move(loaded.entries);
}

QStringList entriesFromBytes(QByteArray bytes, qsizetype longest, bool* cut) {
    QStringList entries;
    if (bytes.isEmpty())
        return entries;
    // Without this the final LF would split off an extra empty entry: A CR LF B CR LF gives A and
    // B. Only one LF goes, so earlier blank lines stay as empty entries.
    if (bytes.endsWith('\n'))
        bytes.chop(1);
    for (QByteArray line : bytes.split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        // Counted without the CR, one byte to a character; a line of exactly `longest` stays
        // whole. `cut` is never reset, so the caller must start it at false.
        if (line.size() > longest) {
            line.truncate(longest);
            if (cut)
                *cut = true;
        }
        entries.append(results::fromEightBit(line));
    }
    return entries;
}

QStringList merged(const QStringList& loaded, const QStringList& shown,
                   const QStringList& current) {
    // Additions can be told apart only while the shown list still begins with every loaded entry;
    // otherwise `current` is ignored.
    if (shown.size() < loaded.size() || shown.mid(0, loaded.size()) != loaded)
        return shown;
    // With A, B loaded, A, B, C shown and A, B, D in the file, this gives A, B, D, C.
    return current + shown.mid(loaded.size());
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
    if (const std::optional<QString> problem = datafile::replaceProblem(fileName, kLargestFile)) {
        if (error)
            *error = QCoreApplication::translate(
                         "Messages",
                         "The honor roll could not be saved: %1 %2, so it is left as "
                         "it is.")
                         .arg(fileName, *problem);
        return false;
    }
    QString why;
    if (saveWholeFile(fileName, fileBytes(entries), &why))
        return true;
    if (error)
        *error = QCoreApplication::translate("Messages",
                                             "The honor roll could not be saved in the file %1: %2")
                     .arg(fileName, why);
    return false;
}

}  // namespace honorroll
