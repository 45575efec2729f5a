// SPDX-License-Identifier: GPL-3.0-or-later
// One run of a test as data: who takes it, from which test file, how its
// graded pass scored, which problems were missed with the answers given, the
// time it took and the honor roll's line it earned. The test runner owns it,
// fills it as the run goes and stores the result from it; the results window
// only shows it and prints it.
#pragma once

#include "records/answer_log.h"
#include "records/pass_score.h"
#include "records/results_page.h"

#include <QDateTime>
#include <QString>
#include <vector>

namespace records {

struct TestSession {
    // As typed; empty for an error file's run and for Run Continuous, whose
    // answers are not kept.
    QString student;
    QString testFile;  // the test file's name as chosen, "ADDS.TST"
    // The graded pass: its score as the results window shows it, and when
    // it was scored. A redo pass does not score again.
    PassScore score;
    QDateTime scoredAt;
    // The time taken as the results window shows it; empty when the clock
    // never ticked.
    QString timeTaken;
    // The problems the graded pass missed, with the answers given, in order.
    std::vector<MissedAnswer> missed;
    // "Mary 95%" when the score earns a place on the honor roll.
    QString honorRollLine;
    // The answers on their way into the student's answer log, and whether
    // the log could not be written (said once in a run).
    answerlog::AnswerKeeper answers;
    bool answerLogFailed = false;
};

// What Print puts under the results window's image.
ResultsPage resultsPage(const TestSession& session);

}  // namespace records
