// SPDX-License-Identifier: GPL-3.0-or-later
#include "factpractice/session_summary.h"

#include <QCoreApplication>
#include <algorithm>
#include <set>

namespace factpractice {

namespace {

// Works out a session's figures from the rows of the answer log and words them for the summary and
// the certificate. summarize() reads the log's tail for the session itself and the whole log for
// the facts and the days; the text functions need only their arguments and the translations.
// certificateHtml() relies on finding the text of largestFactText() inside that of
// certificateSentence(). The filter below picks the rows that make a day count as practised.
bool isPracticeRow(const answerlog::Answer& row) {
    return row.pass == answerlog::Pass::Practice || row.pass == answerlog::Pass::Placement;
}

}  // namespace

// The set folds a day's rows into one, and the walk goes back from today to the first gap. With
// rows on Monday, Tuesday and Thursday it gives 1 on Thursday and 0 on Friday.
int daysInARow(std::span<const answerlog::Answer> rows, const QDate& today) {
    std::set<QDate> days;
    for (const answerlog::Answer& row : rows)
        if (isPracticeRow(row) && row.time.isValid())
            days.insert(row.time.date());
    int count = 0;
    for (QDate day = today; days.count(day); day = day.addDays(-1))
        ++count;
    return count;
}

SessionSummary summarize(const QString& student, Operation operation, facts::FactRange range,
                         std::span<const answerlog::Answer> rows, int sessionRows,
                         const QDate& today) {
    SessionSummary summary;
    summary.student = student;
    summary.operation = operation;
    summary.range = range;
    // last() must not be asked for more rows than there are, so a larger count means the whole log
    // and a negative one no row.
    sessionRows = std::clamp(sessionRows, 0, int(rows.size()));
    for (const answerlog::Answer& row : rows.last(size_t(sessionRows))) {
        ++summary.cards;
        summary.right += row.right ? 1 : 0;
        summary.placement = summary.placement || row.pass == answerlog::Pass::Placement;
    }

    // Facts learned today come from comparing two models, one of all rows and one of the rows
    // dated before today. A second session on the same day therefore counts the first one's new
    // facts again. Facts lost since do not lower the figure: 50 fluent before, 3 lost and 5 gained
    // give fluent 52 and newlyFluent 5.
    std::vector<answerlog::Answer> beforeToday;
    for (const answerlog::Answer& row : rows)
        if (row.time.date() < today)
            beforeToday.push_back(row);
    const facts::FactModel now = facts::FactModel::build(rows);
    const facts::FactModel before = facts::FactModel::build(beforeToday, rows);
    for (const facts::Fact& fact : facts::factsInTeachingOrder(operation, range)) {
        ++summary.total;
        const bool fluent = facts::isFluent(now.state(fact));
        summary.fluent += fluent ? 1 : 0;
        summary.newlyFluent += fluent && !facts::isFluent(before.state(fact)) ? 1 : 0;
    }
    summary.daysInARow = daysInARow(rows, today);
    return summary;
}

QString rangeWords(facts::FactRange range) {
    return range == facts::FactRange::ToTen ? QCoreApplication::translate("FactPractice", "to 10")
                                            : QCoreApplication::translate("FactPractice", "to 12");
}

QString largestFactText(Operation operation, facts::FactRange range) {
    const int n = facts::highestOf(range);
    // There is no default, so the compiler can warn of an operation left out; Division leaves the
    // switch for the last return. With n at 12, 24 - 12 and 144 ÷ 12 both have n as the answer.
    switch (operation) {
        case Operation::Addition:
        case Operation::Multiplication:
            return facts::shownFactText({operation, n, n});
        case Operation::Subtraction:
            return facts::shownFactText({operation, 2 * n, n});
        case Operation::Division:
            break;
    }
    return facts::shownFactText({operation, n * n, n});
}

QString summaryHeading(const SessionSummary& summary) {
    return QCoreApplication::translate("FactPractice", "Well done, %1!").arg(summary.student);
}

QStringList summaryLines(const SessionSummary& summary) {
    QStringList lines;
    lines << QStringLiteral("%1 %2").arg(shownNameOf(summary.operation), rangeWords(summary.range));
    if (summary.placement)
        lines << QCoreApplication::translate(
            "FactPractice", "Today Numerola found out which facts you know already.");
    // Chained arg() calls suit numbers, which hold no place marker that the next call could fill.
    lines
        << QCoreApplication::translate("FactPractice", "Cards you answered: %1").arg(summary.cards)
        << QCoreApplication::translate("FactPractice", "Right answers: %1").arg(summary.right)
        << QCoreApplication::translate("FactPractice", "Facts you learned by heart today: %1")
               .arg(summary.newlyFluent)
        << QCoreApplication::translate("FactPractice", "Facts you know by heart: %1 of %2")
               .arg(summary.fluent)
               .arg(summary.total)
        << QCoreApplication::translate("FactPractice", "Days in a row you practised: %1")
               .arg(summary.daysInARow);
    // The same test shows the certificate panel in FactSummaryWindow, so line and panel agree.
    if (summary.allFluent())
        lines << QCoreApplication::translate(
            "FactPractice", "You know every fact by heart. Here is your certificate!");
    return lines;
}

// The two-argument arg() fills both markers in one pass, so a name containing %2 stays as typed.
QString certificateSentence(const QString& student, Operation operation, facts::FactRange range) {
    const QString largest = largestFactText(operation, range);
    switch (operation) {
        case Operation::Addition:
            return QCoreApplication::translate("FactPractice",
                                               "%1 knows every addition fact up to %2 by heart.")
                .arg(student, largest);
        case Operation::Subtraction:
            return QCoreApplication::translate("FactPractice",
                                               "%1 knows every subtraction fact up to %2 by heart.")
                .arg(student, largest);
        case Operation::Multiplication:
            return QCoreApplication::translate(
                       "FactPractice", "%1 knows every multiplication fact up to %2 by heart.")
                .arg(student, largest);
        case Operation::Division:
            break;
    }
    return QCoreApplication::translate("FactPractice",
                                       "%1 knows every division fact up to %2 by heart.")
        .arg(student, largest);
}

QString certificateHtml(const QString& student, Operation operation, facts::FactRange range,
                        const QString& dateText) {
    // The largest fact stays whole on its line.
    const QString fact = largestFactText(operation, range).toHtmlEscaped();
    // Sentence and fact are both escaped before the search, so that they still match. The no-break
    // spaces go in afterwards, or escaping would turn their entities into visible text.
    QString sentence = certificateSentence(student, operation, range).toHtmlEscaped();
    sentence.replace(fact, QString(fact).replace(QLatin1Char(' '), QStringLiteral("&nbsp;")));
    // The sentence is escaped already and goes in as it is; the name and the date are escaped on
    // the way in.
    return QStringLiteral(
               "<table width=\"100%\" border=\"3\" cellpadding=\"30\" cellspacing=\"0\" "
               "style=\"border-color: #1f4e9c; border-style: solid;\"><tr><td align=\"center\">"
               "<p style=\"font-size: 30pt; font-weight: bold; color: #1f4e9c;\">%1</p>"
               "<p style=\"font-size: 26pt; font-weight: bold;\">%2</p>"
               "<p style=\"font-size: 15pt;\">%3</p>"
               "<p style=\"font-size: 13pt;\">%4</p>"
               "<p style=\"font-size: 11pt; color: #555555;\">Numerola</p>"
               "</td></tr></table>")
        .arg(QCoreApplication::translate("FactPractice", "Certificate"), student.toHtmlEscaped(),
             sentence, dateText.toHtmlEscaped());
}

}  // namespace factpractice
