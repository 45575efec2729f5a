// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/class_view_window.h"

#include "core/app_context.h"
#include "core/operation.h"
#include "platform/twips.h"
#include "platform/way_back.h"
#include "platform/window_style.h"
#include "progress/progress_data.h"
#include "progress/report_files.h"
#include "records/student_progress_view.h"

#include <QComboBox>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTextDocument>
#include <QVBoxLayout>

namespace {

QString percentText(const std::map<QString, double>& averages, const QString& sign) {
    const auto it = averages.find(sign);
    return it == averages.end() ? QString() : QStringLiteral("%1%").arg(qRound(it->second));
}

}  // namespace

ClassViewWindow::ClassViewWindow(AppContext& ctx) : ctx_(ctx) {
    setObjectName(QStringLiteral("ClassViewWindow"));
    setWindowTitle(QStringLiteral("Class Progress"));
    style::setupWindow(*this, style::Border::FixedSingle);
    resize(860, 520);
    // In the middle of the screen, over the window it was opened from.
    twips::placeWindow(*this, twips::fromPixelsX(width()), twips::fromPixelsY(height()), 2, 2);

    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    auto* heading = new QLabel(QStringLiteral("Every student with results in this folder"), this);
    heading->setFont(style::font(style::kTimesNewRoman, 14, true));
    top->addWidget(heading, 1);
    auto* orderLabel = new QLabel(QStringLiteral("Sort:"), this);
    top->addWidget(orderLabel);
    order = new QComboBox(this);
    order->setObjectName(QStringLiteral("order"));
    order->addItems({QStringLiteral("By name"), QStringLiteral("By need")});
    orderLabel->setBuddy(order);
    order->setAccessibleName(QStringLiteral("Sort the students"));
    top->addWidget(order);
    layout->addLayout(top);

    table = new QTableWidget(0, 9, this);
    table->setObjectName(QStringLiteral("table"));
    QStringList headers = {QStringLiteral("Student"), QStringLiteral("Tests"),
                           QStringLiteral("Last test"), QStringLiteral("Date"),
                           QStringLiteral("Average")};
    for (Operation operation : kOperations)
        headers << nameOf(operation);
    headers << QStringLiteral("Trend");
    table->setColumnCount(int(headers.size()));
    table->setHorizontalHeaderLabels(headers);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    layout->addWidget(table, 1);

    auto* buttons = new QHBoxLayout;
    progressButton = new QPushButton(QStringLiteral("&Progress of the student"), this);
    progressButton->setObjectName(QStringLiteral("progressButton"));
    exportButton = new QPushButton(QStringLiteral("&Export CSV..."), this);
    exportButton->setObjectName(QStringLiteral("exportButton"));
    printButton = new QPushButton(QStringLiteral("P&rint..."), this);
    printButton->setObjectName(QStringLiteral("printButton"));
    closeButton = new QPushButton(QStringLiteral("Close"), this);
    closeButton->setObjectName(QStringLiteral("closeButton"));
    buttons->addWidget(progressButton);
    buttons->addStretch(1);
    buttons->addWidget(exportButton);
    buttons->addWidget(printButton);
    buttons->addWidget(closeButton);
    layout->addLayout(buttons);

    connect(order, &QComboBox::currentIndexChanged, this, [this] { fill(); });
    connect(table, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { openRow(row); });
    connect(progressButton, &QPushButton::clicked, this, [this] { openRow(table->currentRow()); });
    connect(exportButton, &QPushButton::clicked, this, [this] { exportCsv(); });
    connect(printButton, &QPushButton::clicked, this, [this] { print(); });
    connect(closeButton, &QPushButton::clicked, this, [this] { ctx_.windows.unload(Id); });
    wayback::install(*this, [this] { ctx_.windows.unload(Id); });
}

void ClassViewWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    reload();
}

void ClassViewWindow::reload() {
    rows_ = progress::readClass(QDir::currentPath());
    fill();
}

void ClassViewWindow::fill() {
    progress::sortRows(rows_, order->currentIndex() == 1 ? progress::ClassOrder::ByNeed
                                                         : progress::ClassOrder::ByName);
    table->setRowCount(int(rows_.size()));
    for (int r = 0; r < int(rows_.size()); ++r) {
        const progress::StudentRow& s = rows_[size_t(r)];
        QStringList cells = {s.name, QString::number(s.testsTaken), s.lastTest,
                             s.lastDate.toString(Qt::ISODate),
                             QStringLiteral("%1%").arg(qRound(s.average))};
        for (Operation operation : kOperations)
            cells << percentText(s.averageByOperation, signOf(operation));
        cells << s.trend;
        for (int c = 0; c < int(cells.size()); ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            if (c > 0 && c != 2)
                item->setTextAlignment(Qt::AlignCenter);
            table->setItem(r, c, item);
        }
    }
    progressButton->setEnabled(!rows_.empty());
    if (!rows_.empty())
        table->selectRow(0);
}

void ClassViewWindow::openRow(int row) {
    if (row < 0 || row >= int(rows_.size()))
        return;
    ShowStudentProgress(ctx_, rows_[size_t(row)].resultsPath);
}

void ClassViewWindow::exportCsv() {
    const auto path = askSavePath(ctx_.prompts, QStringLiteral("Export the class list"),
                                  QStringLiteral("CSV|*.csv"), QStringLiteral("CLASS.CSV"));
    if (!path)
        return;
    QString error;
    if (!progress::writeReportFile(*path, progress::classCsv(rows_), &error))
        ctx_.prompts.messageBox(error, msgbox::kOkExclamation);
}

QString ClassViewWindow::reportHtml() const {
    QString html = QStringLiteral(
        "<h2>Class progress</h2><table border=1 cellspacing=0 "
        "cellpadding=3><tr>");
    for (int c = 0; c < table->columnCount(); ++c)
        html += QStringLiteral("<th>%1</th>").arg(table->horizontalHeaderItem(c)->text());
    html += QStringLiteral("</tr>");
    for (int r = 0; r < table->rowCount(); ++r) {
        html += QStringLiteral("<tr>");
        for (int c = 0; c < table->columnCount(); ++c)
            html += QStringLiteral("<td>%1</td>").arg(table->item(r, c)->text().toHtmlEscaped());
        html += QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</table>");
}

void ClassViewWindow::print() {
    QTextDocument document;
    document.setHtml(reportHtml());
    QString error;
    if (!ctx_.printer.printDocument(document, QStringLiteral("Class progress"), &error) &&
        !error.isEmpty())
        ctx_.prompts.messageBox(error, msgbox::kOkExclamation);
}
