// SPDX-License-Identifier: GPL-3.0-or-later
// Loading the chart module when a chart is first drawn.
#pragma once

#include "progress/chart_data.h"

#include <QString>
#include <QStringList>

class QWidget;

namespace progress {

// Where the module is looked for: only the file named by
// NUMEROLA_CHART_MODULE when that is set; else, in order, beside the
// program, one folder up (the build tree, where tests and tools sit in
// folders of their own) and the installed program's library folder.
QStringList chartModuleCandidates();

// The chart view of `input` as a child of `parent`, or nullptr with the
// reason in `error` when the module could not be loaded.
QWidget* makeChart(const ChartInput& input, QWidget* parent, QString* error);

}  // namespace progress
