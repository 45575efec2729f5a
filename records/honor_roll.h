// The honor roll file HROLL.DAT: one entry per line, 8-bit text, CR LF.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace honorroll {

inline const QString kFileName = QStringLiteral("HROLL.DAT");

// The entries of the file, or nothing when the current directory holds no
// file of exactly that name.
std::optional<QStringList> load(const QString& fileName = kFileName);

// The file's bytes for a list: every entry that is not empty, each ended by
// CR LF.
QByteArray fileBytes(const QStringList& entries);

// Replaces the file whole; a failure leaves the old file as it was and gives
// a message naming the file.
bool save(const QStringList& entries, QString* error, const QString& fileName = kFileName);

}  // namespace honorroll
