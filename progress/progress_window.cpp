// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/progress_window.h"

#include "core/app_context.h"
#include "platform/report_document.h"
#include "platform/twips.h"
#include "platform/way_back.h"
#include "platform/window_style.h"
#include "progress/chart_widget.h"
#include "progress/fact_grid_view.h"
#include "progress/fact_look.h"
#include "progress/period_chooser.h"
#include "progress/progress_report.h"
#include "progress/report_files.h"
#include "records/answer_log.h"
#include "testing/test_file.h"

#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextDocument>
#include <QVBoxLayout>
#include <algorithm>
#include <limits>
#include <map>

namespace {

// A test made of the facts to practise holds at most this many.
constexpr int kTestFacts = 20;

// The parent owns the button, so the pointers kept in the window need no delete. The object name
// gives the button a handle that stays the same when the caption is translated.
QPushButton* button(const QString& caption, const QString& name, QWidget* parent) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    return b;
}

}  // namespace

// The three build methods create the controls and store them in the members, so they must run
// before the connects, which dereference those pointers. No student is read here: until load()
// runs, the window holds an empty student_ and progress_.
ProgressWindow::ProgressWindow(AppContext& ctx) : ctx_(ctx) {
    setObjectName(QStringLiteral("ProgressWindow"));
    setWindowTitle(tr("Progress"));
    style::setupWindow(*this, style::Border::FixedSingle);
    resize(1000, 680);
    // In the middle of the screen, over the window it was opened from.
    twips::placeWindow(*this, twips::fromPixelsX(width()), twips::fromPixelsY(height()), 2, 2);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buildTop());
    summary_ = new QLabel(this);
    summary_->setObjectName(QStringLiteral("summary"));
    summary_->setWordWrap(true);
    summary_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(summary_);
    // The stretch of 1 hands spare height to the chart and grids, so the summary above and the
    // buttons below keep to what they need.
    layout->addLayout(buildMiddle(), 1);
    layout->addLayout(buildButtons());

    // A new period is worked out again from the student_ already in memory; the files are not read
    // a second time.
    connect(period_, &PeriodChooser::periodChanged, this, [this] { fill(); });
    // The signal also comes while buildGrids() adds and removes tabs, so showGridNotes() must cope
    // with an index that has no grid behind it.
    connect(grids_, &QTabWidget::currentChanged, this, [this] { showGridNotes(); });
    connect(closeButton_, &QPushButton::clicked, this, [this] { ctx_.windows.unload(Id); });
    wayback::install(*this, [this] { ctx_.windows.unload(Id); });
    connect(printButton_, &QPushButton::clicked, this, [this] { printReport(); });
    connect(pdfButton_, &QPushButton::clicked, this, [this] { saveReportAsPdf(); });
    connect(csvButton_, &QPushButton::clicked, this, [this] { exportCsv(); });
    connect(testButton_, &QPushButton::clicked, this, [this] { makeTest(); });
}

// The student's name and the period.
QHBoxLayout* ProgressWindow::buildTop() {
    auto* top = new QHBoxLayout;
    heading_ = new QLabel(this);
    heading_->setObjectName(QStringLiteral("heading"));
    heading_->setFont(style::font(style::kTimesNewRoman, 14, true));
    top->addWidget(heading_, 1);
    // Today comes from the context's clock, the same one that dates the reports, so both agree on
    // the day.
    period_ = new PeriodChooser(ctx_.clock.now().date(), this);
    top->addWidget(period_);
    return top;
}

// The chart on the left; the grid with its legend on the right.
QHBoxLayout* ProgressWindow::buildMiddle() {
    auto* middle = new QHBoxLayout;
    chart_ = new progress::ChartWidget(this);
    chart_->setMinimumSize(360, 300);
    middle->addWidget(chart_, 1);
    gridColumn_ = new QVBoxLayout;
    middle->addLayout(gridColumn_);
    grids_ = new QTabWidget(this);
    grids_->setObjectName(QStringLiteral("grids"));
    gridColumn_->addWidget(grids_);
    legend_ = new QLabel(this);
    legend_->setObjectName(QStringLiteral("legend"));
    legend_->setAccessibleName(tr("Legend of the grid's colours"));
    legend_->setWordWrap(true);
    // The cap makes a long legend wrap instead of widening the column at the chart's expense; the
    // note below has the same cap.
    legend_->setMaximumWidth(560);
    gridColumn_->addWidget(legend_);
    outside_ = new QLabel(this);
    outside_->setObjectName(QStringLiteral("outside"));
    outside_->setWordWrap(true);
    outside_->setMaximumWidth(560);
    gridColumn_->addWidget(outside_);
    // Spare height collects under the note, so grid, legend and note stay together at the top.
    gridColumn_->addStretch(1);
    return middle;
}

