// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/class_view_window.h"

#include "core/app_context.h"
#include "core/operation.h"
#include "platform/language.h"
#include "platform/report_document.h"
#include "platform/twips.h"
#include "platform/way_back.h"
#include "platform/window_style.h"
#include "progress/fact_look.h"
#include "progress/period_chooser.h"
#include "progress/progress_report.h"
#include "progress/report_files.h"
#include "records/student_progress_view.h"

#include <QComboBox>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>
#include <QTextDocument>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Rows 18 pixels high: 30 of them show at 1024 x 768.
constexpr int kRowHeight = 18;
// What a cell sorts by; unset in a blank cell.
constexpr int kSortRole = Qt::UserRole + 1;
// Set on the first cell of a row: the student's index in rows_.
constexpr int kRowRole = Qt::UserRole;

// A cell that sorts by its value rather than its text; an empty cell after
// every value.
class SortItem : public QTableWidgetItem {
public:
    // An invalid `key` marks the cell as empty for sorting, whatever its text.
    SortItem(const QString& text, QVariant key) : QTableWidgetItem(text) {
        setData(kSortRole, std::move(key));
    }
    bool operator<(const QTableWidgetItem& other) const override {
        const QVariant a = data(kSortRole), b = other.data(kSortRole);
        // A value comes before an empty cell, and of two empty cells neither comes first, as a
        // sort needs for a consistent order.
        if (!a.isValid() || !b.isValid())
            return a.isValid();
        if (a.typeId() == QMetaType::QString)
            return a.toString().compare(b.toString(), Qt::CaseInsensitive) < 0;
        // Numbers and dates compare by value, so 9 tests come before 10, where as text "10" would
        // come first.
        return QVariant::compare(a, b) == QPartialOrdering::Less;
    }
};

// Without this an invalid date would still be a valid QVariant, and its cell would not count as
// empty.
QVariant dateKey(const QDate& date) {
    return date.isValid() ? QVariant(date) : QVariant();
}

// The cells of one student's row, the `row`th of the window's rows.
std::vector<SortItem*> rowCells(const progress::StudentRow& s, int row) {
    const bool tested = s.tests > 0;
    // The order has to match the headers of buildTable: five columns about the student, four
    // averages, four fluent counts and the last practice. The items are not owned here; fill hands
    // them to the table.
    std::vector<SortItem*> cells = {
        new SortItem(s.name, s.name), new SortItem(QString::number(s.tests), s.tests),
        new SortItem(s.lastTest, s.lastTest),
        new SortItem(language::dateText(s.lastDate, QStringLiteral("yyyy-MM-dd")),
                     dateKey(s.lastDate)),
        new SortItem(tested ? QStringLiteral("%1%").arg(qRound(s.average)) : QString(),
                     tested ? QVariant(s.average) : QVariant())};
    for (const std::optional<progress::OperationFigures>& f : s.operations) {
        if (!f || f->tests == 0) {
            cells.push_back(new SortItem(QString(), QVariant()));
            continue;
        }
        // With too few tests for a trend, the percent stands alone.
        const QString text = f->trend == progress::Trend::TooFew
                                 ? QStringLiteral("%1%").arg(qRound(f->average))
                                 : QStringLiteral("%1% %2")
                                       .arg(qRound(f->average))
                                       .arg(progress::shownTrendWord(f->trend));
        // Sorts by the average before rounding, so two cells that both show 72% can still have an
        // order.
        auto* item = new SortItem(text, f->average);
        // One band picks both colours, so the text always goes with its background.
        const facts::FactState band = progress::percentBand(f->average);
        item->setBackground(QColor(progress::stateColour(band)));
        item->setForeground(QColor(progress::stateTextColour(band)));
        item->setToolTip(ClassViewWindow::tr("%1: %2 tests, average %3%, trend %4")
                             .arg(shownNameOf(f->operation))
                             .arg(f->tests)
                             .arg(qRound(f->average))
                             .arg(progress::shownTrendWord(f->trend)));
        cells.push_back(item);
    }
    // Shown even where the operation has no test and its average is blank. The key is the number
    // of fluent facts, so 9/121 comes before 12/121.
    for (const std::optional<progress::OperationFigures>& f : s.operations)
        cells.push_back(f ? new SortItem(progress::fluentText(*f), f->fluent)
                          : new SortItem(QString(), QVariant()));
    cells.push_back(new SortItem(language::dateText(s.lastPractice, QStringLiteral("yyyy-MM-dd")),
                                 dateKey(s.lastPractice)));
    // A click on a header moves the rows of the table but not rows_. The index travels with the
    // name cell, and openRow and print find the student by it.
    cells[0]->setData(kRowRole, row);
    if (!s.problems.isEmpty()) {
        // Changes only the shown text; the sort key stays the plain name, so the mark does not
        // move the student.
        cells[0]->setText(s.name + QStringLiteral(" (!)"));
        cells[0]->setToolTip(s.problems.join(QLatin1Char('\n')));
    }
    return cells;
}

}  // namespace

