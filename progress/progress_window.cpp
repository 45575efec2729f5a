// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/progress_window.h"

#include "core/app_context.h"
#include "platform/data_file.h"
#include "platform/twips.h"
#include "platform/way_back.h"
#include "platform/window_style.h"
#include "progress/chart_widget.h"
#include "progress/class_view_data.h"
#include "progress/progress_report.h"
#include "progress/report_files.h"
#include "records/answer_log.h"
#include "records/results_file.h"

#include <QAccessible>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextDocument>
#include <QVBoxLayout>

using progress::Mastery;

ProgressWindow::ProgressWindow(AppContext& ctx) : ctx_(ctx) {
    setObjectName(QStringLiteral("ProgressWindow"));
    setWindowTitle(QStringLiteral("Progress"));
    style::setupWindow(*this, style::Border::FixedSingle);
    resize(980, 640);
    // In the middle of the screen, over the window it was opened from.
    twips::placeWindow(*this, twips::fromPixelsX(width()), twips::fromPixelsY(height()), 2, 2);

    auto* layout = new QVBoxLayout(this);
    heading = new QLabel(this);
    heading->setObjectName(QStringLiteral("heading"));
    QFont headingFont = style::font(style::kTimesNewRoman, 14, true);
    heading->setFont(headingFont);
    layout->addWidget(heading);

    summary = new QLabel(this);
    summary->setObjectName(QStringLiteral("summary"));
    summary->setWordWrap(true);
    summary->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(summary);

    // The chart on the left; the grid with its legend on the right.
    auto* middle = new QHBoxLayout;
    layout->addLayout(middle, 1);
    chartPlace = new QWidget(this);
    chartPlace->setObjectName(QStringLiteral("chartPlace"));
    chartPlace->setMinimumSize(360, 300);
    chartLayout_ = new QVBoxLayout(chartPlace);
    chartLayout_->setContentsMargins(0, 0, 0, 0);
    middle->addWidget(chartPlace, 1);
    auto* right = new QVBoxLayout;
    middle->addLayout(right);

    grids = new QTabWidget(this);
    grids->setObjectName(QStringLiteral("grids"));
    right->addWidget(grids);

    legend = new QLabel(this);
    legend->setObjectName(QStringLiteral("legend"));
    QString legendText;
    for (Mastery m : {Mastery::NeverTried, Mastery::MostlyWrong, Mastery::Slow, Mastery::Mastered})
        legendText += QStringLiteral(
                          "<span style=\"background-color:%1\">&nbsp;&nbsp;&nbsp;&nbsp;</span> "
                          "%2&nbsp;&nbsp;&nbsp; ")
                          .arg(progress::masteryColor(m), progress::masteryWord(m));
    legend->setText(legendText +
                    QStringLiteral("(slow: more than %1 seconds on average). Rows: the top number; "
                                   "columns: the bottom number.")
                        .arg(progress::kSlowSeconds));
    legend->setAccessibleName(QStringLiteral("Legend of the grid's colours"));
    legend->setWordWrap(true);
    right->addWidget(legend);
    right->addStretch(1);

    auto* buttons = new QHBoxLayout;
    printButton = new QPushButton(QStringLiteral("&Print..."), this);
    printButton->setObjectName(QStringLiteral("printButton"));
    pdfButton = new QPushButton(QStringLiteral("&Save as PDF..."), this);
    pdfButton->setObjectName(QStringLiteral("pdfButton"));
    csvButton = new QPushButton(QStringLiteral("&Export CSV..."), this);
    csvButton->setObjectName(QStringLiteral("csvButton"));
    buttons->addWidget(printButton);
    buttons->addWidget(pdfButton);
    buttons->addWidget(csvButton);
    buttons->addStretch(1);
    closeButton = new QPushButton(QStringLiteral("Close"), this);
    closeButton->setObjectName(QStringLiteral("closeButton"));
    buttons->addWidget(closeButton);
    layout->addLayout(buttons);
    connect(closeButton, &QPushButton::clicked, this, [this] { ctx_.windows.unload(Id); });
    wayback::install(*this, [this] { ctx_.windows.unload(Id); });
    connect(printButton, &QPushButton::clicked, this, [this] { printReport(); });
    connect(pdfButton, &QPushButton::clicked, this, [this] { saveReportAsPdf(); });
    connect(csvButton, &QPushButton::clicked, this, [this] { exportCsv(); });
}

void ProgressWindow::showStudent(const QString& resultsPath) {
    load(resultsPath);
    show();
    raise();
    activateWindow();
}

