// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/chart_widget.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QDateTime>
#include <QHelpEvent>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolTip>
#include <cmath>

namespace progress {

namespace {

// Colours that stay apart for the common colour blindnesses (Okabe and
// Ito), each line with a mark of its own shape as well.
constexpr QRgb kLineColours[] = {0x0072B2, 0xD55E00, 0x009E73, 0xCC79A7, 0xE69F00, 0x56B4E9};
constexpr QRgb kHonorRollColour = 0x555555;
enum class Mark { Circle, Square, Triangle, Diamond };
// Colours repeat after six series and marks after four, so a pair of both comes back only after
// twelve: series 6 has the colour of series 0 but the mark of series 2.
constexpr Mark kMarks[] = {Mark::Circle, Mark::Square, Mark::Triangle, Mark::Diamond};
// Points closer than this (in the chart's units: pixels, or points on paper)
// are grouped by week.
constexpr qreal kPointRoom = 7;
// A point's tooltip answers within this distance.
constexpr qreal kTipReach = 8;

// `index` is the place in the input's series, dashed ones counted too. drawSeries and drawLegend
// must pass the same index for a line and its legend entry to match.
QColor colourOf(size_t index, const ChartSeries& series) {
    return QColor(series.dashed ? kHonorRollColour : kLineColours[index % std::size(kLineColours)]);
}

// The short date format of the reader's country, with or without the year.
QString dateFormat(bool withYear) {
    QString format = QLocale().dateFormat(QLocale::ShortFormat);
    if (withYear)
        return format;
    // "M/d/yy" -> "M/d", "dd.MM.yy" -> "dd.MM", "yyyy-MM-dd" -> "MM-dd".
    static const QRegularExpression yearAfter(QStringLiteral("[^dMy]*y+"));
    static const QRegularExpression yearBefore(QStringLiteral("y+[^dMy]*"));
    const QString before = format;
    format.remove(yearAfter);
    if (format.isEmpty() || !format.contains(QRegularExpression(QStringLiteral("[dM]"))))
        format = QString(before).remove(yearBefore);
    return format.trimmed();
}

// Handed to groupedByWeek as the maker of a group's tooltip. Each arg() fills the lowest-numbered
// place still open, so the calls follow the numbers in the text, whatever order a translation puts
// them in.
QString tipOfWeek(const QDate& monday, int tests, double average) {
    const QString week = QLocale().toString(monday, dateFormat(true));
    return tests == 1 ? QCoreApplication::translate("Progress", "Week of %1: 1 test, %2%")
                            .arg(week)
                            .arg(qRound(average))
                      : QCoreApplication::translate("Progress", "Week of %1: %2 tests, average %3%")
                            .arg(week)
                            .arg(tests)
                            .arg(qRound(average));
}

// Where everything of a chart goes within its area.
struct Geometry {
    // Has no height when the input has no title, so the plot moves up into its place.
    QRectF title;
    QRectF plot;
    QRectF legend;
    std::vector<QRectF> legendEntries;  // one per series
    qreal labelHeight = 0;
    qreal line = 1;  // the width of a series' line
    qint64 fromMs = 0;
    // Kept above fromMs by geometryOf, as at() divides by the difference.
    qint64 toMs = 1;
    // In the order of the input's series, since the position picks colour and mark.
    std::vector<ChartSeries> drawn;  // the series as drawn, grouped where needed