ClassViewWindow::ClassViewWindow(AppContext& ctx) : ctx_(ctx) {
    setObjectName(QStringLiteral("ClassViewWindow"));
    setWindowTitle(tr("Class Progress"));
    style::setupWindow(*this, style::Border::FixedSingle);
    resize(1000, 700);
    // In the middle of the screen, over the window it was opened from.
    twips::placeWindow(*this, twips::fromPixelsX(width()), twips::fromPixelsY(height()), 2, 2);

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(4);
    layout->addLayout(buildTop());
    weakest_ = new QLabel(this);
    weakest_->setObjectName(QStringLiteral("weakest"));
    weakest_->setWordWrap(true);
    layout->addWidget(weakest_);
    problems_ = new QLabel(this);
    problems_->setObjectName(QStringLiteral("problems"));
    problems_->setWordWrap(true);
    layout->addWidget(problems_);
    buildTable();
    layout->addWidget(table_, 1);
    layout->addLayout(buildButtons());

    // A new period reads the files again; a new order only sorts and shows the rows already read.
    // The connections come after the build methods, which create the widgets used here.
    connect(period_, &PeriodChooser::periodChanged, this, [this] { reload(); });
    connect(order_, &QComboBox::currentIndexChanged, this, [this] { fill(); });
    connect(table_, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { openRow(row); });
    // With no current row this passes -1, which openRow ignores because the table has no item
    // there.
    connect(progressButton_, &QPushButton::clicked, this,
            [this] { openRow(table_->currentRow()); });
    connect(exportButton_, &QPushButton::clicked, this, [this] { exportCsv(); });
    connect(printButton_, &QPushButton::clicked, this, [this] { print(); });
    connect(closeButton_, &QPushButton::clicked, this, [this] { ctx_.windows.unload(Id); });
    wayback::install(*this, [this] { ctx_.windows.unload(Id); });
}

// The heading, the period and the order of the rows.
QHBoxLayout* ClassViewWindow::buildTop() {
    auto* top = new QHBoxLayout;
    auto* heading = new QLabel(tr("Every student with results in this folder"), this);
    heading->setFont(style::font(style::kTimesNewRoman, 14, true));
    top->addWidget(heading, 1);
    // Today comes from the context's clock, as it does for the printed list.
    period_ = new PeriodChooser(ctx_.clock.now().date(), this);
    top->addWidget(period_);
    auto* orderLabel = new QLabel(tr("Sort:"), this);
    top->addWidget(orderLabel);
    order_ = new QComboBox(this);
    order_->setObjectName(QStringLiteral("order"));
    // fill takes index 1 as the order by need, so these two must keep their places.
    order_->addItems({tr("By name"), tr("By need")});
    orderLabel->setBuddy(order_);
    order_->setAccessibleName(tr("Sort the students"));
    top->addWidget(order_);
    return top;
}

void ClassViewWindow::buildTable() {
    // Headers of two lines, so that fourteen columns fit 1024 pixels.
    QStringList headers = {tr("Student"), tr("Tests"), tr("Last test"), tr("Date"), tr("Average")};
    for (Operation operation : kOperations)
        headers << shownSignOf(operation);
    for (Operation operation : kOperations)
        headers << tr("Fluent\n%1").arg(shownSignOf(operation));
    headers << tr("Last\npractice");
    table_ = new QTableWidget(0, int(headers.size()), this);
    table_->setObjectName(QStringLiteral("table"));
    table_->setHorizontalHeaderLabels(headers);
    for (Operation operation : kOperations) {
        // Columns 5 to 8 hold the averages and 9 to 12 the fluent counts: the operation with index
        // 2 has columns 7 and 11. A column added before them shifts these numbers, here and in
        // rowCells.
        table_->horizontalHeaderItem(5 + indexOf(operation))
            ->setToolTip(tr("%1: average and trend").arg(shownNameOf(operation)));
        table_->horizontalHeaderItem(9 + indexOf(operation))
            ->setToolTip(tr("%1: facts fluent out of all").arg(shownNameOf(operation)));
    }
    table_->horizontalHeaderItem(13)->setToolTip(tr("The day of the last fact practice"));
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->verticalHeader()->hide();
    table_->verticalHeader()->setDefaultSectionSize(kRowHeight);
    // The style's own minimum may be higher than the row height, so it is lowered as well.
    table_->verticalHeader()->setMinimumSectionSize(kRowHeight);
    // Leaves the widths to fitColumns and to the user's dragging; a mode that sizes by itself
    // would override both.
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    table_->horizontalHeader()->setSortIndicatorShown(true);
    table_->setSortingEnabled(true);
}

