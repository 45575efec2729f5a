// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/progress_report.h"

#include "platform/language.h"
#include "progress/fact_look.h"
#include "records/answer_log.h"

#include <QCoreApplication>
#include <cmath>

namespace progress {

namespace {

using report::Align;
using report::Cell;

Cell header(const QString& text, Align align = Align::Left) {
    return Cell(text, align, true);
}

Cell number(const QString& text) {
    return Cell(text, Align::Right);
}

// The two-text form of arg fills both places in one pass, so nothing inside the fact's own text
// can be taken for a place marker.
QString factAnswer(const facts::Fact& fact) {
    return QStringLiteral("%1 = %2").arg(facts::shownFactText(fact),
                                         answerlog::numberText(facts::rightAnswerOf(fact)));
}

// The fact to practise with how it went and how to practise it.
QString practiseLine(const facts::FactModel& model, const facts::Fact& fact) {
    // A fact the model holds no record of is not an error here: it counts as 0 tries and 0
    // percent, so the line can still be built.
    const facts::FactRecord* record = model.find(fact);
    const int tries = record ? record->recentTries() : 0;
    // recentShareRight is a fraction, so 2 right of 5 gives 0.4 and prints as 40.
    const int percent = record ? qRound(100 * record->recentShareRight()) : 0;
    // One try has its own sentence because "the last 1 tries" would read wrongly, and a translator
    // needs the two forms as separate texts. The fact goes in first, then the percent, then the
    // tries, matching the order of the numbered places.
    const QString how =
        tries == 1 ? QCoreApplication::translate("Progress", "%1: %2% right of 1 try.")
                         .arg(factAnswer(fact))
                         .arg(percent)
                   : QCoreApplication::translate("Progress", "%1: %2% right of the last %3 tries.")
                         .arg(factAnswer(fact))
                         .arg(percent)
                         .arg(tries);
    return how + QLatin1Char(' ') + homeTip(fact);
}

// Tries the tips from the easiest to the most general and returns the first that fits, so the
// order of the tests is part of the result: 2 + 2 is counted on, not called a double, and 10 + 9
// is "one ten more", not a near double. Both numbers must be 0 or more; homeTip sees to that
// before calling.
QString additionTip(int a, int b) {
    const int big = std::max(a, b), small = std::min(a, b);
    if (small == 0)
        return QCoreApplication::translate("Progress", "Adding 0 leaves the number as it is.");
    if (small <= 2)
        return QCoreApplication::translate("Progress",
                                           "Count on from the larger number: %1, then %2 more.")
            .arg(big)
            .arg(small);
    // Sums with a number up to 2 have returned already, so a is at least 3 here and the neighbour
    // below it is a real double too: 6 + 6 is practised with 5 + 5 and 7 + 7.
    if (a == b)
        return QCoreApplication::translate("Progress",
                                           "A double: say it together with %1 + %1 and %2 + %2.")
            .arg(a - 1)
            .arg(a + 1);
    // Stands after the doubles, so 10 + 10 is a double; the smaller number is 3 to 9 here. 10 + 7
    // gives "Adding 10 to 7 makes 17".
    if (big == 10)
        return QCoreApplication::translate("Progress", "Adding 10 to %1 makes %2: one ten more.")
            .arg(small)
            .arg(small + 10);
    // The near double is built on the smaller number: 7 + 6 is one more than 6 + 6 = 12.
    if (big - small == 1)
        return QCoreApplication::translate("Progress", "A near double: one more than %1 + %1 = %2.")
            .arg(small)
            .arg(2 * small);
    if (big + small == 10)
        return QCoreApplication::translate("Progress", "%1 and %2 make ten.").arg(big).arg(small);
    // The larger number is filled up to ten and the rest is added: for 8 + 5, 10 - 8 = 2 is taken
    // from the 5, leaving 10 + 3. The test for big below 10 is needed because above it 10 - big
    // turns negative and every smaller number would pass. A sum of exactly ten has returned just
    // above, so the rest is at least 1.
    if (big < 10 && small > 10 - big)
        return QCoreApplication::translate("Progress", "Make ten: %1 + %2 is 10 + %3.")
            .arg(big)
            .arg(small)
            .arg(small - (10 - big));
    return QCoreApplication::translate("Progress",
                                       "Add the tens, then the ones, then put them together.");
}

// Picks one of the two factors to explain the fact by, then words the tip around the other one.
// Factors must lie in 0 to 12, which homeTip checks: the list holds each of those numbers, so the
// search always ends in a match or in the square tip.
QString multiplicationTip(int a, int b) {
    // The factor with the easiest way in, in the order the facts are taught.
    constexpr int kOrder[] = {0, 1, 2, 10, 5, 9, 11, -1, 4, 3, 6, 8, 7, 12};
    // Holds the chosen factor. The -1 inside the list is something else: it marks the point in the
    // order where squares are looked at.
    int by = -1;
    for (int f : kOrder) {
        // Because of its place in the list, the square tip serves only squares whose factor comes
        // later: 4 x 4 and 7 x 7 are pictured as rows, while 5 x 5 and 9 x 9 have already been
        // matched by their own rule. Moving the -1 changes which squares get it.
        if (f == -1 && a == b)
            return QCoreApplication::translate("Progress",
                                               "A square: picture %1 rows of %1, which make %2.")
                .arg(a)
                .arg(a * b);
        // The list decides which factor wins, not the order in the fact: 7 x 8 and 8 x 7 both go
        // by 8, since 8 stands before 7, and 12 x 7 goes by 7.
        if (f >= 0 && (a == f || b == f)) {
            by = f;
            break;
        }
    }
    // When both factors are the chosen one, as in 5 x 5, this yields that same number, which is
    // still right.
    const int n = by == a ? b : a;  // the other number
    // Each tip leads back to a product that is easier to recall, and its numbers are worked out
    // from n, so a changed sentence must keep its places in step with the arguments below it.
    switch (by) {
        case 0:
            return QCoreApplication::translate("Progress", "Anything times 0 is 0.");
        case 1:
            return QCoreApplication::translate("Progress", "Anything times 1 is itself.");
        case 2:
            return QCoreApplication::translate("Progress", "Times 2 is a double: %1 + %1.").arg(n);
        case 10:
            return QCoreApplication::translate("Progress",
                                               "Times 10 puts a 0 after the number: %1.")
                .arg(n * 10);
        case 5:
            return QCoreApplication::translate("Progress",
                                               "Times 5 is half of times 10: half of %1.")
                .arg(n * 10);
        // For 9 x 7, n is 7 and the tip reads 70 - 7. The place %1 occurs twice and one arg call
        // fills both.
        case 9:
            return QCoreApplication::translate("Progress",
                                               "Times 9 is times 10 less one %1: %2 - %1.")
                .arg(n)
                .arg(n * 10);
        // For 11 x 12 the 11 is matched first, so n is 12 and the tip reads 120 + 12.
        case 11:
            return QCoreApplication::translate("Progress",
                                               "Times 11 is times 10 and one more %1: %2 + %1.")
                .arg(n)
                .arg(n * 10);
        case 4:
            return QCoreApplication::translate(
                       "Progress",
                       "Times 4 is double the double: %1 doubled is %2, doubled again %3.")
                .arg(n)
                .arg(2 * n)
                .arg(4 * n);
        case 3:
            return QCoreApplication::translate("Progress",
                                               "Times 3 is the double and one more %1: %2 + %1.")
                .arg(n)
                .arg(2 * n);
        // For 6 x 8 the 6 is matched first, so n is 8 and the tip reads 40 + 8.
        case 6:
            return QCoreApplication::translate("Progress",
                                               "Times 6 is times 5 and one more %1: %2 + %1.")
                .arg(n)
                .arg(5 * n);
        // For 7 x 8, n is 7: 7 x 4 = 28, doubled is 56.
        case 8:
            return QCoreApplication::translate(
                       "Progress", "Times 8 is times 4 doubled: %1 x 4 = %2, doubled is %3.")
                .arg(n)
                .arg(4 * n)
                .arg(8 * n);
        // Splits the 7 into 5 and 2: for 7 x 12, n is 12 and the tip reads 60 + 24.
        case 7:
            return QCoreApplication::translate("Progress",
                                               "Times 7 is times 5 and times 2: %1 + %2.")
                .arg(5 * n)
                .arg(2 * n);
        case 12:
            return QCoreApplication::translate("Progress",
                                               "Times 12 is times 10 and times 2: %1 + %2.")
                .arg(10 * n)
                .arg(2 * n);
        default:
            break;
    }
    return QCoreApplication::translate(
        "Progress", "Split the larger number into tens and ones and multiply each.");
}

}  // namespace

// Chooses a tip by operation from the two numbers as they stand in the problem, top first.
// Addition and multiplication go to their own helpers once the numbers are in the range those
// expect; subtraction and division are turned into the opposite operation with a gap to fill.
QString homeTip(const facts::Fact& fact) {
    const int a = fact.top, b = fact.bottom;
    switch (fact.operation) {
        case Operation::Addition:
            // additionTip compares sizes and counts up to ten, which makes sense only from 0
            // upwards, so a negative number gets a general tip instead.
            if (a < 0 || b < 0)
                return QCoreApplication::translate("Progress", "Count on from the first number.");
            return additionTip(a, b);
        case Operation::Subtraction:
            if (b == 0)
                return QCoreApplication::translate("Progress",
                                                   "Taking away 0 leaves the number as it is.");
            // 13 - 5 becomes 5 + ? = 13, so the number taken away comes first in the addition.
            return QCoreApplication::translate("Progress", "Think of the addition: %1 + ? = %2.")
                .arg(b)
                .arg(a);
        case Operation::Multiplication:
            // multiplicationTip knows factors from 0 to 12 only. The check is on both, so 45 x 2
            // gets the splitting tip although one factor is an easy one.
            if (a < 0 || b < 0 || a > 12 || b > 12)
                return QCoreApplication::translate(
                    "Progress", "Split the larger number into tens and ones and multiply each.");
            return multiplicationTip(a, b);
        // Division leaves the switch and is handled below it, which also gives the function a
        // return on its last path.
        case Operation::Division:
            break;
    }
    if (b == 1)
        return QCoreApplication::translate("Progress", "Dividing by 1 leaves the number as it is.");
    // 56 ÷ 7 becomes 7 x ? = 56: the divisor is the known factor.
    return QCoreApplication::translate("Progress", "Think of the multiplication: %1 x ? = %2.")
        .arg(b)
        .arg(a);
}

// Gives minutes and two-digit seconds, with no hours: 3725 seconds print as 62:05.
QString minutesText(double seconds) {
    // The whole time is rounded before it is split, so 59.6 seconds become 1:00 and never 0:60.
    // The clamp turns a negative time into 0 and keeps a huge one within what llround can return.
    const qint64 whole = std::llround(std::clamp(seconds, 0.0, 1e12));
    return QStringLiteral("%1:%2").arg(whole / 60).arg(whole % 60, 2, 10, QLatin1Char('0'));
}

// Builds the legend from the same state list and marks as the other fact displays, so a new state
// shows up here by itself. A state without a mark is listed as "blank", since its squares carry
// none.
QString gridLegend() {
    QStringList states;
    for (facts::FactState state : facts::kFactStates) {
        const QString mark = stateMark(state);
        states << (mark.isEmpty() ? QCoreApplication::translate("Progress", "blank: %1")
                                        .arg(facts::stateWord(state))
                                  : QStringLiteral("%1 %2").arg(mark, facts::stateWord(state)));
    }
    // The joined states go in last, so no later arg call searches their text for place markers.
    return QCoreApplication::translate(
               "Progress",
               "Each square shows the percent right of the fact's last %1 tries and a mark for "
               "its state: %2.")
        .arg(facts::kRecentTries)
        .arg(states.join(QStringLiteral(", ")));
}

// One row for each operation that was tested or answered, then a closing row over all tests of the
// period.
report::Table headlineTable(const Progress& p) {
    report::Table t;
    t.headerRows = 1;
    t.wholeCells = true;
    t.rows.push_back(
        {header(QString()), header(QCoreApplication::translate("Progress", "Tests"), Align::Right),
         header(QCoreApplication::translate("Progress", "Average"), Align::Right),
         header(QCoreApplication::translate("Progress", "Trend")),
         header(QCoreApplication::translate("Progress", "Facts fluent"), Align::Right)});
    for (const OperationFigures& f : p.operations) {
        // An operation can be listed for its answers alone. Its average and trend then stay blank
        // and uncoloured, because an average of 0 would look like a failed test; its fluent facts
        // are still shown.
        const bool tested = f.tests > 0;
        Cell average = number(tested ? QStringLiteral("%1%").arg(qRound(f.average)) : QString());
        if (tested)
            average.coloured(stateColour(percentBand(f.average)),
                             stateTextColour(percentBand(f.average)));
        t.rows.push_back(
            {Cell(shownNameOf(f.operation)), number(QString::number(f.tests)), average,
             Cell(tested ? shownTrendWord(f.trend) : QString()),
             number(
                 QCoreApplication::translate("Progress", "%1 of %2").arg(f.fluent).arg(f.facts))});
    }
    // The count and the average come from the period as a whole, not from the rows above. A stored
    // result without answers in the log has no known operation, so the rows may add up to fewer
    // tests than this.
    t.rows.push_back(
        {header(QCoreApplication::translate("Progress", "All tests")),
         number(QString::number(p.tests.size())),
         number(p.tests.empty() ? QString() : QStringLiteral("%1%").arg(qRound(p.average))), Cell(),
         Cell()});
    return t;
}

// Lays out one operation's grid with the row and column numbers around it and the operation's sign
// in the corner. The span includes both its ends, hence the <= in the loops.
report::Table gridTable(const facts::FactModel& model, const Grid& grid) {
    report::Table t;
    t.headerRows = 1;
    t.wholeCells = true;
    t.cellPadding = 1;
    // A grid can grow to 25 columns plus the one for row numbers; smaller type from 17 columns on
    // makes room for them.
    t.fontPoints = grid.span.columns() > 16 ? 6 : 8;
    std::vector<Cell> top = {header(shownSignOf(grid.operation), Align::Center)};
    for (int c = grid.span.firstColumn; c <= grid.span.lastColumn; ++c)
        top.push_back(header(QString::number(c), Align::Center));
    t.rows.push_back(std::move(top));
    for (int r = grid.span.firstRow; r <= grid.span.lastRow; ++r) {
        std::vector<Cell> row = {header(QString::number(r), Align::Center)};
        for (int c = grid.span.firstColumn; c <= grid.span.lastColumn; ++c) {
            // The row and column numbers are themselves the cell's place in the operation's table,
            // so the span may start at any number without an offset.
            const facts::Fact fact = facts::factAt(grid.operation, {r, c});
            // The state sets the colours, while the text comes from cellText; both are read from
            // the same model, so they describe the same answers.
            const facts::FactState state = model.state(fact);
            row.push_back(Cell(cellText(model, fact), Align::Center)
                              .coloured(stateColour(state), stateTextColour(state)));
        }
        t.rows.push_back(std::move(row));
    }
    return t;
}

namespace {

// Writes the page that parents and teachers share: heading, period, file problems, headline
// figures, chart and facts to practise. Both the student and the progress in the input must be
// set, as they are used without a check; the chart may be left out.
void addFirstPage(report::Document& doc, const ReportInput& in) {
    const StudentFiles& s = *in.student;
    const Progress& p = *in.progress;
    doc.add(
        report::Heading{QCoreApplication::translate("Progress", "Progress of %1").arg(s.name), 1});
    doc.add(
        report::Paragraph{QCoreApplication::translate("Progress", "Period: %1. Printed on %2.")
                              .arg(periodText(p.period), language::longDateText(in.printedOn))});
    // Each of the three texts is empty when there is nothing to report, so a student with readable
    // files gets no extra paragraph. The problems stand before the figures, which may be
    // incomplete because of them.
    for (const QString& problem :
         {s.resultsProblem, s.logProblem, skippedText(s.skippedLines, s.logName)})
        if (!problem.isEmpty())
            doc.add(report::Paragraph{problem});
    doc.add(report::Heading{QCoreApplication::translate("Progress", "At a glance"), 2});
    if (p.operations.empty())
        doc.add(report::Paragraph{QCoreApplication::translate(
            "Progress", "No test was taken and no answer was given in this period.")});
    else
        doc.add(headlineTable(p));
    if (in.chart)
        doc.add(report::Figure{in.chart});
    doc.add(
        report::Heading{QCoreApplication::translate("Progress", "Facts to practise at home"), 2});
    // The facts are already sorted by need, so cutting the list here keeps those that need
    // practice most.
    const size_t listed = std::min(p.toPractise.size(), size_t(kParentsFacts));
    if (listed == 0) {
        doc.add(report::Paragraph{
            QCoreApplication::translate("Progress", "No fact needs practice in this period.")});
        // Without facts to list, the advice at the end is left out too, as it speaks of "each
        // fact". Anything meant to appear on every first page must be added above this point.
        return;
    }
    report::Bullets facts;
    for (size_t i = 0; i < listed; ++i)
        facts.items << practiseLine(p.model, p.toPractise[i]);
    doc.add(facts);
    doc.add(report::Paragraph{QCoreApplication::translate(
        "Progress",
        "A few minutes on most days help more than a long time once a week: say each fact with "
        "its answer, then cover the answer and say it again.")});
}

}  // namespace

report::Document parentsPage(const ReportInput& in) {
    report::Document doc;
    doc.title = QCoreApplication::translate("Progress", "Progress of %1").arg(in.student->name);
    doc.fontPoints = 10;
    addFirstPage(doc, in);
    return doc;
}

// Starts from the finished parents' page and adds to it, so a change to that page changes this
// report as well. The grids follow, one per operation answered, and then the list of tests.
report::Document teachersReport(const ReportInput& in) {
    report::Document doc = parentsPage(in);
    const Progress& p = *in.progress;
    for (const Grid& g : p.grids) {
        doc.add(report::Heading{
            QCoreApplication::translate("Progress", "%1 facts").arg(shownNameOf(g.operation)), 2,
            true});
        // All three texts are filled in with one call, so the legend, which is a finished text of
        // its own, is not searched for place markers.
        doc.add(report::Paragraph{
            QCoreApplication::translate("Progress", "Rows: the %1; columns: the %2. %3")
                .arg(facts::rowMeaning(g.operation), facts::columnMeaning(g.operation),
                     gridLegend()),
            false, 8});
        doc.add(gridTable(p.model, g));
        // Facts answered outside the grid are named under it, so that answers missing from the
        // squares are accounted for.
        if (const QString outside = outsideText(g); !outside.isEmpty())
            doc.add(report::Paragraph{outside, false, 8});
    }
    doc.add(report::Heading{QCoreApplication::translate("Progress", "Tests"), 2, true});
    if (p.tests.empty()) {
        doc.add(report::Paragraph{
            QCoreApplication::translate("Progress", "No test was taken in this period.")});
        return doc;
    }
    report::Table t;
    t.headerRows = 1;
    t.wholeCells = true;
    t.fontPoints = 9;
    t.rows.push_back({header(QCoreApplication::translate("Progress", "Date")),
                      header(QCoreApplication::translate("Progress", "Test")),
                      header(QCoreApplication::translate("Progress", "Operation")),
                      header(QCoreApplication::translate("Progress", "Score"), Align::Right),
                      header(QCoreApplication::translate("Progress", "Right"), Align::Right),
                      header(QCoreApplication::translate("Progress", "Time"), Align::Right)});
    for (const TestResult& r : p.tests) {
        Cell score = number(QStringLiteral("%1%").arg(qRound(r.percent)));
        // The colour band is taken from the exact percent; only the printed text is rounded.
        score.coloured(stateColour(percentBand(r.percent)),
                       stateTextColour(percentBand(r.percent)));
        // A result with no answers in the log has only its stored date. Its time field is then
        // just the start of that day, so the date is printed alone instead of a false 00:00, and
        // the columns for right answers and time stay blank.
        const bool logged = r.answered > 0;
        t.rows.push_back(
            {Cell(logged ? language::dateTimeText(r.time, QStringLiteral("yyyy-MM-dd HH:mm"))
                         : language::dateText(r.date, QStringLiteral("yyyy-MM-dd"))),
             Cell(r.testName), Cell(r.operation ? shownNameOf(*r.operation) : QString()), score,
             number(logged ? QCoreApplication::translate("Progress", "%1 of %2")
                                 .arg(r.right)
                                 .arg(r.answered)
                           : QString()),
             number(logged ? minutesText(r.seconds) : QString())});
    }
    doc.add(t);
    return doc;
}

// One table with a row per student, in the order the rows are given. Each row's operations must
// follow the order of kOperations, because the cells are placed by position under headings made
// from that list.
report::Document classList(const std::vector<StudentRow>& rows, const Period& period,
                           const QDate& printedOn) {
    report::Document doc;
    doc.title = QCoreApplication::translate("Progress", "Class progress");
    // Fourteen columns: the page on its side.
    doc.orientation = PageOrientation::Landscape;
    doc.fontPoints = 9;
    doc.add(report::Heading{QCoreApplication::translate("Progress", "Class progress"), 1});
    doc.add(report::Paragraph{QCoreApplication::translate("Progress", "Period: %1. Printed on %2.")
                                  .arg(periodText(period), language::longDateText(printedOn))});
    doc.add(report::Paragraph{weakestText(weakestFacts(rows, 5))});
    // The file problems of all students are gathered into a single paragraph above the table.
    QStringList problems;
    for (const StudentRow& r : rows)
        problems << r.problems;
    if (!problems.isEmpty())
        doc.add(report::Paragraph{problems.join(QLatin1Char(' '))});

    // Names and tests may break between words; numbers and dates never.
    report::Table t;
    t.headerRows = 1;
    t.fontPoints = 8;
    t.cellPadding = 2;
    std::vector<Cell> top = {
        header(QCoreApplication::translate("Progress", "Student")),
        header(QCoreApplication::translate("Progress", "Tests"), Align::Right).kept(),
        header(QCoreApplication::translate("Progress", "Last test")),
        header(QCoreApplication::translate("Progress", "Date")).kept(),
        header(QCoreApplication::translate("Progress", "Average"), Align::Right).kept()};
    // Two runs over the operations make two blocks of columns, averages first and fluent facts
    // second; the loops that fill the rows must keep that order.
    for (Operation operation : kOperations)
        top.push_back(header(shownSignOf(operation), Align::Right).kept());
    for (Operation operation : kOperations)
        top.push_back(
            header(QCoreApplication::translate("Progress", "Fluent %1").arg(shownSignOf(operation)),
                   Align::Right)
                .kept());
    top.push_back(header(QCoreApplication::translate("Progress", "Last practice")));
    t.rows.push_back(std::move(top));
    for (const StudentRow& r : rows) {
        std::vector<Cell> row = {
            Cell(r.name), number(QString::number(r.tests)).kept(), Cell(r.lastTest),
            Cell(language::dateText(r.lastDate, QStringLiteral("yyyy-MM-dd"))).kept(),
            number(r.tests ? QStringLiteral("%1%").arg(qRound(r.average)) : QString()).kept()};
        for (const std::optional<OperationFigures>& f : r.operations) {
            Cell c = number(QString());
            // No figures, or figures from answers without a test, leave the average blank and
            // uncoloured.
            if (f && f->tests > 0) {
                // The trend word is added only when there were enough tests for one: "85%" alone,
                // or "85% up".
                c.text = f->trend == Trend::TooFew ? QStringLiteral("%1%").arg(qRound(f->average))
                                                   : QStringLiteral("%1% %2")
                                                         .arg(qRound(f->average))
                                                         .arg(shownTrendWord(f->trend));
                c.coloured(stateColour(percentBand(f->average)),
                           stateTextColour(percentBand(f->average)));
            }
            row.push_back(c.kept());
        }
        // Unlike the averages, this needs no test: an operation that was only practised still
        // shows its fluent facts.
        for (const std::optional<OperationFigures>& f : r.operations)
            row.push_back(number(f ? fluentText(*f) : QString()).kept());
        row.push_back(
            Cell(language::dateText(r.lastPractice, QStringLiteral("yyyy-MM-dd"))).kept());
        t.rows.push_back(std::move(row));
    }
    doc.add(t);
    return doc;
}

}  // namespace progress
