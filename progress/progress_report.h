// SPDX-License-Identifier: GPL-3.0-or-later
// The progress report of one student as a document of text and tables:
// student, period, each test with its date, score and time, the averages per
// operation, the grid of facts in colour and the facts to practise.
#pragma once

#include "progress/progress_data.h"

#include <QDate>
#include <QString>
#include <utility>
#include <vector>

namespace progress {

struct ReportInput {
    QString student;
    StudentProgress progress;
    std::vector<std::pair<QDate, double>> storedResults;  // from the results file
    bool hasLog = false;
};

// The report as HTML for a QTextDocument.
QString reportHtml(const ReportInput& input);

// The tests as CSV: date and time, test file, operation, answered, right,
// percent, seconds.
QByteArray testsCsv(const StudentProgress& progress);

}  // namespace progress
