// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/progress_report.h"

#include "records/answer_log.h"

namespace progress {

namespace {

QString esc(const QString& text) {
    return text.toHtmlEscaped();
}

QString minutesText(double seconds) {
    const int whole = qRound(seconds);
    return QStringLiteral("%1:%2").arg(whole / 60).arg(whole % 60, 2, 10, QLatin1Char('0'));
}

}  // namespace

QString reportHtml(const ReportInput& in) {
    const StudentProgress& p = in.progress;
    QString html;
    html += QStringLiteral("<h1>Progress report: %1</h1>").arg(esc(in.student));

    QDate first, last;
    auto note = [&](const QDate& d) {
        if (!d.isValid())
            return;
        if (!first.isValid() || d < first)
            first = d;
        if (!last.isValid() || d > last)
            last = d;
    };
    for (const TestScore& t : p.tests)
        note(t.time.date());
    for (const auto& [date, percent] : in.storedResults)
        note(date);
    html += first.isValid() ? QStringLiteral("<p>Period: %1 to %2</p>")
                                  .arg(first.toString(Qt::ISODate), last.toString(Qt::ISODate))
                            : QStringLiteral("<p>Period: no tests yet</p>");

    html += QStringLiteral("<h2>Tests</h2>");
    if (in.hasLog) {
        html += QStringLiteral(
            "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\"><tr><th>Date</th><th>Test</th>"
            "<th>Operation</th><th>Score</th><th>Right</th><th>Time</th></tr>");
        for (const TestScore& t : p.tests)
            html += QStringLiteral(
                        "<tr><td>%1</td><td>%2</td><td>%3</td><td>%4%</td>"
                        "<td>%5 of %6</td><td>%7</td></tr>")
                        .arg(t.time.toString(QStringLiteral("yyyy-MM-dd hh:mm")), esc(t.testFile),
                             operationTitle(t.operation))
                        .arg(qRound(t.percent()))
                        .arg(t.right)
                        .arg(t.answered)
                        .arg(minutesText(t.seconds));
        html += QStringLiteral("</table>");
    } else {
        html += QStringLiteral(
                    "<p>No answers have been kept for %1 yet; the stored results "
                    "follow.</p>")
                    .arg(esc(in.student));
        html += QStringLiteral(
            "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">"
            "<tr><th>Date</th><th>Score</th></tr>");
        for (const auto& [date, percent] : in.storedResults)
            html += QStringLiteral("<tr><td>%1</td><td>%2%</td></tr>")
                        .arg(date.toString(Qt::ISODate))
                        .arg(qRound(percent));
        html += QStringLiteral("</table>");
    }

    if (!p.averageByOperation.empty()) {
        html += QStringLiteral("<h2>Averages per operation</h2><ul>");
        for (const FactGrid& g : p.grids) {
            const auto it = p.averageByOperation.find(g.operation);
            if (it != p.averageByOperation.end())
                html += QStringLiteral("<li>%1: %2%</li>")
                            .arg(operationTitle(g.operation))
                            .arg(qRound(it->second));
        }
        html += QStringLiteral("</ul>");
    }

    for (const FactGrid& g : p.grids) {
        html += QStringLiteral("<h2>%1 facts</h2>").arg(operationTitle(g.operation));
        html += QStringLiteral(
                    "<table border=\"1\" cellspacing=\"0\" cellpadding=\"1\"><tr><th>%1</th>")
                    .arg(esc(g.operation));
        for (int c = 0; c < g.columns; ++c)
            html += QStringLiteral("<th>%1</th>").arg(c);
        html += QStringLiteral("</tr>");
        for (int r = 0; r < g.rows; ++r) {
            html += QStringLiteral("<tr><th>%1</th>").arg(r);
            for (int c = 0; c < g.columns; ++c) {
                const FactStats& f = g.at(r, c);
                html += QStringLiteral("<td bgcolor=\"%1\" align=\"center\">%2</td>")
                            .arg(masteryColor(f.mastery()),
                                 f.tried ? QString::number(f.right) : QStringLiteral("&nbsp;"));
            }
            html += QStringLiteral("</tr>");
        }
        html += QStringLiteral("</table>");
    }
    if (!p.grids.empty())
        html += QStringLiteral(
            "<p>Colours: grey never tried, red mostly wrong, yellow right but slow, green "
            "mastered. A cell shows how often the fact was right.</p>");

    html += QStringLiteral("<h2>Facts to practise</h2>");
    if (p.missedMost.empty()) {
        html += QStringLiteral("<p>None: no fact has been missed.</p>");
    } else {
        html += QStringLiteral("<ul>");
        for (const MissedFact& f : p.missedMost)
            html += QStringLiteral("<li>%1 = %2 (missed %3 of %4)</li>")
                        .arg(esc(factText(f.operation, f.top, f.bottom)))
                        .arg(answerlog::numberText(f.rightAnswer))
                        .arg(f.wrong)
                        .arg(f.tried);
        html += QStringLiteral("</ul>");
    }
    return html;
}

QByteArray testsCsv(const StudentProgress& progress) {
    QByteArray csv = "time,test,operation,answered,right,percent,seconds\n";
    for (const TestScore& t : progress.tests) {
        csv += answerlog::timeText(t.time).toUtf8() + ',' + answerlog::csvField(t.testFile) + ',' +
               answerlog::operationWord(t.operation).toUtf8() + ',' +
               QByteArray::number(t.answered) + ',' + QByteArray::number(t.right) + ',' +
               QByteArray::number(qRound(t.percent())) + ',' +
               QByteArray::number(t.seconds, 'f', 1) + '\n';
    }
    return csv;
}

}  // namespace progress