    // Time is spread evenly over the plot's width. With a plot 400 wide and 200 high and a span of
    // 1000 ms, 250 ms and 75 percent lie 100 right of the left edge and 150 above the bottom. The
    // percent is held within 0 to 100, but a time outside the span lands outside the plot.
    QPointF at(qint64 ms, double percent) const {
        const double share = double(ms - fromMs) / double(toMs - fromMs);
        return {plot.left() + share * plot.width(),
                plot.bottom() - std::clamp(percent, 0.0, 100.0) / 100 * plot.height()};
    }
};

// The sample line ends at 2.2 text heights and the name starts at 2.6 (see drawLegend), which
// leaves 0.9 of a height free after the name.
qreal legendEntryWidth(const QFontMetricsF& metrics, const QString& name) {
    return 3.5 * metrics.height() + metrics.horizontalAdvance(name);
}

// The title takes its room from the top and the legend from the bottom; the plot gets what is left
// between them. Painting and tooltips both call this, so with the same area and font a tooltip
// looks for a point exactly where it was painted.
Geometry geometryOf(const QRectF& area, const ChartInput& input, const QFontMetricsF& metrics) {
    Geometry g;
    const qreal h = metrics.height();
    g.line = std::max<qreal>(1.5, h / 7);
    g.fromMs = input.fromMs;
    g.toMs = std::max(input.toMs, input.fromMs + 1);
    g.title = QRectF(area.left(), area.top(), area.width(), input.title.isEmpty() ? 0 : 1.5 * h);

    // The legend under the plot, its entries in rows as wide as the area.
    qreal x = 0;
    int rows = input.series.empty() ? 0 : 1;
    for (const ChartSeries& s : input.series) {
        // A name wider than the area is held to one full row. The test for x > 0 below keeps such
        // an entry from leaving an empty row before it. In an area 400 wide, three entries of 150
        // make two rows, as the third would end at 450.
        const qreal w = std::min(legendEntryWidth(metrics, s.name), area.width());
        if (x > 0 && x + w > area.width()) {
            ++rows;
            x = 0;
        }
        // The top is counted from the legend's own top for now: where the legend starts depends on
        // the number of rows, known only after the loop.
        g.legendEntries.emplace_back(area.left() + x, (rows - 1) * 1.4 * h, w, 1.4 * h);
        x += w;
    }
    const qreal legendHeight = rows * 1.4 * h;
    g.legend = QRectF(area.left(), area.bottom() - legendHeight, area.width(), legendHeight);
    for (QRectF& entry : g.legendEntries)
        entry.translate(0, g.legend.top());

    g.labelHeight = 1.4 * h;
    const qreal axisWidth = metrics.horizontalAdvance(QStringLiteral("100%")) + 0.6 * h;
    // Date labels are centred on their ticks, so half a label is kept free on the right for one at
    // the very end of the span.
    const qreal dateOverhang = metrics.horizontalAdvance(QStringLiteral("00/00/0000")) / 2;
    g.plot = QRectF(QPointF(area.left() + axisWidth, g.title.bottom() + 0.5 * h),
                    QPointF(area.right() - dateOverhang, g.legend.top() - g.labelHeight - 0.3 * h));
    // In a low area the title and a legend of many rows can leave no height at all, or less than
    // none. One text height keeps at() from turning the percent scale upside down.
    if (g.plot.height() < h)
        g.plot.setHeight(h);

    // The number of points that fit side by side: a plot 420 wide has room for 60. It is at least
    // 1 even for a plot without width.
    const int room = std::max(1, int(g.plot.width() / kPointRoom));
    for (const ChartSeries& s : input.series)
        g.drawn.push_back(groupedByWeek(s, room, tipOfWeek));
    return g;
}

// Pen and brush are the caller's. `size` is nominal: at size 8 the circle reaches 4 from its
// centre, but the diamond 5.2.
void drawMark(QPainter& painter, Mark mark, const QPointF& at, qreal size) {
    const qreal r = size / 2;
    switch (mark) {
        case Mark::Circle:
            painter.drawEllipse(at, r, r);
            break;
        case Mark::Square:
            painter.drawRect(QRectF(at.x() - r, at.y() - r, size, size));
            break;
        case Mark::Triangle:
            painter.drawPolygon(QPolygonF({QPointF(at.x(), at.y() - r * 1.2),
                                           QPointF(at.x() + r * 1.1, at.y() + r * 0.8),
                                           QPointF(at.x() - r * 1.1, at.y() + r * 0.8)}));
            break;
        case Mark::Diamond:
            painter.drawPolygon(
                QPolygonF({QPointF(at.x(), at.y() - r * 1.3), QPointF(at.x() + r * 1.3, at.y()),
                           QPointF(at.x(), at.y() + r * 1.3), QPointF(at.x() - r * 1.3, at.y())}));
            break;
    }
}

// Used for the line and for its legend sample, so both look alike. Dash lengths are counted in pen
// widths and grow with the line.
QPen seriesPen(const QColor& colour, const ChartSeries& series, qreal width) {
    QPen pen(colour, width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    if (series.dashed)
        pen.setStyle(Qt::DashLine);
    return pen;
}

void drawAxes(QPainter& painter, const Geometry& g, const QFontMetricsF& metrics) {
    const QColor grid(0xd8, 0xd8, 0xd8);
    const QColor text(0x30, 0x30, 0x30);
    for (int percent = 0; percent <= 100; percent += 25) {
        // Only the height is wanted here, so any time would do.
        const qreal y = g.at(g.fromMs, percent).y();
        painter.setPen(QPen(grid, 0.5 * g.line));
        painter.drawLine(QPointF(g.plot.left(), y), QPointF(g.plot.right(), y));
        painter.setPen(text);
        // The box ends 0.3 of a text height left of the plot and is centred on the grid line. It
        // reaches far to the left, but the text is aligned right and needs only the axis width
        // that geometryOf set aside.
        painter.drawText(
            QRectF(g.plot.left() - 10 * metrics.height(), y - metrics.height(),
                   10 * metrics.height() - 0.3 * metrics.height(), 2 * metrics.height()),
            Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("%1%").arg(percent));
    }
    painter.setPen(QPen(text, 0.5 * g.line));
    painter.drawLine(g.plot.bottomLeft(), g.plot.bottomRight());

    const QString format = dateFormat(datesNeedYear(g.fromMs, g.toMs));
    const QLocale locale;
    // Measured on a date with two digits in both day and month, so that labels of one digit fit as
    // well. The 1.5 text heights are the gap between neighbours.
    const qreal labelWidth =
        metrics.horizontalAdvance(locale.toString(QDate(2026, 12, 28), format)) +
        1.5 * metrics.height();
    const int count = std::max(2, int(g.plot.width() / labelWidth));
    for (const QDate& date : axisDates(g.fromMs, g.toMs, count)) {
        const qint64 ms = date.startOfDay(Qt::UTC).toMSecsSinceEpoch();
        // A span that starts at 09:00 has its first midnight nine hours before it. Such a date is
        // let through and its tick is drawn at the plot's left edge; anything a full day earlier
        // is dropped.
        if (ms < g.fromMs - 24 * 3600 * 1000LL || ms > g.toMs)
            continue;
        const qreal x = g.at(std::max(ms, g.fromMs), 0).x();
        painter.drawLine(QPointF(x, g.plot.bottom()),
                         QPointF(x, g.plot.bottom() + 0.25 * metrics.height()));
        painter.drawText(QRectF(x - labelWidth / 2, g.plot.bottom() + 0.2 * metrics.height(),
                                labelWidth, g.labelHeight),
                         Qt::AlignHCenter | Qt::AlignTop, locale.toString(date, format));
    }
}

void drawSeries(QPainter& painter, const Geometry& g) {
    // The same size as the mark in the legend.
    const qreal markSize = 4 * g.line;
    for (size_t i = 0; i < g.drawn.size(); ++i) {
        const ChartSeries& s = g.drawn[i];
        const QColor colour = colourOf(i, s);
        painter.setPen(seriesPen(colour, s, g.line));
        // A dashed series runs through all its points without breaks and without marks. With fewer
        // than two points it draws nothing.
        if (s.dashed) {
            for (size_t k = 1; k < s.points.size(); ++k)
                painter.drawLine(g.at(s.points[k - 1].ms, s.points[k - 1].percent),
                                 g.at(s.points[k].ms, s.points[k].percent));
            continue;
        }
        // One entry per point, telling whether it joins the point before it. Where it does not,
        // moveTo starts a new stretch within the same path, which leaves the gap open.
        const std::vector<bool> joined = joinedToPrevious(s.points);
        QPainterPath path;
        for (size_t k = 0; k < s.points.size(); ++k) {
            const QPointF at = g.at(s.points[k].ms, s.points[k].percent);
            if (k > 0 && joined[k])
                path.lineTo(at);
            else
                path.moveTo(at);
        }
        // drawPath fills with the current brush, and the series before this one left its mark
        // colour there; without this the area along the line would be filled.
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(path);
        painter.setBrush(colour);
        // The marks come after the line and have a white rim, so they stand out from it and from
        // marks close by.
        painter.setPen(QPen(Qt::white, 0.5 * g.line));
        for (const ChartPoint& p : s.points)
            drawMark(painter, kMarks[i % std::size(kMarks)], g.at(p.ms, p.percent), markSize);
    }
}

// Goes through the input's series, not the drawn ones; legendEntries was built from the same list
// and has one entry for each index.
void drawLegend(QPainter& painter, const Geometry& g, const ChartInput& input,
                const QFontMetricsF& metrics) {
    const qreal h = metrics.height();
    for (size_t i = 0; i < input.series.size(); ++i) {
        const ChartSeries& s = input.series[i];
        const QRectF entry = g.legendEntries[i];
        const QColor colour = colourOf(i, s);
        const qreal y = entry.center().y();
        painter.setPen(seriesPen(colour, s, g.line));
        painter.drawLine(QPointF(entry.left() + 0.2 * h, y), QPointF(entry.left() + 2.2 * h, y));
        if (!s.dashed) {
            painter.setBrush(colour);
            painter.setPen(QPen(Qt::white, 0.5 * g.line));
            // 1.2 text heights is the middle of the sample line, which runs from 0.2 to 2.2.
            drawMark(painter, kMarks[i % std::size(kMarks)], QPointF(entry.left() + 1.2 * h, y),
                     4 * g.line);
        }
        painter.setPen(QColor(0x20, 0x20, 0x20));
        painter.drawText(
            QRectF(entry.left() + 2.6 * h, entry.top(), entry.width() - 2.6 * h, entry.height()),
            Qt::AlignLeft | Qt::AlignVCenter, s.name);
    }
}

// The document's chart objects: each holds its input, drawn where the
// document is painted.
constexpr int kChartObjectType = QTextFormat::UserObject + 1;
// The place of the chart in ChartTextObject::charts.
constexpr int kChartIndexProperty = QTextFormat::UserProperty + 1;
// The size in pixels of 1/96 inch, before any scaling to the device.
constexpr int kChartSizeProperty = QTextFormat::UserProperty + 2;

// One handler serves all the charts of a document. The text holds only a character whose format
// gives index and size, while the inputs stay here, for as long as the document that owns this
// object.
class ChartTextObject : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)
public:
    using QObject::QObject;
    // Only added to at the end: the formats in the text hold indexes, and removing or moving an
    // entry would make them draw another chart.
    std::vector<ChartInput> charts;

