// SPDX-License-Identifier: GPL-3.0-or-later
// The score of a graded pass: the percentages and counts the results window
// shows, whether to offer a redo and to congratulate, and the redo list.
#pragma once

#include "core/state.h"

#include <QString>
#include <vector>

struct PassScore {
    Single percentCorrect = 0;  // unrounded
    int rounded = 0;            // shown and stored
    QString correctText;        // Label1
    QString incorrectText;      // Label2
    QString problems;           // Label8
    QString correct;            // Label9
    QString incorrect;          // Label10
    QString finished;           // Label11
    QString notFinished;        // Label12
    bool offerRedo = false;     // Check1 shown
    bool congratulate = false;  // banner, picture and cue of a graded pass
    // The wrong problems in the order met, then the problem on show and every
    // later one when a stop request ended the pass.
    std::vector<ProblemRecord> redoList;
};

// `total` problems (slots 1 to total of `problems`), `answered` of them
// answered, the first `wrong` slots (from 1) of `missed` answered wrongly.
PassScore scorePass(int total, int answered, int wrong, const std::vector<ProblemRecord>& problems,
                    const std::vector<ProblemRecord>& missed, bool graded);

// A score rounded to a whole percent, halves away from zero.
int roundedPercent(Single percent);

// The honor roll's line for a student: "Mary 95%".
QString honorRollLine(const QString& name, Single percent);

// A pass earns a place on the honor roll above 89 percent, unrounded.
constexpr bool earnsHonorRoll(Single percent) {
    return percent > 89;
}