// The report and its ways out, the test of the facts to practise, Close.
QHBoxLayout* ProgressWindow::buildButtons() {
    auto* buttons = new QHBoxLayout;
    auto* reportLabel = new QLabel(tr("&Report:"), this);
    buttons->addWidget(reportLabel);
    reportKind_ = new QComboBox(this);
    reportKind_->setObjectName(QStringLiteral("reportKind"));
    // The order matters: chosenReport() takes index 1 for the teacher's report and any other index
    // for the parents' page.
    reportKind_->addItems({tr("Page for parents"), tr("Teacher's report")});
    // As the buddy, the box gets the focus when the label's shortcut, the letter after the & in
    // its text, is pressed.
    reportLabel->setBuddy(reportKind_);
    buttons->addWidget(reportKind_);
    printButton_ = button(tr("&Print..."), QStringLiteral("printButton"), this);
    pdfButton_ = button(tr("&Save as PDF..."), QStringLiteral("pdfButton"), this);
    csvButton_ = button(tr("&Export CSV..."), QStringLiteral("csvButton"), this);
    testButton_ = button(tr("&Make a test of these facts..."), QStringLiteral("testButton"), this);
    testButton_->setToolTip(
        tr("A test file of the facts to practise of the grid shown (at most %1)").arg(kTestFacts));
    for (QPushButton* b : {printButton_, pdfButton_, csvButton_, testButton_})
        buttons->addWidget(b);
    buttons->addStretch(1);
    closeButton_ = button(tr("Close"), QStringLiteral("closeButton"), this);
    buttons->addWidget(closeButton_);
    return buttons;
}

// The student is loaded before the window is shown, so a closed window does not come up with the
// previous child's figures. Raising and activating bring forward a window that is already open
// behind others.
void ProgressWindow::showStudent(const QString& resultsPath) {
    load(resultsPath);
    show();
    raise();
    activateWindow();
}

// Replaces the student as a whole and keeps the period chosen in the window, so a second child is
// shown over the same period as the first.
void ProgressWindow::load(const QString& resultsPath) {
    student_ = progress::loadStudent(resultsPath);
    heading_->setText(tr("Progress of %1").arg(student_.name));
    setWindowTitle(tr("Progress of %1").arg(student_.name));
    fill();
}

// The order is fixed: the summary, the chart and the grids all read progress_, so it is worked out
// first, and fitHeight() comes last because it measures the texts and grids just put in place.
void ProgressWindow::fill() {
    progress_ = progress::progressOf(student_, period_->period());
    summary_->setText(summaryText());
    chart_->setInput(chartInput());
    buildGrids();
    fitHeight();
}