    // As an image is sized: in the pixels of the device the document is laid
    // out for (a printer's are far smaller than the screen's).
    QSizeF intrinsicSize(QTextDocument* document, int, const QTextFormat& format) override {
        const QPaintDevice* device = document->documentLayout()->paintDevice();
        // On a printer of 600 dots per inch the scale is 6.25, so a width of 672 becomes 4200
        // dots, still 7 inches.
        const qreal scale = device ? device->logicalDpiY() / kDesignDpi : 1.0;
        return format.property(kChartSizeProperty).toSizeF() * scale;
    }
    // Drawn at its own size and scaled onto the page.
    void drawObject(QPainter* painter, const QRectF& rect, QTextDocument*, int,
                    const QTextFormat& format) override {
        const size_t index = size_t(format.property(kChartIndexProperty).toInt());
        const QSizeF size = format.property(kChartSizeProperty).toSizeF();
        // A negative index turns into a huge size_t and is caught here too. An empty size would
        // mean a division by zero in the scaling below.
        if (index >= charts.size() || size.isEmpty())
            return;
        painter->save();
        painter->translate(rect.topLeft());
        painter->scale(rect.width() / size.width(), rect.height() / size.height());
        QFont font = document()->defaultFont();
        // Given in pixels because the painter is already scaled. A size in points would be turned
        // into device dots first and then scaled once more.
        font.setPixelSize(12);
        drawChart(*painter, QRectF(QPointF(0, 0), size), charts[index], font);
        painter->restore();
    }

private:
    static constexpr qreal kDesignDpi = 96;
    // Holds because insertChart creates the object with the document as its parent.
    QTextDocument* document() const { return static_cast<QTextDocument*>(parent()); }
};

}  // namespace

