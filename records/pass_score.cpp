// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/pass_score.h"

#include "platform/basic_text.h"

#include <QCoreApplication>

// Works out a pass's score from its counts, with unanswered problems counted as incorrect. The
// texts and both flags follow the rounded percent, so they agree with the figure on show, while
// the unrounded one is kept beside it.
int roundedPercent(Single percent) {
    return static_cast<int>(basic::roundHalfAwayFromZero(percent));
}

PassScore scorePass(int total, int answered, int wrong, const std::vector<ProblemRecord>& problems,
                    const std::vector<ProblemRecord>& missed, bool graded) {
    PassScore score;
    const int n = total;
    const int d = answered;
    const int w = wrong;
    // An empty pass has nothing right: it scores 0 rather than dividing by 0.
    score.percentCorrect =
        n > 0 ? static_cast<Single>(100.0 - double(w + n - d) / n * 100.0) : Single(0);
    // For 10 problems, 8 answered and 1 wrong, 3 count against the pass: 70 percent, 7 correct, 3
    // incorrect.
    score.rounded = roundedPercent(score.percentCorrect);
    const int p = score.rounded;
    if (p == 0) {
        // A score of 0 is written without the leading blank of a number.
        score.correctText = QCoreApplication::translate("NUMREG7", "%1% CORRECT").arg(0);
        score.incorrectText = QCoreApplication::translate("NUMREG7", "%1% INCORRECT").arg(100);
    } else {
        score.correctText =
            QCoreApplication::translate("NUMREG7", "%1% CORRECT").arg(basic::numberText(p));
        score.incorrectText =
            QCoreApplication::translate("NUMREG7", "%1% INCORRECT").arg(basic::numberText(100 - p));
    }
    score.problems = basic::numberText(n);
    score.correct = basic::numberText(d - w);
    score.incorrect = basic::numberText(n - d + w);
    score.finished = basic::numberText(d);
    score.notFinished = basic::numberText(n - d);
    // One wrong of 250 is 99.6 percent, shown as 100, so no redo is offered.
    score.offerRedo = p != 100;  // what is shown as incorrect is not 0
    score.congratulate = graded && p > 89;

    for (int k = 1; k <= w && k < static_cast<int>(missed.size()); ++k)
        score.redoList.push_back(missed[k]);
    // Slots count from 1, so the first unanswered problem is d + 1; the size check guards against
    // a shorter list.
    for (int k = d + 1; k <= n && k < static_cast<int>(problems.size()); ++k)
        score.redoList.push_back(problems[k]);
    return score;
}

QString honorRollLine(const QString& name, Single percent) {
    // The blank between name and score comes from numberText, which leads a number with one.
    return name + basic::numberText(roundedPercent(percent)) + QLatin1Char('%');
}