// Tall enough, within the screen, for the grid column: its tallest grid,
// the legend and the note below. A larger font makes the squares and the
// wrapped lines taller, and the least height the layout gives the window
// then leaves the column short (the wrapped labels are reckoned at other
// widths than they get), so the column is measured as it is placed. A
// window that grew is moved back onto the screen with its frame, so that
// its row of buttons stays in reach (it grows again while it is open, for
// another period or another child).
void ProgressWindow::fitHeight() {
    // Kept to tell at the end whether the window changed height, since only then is it moved.
    const int before = height();
    layout()->activate();  // the window's least size, from what it holds now
    // Each side is the larger of its present and its least size, so the window grows but does not
    // shrink: 680 high with a least height of 720 becomes 720, with 600 it stays 680.
    resize(std::max(width(), minimumWidth()), std::max(height(), minimumHeight()));
    layout()->invalidate();
    layout()->activate();  // the controls placed at that size
    const auto heightOf = [](const QLabel* label) {
        // A label that has no height for a given width answers with a negative number; its minimum
        // size hint stands in then.
        const int wrapped = label->heightForWidth(label->width());
        return wrapped >= 0 ? wrapped : label->minimumSizeHint().height();
    };
    // Three items stand one below the other, the grids, the legend and the note, hence two
    // spacings between them.
    const int column = grids_->minimumSizeHint().height() + gridColumn_->spacing() +
                       heightOf(legend_) + gridColumn_->spacing() + heightOf(outside_);
    if (const int shortBy = column - gridColumn_->geometry().height(); shortBy > 0) {
        // height() leaves out the title bar and borders, so their share is taken off the screen's
        // height before the two are compared.
        const int frame = frameGeometry().height() - height();
        const int room = screen()->availableGeometry().height() - frame;
        // Grows by what is missing, up to the room on the screen. At 680 high, 60 short and with
        // room for 700, the result is 700; with room for 650 the outer max keeps 680 rather than
        // shrinking the window.
        resize(width(), std::max(height(), std::min(height() + shortBy, room)));
    }
    if (height() != before)
        twips::keepWhole(*this);
}

// Builds the summary one line per statement, problems with the files first, so that figures drawn
// from incomplete files are read with that in mind. Averages and fluent facts get a line only when
// some operation has them.
QString ProgressWindow::summaryText() const {
    QStringList lines;
    for (const QString& problem : {student_.resultsProblem, student_.logProblem,
                                   progress::skippedText(student_.skippedLines, student_.logName)})
        if (!problem.isEmpty())
            lines << problem;
    // Said only when the log is absent without a problem; a log with a problem already has its own
    // line above.
    if (!student_.hasLog && student_.logProblem.isEmpty())
        lines << tr("No answers have been kept for %1 yet, so there is no grid of facts.")
                     .arg(student_.name);
    lines << tr("Tests taken in this period: %1; answers kept: %2.")
                 .arg(progress_.tests.size())
                 .arg(progress_.answers);
    QStringList averages, fluent;
    for (const progress::OperationFigures& f : progress_.operations) {
        // Tests and answers are checked apart, because an operation may have one without the
        // other: with 3 tests and 0 answers it appears among the averages but not among the fluent
        // facts.
        if (f.tests > 0)
            averages << QStringLiteral("%1 %2% (%3)")
                            .arg(shownNameOf(f.operation))
                            .arg(qRound(f.average))
                            .arg(progress::shownTrendWord(f.trend));
        if (f.answers > 0)
            fluent << tr("%1 %2 of %3").arg(shownNameOf(f.operation)).arg(f.fluent).arg(f.facts);
    }
    if (!averages.isEmpty())
        lines << tr("Average per operation: %1.").arg(averages.join(QStringLiteral(", ")));
    if (!fluent.isEmpty())
        lines << tr("Facts fluent: %1.").arg(fluent.join(QStringLiteral(", ")));
    QStringList practise;
    // Both texts go into one arg() call, which fills the two places in a single pass, so a percent
    // sign followed by a digit in the first text would not be taken for a place to fill.
    for (const facts::Fact& fact : progress_.toPractise)
        practise << tr("%1 (%2 right)")
                        .arg(facts::shownFactText(fact),
                             progress::recentText(progress_.model, fact));
    // With no answers nothing is said about practice, since an empty list would then mean that
    // nothing is known, not that every fact is mastered.
    if (progress_.answers > 0)
        lines << (practise.isEmpty()
                      ? tr("No fact needs practice in this period.")
                      : tr("Facts to practise: %1.").arg(practise.join(QStringLiteral(", "))));
    return lines.join(QLatin1Char('\n'));
}

