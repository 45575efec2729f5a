// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/multiplication_table_window.h"

#include "core/app_context.h"
#include "platform/basic_text.h"
#include "platform/twips.h"
#include "platform/way_back.h"
#include "platform/window_style.h"
#include "practice/flash_card_window.h"

#include <QHeaderView>
#include <QMenuBar>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTableWidget>

namespace {

// Fills a fixed 13 by 13 grid once, in the constructor: row 0 and column 0 carry the factors 1 to
// 12, the corner stays blank, and each other cell holds its row times its column. The layout is
// worked out in order, since each step uses the one before: the menu bar's height, the window's
// size, the grid's place below the bar, then column width, font and row height. The menu item and
// the way back both end in closeTable, which unloads the window and gives the focus to a visible
// card window.
constexpr int kCells = 13;

// Cells drawn with a margin of a pixel or two, so "144" fits a narrow column
// whole instead of being cut short with an ellipsis.
class CellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // The base class's paint is not called, so the background is chosen here: the selection's
    // colour first, then the cell's own brush (the grey of the factors), then the palette's base.
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const bool selected = option.state & QStyle::State_Selected;
        const QVariant background = index.data(Qt::BackgroundRole);
        painter->fillRect(option.rect, selected               ? option.palette.highlight()
                                       : background.isValid() ? background.value<QBrush>()
                                                              : option.palette.base());
        painter->setPen(selected ? option.palette.highlightedText().color()
                                 : option.palette.text().color());
        painter->setFont(option.font);
        // The margins take 3 pixels in all, 1 on the left and 2 on the right. The constructor
        // subtracts the same 3 when it looks for a fitting font, so the two must change together.
        painter->drawText(option.rect.adjusted(1, 0, -2, 0), Qt::AlignRight | Qt::AlignVCenter,
                          index.data().toString());
    }
};

// The item has no owner until setItem hands it to the grid, which then deletes it.
QTableWidgetItem* cell(const QString& text, bool fixed) {
    auto* item = new QTableWidgetItem(text);
    // A factor cell cannot be selected, so it keeps its grey when clicked; a product can be.
    item->setFlags(fixed ? Qt::ItemIsEnabled : Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    if (fixed)
        item->setBackground(style::kGrey);
    return item;
}

}  // namespace

FORM6::FORM6(AppContext& ctx) : ctx_(ctx) {
    setObjectName(QStringLiteral("FORM6"));
    style::setupWindow(*this, style::Border::FixedSingle);
    setWindowTitle(tr("Multiplicaton table"));
    setFont(style::font(style::kMsSansSerif, 8.25, true));

    MenuBar = new QMenuBar(this);
    MenuBar->setObjectName(QStringLiteral("MenuBar"));
    CloseMenu = MenuBar->addMenu(tr("Close "));
    CloseMenu->setObjectName(QStringLiteral("CloseMenu"));
    EXT = CloseMenu->addAction(tr("Close"));
    EXT->setObjectName(QStringLiteral("EXT"));
    connect(EXT, &QAction::triggered, this, [this] { closeTable(); });
    wayback::install(*this, [this] { closeTable(); });
    // The window's size holds its menu bar; the grid's rows share what is
    // left below it, so all thirteen stay in sight.
    const int menuHeight = MenuBar->sizeHint().height();
    setFixedSize(twips::toPixelsX(kWidth), twips::toPixelsY(kHeight));
    // Uses width(), so the window must have its fixed size by now.
    MenuBar->setGeometry(0, 0, width(), menuHeight);

    Grid1 = new QTableWidget(kCells, kCells, this);
    Grid1->setObjectName(QStringLiteral("Grid1"));
    Grid1->horizontalHeader()->hide();
    Grid1->verticalHeader()->hide();
    // Hidden headers still govern the sizes of columns and rows; a minimum of 1 keeps the style's
    // own minimum from widening the narrow sections set below.
    Grid1->horizontalHeader()->setMinimumSectionSize(1);
    Grid1->verticalHeader()->setMinimumSectionSize(1);
    Grid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Grid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // setItemDelegate does not take ownership, so the grid is made the delegate's parent.
    Grid1->setItemDelegate(new CellDelegate(Grid1));
    // The grid lies just beyond the window's edges, so its outer border is cut off.
    const QRect area = twips::rect(-15, 15, 5340, 3330);
    Grid1->setGeometry(area.translated(0, MenuBar->height()));

    const int w = kDefaultColumnWidth;
    for (int c = 1; c < kCells; ++c)
        Grid1->setItem(0, c, cell(basic::numberText(c), true));
    for (int r = 1; r < kCells; ++r)
        Grid1->setItem(r, 0, cell(basic::numberText(r), true));
    Grid1->setItem(0, 0, cell(QString(), true));
    for (int c = 1; c < kCells; ++c)
        for (int r = 1; r < kCells; ++r)
            Grid1->setItem(r, c, cell(QString::number(r * c), false));

    twips::placeWindow(*this, kWidth, kHeight, 4, 3, twips::Top::FromScreenOnly);

    // 570 / 1.5 gives 380 twips, so the 13 columns take 4940 of the window's 5070.
    const int columnWidth = static_cast<int>(basic::roundHalfEven(w / 1.5));
    for (int c = 0; c < kCells; ++c)
        Grid1->setColumnWidth(c, twips::toPixelsX(columnWidth));
    // The grid's font, narrowed where the widest product would not fit a column.
    QFont gridFont = font();
    gridFont.setStretch(100);
    Grid1->setFont(style::fontThatFits(gridFont, QStringLiteral("144"),
                                       twips::toPixelsX(columnWidth) - 3, style::Shrink::Stretch));
    const int gridFrame = 2 * Grid1->frameWidth();
    // Needs the window's and the grid's geometry set above. The division drops the remainder: 200
    // pixels would give rows of 15, using 195, so up to 12 pixels can stay free at the bottom.
    const int rowHeight = (height() - Grid1->y() - gridFrame) / kCells;
    for (int r = 0; r < kCells; ++r)
        Grid1->setRowHeight(r, rowHeight);
}

void FORM6::closeTable() {
    ctx_.windows.unload(WindowId::FORM6);
    // The card window may not exist yet or may be hidden; in both cases it is left alone.
    if (Form1* card = ctx_.windows.existing<Form1>(); card && card->isVisible()) {
        card->activateWindow();
        card->focusAnswer();
    }
}
