// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/results_page.h"

#include "platform/language.h"

#include <QCoreApplication>

namespace records {

namespace {

QString row(const QString& name, const QString& value) {
    return QStringLiteral("<tr><td>%1</td><td><b>%2</b></td></tr>")
        .arg(name, value.trimmed().toHtmlEscaped());
}

}  // namespace

QString resultsPageHtml(const ResultsPage& result) {
    QString html = QStringLiteral("<table cellpadding=\"2\">");
    html += row(QCoreApplication::translate("ResultsPage", "Student"),
                result.student.isEmpty() ? QCoreApplication::translate("ResultsPage", "(no name)")
                                         : result.student);
    html += row(QCoreApplication::translate("ResultsPage", "Test file"), result.testFile);
    html += row(QCoreApplication::translate("ResultsPage", "Date and time"),
                language::dateTimeText(result.scoredAt, QStringLiteral("yyyy-MM-dd HH:mm")));
    html += row(
        QCoreApplication::translate("ResultsPage", "Score"),
        QCoreApplication::translate("ResultsPage", "%1% correct: %2 of %3 problems right, %4 wrong")
            .arg(QString::number(result.percentCorrect), result.correct.trimmed(),
                 result.problems.trimmed(), result.incorrect.trimmed()));
    html += row(QCoreApplication::translate("ResultsPage", "Time taken"),
                result.timeTaken.trimmed().isEmpty()
                    ? QCoreApplication::translate("ResultsPage", "(not timed)")
                    : result.timeTaken);
    html += QStringLiteral("</table>");
    if (result.missed.empty()) {
        html += QStringLiteral("<p>%1</p>")
                    .arg(QCoreApplication::translate("ResultsPage", "No problem was missed."));
        return html;
    }
    html += QStringLiteral(
                "<p><b>%1</b></p><table border=\"1\" cellspacing=\"0\" "
                "cellpadding=\"3\"><tr><th>%2</th><th>%3</th>"
                "<th>%4</th></tr>")
                .arg(QCoreApplication::translate("ResultsPage", "Problems missed"),
                     QCoreApplication::translate("ResultsPage", "Problem"),
                     QCoreApplication::translate("ResultsPage", "Right answer"),
                     QCoreApplication::translate("ResultsPage", "Answer given"));
    for (const MissedAnswer& m : result.missed)
        html += QStringLiteral(
                    "<tr><td>%1</td><td align=\"right\">%2</td>"
                    "<td align=\"right\">%3</td></tr>")
                    .arg(m.problem.toHtmlEscaped(), m.rightAnswer.toHtmlEscaped(),
                         m.given.isEmpty() ? QCoreApplication::translate("ResultsPage", "(none)")
                                           : m.given.toHtmlEscaped());
    html += QStringLiteral("</table>");
    return html;
}

}  // namespace records