// Turns the period's tests into one series per operation, settles the two ends of the time axis,
// and then adds the honor roll as a flat line between those ends.
progress::ChartInput ProgressWindow::chartInput() const {
    progress::ChartInput input;
    input.title = tr("Percent correct per test");
    input.accessibleName = tr("Chart of percent correct per test");
    // Keyed by the operation's index, so the lines come out in the order of the operations and not
    // in the order in which the tests were taken.
    std::map<int, progress::ChartSeries> byOperation;  // the tests without answers last
    // The limits start the wrong way round: the first test sets both, and if there is no test,
    // first stays greater than last, which is checked below.
    qint64 first = std::numeric_limits<qint64>::max(), last = std::numeric_limits<qint64>::min();
    for (const progress::TestResult& t : progress_.tests) {
        const int order = t.operation ? indexOf(*t.operation) : int(std::size(kOperations));
        progress::ChartSeries& s = byOperation[order];
        s.name = t.operation ? shownNameOf(*t.operation) : tr("Stored results");
        const qint64 ms = t.time.toMSecsSinceEpoch();
        s.points.push_back({ms, t.percent,
                            QStringLiteral("%1, %2: %3%")
                                .arg(QLocale().toString(t.date, QLocale::ShortFormat), t.testName,
                                     QString::number(qRound(t.percent)))});
        first = std::min(first, ms);
        last = std::max(last, ms);
    }
    // Moving empties the map's series, which are not used again after this loop.
    for (auto& [order, s] : byOperation)
        input.series.push_back(std::move(s));
    // The axis spans the period, or the tests when it has no ends.
    const progress::Period& period = progress_.period;
    // Each end is replaced on its own. A period with a start but no end runs from that day's start
    // to the latest test.
    if (period.from.isValid())
        first = period.from.startOfDay(Qt::UTC).toMSecsSinceEpoch();
    if (period.to.isValid())
        last = period.to.endOfDay(Qt::UTC).toMSecsSinceEpoch();
    // Reached, for example, when there are no tests and the period has no ends; both ends then
    // become the present moment.
    if (first > last)
        first = last = ctx_.clock.now().toMSecsSinceEpoch();
    // A single test in a period without ends gives an axis of no length, which has no scale, so it
    // is widened to one day, 86,400,000 ms.
    if (first == last)
        last = first + 24 * 3600 * 1000LL;
    input.fromMs = first;
    input.toMs = last;
    // Made after the axis is settled, because its two points lie exactly on the axis ends.
    progress::ChartSeries honor;
    honor.name = tr("Honor roll (%1%)").arg(progress::kHonorRollPercent);
    honor.dashed = true;
    honor.points = {{first, progress::kHonorRollPercent, {}},
                    {last, progress::kHonorRollPercent, {}}};
    input.series.push_back(std::move(honor));
    return input;
}

// Replaces all tabs with those of the current progress_. Tab i shows progress_.grids[i];
// showGridNotes() and makeTest() rely on that match, so tabs must be added in the grids' order
// with none in between.
void ProgressWindow::buildGrids() {
    while (grids_->count() > 0) {
        // removeTab() takes the page out without deleting it, so the pointer is fetched first and
        // the page deleted by hand; otherwise old pages would pile up with each change of period.
        QWidget* page = grids_->widget(0);
        grids_->removeTab(0);
        delete page;
    }
    for (const progress::Grid& g : progress_.grids)
        grids_->addTab(progress::makeGridTable(progress_.model, g, grids_),
                       shownNameOf(g.operation));
    // This tab has index 0 while grids is empty, so the bounds checks elsewhere treat it as no
    // grid.
    if (progress_.grids.empty()) {
        auto* none = new QLabel(tr("No answers in this period."), grids_);
        none->setObjectName(QStringLiteral("noGrid"));
        grids_->addTab(none, tr("Facts"));
    }
    testButton_->setEnabled(!progress_.grids.empty());
    // Called outright, so the notes fit the final tabs whichever signals the rebuilding sent.
    showGridNotes();
}

