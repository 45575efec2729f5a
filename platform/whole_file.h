// SPDX-License-Identifier: GPL-3.0-or-later
// Writing a file whole or not at all.
#pragma once

#include <QByteArray>
#include <QString>

// Puts `bytes` in the file `path` in place of what it held, or leaves the old
// file as it was. On failure `error` (when given) gets the reason as the
// system tells it.
bool saveWholeFile(const QString& path, const QByteArray& bytes, QString* error = nullptr);