void drawChart(QPainter& painter, const QRectF& area, const ChartInput& input, const QFont& font) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(font);
    // Taken from the font alone, not from the painter's device, so toolTipAt can work out the same
    // layout without a painter.
    const QFontMetricsF metrics(font);
    const Geometry g = geometryOf(area, input, metrics);
    if (!input.title.isEmpty()) {
        const QFont plain = font;
        QFont bold = plain;
        bold.setBold(true);
        painter.setFont(bold);
        painter.setPen(Qt::black);
        painter.drawText(g.title, Qt::AlignHCenter | Qt::AlignVCenter, input.title);
        painter.setFont(plain);
    }
    // Keeps marks at the edge and a legend too tall for the area from painting over what lies
    // around the chart.
    painter.setClipRect(area);
    drawAxes(painter, g, metrics);
    drawSeries(painter, g);
    drawLegend(painter, g, input, metrics);
    painter.restore();
}

void insertChart(QTextCursor& cursor, const ChartInput& input, const QSizeF& size) {
    QTextDocument* document = cursor.document();
    QAbstractTextDocumentLayout* layout = document->documentLayout();
    // Null when no chart has been inserted yet. The first one registers the handler and later ones
    // add to it.
    auto* charts = dynamic_cast<ChartTextObject*>(layout->handlerForObject(kChartObjectType));
    if (!charts) {
        charts = new ChartTextObject(document);
        layout->registerHandler(kChartObjectType, charts);
    }
    QTextCharFormat format;
    format.setObjectType(kChartObjectType);
    // Read before push_back, so it is the place the new input is about to take.
    format.setProperty(kChartIndexProperty, int(charts->charts.size()));
    format.setProperty(kChartSizeProperty, size);
    charts->charts.push_back(input);
    // The layout asks the registered handler for size and drawing only where this character
    // carries the object type.
    cursor.insertText(QString(QChar::ObjectReplacementCharacter), format);
}