void ProgressWindow::showGridNotes() {
    const int shown = grids_->currentIndex();
    // The index is -1 when there are no tabs, and 0 with no grids when the placeholder tab stands
    // alone; both clear the notes.
    if (shown < 0 || shown >= int(progress_.grids.size())) {
        legend_->clear();
        outside_->clear();
        return;
    }
    const progress::Grid& g = progress_.grids[size_t(shown)];
    QString swatches;
    for (facts::FactState state : facts::kFactStates)
        swatches += QStringLiteral(
                        "<span style=\"background-color:%1; color:%2\">&nbsp;%3&nbsp;</span> "
                        "%4&nbsp;&nbsp; ")
                        .arg(progress::stateColour(state), progress::stateTextColour(state),
                             state == facts::FactState::NotSeen ? QStringLiteral("&nbsp;&nbsp;")
                                                                : progress::stateMark(state),
                             facts::stateWord(state));
    // The label's text is HTML: the swatches are markup and go in as they are, while the sentence
    // is escaped so that a < or & in it shows as a character.
    legend_->setText(swatches + QStringLiteral("<br>") +
                     tr("Rows: the %1; columns: the %2. %3")
                         .arg(facts::rowMeaning(g.operation), facts::columnMeaning(g.operation),
                              progress::gridLegend())
                         .toHtmlEscaped());
    outside_->setText(progress::outsideText(g));
}

ProgressWindow::ReportKind ProgressWindow::chosenReport() const {
    return reportKind_->currentIndex() == 1 ? ReportKind::ForTeacher : ReportKind::ForParents;
}

// The input points at this window's student_ and progress_ instead of copying them, so neither may
// be replaced while the report is being made.
report::Document ProgressWindow::reportOf(ReportKind kind) const {
    progress::ReportInput input;
    input.student = &student_;
    input.progress = &progress_;
    input.printedOn = ctx_.clock.now().date();
    // The chart's data is worked out here and held by the function itself, so drawing it later
    // does not reach back into the window.
    input.chart = [chart = chartInput()](QTextCursor& cursor) {
        progress::insertChart(cursor, chart, QSizeF(640, 300));
    };
    return kind == ReportKind::ForTeacher ? progress::teachersReport(input)
                                          : progress::parentsPage(input);
}

void ProgressWindow::printReport() {
    const report::Document report = reportOf(chosenReport());
    QTextDocument document;
    report::build(report, document);
    QString error;
    // A failure without an error text passes silently; a message appears only when there are words
    // to show.
    if (!ctx_.printer.printDocument(document, report.title, report.orientation, &error) &&
        !error.isEmpty())
        ctx_.prompts.messageBox(error, msgbox::kOkExclamation);
}

void ProgressWindow::saveReportAsPdf() {
    // Read once, so the suggested file name and the contents belong to the same kind of report.
    const ReportKind kind = chosenReport();
    const auto path = askSavePath(
        ctx_.prompts, tr("Save the report as PDF"), QStringLiteral("PDF|*.pdf"),
        kind == ReportKind::ForTeacher ? tr("%1 progress.pdf").arg(student_.name)
                                       : tr("%1 progress for parents.pdf").arg(student_.name));
    if (!path)
        return;
    const report::Document report = reportOf(kind);
    QTextDocument document;
    report::build(report, document);
    QString error;
    if (!saveDocumentAsPdf(document, *path, report.title, &error, report.orientation))
        ctx_.prompts.messageBox(error, msgbox::kOkExclamation);
}

void ProgressWindow::exportCsv() {
    // The period's answers as the log keeps them, and beside them one row
    // per test.
    const QString title = tr("Export the answers as CSV");
    const auto path = askSavePath(ctx_.prompts, title, QStringLiteral("CSV|*.csv"),
                                  student_.name + QStringLiteral(" answers.csv"));
    if (!path)
        return;
    // The header comes first, so a period without answers still gives a file with its column line.
    // The rows are filtered by the period behind the figures on show.
    QByteArray answers = answerlog::headerLine();
    for (const answerlog::Answer& a : student_.answers)
        if (progress_.period.contains(a.time.date()))
            answers += answerlog::rowBytes(a);
    QString testsPath = *path;
    // " tests" goes in before the extension: "scores.csv" gives "scores tests.csv". A dot counts
    // only after the last slash, so "year.2/scores" becomes "year.2/scores tests". With neither
    // dot nor slash both searches give -1 and the words go at the end.
    const qsizetype dot = testsPath.lastIndexOf(QLatin1Char('.'));
    testsPath.insert(dot > testsPath.lastIndexOf(QLatin1Char('/')) ? dot : testsPath.size(),
                     QStringLiteral(" tests"));
    // The dialog asked only about the file chosen; the tests' file beside it
    // is replaced only when the user says so, and when not, neither is written.
    if (!mayReplace(ctx_.prompts, testsPath, title))
        return;
    QString error;
    // The tests are written only after the answers succeeded; if the second write fails, the
    // answers' file is already in place. Either failure ends in the one message below.
    if (!progress::writeReportFile(*path, answers, &error) ||
        !progress::writeReportFile(testsPath, progress::testsCsv(progress_.tests), &error)) {
        ctx_.prompts.messageBox(error, msgbox::kOkExclamation);
        return;
    }
    ctx_.prompts.messageBox(
        tr("The answers were written to %1 and the tests to %2.")
            .arg(QDir::toNativeSeparators(*path), QDir::toNativeSeparators(testsPath)),
        msgbox::kOkOnly, title);
}