QHBoxLayout* ClassViewWindow::buildButtons() {
    auto* buttons = new QHBoxLayout;
    progressButton_ = new QPushButton(tr("&Progress of the student"), this);
    progressButton_->setObjectName(QStringLiteral("progressButton"));
    exportButton_ = new QPushButton(tr("&Export CSV..."), this);
    exportButton_->setObjectName(QStringLiteral("exportButton"));
    printButton_ = new QPushButton(tr("P&rint..."), this);
    printButton_->setObjectName(QStringLiteral("printButton"));
    closeButton_ = new QPushButton(tr("Close"), this);
    closeButton_->setObjectName(QStringLiteral("closeButton"));
    buttons->addWidget(progressButton_);
    buttons->addStretch(1);
    buttons->addWidget(exportButton_);
    buttons->addWidget(printButton_);
    buttons->addWidget(closeButton_);
    return buttons;
}

void ClassViewWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Read at every showing, so results added while the window was hidden appear. It has to come
    // before fitWidth, which measures the columns that fill has just sized.
    reload();
    fitWidth();
}

void ClassViewWindow::reload() {
    // The folder is the program's current one at this moment, not one remembered from the opening.
    rows_ = progress::readClass(QDir::currentPath(), period_->period());
    fill();
}

void ClassViewWindow::fill() {
    // Sorts rows_ itself, before the cells get their indexes. Any later change to the order of
    // rows_ must fill the table again, or the cells would point to other students.
    progress::sortRows(rows_, order_->currentIndex() == 1 ? progress::ClassOrder::ByNeed
                                                          : progress::ClassOrder::ByName);
    weakest_->setText(progress::weakestText(progress::weakestFacts(rows_, 5)));
    QStringList problems;
    for (const progress::StudentRow& r : rows_)
        problems << r.problems;
    problems_->setText(problems.join(QLatin1Char(' ')));
    // Hidden when there is nothing to tell, so it takes no room from the table.
    problems_->setVisible(!problems.isEmpty());

    // With sorting on, the table could move a row as soon as its sorted column gets a cell, and
    // the rest of that student's cells would land in another row.
    table_->setSortingEnabled(false);
    // Turning sorting back on sorts at once by the marked column. With none marked, the order
    // chosen in the box stays.
    table_->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    // Rows that remain keep their old cells, but the loop replaces every column of each, and
    // setItem deletes the cell it replaces.
    table_->setRowCount(int(rows_.size()));
    for (int r = 0; r < int(rows_.size()); ++r) {
        const std::vector<SortItem*> cells = rowCells(rows_[size_t(r)], r);
        for (int c = 0; c < int(cells.size()); ++c) {
            // The name and the last test are text and stay aligned to the left.
            if (c > 0 && c != 2)
                cells[size_t(c)]->setTextAlignment(Qt::AlignCenter);
            table_->setItem(r, c, cells[size_t(c)]);
        }
    }
    table_->setSortingEnabled(true);
    // No header may show a sort mark now, as the rows follow the box and not a column.
    table_->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    fitColumns();
    progressButton_->setEnabled(!rows_.empty());
    // Gives the progress button a student to open right away.
    if (!rows_.empty())
        table_->selectRow(0);
}