ChartWidget::ChartWidget(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("chart"));
    setMinimumSize(320, 240);
    // drawChart paints no background, so the widget fills its own, in white whatever the desktop's
    // colours are.
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
}

void ChartWidget::setInput(ChartInput input) {
    input_ = std::move(input);
    setAccessibleName(input_.accessibleName);
    // Nothing of the layout is stored, so a repaint is all a new input needs.
    update();
}

QSize ChartWidget::sizeHint() const {
    return {480, 360};
}

// A font set in points reports a pixel size of -1; QFontInfo gives the size it really has on
// screen.
QFont ChartWidget::pixelFont() const {
    QFont pixels = font();
    pixels.setPixelSize(QFontInfo(font()).pixelSize());
    return pixels;
}

void ChartWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The margin of 6 and the font must stay the same as in toolTipAt, or the tips would miss
    // their points.
    drawChart(painter, QRectF(rect()).adjusted(6, 6, -6, -6), input_, pixelFont());
}

QString ChartWidget::toolTipAt(const QPoint& position) const {
    const QFontMetricsF metrics(pixelFont());
    const Geometry g = geometryOf(QRectF(rect()).adjusted(6, 6, -6, -6), input_, metrics);
    QString tip;
    // Starts at the reach and shrinks with every closer point. On a tie the later point wins,
    // which is also the one painted on top.
    qreal nearest = kTipReach;
    for (const ChartSeries& s : g.drawn) {
        if (s.dashed)
            continue;
        for (const ChartPoint& p : s.points) {
            const QPointF d = g.at(p.ms, p.percent) - QPointF(position);
            const qreal distance = std::hypot(d.x(), d.y());
            if (distance <= nearest) {
                nearest = distance;
                tip = p.tip;
            }
        }
    }
    return tip;
}

bool ChartWidget::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const QString tip = toolTipAt(help->pos());
        if (tip.isEmpty()) {
            QToolTip::hideText();
            // An ignored tooltip event goes on to the parent widget, which may have a tip of its
            // own.
            event->ignore();
        } else {
            QToolTip::showText(help->globalPos(), tip, this);
        }
        return true;
    }
    return QWidget::event(event);
}

}  // namespace progress

#include "chart_widget.moc"
