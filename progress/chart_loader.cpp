// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/chart_loader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace progress {

namespace {
const QString kModuleName = QStringLiteral("numerola_chart.so");
}  // namespace

QStringList chartModuleCandidates() {
    // The variable replaces the whole search: with it set, a path that names no file ends in the
    // "not installed" message instead of a look in the usual folders. An empty value counts as
    // unset.
    const QString named = qEnvironmentVariable("NUMEROLA_CHART_MODULE");
    if (!named.isEmpty())
        return {named};
    const QDir programDir(QCoreApplication::applicationDirPath());
    QStringList candidates;
    candidates << programDir.filePath(kModuleName)
               << programDir.filePath(QStringLiteral("../") + kModuleName)
               << QDir::cleanPath(programDir.filePath(QStringLiteral(NUMEROLA_MODULE_DIR) +
                                                      QLatin1Char('/') + kModuleName));
    return candidates;
}

QWidget* makeChart(const ChartInput& input, QWidget* parent, QString* error) {
    QString reasons;
    for (const QString& path : chartModuleCandidates()) {
        if (!QFileInfo(path).isFile())
            continue;
        // The library stays loaded once loaded: its widgets live on.
        QLibrary module(path);
        // resolve() loads the library on first use and gives null both when loading fails and when
        // the symbol is missing. Either way the loop goes on to the next candidate.
        const auto make = reinterpret_cast<MakeChartFunction>(module.resolve(kMakeChartSymbol));
        if (make)
            return make(input, parent);
        // Each failure overwrites the one before, so the message carries the reason of the last
        // file tried.
        reasons = module.errorString();
    }
    if (error)
        *error = QStringLiteral("The chart cannot be shown: ") +
                 (reasons.isEmpty()
                      ? QStringLiteral("the chart module %1 is not installed.").arg(kModuleName)
                      : QStringLiteral("the chart module could not be loaded (%1).").arg(reasons));
    return nullptr;
}

}  // namespace progress
