// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/results_page.h"

namespace records {

namespace {

std::vector<report::Cell> row(const QString& name, const QString& value) {
    return {report::Cell(name), report::Cell(value.trimmed(), report::Align::Left, true)};
}

}  // namespace

report::Document resultsPageReport(const ResultsPage& page) {
    report::Document doc;
    doc.title = QStringLiteral("Numerola results");
    report::Table facts;
    facts.border = false;
    facts.cellPadding = 2;
    facts.rows.push_back(row(QStringLiteral("Student"),
                             page.student.isEmpty() ? QStringLiteral("(no name)") : page.student));
    facts.rows.push_back(row(QStringLiteral("Test file"), page.testFile));
    facts.rows.push_back(row(QStringLiteral("Date and time"),
                             page.scoredAt.toString(QStringLiteral("yyyy-MM-dd HH:mm"))));
    facts.rows.push_back(row(QStringLiteral("Score"),
                             QStringLiteral("%1% correct: %2 of %3 problems right, %4 wrong")
                                 .arg(QString::number(page.percentCorrect), page.correct.trimmed(),
                                      page.problems.trimmed(), page.incorrect.trimmed())));
    facts.rows.push_back(row(QStringLiteral("Time taken"), page.timeTaken.trimmed().isEmpty()
                                                               ? QStringLiteral("(not timed)")
                                                               : page.timeTaken));
    doc.add(facts);
    if (page.missed.empty()) {
        doc.add(report::Paragraph{QStringLiteral("No problem was missed.")});
        return doc;
    }
    doc.add(report::Paragraph{QStringLiteral("Problems missed"), true});
    report::Table missed;
    missed.headerRows = 1;
    const auto bold = [](const QString& text) {
        return report::Cell(text, report::Align::Left, true);
    };
    missed.rows.push_back({bold(QStringLiteral("Problem")), bold(QStringLiteral("Right answer")),
                           bold(QStringLiteral("Answer given"))});
    for (const MissedAnswer& m : page.missed)
        missed.rows.push_back({report::Cell(m.problem),
                               report::Cell(m.rightAnswer, report::Align::Right),
                               report::Cell(m.given.isEmpty() ? QStringLiteral("(none)") : m.given,
                                            report::Align::Right)});
    doc.add(missed);
    return doc;
}

}  // namespace records
