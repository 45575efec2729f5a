// SPDX-License-Identifier: GPL-3.0-or-later
// The chart module: the progress chart drawn with Qt Charts. It is built as
// a loadable module and holds nothing but this, so the program loads Qt
// Charts only when a progress window opens.
#include "progress/chart_data.h"

#include <QChart>
#include <QChartView>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QLineSeries>
#include <QValueAxis>

extern "C" Q_DECL_EXPORT QWidget* numerolaMakeChart(const progress::ChartInput& input,
                                                    QWidget* parent) {
    auto* chart = new QChart;
    chart->setTitle(input.title);
    auto* xAxis = new QDateTimeAxis;
    xAxis->setFormat(QStringLiteral("MMM d"));
    xAxis->setRange(QDateTime::fromMSecsSinceEpoch(input.fromMs, Qt::UTC),
                    QDateTime::fromMSecsSinceEpoch(input.toMs, Qt::UTC));
    auto* yAxis = new QValueAxis;
    yAxis->setRange(0, 100);
    yAxis->setLabelFormat(QStringLiteral("%d%%"));
    chart->addAxis(xAxis, Qt::AlignBottom);
    chart->addAxis(yAxis, Qt::AlignLeft);
    for (const progress::ChartSeries& s : input.series) {
        auto* line = new QLineSeries;
        line->setName(s.name);
        QList<QPointF> points;
        points.reserve(qsizetype(s.points.size()));
        for (const auto& [ms, percent] : s.points)
            points.append(QPointF(double(ms), percent));
        line->replace(points);
        if (s.dashed) {
            QPen pen(Qt::darkMagenta);
            pen.setStyle(Qt::DashLine);
            line->setPen(pen);
        } else {
            line->setPointsVisible(true);
        }
        chart->addSeries(line);
        line->attachAxis(xAxis);
        line->attachAxis(yAxis);
    }
    auto* view = new QChartView(chart, parent);
    view->setObjectName(QStringLiteral("chart"));
    view->setRenderHint(QPainter::Antialiasing);
    view->setAccessibleName(input.accessibleName);
    return view;
}
