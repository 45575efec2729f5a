// Choosing where a report or an export goes, and writing it whole.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

class AppContext;

namespace progress {

// Asks for the file to write through the program's file dialog (a new name
// may be typed); a file that exists is replaced only when the user says so.
// Nothing when the user cancelled.
std::optional<QString> askSavePath(AppContext& ctx, const QString& title, const QString& filter,
                                   const QString& presetName);

// Writes the file whole or not at all (QSaveFile, flush checked before the
// commit); false with a message naming the file.
bool writeWholeFile(const QString& path, const QByteArray& bytes, QString* error);

}  // namespace progress
