// Reading a background picture chosen by the user.
#pragma once

#include <QPixmap>
#include <QString>
#include <optional>

// The picture in the file, or nothing with `whyNot` telling the user in plain
// words what went wrong. Qt does not report a lack of memory as such: a
// picture too large to hold fails as unreadable data, so that message names
// both causes.
std::optional<QPixmap> readPicture(const QString& path, QString* whyNot);
