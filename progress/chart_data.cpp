// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/chart_data.h"

#include <QDateTime>

namespace progress {

// Holds three separate rules for a chart's time scale: points are joined by their distance in
// time, while the axis dates and the need for a year are worked out on UTC days.
std::vector<bool> joinedToPrevious(const std::vector<ChartPoint>& points) {
    std::vector<bool> joined(points.size(), false);
    for (size_t i = 1; i < points.size(); ++i)
        joined[i] = points[i].ms - points[i - 1].ms <= kChartGapMs;
    return joined;
}

std::vector<QDate> axisDates(qint64 fromMs, qint64 toMs, int count) {
    const QDate from = QDateTime::fromMSecsSinceEpoch(fromMs, Qt::UTC).date();
    const QDate to = QDateTime::fromMSecsSinceEpoch(toMs, Qt::UTC).date();
    const qint64 days = from.daysTo(to);
    std::vector<QDate> dates;
    if (days <= 0 || count < 2)
        return {from};
    // Whole days apart, never more labels than days.
    const qint64 step = std::max<qint64>(1, (days + count - 2) / (count - 1));
    // Rounding the step up keeps the labels to `count` at most: 30 days with a count of 5 give 33
    // / 4 = 8, so days 0, 8, 16 and 24.
    for (qint64 d = 0; d <= days; d += step)
        dates.push_back(from.addDays(d));
    return dates;
}

bool datesNeedYear(qint64 fromMs, qint64 toMs) {
    return QDateTime::fromMSecsSinceEpoch(fromMs, Qt::UTC).date().year() !=
           QDateTime::fromMSecsSinceEpoch(toMs, Qt::UTC).date().year();
}

}  // namespace progress
