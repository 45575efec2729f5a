// SPDX-License-Identifier: GPL-3.0-or-later
// Every window of the program in turn, as a person first meets it, with the
// files of a class that has used the program for a while (sound lists, an
// honor roll, results and an answer log): the screenshot renderer saves each
// one, the fit test measures each one's texts.
#pragma once

#include <QString>
#include <functional>

class QuietProgram;
class QWidget;

namespace tour {

// Writes the sample files into the current folder.
void writeSampleFiles();

// Shows each window in turn on `program`'s context (its windows installed,
// the program started), hands it to `visit` with the name its picture is
// saved under ("main_menu"), then closes it again.
void visitEveryWindow(QuietProgram& program,
                      const std::function<void(const QString& name, QWidget* window)>& visit);

}  // namespace tour