// Collects the shown grid's facts to practise, asks for a path, and writes them as a test. Each
// early return comes before the write, so giving up or meeting a problem leaves no file behind.
void ProgressWindow::makeTest() {
    const int shown = grids_->currentIndex();
    if (shown < 0 || shown >= int(progress_.grids.size()))
        return;
    const Operation operation = progress_.grids[size_t(shown)].operation;
    const QString title = tr("Make a test of these facts");
    // A test file holds one operation, in 16-bit numbers, with answers that
    // fit the answer box.
    std::vector<ProblemRecord> records = {
        {qint16(numberOf(operation)), qint16(numberOf(operation))}};
    // Holds the facts' texts for the closing message and counts them. records already starts with
    // the pair naming the operation, so it is one longer than listed: 20 facts make 21 records.
    QStringList listed;
    // Asks for all facts to practise and not just the first 20, because those that do not fit are
    // skipped below and must not use up places in the test.
    for (const facts::Fact& fact :
         facts::factsToPractise(progress_.model, operation, std::numeric_limits<int>::max())) {
        if (int(listed.size()) >= kTestFacts)
            break;
        const auto fits = [](int n) { return n >= -32768 && n <= 32767; };
        // The narrowing comes before the range check, so problem may hold a wrapped number: 40000
        // becomes -25536. It is used only once both numbers are known to fit, as the || stops at
        // the first number that does not.
        const ProblemRecord problem{qint16(fact.top), qint16(fact.bottom)};
        if (!fits(fact.top) || !fits(fact.bottom) ||
            !testfile::answerCanBeTyped(operation, problem))
            continue;
        records.push_back(problem);
        listed << facts::shownFactText(fact);
    }
    // Checked before the path is asked for, so nobody picks a file name for a test without facts.
    if (listed.isEmpty()) {
        ctx_.prompts.messageBox(tr("No %1 fact needs practice in this period, so no test was made.")
                                    .arg(shownNameOf(operation).toLower()),
                                msgbox::kOkOnly, title);
        return;
    }
    const auto path =
        askSavePath(ctx_.prompts, tr("Save a test of %1's facts to practise").arg(student_.name),
                    QStringLiteral("Test|*.TST"),
                    QStringLiteral("%1 %2.TST").arg(student_.name, nameOf(operation).toLower()));
    if (!path)
        return;
    // A test file like the editor's: a link is not written through, and what
    // is not a plain test file is left as it is.
    if (const std::optional<QString> problem = testfile::saveProblem(*path)) {
        ctx_.prompts.messageBox(*problem, msgbox::kOkExclamation);
        return;
    }
    QString error;
    // The count handed over is that of records, including the opening pair, and not the number of
    // facts.
    if (!progress::writeReportFile(*path, testfile::encode(records, int(records.size())), &error)) {
        ctx_.prompts.messageBox(error, msgbox::kOkExclamation);
        return;
    }
    // The count chooses between the singular and plural wording and fills %1; the file name and
    // the list of facts then take %2 and %3.
    ctx_.prompts.messageBox(
        progress::countText(int(listed.size()), tr("The test %2 holds %1 fact: %3."),
                            tr("The test %2 holds %1 facts: %3."))
            .arg(QFileInfo(*path).fileName(), listed.join(QStringLiteral(", "))),
        msgbox::kOkOnly, title);
}
