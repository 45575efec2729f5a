// SPDX-License-Identifier: GPL-3.0-or-later
// The text printed under the results window's image: the student, the test
// file, the date and time, the score, the time taken and the problems missed
// with the answers given.
#pragma once

#include "platform/report.h"

#include <QDateTime>
#include <QString>
#include <vector>

namespace records {

struct MissedAnswer {
    QString problem;      // as the card showed it, "7 + 5"
    QString rightAnswer;  // "12"
    QString given;        // as typed
    friend bool operator==(const MissedAnswer&, const MissedAnswer&) = default;
};

struct ResultsPage {
    QString student;
    QString testFile;
    QDateTime scoredAt;
    int percentCorrect = 0;  // rounded, as stored
    QString problems;
    QString correct;
    QString incorrect;
    QString timeTaken;
    std::vector<MissedAnswer> missed;
};

// The page's text as a report: the student, the test file, the date and
// time, the score and the time taken, then the problems missed.
report::Document resultsPageReport(const ResultsPage& page);

}  // namespace records
