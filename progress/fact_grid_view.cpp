// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/fact_grid_view.h"

#include "progress/fact_look.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>
#include <algorithm>

namespace progress {

namespace {

// The least a cell is, and what it is at 96 dpi with the desktop's usual
// font; larger fonts widen it.
constexpr int kCellWidth = 38;
// A floor only: cellSize raises it when the cell font or the row header's smallest section needs
// more.
constexpr int kCellHeight = 22;
// Shown whole before the grid scrolls: the times table's 13 by 13.
constexpr int kShownSide = 13;

// Room for the widest text a cell can hold ("100" and a state's mark) in
// `font`, with the margins Qt's item delegate keeps around it and the grid's
// line.
QSize cellSize(const QTableWidget& table, const QFont& font) {
    // Measured with the cells' own font rather than the table's, since makeGridTable gives the
    // items a smaller one.
    const QFontMetrics metrics(font);
    int text = 0;
    // The marks differ in width, so each state's mark is tried beside "100" and the widest pair
    // decides; the column width then holds whatever state a cell has.
    for (const facts::FactState state : facts::kFactStates)
        text = std::max(text, metrics.horizontalAdvance(QStringLiteral("100") + stateMark(state)));
    // The focus frame's margin plus one pixel is taken on both sides, and one pixel more when the
    // table draws its grid lines. Without this room the delegate would shorten the widest texts.
    const int margin =
        2 * (table.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &table) + 1) +
        (table.showGrid() ? 1 : 0);
    // A row is no lower than its number in the row header needs.
    return {std::max(kCellWidth, text + margin),
            std::max(
                {kCellHeight, metrics.height() + 4, table.verticalHeader()->minimumSectionSize()})};
}

}  // namespace

// The table is filled once, from the model as it is now; it keeps no link to `model` or `grid`, so
// new answers need a new table. `parent` owns it.
QTableWidget* makeGridTable(const facts::FactModel& model, const Grid& grid, QWidget* parent) {
    const GridSpan& span = grid.span;
    auto* table = new QTableWidget(span.rows(), span.columns(), parent);
    table->setObjectName(QStringLiteral("grid ") + signOf(grid.operation));
    table->setAccessibleName(
        QCoreApplication::translate("Progress", "%1 facts").arg(shownNameOf(grid.operation)));
    table->setAccessibleDescription(
        QCoreApplication::translate("Progress", "Rows: the %1; columns: the %2.")
            .arg(facts::rowMeaning(grid.operation), facts::columnMeaning(grid.operation)));
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QFont cellFont = table->font();
    // Only the cells shrink to nine tenths; the headers keep the table's font.
    cellFont.setPointSizeF(cellFont.pointSizeF() * 0.9);
    const QSize cell = cellSize(*table, cellFont);
    table->horizontalHeader()->setDefaultSectionSize(cell.width());
    table->verticalHeader()->setDefaultSectionSize(cell.height());
    QStringList rowLabels, columnLabels;
    // Labels are the numbers of the facts, not positions: a grid whose firstRow is 1 labels table
    // row 0 with "1".
    for (int r = span.firstRow; r <= span.lastRow; ++r)
        rowLabels << QString::number(r);
    for (int c = span.firstColumn; c <= span.lastColumn; ++c)
        columnLabels << QString::number(c);
    table->setVerticalHeaderLabels(rowLabels);
    table->setHorizontalHeaderLabels(columnLabels);
    // The header items exist only once the labels are set, so these tooltips must come after them.
    table->horizontalHeaderItem(0)->setToolTip(facts::columnMeaning(grid.operation));
    table->verticalHeaderItem(0)->setToolTip(facts::rowMeaning(grid.operation));
    for (int r = 0; r < span.rows(); ++r)
        for (int c = 0; c < span.columns(); ++c) {
            // Table positions count from 0 and the span from its first row and column, so both are
            // added here and taken off again for scrollToItem below.
            const facts::Fact fact =
                facts::factAt(grid.operation, {span.firstRow + r, span.firstColumn + c});
            const facts::FactState state = model.state(fact);
            auto* item = new QTableWidgetItem(cellText(model, fact));
            item->setBackground(QColor(stateColour(state)));
            // The text colour goes with the background: the darkest state needs white text.
            item->setForeground(QColor(stateTextColour(state)));
            item->setFont(cellFont);
            item->setTextAlignment(Qt::AlignCenter);
            const QString tip = factTip(model, fact);
            item->setToolTip(tip);
            item->setData(Qt::AccessibleDescriptionRole, tip);
            item->setData(Qt::UserRole, int(state));
            table->setItem(r, c, item);
        }
    // Room for at most kShownSide rows and columns; a larger grid scrolls. With cells 38 wide, 13
    // columns take 494 pixels, to which the row header, the frame and the vertical scroll bar are
    // added.
    table->setMinimumSize(
        table->verticalHeader()->sizeHint().width() +
            std::min(span.columns(), kShownSide) * cell.width() + 2 * table->frameWidth() +
            table->verticalScrollBar()->sizeHint().width(),
        table->horizontalHeader()->sizeHint().height() +
            std::min(span.rows(), kShownSide) * cell.height() + 2 * table->frameWidth());
    // Unset when no answered fact lies in the span; the table then stays at its top left. When
    // set, the cell is inside the span, so its item exists.
    if (grid.firstAnswered)
        table->scrollToItem(table->item(grid.firstAnswered->row - span.firstRow,
                                        grid.firstAnswered->column - span.firstColumn),
                            QAbstractItemView::PositionAtTop);
    return table;
}

}  // namespace progress
