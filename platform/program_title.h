// SPDX-License-Identifier: GPL-3.0-or-later
// The program's name, the caption of its main windows and of every prompt
// that names no caption of its own.
#pragma once

#include <QString>

namespace style {
inline const QString kProgramTitle = QStringLiteral("Numerola");
}  // namespace style