void ProgressWindow::load(const QString& resultsPath) {
    resultsPath_ = resultsPath;
    name_ = results::studentName(resultsPath);
    heading->setText(QStringLiteral("Progress of %1").arg(name_));
    setWindowTitle(QStringLiteral("Progress of %1").arg(name_));

    storedResults_.clear();
    if (const auto records = results::readResultsFile(resultsPath))
        for (const ResultRecord& r : *records)
            storedResults_.emplace_back(progress::storedDate(r.DateText), results::percentValue(r));

    const QString logPath = answerlog::logPathForResults(resultsPath);
    const auto answers = answerlog::readLog(logPath);
    hasLog_ = answers.has_value() && !answers->empty();
    data_ = progress::summarize(answers ? *answers : std::vector<answerlog::Answer>{});

    summary->setText(summaryText());
    buildChart();
    buildGrids();
}

QString ProgressWindow::summaryText() const {
    QStringList lines;
    if (!hasLog_) {
        lines << QStringLiteral(
                     "No answers have been kept for %1 yet, so there is no grid of facts. "
                     "The chart shows the stored test results.")
                     .arg(name_);
        lines << QStringLiteral("Tests taken: %1.").arg(storedResults_.size());
        return lines.join(QLatin1Char('\n'));
    }
    lines << QStringLiteral("Tests taken: %1 (%2 answers kept).")
                 .arg(qMax<size_t>(data_.tests.size(), storedResults_.size()))
                 .arg(data_.answers);
    QStringList averages;
    std::vector<std::pair<QString, double>> ordered(data_.averageByOperation.begin(),
                                                    data_.averageByOperation.end());
    std::sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) {
        return progress::operationOrder(a.first) < progress::operationOrder(b.first);
    });
    for (const auto& [op, avg] : ordered)
        averages << QStringLiteral("%1 %2%").arg(progress::operationTitle(op)).arg(qRound(avg));
    if (!averages.isEmpty())
        lines << QStringLiteral("Average per operation: %1.")
                     .arg(averages.join(QStringLiteral(", ")));
    QStringList missed;
    for (const progress::MissedFact& f : data_.missedMost)
        missed << QStringLiteral("%1 (missed %2 of %3)")
                      .arg(progress::factText(f.operation, f.top, f.bottom))
                      .arg(f.wrong)
                      .arg(f.tried);
    lines << (missed.isEmpty()
                  ? QStringLiteral("No fact has been missed.")
                  : QStringLiteral("Missed most: %1.").arg(missed.join(QStringLiteral(", "))));
    return lines.join(QLatin1Char('\n'));
}

progress::ChartInput ProgressWindow::chartInput() const {
    progress::ChartInput input;
    input.title = QStringLiteral("Percent correct per test");
    input.accessibleName = QStringLiteral("Chart of percent correct per test");
    qint64 first = 0, last = 0;
    bool any = false;
    auto note = [&](qint64 ms) {
        first = any ? std::min(first, ms) : ms;
        last = any ? std::max(last, ms) : ms;
        any = true;
    };
    if (hasLog_) {
        std::map<int, progress::ChartSeries> byOperation;
        for (const progress::TestScore& t : data_.tests) {
            progress::ChartSeries& s = byOperation[progress::operationOrder(t.operation)];
            s.name = progress::operationTitle(t.operation);
            const qint64 ms = t.time.toMSecsSinceEpoch();
            s.points.push_back(
                {ms, t.percent(),
                 QStringLiteral("%1, %2: %3%")
                     .arg(QLocale().toString(t.time.date(), QLocale::ShortFormat), t.testFile)
                     .arg(qRound(t.percent()))});
            note(ms);
        }
        for (auto& [order, s] : byOperation)
            input.series.push_back(std::move(s));
    } else {
        progress::ChartSeries s;
        s.name = QStringLiteral("Stored results");
        for (const auto& [date, percent] : storedResults_) {
            const qint64 ms = date.startOfDay(Qt::UTC).toMSecsSinceEpoch();
            s.points.push_back({ms, percent,
                                QStringLiteral("%1: %2%")
                                    .arg(QLocale().toString(date, QLocale::ShortFormat))
                                    .arg(qRound(percent))});
            note(ms);
        }
        input.series.push_back(std::move(s));
    }
    if (!any)
        first = last = ctx_.clock.now().toMSecsSinceEpoch();
    if (first == last)
        last = first + 24 * 3600 * 1000LL;
    input.fromMs = first;
    input.toMs = last;
    progress::ChartSeries honor;
    honor.name = QStringLiteral("Honor roll (%1%)").arg(progress::kHonorRollPercent);
    honor.dashed = true;
    honor.points = {{first, progress::kHonorRollPercent, {}},
                    {last, progress::kHonorRollPercent, {}}};
    input.series.push_back(std::move(honor));
    return input;
}

void ProgressWindow::buildChart() {
    if (!chart) {
        chart = new progress::ChartWidget(chartPlace);
        chartLayout_->addWidget(chart);
    }
    chart->setInput(chartInput());
}