void ClassViewWindow::fitColumns() {
    // Each column as wide as its cells and the longest line of its header
    // with the sort mark: the header's own measure counts its lines as one.
    QHeaderView* header = table_->horizontalHeader();
    const QFontMetrics headerText(header->font());
    const QFontMetrics cellText(table_->font());
    // Room beside the header's text: a margin on each side, the sort mark and 4 pixels to spare.
    const int headerExtra = 2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header) +
                            style()->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, header) + 4;
    // Qt's styles set a cell's text in by the focus margin and one pixel on each side; without
    // this room the text would be cut short with dots.
    const int cellExtra =
        2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table_) + 1) + 4;
    for (int c = 0; c < table_->columnCount(); ++c) {
        int width = 0;
        for (int r = 0; r < table_->rowCount(); ++r)
            if (const QTableWidgetItem* item = table_->item(r, c))
                width = std::max(width, cellText.horizontalAdvance(item->text()) + cellExtra);
        // A header such as "Fluent" over a sign needs only the width of its longer line.
        for (const QString& line : table_->horizontalHeaderItem(c)->text().split(QLatin1Char('\n')))
            width = std::max(width, headerText.horizontalAdvance(line) + headerExtra);
        header->resizeSection(c, width);
    }
}

// As it opens, as wide as the columns need, within the screen: a larger font
// or a longer language widens them, and a row should not have to be scrolled
// sideways to be read. The window keeps its middle where it was; a width the
// teacher gives it later stays.
void ClassViewWindow::fitWidth() {
    // Puts the layout into effect now; before that the table may not have its real width yet.
    layout()->activate();
    // The room for the columns: the table less its frame, and less the vertical
    // scroll bar once the rows run past the table.
    int room = table_->width() - 2 * table_->frameWidth();
    // 40 rows of 18 pixels need 720 plus the header, more than a table in a window 700 high can
    // show, so the scroll bar is counted.
    if (table_->horizontalHeader()->sizeHint().height() + table_->verticalHeader()->length() >
        table_->height() - 2 * table_->frameWidth())
        room -= table_->verticalScrollBar()->sizeHint().width();
    // The header's length is the sum of all columns. With columns of 1040 and room for 975 the
    // window is short by 65: it grows from 1000 to 1065 and its left edge moves 32 to the left.
    const int shortBy = table_->horizontalHeader()->length() - room;
    // The window is only ever widened here, never narrowed.
    if (shortBy <= 0)
        return;
    const QRect screen = this->screen()->availableGeometry();
    const int wide = std::min(width() + shortBy, screen.width());
    // The limits are in order because the width was capped at the screen's just before; std::clamp
    // requires that.
    const int left = std::clamp(x() + (width() - wide) / 2, screen.left(),
                                screen.left() + screen.width() - wide);
    resize(wide, height());
    move(left, y());
}

void ClassViewWindow::openRow(int tableRow) {
    const QTableWidgetItem* first = table_->item(tableRow, 0);
    if (!first)
        return;
    // The table's row number is no index into rows_ once a header has been clicked, so the stored
    // one is used.
    const int row = first->data(kRowRole).toInt();
    if (row < 0 || row >= int(rows_.size()))
        return;
    // For a student who has only a log, the path names a results file that is not there.
    ShowStudentProgress(ctx_, rows_[size_t(row)].resultsPath);
}

void ClassViewWindow::exportCsv() {
    // Without a path nothing is written and no message appears.
    const auto path = askSavePath(ctx_.prompts, tr("Export the class list"),
                                  QStringLiteral("CSV|*.csv"), QStringLiteral("CLASS.CSV"));
    if (!path)
        return;
    QString error;
    // Writes rows_ as the sort box orders them; a click on a table header does not change the
    // file. A message comes only on failure.
    if (!progress::writeReportFile(*path, progress::classCsv(rows_), &error))
        ctx_.prompts.messageBox(error, msgbox::kOkExclamation);
}

void ClassViewWindow::print() {
    // In the order the table shows.
    std::vector<progress::StudentRow> shown;
    // Goes down the table from top to bottom and fetches each student by the stored index, so an
    // order made by clicking a header is printed as seen.
    for (int r = 0; r < table_->rowCount(); ++r)
        if (const QTableWidgetItem* first = table_->item(r, 0))
            shown.push_back(rows_[size_t(first->data(kRowRole).toInt())]);
    const report::Document list =
        progress::classList(shown, period_->period(), ctx_.clock.now().date());
    QTextDocument document;
    report::build(list, document);
    QString error;
    // When printing returns false without an error text, no message is shown; only a failure with
    // a reason is reported.
    if (!ctx_.printer.printDocument(document, list.title, list.orientation, &error) &&
        !error.isEmpty())
        ctx_.prompts.messageBox(error, msgbox::kOkExclamation);
}
