// SPDX-License-Identifier: GPL-3.0-or-later
// Writing a report or an export whole.
#pragma once

#include <QByteArray>
#include <QString>

namespace progress {

// Writes the file whole or not at all; false with a message naming the file.
bool writeReportFile(const QString& path, const QByteArray& bytes, QString* message);

}  // namespace progress
