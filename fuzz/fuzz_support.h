// SPDX-License-Identifier: GPL-3.0-or-later
// What the fuzz targets share: a quiet program context, a private scratch
// directory as the current directory, and a check that stops the run with a
// message when a reader breaks a promise.
#pragma once

#include "tools/quiet_program.h"

#include <QByteArray>
#include <QString>

namespace fuzz {

using ::QuietProgram;

// Makes a fresh directory under the system's temporary folder the current
// directory for the rest of the run, and returns its path.
QString enterScratchDirectory();

// Writes bytes into a file, replacing it; aborts the run when it cannot.
void writeFile(const QString& path, const QByteArray& bytes);
QByteArray readFile(const QString& path);

// Stops the run with the message when `ok` is false, so libFuzzer keeps the input.
void check(bool ok, const char* what);

}  // namespace fuzz
