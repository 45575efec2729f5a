// SPDX-License-Identifier: GPL-3.0-or-later
// The honor roll file HROLL.DAT: one entry per line, 8-bit text, CR LF.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace honorroll {

inline const QString kFileName = QStringLiteral("HROLL.DAT");

// The largest honor roll read: 10,000 entries take 250 KB.
constexpr qint64 kLargestFile = 8 * 1024 * 1024;
// The longest entry kept whole: the longest name a results file can carry
// (255 bytes) with its score is far shorter.
constexpr qsizetype kLongestEntry = 1024;

// What reading the file found.
struct Loaded {
    enum class Status { Read, Missing, Refused };
    Status status = Status::Missing;
    QStringList entries;
    // For a refused file: why, naming it. For a read one whose overlong
    // lines were cut: saying so. Empty otherwise.
    QString message;
};

// Reads the file found by its name in the current directory (on a share that
// ignores letter case, under any case), whether or not a listing of the
// directory shows it.
// A link, a folder, a pipe or a device in its place, a file larger than
// kLargestFile or one that cannot be read is refused (and kept).
Loaded read(const QString& fileName = kFileName);

// The entries of the file, or nothing when it is missing or refused.
std::optional<QStringList> load(const QString& fileName = kFileName);

// The entries of the file's bytes: one per line, without its CR LF. A line
// longer than `longest` characters is cut there and `cut` is set.
QStringList entriesFromBytes(QByteArray bytes, qsizetype longest = kLongestEntry,
                             bool* cut = nullptr);

// The list to save when the window loaded `loaded`, now shows `shown`, and
// the file holds `current` (another copy of the program may have added to
// it since): the file's entries followed by those the window added, or the
// window's list as it stands once its entries were cleared.
QStringList merged(const QStringList& loaded, const QStringList& shown, const QStringList& current);

// The file's bytes for a list: every entry that is not empty, each ended by
// CR LF.
QByteArray fileBytes(const QStringList& entries);

// Replaces the file whole; a failure leaves the old file as it was and gives
// a message naming the file. A file that is not a plain one, or that cannot
// be read, is never replaced.
bool save(const QStringList& entries, QString* error, const QString& fileName = kFileName);

}  // namespace honorroll
