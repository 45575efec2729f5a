// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/results_page.h"

namespace records {

namespace {

QString row(const QString& name, const QString& value) {
    return QStringLiteral("<tr><td>%1</td><td><b>%2</b></td></tr>")
        .arg(name, value.trimmed().toHtmlEscaped());
}

}  // namespace

QString resultsPageHtml(const ResultsPage& page) {
    QString html = QStringLiteral("<table cellpadding=\"2\">");
    html += row(QStringLiteral("Student"),
                page.student.isEmpty() ? QStringLiteral("(no name)") : page.student);
    html += row(QStringLiteral("Test file"), page.testFile);
    html += row(QStringLiteral("Date and time"),
                page.scoredAt.toString(QStringLiteral("yyyy-MM-dd HH:mm")));
    html += row(QStringLiteral("Score"),
                QStringLiteral("%1% correct: %2 of %3 problems right, %4 wrong")
                    .arg(QString::number(page.percentCorrect), page.correct.trimmed(),
                         page.problems.trimmed(), page.incorrect.trimmed()));
    html +=
        row(QStringLiteral("Time taken"),
            page.timeTaken.trimmed().isEmpty() ? QStringLiteral("(not timed)") : page.timeTaken);
    html += QStringLiteral("</table>");
    if (page.missed.empty()) {
        html += QStringLiteral("<p>No problem was missed.</p>");
        return html;
    }
    html += QStringLiteral(
        "<p><b>Problems missed</b></p><table border=\"1\" cellspacing=\"0\" "
        "cellpadding=\"3\"><tr><th>Problem</th><th>Right answer</th>"
        "<th>Answer given</th></tr>");
    for (const MissedAnswer& m : page.missed)
        html += QStringLiteral(
                    "<tr><td>%1</td><td align=\"right\">%2</td>"
                    "<td align=\"right\">%3</td></tr>")
                    .arg(m.problem.toHtmlEscaped(), m.rightAnswer.toHtmlEscaped(),
                         m.given.isEmpty() ? QStringLiteral("(none)") : m.given.toHtmlEscaped());
    html += QStringLiteral("</table>");
    return html;
}

}  // namespace records
