// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/results_page.h"

#include "platform/language.h"

#include <QCoreApplication>

namespace records {

namespace {

// Turns a ResultsPage into a printable report: a borderless table of label and value rows, then
// either one sentence saying that nothing was missed or a heading and a table of the missed
// problems. row() builds each line of the first table and trims the value, so counts may arrive
// with padding blanks. resultsPageReport() adds the parts in reading order and puts words such as
// "(none)" where a text is empty.
std::vector<report::Cell> row(const QString& name, const QString& value) {
    return {report::Cell(name), report::Cell(value.trimmed(), report::Align::Left, true)};
}

}  // namespace

report::Document resultsPageReport(const ResultsPage& page) {
    report::Document doc;
    doc.title = QCoreApplication::translate("ResultsPage", "Numerola results");
    report::Table facts;
    facts.border = false;
    facts.cellPadding = 2;
    facts.rows.push_back(row(QCoreApplication::translate("ResultsPage", "Student"),
                             page.student.isEmpty()
                                 ? QCoreApplication::translate("ResultsPage", "(no name)")
                                 : page.student));
    facts.rows.push_back(
        row(QCoreApplication::translate("ResultsPage", "Test file"), page.testFile));
    facts.rows.push_back(
        row(QCoreApplication::translate("ResultsPage", "Date and time"),
            language::dateTimeText(page.scoredAt, QStringLiteral("yyyy-MM-dd HH:mm"))));
    // The four-argument arg() fills the markers in one pass, so a value is not searched for
    // markers itself. The right answers come before the total: 85, " 17", " 20" and " 3" give "85%
    // correct: 17 of 20 problems right, 3 wrong".
    facts.rows.push_back(row(
        QCoreApplication::translate("ResultsPage", "Score"),
        QCoreApplication::translate("ResultsPage", "%1% correct: %2 of %3 problems right, %4 wrong")
            .arg(QString::number(page.percentCorrect), page.correct.trimmed(),
                 page.problems.trimmed(), page.incorrect.trimmed())));
    // Trimmed before the test, so a time of blanks counts as not timed.
    facts.rows.push_back(row(QCoreApplication::translate("ResultsPage", "Time taken"),
                             page.timeTaken.trimmed().isEmpty()
                                 ? QCoreApplication::translate("ResultsPage", "(not timed)")
                                 : page.timeTaken));
    doc.add(facts);
    // Returning here keeps a heading with an empty table off the page.
    if (page.missed.empty()) {
        doc.add(report::Paragraph{
            QCoreApplication::translate("ResultsPage", "No problem was missed.")});
        return doc;
    }
    doc.add(report::Paragraph{QCoreApplication::translate("ResultsPage", "Problems missed"), true});
    report::Table missed;
    // The first row is the header, so the headings must be pushed before the loop adds problems.
    missed.headerRows = 1;
    const auto bold = [](const QString& cell) {
        return report::Cell(cell, report::Align::Left, true);
    };
    missed.rows.push_back({bold(QCoreApplication::translate("ResultsPage", "Problem")),
                           bold(QCoreApplication::translate("ResultsPage", "Right answer")),
                           bold(QCoreApplication::translate("ResultsPage", "Answer given"))});
    for (const MissedAnswer& m : page.missed)
        missed.rows.push_back(
            {report::Cell(m.problem), report::Cell(m.rightAnswer, report::Align::Right),
             report::Cell(
                 m.given.isEmpty() ? QCoreApplication::translate("ResultsPage", "(none)") : m.given,
                 report::Align::Right)});
    doc.add(missed);
    return doc;
}

}  // namespace records