void ProgressWindow::buildGrids() {
    grids->clear();
    if (!hasLog_) {
        auto* none = new QLabel(QStringLiteral("No answers kept yet."), grids);
        grids->addTab(none, QStringLiteral("Facts"));
        return;
    }
    for (const progress::FactGrid& g : data_.grids) {
        auto* table = new QTableWidget(g.rows, g.columns, grids);
        table->setObjectName(QStringLiteral("grid ") + g.operation);
        table->setEditTriggers(QAbstractItemView::NoEditTriggers);
        table->horizontalHeader()->setDefaultSectionSize(32);
        table->verticalHeader()->setDefaultSectionSize(22);
        QStringList rowLabels, columnLabels;
        for (int r = 0; r < g.rows; ++r)
            rowLabels << QString::number(r);
        for (int c = 0; c < g.columns; ++c)
            columnLabels << QString::number(c);
        table->setVerticalHeaderLabels(rowLabels);
        table->setHorizontalHeaderLabels(columnLabels);
        for (int r = 0; r < g.rows; ++r)
            for (int c = 0; c < g.columns; ++c) {
                const progress::FactStats& f = g.at(r, c);
                auto* item = new QTableWidgetItem(f.tried ? QString::number(f.right) : QString());
                item->setBackground(QColor(progress::masteryColor(f.mastery())));
                item->setForeground(Qt::black);
                item->setTextAlignment(Qt::AlignCenter);
                const QString fact = progress::factText(g.operation, r, c);
                const QString tip =
                    f.tried ? QStringLiteral("%1: %2, right %3 of %4 times, %5 s on average")
                                  .arg(fact, progress::masteryWord(f.mastery()))
                                  .arg(f.right)
                                  .arg(f.tried)
                                  .arg(f.averageRightSeconds(), 0, 'f', 1)
                            : QStringLiteral("%1: never tried").arg(fact);
                item->setToolTip(tip);
                item->setData(Qt::AccessibleDescriptionRole, tip);
                table->setItem(r, c, item);
            }
        // The grid of 0 to 12 shows whole; a larger one scrolls.
        table->setMinimumSize(table->verticalHeader()->sizeHint().width() +
                                  std::min(g.columns, 13) * 32 + 2 * table->frameWidth() +
                                  table->verticalScrollBar()->sizeHint().width(),
                              table->horizontalHeader()->sizeHint().height() +
                                  std::min(g.rows, 13) * 22 + 2 * table->frameWidth());
        grids->addTab(table, progress::operationTitle(g.operation));
    }
}

QTableWidget* ProgressWindow::gridFor(const QString& sign) const {
    return grids->findChild<QTableWidget*>(QStringLiteral("grid ") + sign);
}

QString ProgressWindow::reportHtml() const {
    progress::ReportInput input;
    input.student = name_;
    input.progress = data_;
    input.storedResults = storedResults_;
    input.hasLog = hasLog_;
    return progress::reportHtml(input);
}

void ProgressWindow::printReport() {
    QTextDocument document;
    document.setHtml(reportHtml());
    QString error;
    if (!ctx_.printer.printDocument(document, QStringLiteral("Progress of %1").arg(name_),
                                    &error) &&
        !error.isEmpty())
        ctx_.prompts.messageBox(error, msgbox::kOkExclamation);
}

void ProgressWindow::saveReportAsPdf() {
    const auto path =
        askSavePath(ctx_.prompts, QStringLiteral("Save the report as PDF"),
                    QStringLiteral("PDF|*.pdf"), name_ + QStringLiteral(" progress.pdf"));
    if (!path)
        return;
    QTextDocument document;
    document.setHtml(reportHtml());
    QString error;
    if (!saveDocumentAsPdf(document, *path, QStringLiteral("Progress of %1").arg(name_), &error))
        ctx_.prompts.messageBox(error, msgbox::kOkExclamation);
}

void ProgressWindow::exportCsv() {
    // The answer log as it is kept, and beside it one row per test.
    const auto path =
        askSavePath(ctx_.prompts, QStringLiteral("Export the answers as CSV"),
                    QStringLiteral("CSV|*.csv"), name_ + QStringLiteral(" answers.csv"));
    if (!path)
        return;
    const datafile::ReadResult log =
        datafile::readWhole(answerlog::logPathForResults(resultsPath_), answerlog::kLogLimit);
    const QByteArray answers = log.status == datafile::Status::Read && !log.bytes.isEmpty()
                                   ? log.bytes
                                   : answerlog::headerLine();
    QString testsPath = *path;
    const qsizetype dot = testsPath.lastIndexOf(QLatin1Char('.'));
    testsPath.insert(dot > testsPath.lastIndexOf(QLatin1Char('/')) ? dot : testsPath.size(),
                     QStringLiteral(" tests"));
    QString error;
    if (!progress::writeReportFile(*path, answers, &error) ||
        !progress::writeReportFile(testsPath, progress::testsCsv(data_), &error))
        ctx_.prompts.messageBox(error, msgbox::kOkExclamation);
}
