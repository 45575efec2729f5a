// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a background picture chosen by the user.
#pragma once

#include <QPixmap>
#include <QString>
#include <optional>

// The picture in the file, or nothing with `whyNot` telling the user in plain
// words what went wrong. Qt does not report a lack of memory as such: a
// picture too large to hold fails as unreadable data, so that message names
// both causes.
// Only a plain file (or a link to one) of at most kLargestPicture bytes is
// read.
constexpr qint64 kLargestPicture = 64 * 1024 * 1024;
std::optional<QPixmap> readPicture(const QString& path, QString* whyNot);
