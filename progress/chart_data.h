// SPDX-License-Identifier: GPL-3.0-or-later
// What the progress chart draws, in plain values, and the entry point of the
// chart module. The chart is drawn by Qt Charts in a module of its own
// (numerola_chart.so), loaded only when a progress window opens, so the
// program starts and runs without loading Qt Charts.
#pragma once

#include <QString>
#include <QtGlobal>
#include <utility>
#include <vector>

class QWidget;

namespace progress {

struct ChartSeries {
    QString name;
    std::vector<std::pair<qint64, double>> points;  // milliseconds since 1970 UTC, percent
    bool dashed = false;                            // the honor roll's line
};

struct ChartInput {
    QString title;
    QString accessibleName;
    qint64 fromMs = 0;  // the time axis
    qint64 toMs = 0;
    std::vector<ChartSeries> series;
};

// The module's one function: a chart view of `input`, a child of `parent`.
using MakeChartFunction = QWidget* (*)(const ChartInput& input, QWidget* parent);
inline constexpr char kMakeChartSymbol[] = "numerolaMakeChart";

}  // namespace progress
