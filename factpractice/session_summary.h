// SPDX-License-Identifier: GPL-3.0-or-later
// The figures a child reads at the end of fact practice, and the texts of
// the summary and the certificate, made from the answer log's rows.
#pragma once

#include "records/answer_log.h"
#include "records/fact_model.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <span>

namespace factpractice {

struct SessionSummary {
    QString student;
    Operation operation = Operation::Addition;
    facts::FactRange range = facts::FactRange::ToTen;
    int cards = 0;
    int right = 0;
    int newlyFluent = 0;     // facts that became fluent today
    int fluent = 0;          // facts fluent out of...
    int total = 0;           // ...all the facts of the operation within the range
    int daysInARow = 0;      // days in a row with a session, up to today
    bool placement = false;  // the session opened with the placement
    bool allFluent() const { return total > 0 && fluent == total; }
};

// Days in a row, up to and including `today`, with a practice or placement
// row in the log (any operation); 0 when today has none.
int daysInARow(std::span<const answerlog::Answer> rows, const QDate& today);

// The summary of a session: `rows` are the whole log, the session's own rows
// last; `today` is the date of the log's clock (its rows' dates).
SessionSummary summarize(const QString& student, Operation operation, facts::FactRange range,
                         std::span<const answerlog::Answer> rows, int sessionRows,
                         const QDate& today);

// The summary's lines, each a whole sentence for a child to read.
QString summaryHeading(const SessionSummary& summary);
QStringList summaryLines(const SessionSummary& summary);

// "to 10" or "to 12".
QString rangeWords(facts::FactRange range);
// The largest fact of the range as the card shows it: "10 + 10", "20 - 10",
// "12 x 12", "144 ÷ 12".
QString largestFactText(Operation operation, facts::FactRange range);
// The certificate's sentence: "Anna knows every multiplication fact up to
// 12 x 12 by heart."
QString certificateSentence(const QString& student, Operation operation, facts::FactRange range);
// The certificate as HTML for a text document: what is shown, printed and
// saved as PDF.
QString certificateHtml(const QString& student, Operation operation, facts::FactRange range,
                        const QString& dateText);

}  // namespace factpractice
