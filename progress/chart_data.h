// SPDX-License-Identifier: GPL-3.0-or-later
// What the progress chart draws, in plain values: percent per test over
// time, one line per operation and the honor roll's dashed line. The rules
// that decide what is drawn (gaps, grouping by week, the dates' labels) are
// here too, apart from the painting.
#pragma once

#include <QDate>
#include <QString>
#include <QtGlobal>
#include <vector>

namespace progress {

struct ChartPoint {
    qint64 ms = 0;       // milliseconds since 1970 UTC
    double percent = 0;  // 0 to 100
    QString tip;         // what the point's tooltip says: date, test, score
};

struct ChartSeries {
    QString name;  // shown whole in the legend
    std::vector<ChartPoint> points;
    bool dashed = false;  // the honor roll's line: drawn across, without points
};

struct ChartInput {
    QString title;
    QString accessibleName;
    qint64 fromMs = 0;  // the time axis
    qint64 toMs = 0;
    std::vector<ChartSeries> series;
};

// Points further apart than this are not joined by a line.
constexpr qint64 kChartGapMs = 14LL * 24 * 3600 * 1000;

// Where a line is broken: for each point after the first, whether it is
// joined to the one before it.
std::vector<bool> joinedToPrevious(const std::vector<ChartPoint>& points);

// A series with more points than `room` allows: its points averaged per week
// (Monday to Sunday), each at the week's middle with a tip that names the
// week, the tests and their average. A series that fits is returned as it is.
// `tipOfWeek(monday, tests, average)` words the tip.
template <typename TipOfWeek>
ChartSeries groupedByWeek(const ChartSeries& series, int room, TipOfWeek tipOfWeek);

// The dates on the time axis: about `count` evenly spread between the axis's
// ends, whole days.
std::vector<QDate> axisDates(qint64 fromMs, qint64 toMs, int count);
// Whether the axis's dates need their year: the period spans two years.
bool datesNeedYear(qint64 fromMs, qint64 toMs);

// Implementation of the template.

template <typename TipOfWeek>
ChartSeries groupedByWeek(const ChartSeries& series, int room, TipOfWeek tipOfWeek) {
    if (series.dashed || int(series.points.size()) <= room)
        return series;
    ChartSeries grouped;
    grouped.name = series.name;
    QDate week;
    double sum = 0;
    int count = 0;
    const auto close = [&] {
        if (count == 0)
            return;
        const qint64 middle = week.startOfDay(Qt::UTC).toMSecsSinceEpoch() +
                              3LL * 24 * 3600 * 1000 + 12LL * 3600 * 1000;
        grouped.points.push_back({middle, sum / count, tipOfWeek(week, count, sum / count)});
    };
    for (const ChartPoint& p : series.points) {
        const QDate day = QDateTime::fromMSecsSinceEpoch(p.ms, Qt::UTC).date();
        const QDate monday = day.addDays(1 - day.dayOfWeek());
        if (monday != week) {
            close();
            week = monday;
            sum = 0;
            count = 0;
        }
        sum += p.percent;
        ++count;
    }
    close();
    return grouped;
}

}  // namespace progress
