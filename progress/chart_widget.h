// SPDX-License-Identifier: GPL-3.0-or-later
// The progress chart, drawn with QPainter: on screen as a widget with a
// tooltip for each point, and into a report as vectors, by the same code.
#pragma once

#include "progress/chart_data.h"

#include <QWidget>

class QPainter;
class QTextCursor;

namespace progress {

// Draws the chart into `area`: the title, the percent axis with the honor
// roll's dashed line, the dates, one line per series (broken where tests are
// more than two weeks apart, points grouped by week when there are more than
// fit) and the legend with every name whole. Its texts are in `font`, whose
// size is given in pixels of the painter's own coordinates, so the chart
// keeps its proportions at any resolution.
void drawChart(QPainter& painter, const QRectF& area, const ChartInput& input, const QFont& font);

// Puts the chart into a document at the cursor, `size` in pixels of 1/96
// inch as an image's (so 672 x 384 is 7 x 4 inches on paper), drawn as
// vectors wherever the document is painted: on a page, in a PDF file.
void insertChart(QTextCursor& cursor, const ChartInput& input, const QSizeF& size);

class ChartWidget : public QWidget {
    Q_OBJECT
public:
    explicit ChartWidget(QWidget* parent = nullptr);

    void setInput(ChartInput input);
    const ChartInput& input() const { return input_; }

    // The tooltip of the point nearest to `position`, within a few pixels;
    // empty where there is none.
    QString toolTipAt(const QPoint& position) const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    QFont pixelFont() const;  // the widget's font, its size in pixels

    ChartInput input_;
};

}  // namespace progress
