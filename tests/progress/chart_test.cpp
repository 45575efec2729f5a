// SPDX-License-Identifier: GPL-3.0-or-later
// The progress chart: lines broken across long gaps, points grouped by week
// when they do not fit, a tooltip for every point, and the same drawing in a
// PDF as vectors with every name whole.
#include "platform/printer.h"
#include "progress/chart_widget.h"

#include <gtest/gtest.h>
#include <QDateTime>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>

using progress::ChartInput;
using progress::ChartPoint;
using progress::ChartSeries;

namespace {

// 2 November 2026 is a Monday, so whole weeks counted from here match calendar weeks. UTC keeps
// every day 24 hours long, with no clock change in the autumn.
const QDateTime kMonday(QDate(2026, 11, 2), QTime(9, 0), Qt::UTC);

// Fractions are allowed: day(28.5) is 28 days and 12 hours after the start, 21:00 on 30 November.
qint64 day(double days) {
    return kMonday.toMSecsSinceEpoch() + qint64(days * 24 * 3600 * 1000);
}

// The period starts at day(0) and ends at the latest point of any series. With no points at all it
// has zero length, and a point before day(0) would lie outside it.
ChartInput inputOf(std::vector<ChartSeries> series) {
    ChartInput input;
    input.title = QStringLiteral("Percent correct per test");
    input.fromMs = day(0);
    input.toMs = day(0);
    for (const ChartSeries& s : series)
        for (const ChartPoint& p : s.points)
            input.toMs = std::max(input.toMs, p.ms);
    // The move comes after the loop, which still reads the series to find the last point.
    input.series = std::move(series);
    return input;
}

TEST(Chart, TestsMoreThanTwoWeeksApartAreNotJoined) {
    const std::vector<ChartPoint> points = {
        {day(0), 50, {}}, {day(14), 60, {}}, {day(28.5), 70, {}}, {day(29), 80, {}}};
    // The first point has no predecessor, so its entry is false. A gap of exactly 14 days is still
    // joined (0 to 14), 14.5 days is not (14 to 28.5), and half a day is.
    EXPECT_EQ(progress::joinedToPrevious(points), (std::vector<bool>{false, true, false, true}));
}

TEST(Chart, PointsThatDoNotFitAreAveragedPerWeek) {
    // Days 0 to 6 hold 0 to 60, which average 30, and days 7 to 13 hold 70 to 130, which average
    // 100. Values above 100 do no harm here, since the grouping just takes their mean.
    ChartSeries many{QStringLiteral("Addition"), {}, false};
    for (int d = 0; d < 14; ++d)  // two weeks, a test a day: 0, 10, 20, ... percent
        many.points.push_back({day(d), d * 10.0, QStringLiteral("test %1").arg(d)});
    const auto tip = [](const QDate& monday, int tests, double average) {
        return QStringLiteral("%1 %2 %3").arg(monday.toString(Qt::ISODate)).arg(tests).arg(average);
    };
    EXPECT_EQ(progress::groupedByWeek(many, 14, tip).points.size(), 14u);  // they fit
    // A limit one below the number of points is enough to switch to weeks, and then all points are
    // grouped, not just the surplus one.
    const ChartSeries weeks = progress::groupedByWeek(many, 13, tip);
    ASSERT_EQ(weeks.points.size(), 2u);
    EXPECT_EQ(weeks.points[0].tip, QStringLiteral("2026-11-02 7 30"));
    EXPECT_EQ(weeks.points[1].tip, QStringLiteral("2026-11-09 7 100"));
    EXPECT_EQ(QDateTime::fromMSecsSinceEpoch(weeks.points[1].ms, Qt::UTC).date(),
              QDate(2026, 11, 12));  // the middle of its week
}

TEST(Chart, DatesCarryTheYearOnlyWhenThePeriodSpansTwo) {
    // Day 50 is 22 December 2026, still the same year; day 70 is 11 January 2027.
    EXPECT_FALSE(progress::datesNeedYear(day(0), day(50)));
    EXPECT_TRUE(progress::datesNeedYear(day(0), day(70)));
    // Both ends count, so 2 to 12 November is 11 days. With room for 6 dates the step becomes two
    // days: 2, 4, 6, 8, 10 and 12.
    const std::vector<QDate> dates = progress::axisDates(day(0), day(10), 6);
    EXPECT_EQ(dates.front(), QDate(2026, 11, 2));
    EXPECT_EQ(dates.size(), 6u);                                   // every second day
    EXPECT_EQ(progress::axisDates(day(0), day(2), 6).size(), 3u);  // never more than the days
}

TEST(Chart, EveryPointHasItsTooltipAndTheHonorRollLineHasNone) {
    progress::ChartWidget widget;
    widget.resize(480, 360);
    ChartSeries plus{
        QStringLiteral("Addition"),
        {{day(0), 40, QStringLiteral("first")}, {day(5), 90, QStringLiteral("second")}},
        false};
    // One point carries a text on purpose, to show that the flag suppresses it. The point on day 5
    // lies exactly on the "second" point of the other series, which must still be found
    // underneath.
    ChartSeries honor{QStringLiteral("Honor roll (90%)"),
                      {{day(0), 90, QStringLiteral("never shown")}, {day(5), 90, {}}},
                      true};
    widget.setInput(inputOf({plus, honor}));
    QSet<QString> found;
    // Scanning every second pixel finds any hit area at least two pixels wide and high, without
    // knowing where the chart places its points.
    for (int x = 0; x < widget.width(); x += 2)
        for (int y = 0; y < widget.height(); y += 2)
            if (const QString tip = widget.toolTipAt({x, y}); !tip.isEmpty())
                found.insert(tip);
    EXPECT_EQ(found, (QSet<QString>{QStringLiteral("first"), QStringLiteral("second")}));
    EXPECT_TRUE(widget.toolTipAt({1, 1}).isEmpty());
}

TEST(Chart, InAReportTheChartIsRealTextAndLinesInThePdf) {
    QTemporaryDir folder;
    QTextDocument document;
    QTextCursor cursor(&document);
    cursor.insertText(QStringLiteral("Progress of Mary\n"));
    ChartSeries times{
        QStringLiteral("Multiplication"), {{day(0), 50, {}}, {day(7), 75, {}}}, false};
    // A series with a single point has no line to draw, but its name must still appear.
    ChartSeries division{QStringLiteral("Division with a long name that must stay whole"),
                         {{day(3), 20, {}}},
                         false};
    progress::insertChart(cursor, inputOf({times, division}), QSizeF(420, 260));
    const QString pdf = folder.filePath(QStringLiteral("chart.pdf"));
    QString error;
    ASSERT_TRUE(saveDocumentAsPdf(document, pdf, QStringLiteral("Progress"), &error))
        << error.toStdString();

    QProcess text;
    // The -raw option keeps the text in the order it was drawn, and the final "-" sends it to
    // standard output.
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), pdf, QStringLiteral("-")});
    if (!text.waitForStarted(5000))
        GTEST_SKIP() << "pdftotext is not installed (poppler-utils)";
    ASSERT_TRUE(text.waitForFinished(10000));
    // Runs of white space become one space, so a name wrapped between two words still matches,
    // while a shortened one does not.
    const QString words = QString::fromUtf8(text.readAllStandardOutput()).simplified();
    for (const char* expected : {"Progress of Mary", "Percent correct per test", "Multiplication",
                                 "Division with a long name that must stay whole", "100%", "50%"})
        EXPECT_TRUE(words.contains(QLatin1String(expected)))
            << expected << " in: " << words.toStdString();
}

}  // namespace
