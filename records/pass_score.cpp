// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/pass_score.h"

#include "platform/basic_text.h"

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
    score.rounded = roundedPercent(score.percentCorrect);
    const int p = score.rounded;
    if (p == 0) {
        // A score of 0 is written without the leading blank of a number.
        score.correctText = QStringLiteral("0% CORRECT");
        score.incorrectText = QStringLiteral("100% INCORRECT");
    } else {
        score.correctText = basic::numberText(p) + QStringLiteral("% CORRECT");
        score.incorrectText = basic::numberText(100 - p) + QStringLiteral("% INCORRECT");
    }
    score.problems = basic::numberText(n);
    score.correct = basic::numberText(d - w);
    score.incorrect = basic::numberText(n - d + w);
    score.finished = basic::numberText(d);
    score.notFinished = basic::numberText(n - d);
    score.offerRedo = basic::numberValue(score.incorrectText) != 0;
    score.congratulate = graded && p > 89;

    for (int k = 1; k <= w && k < static_cast<int>(missed.size()); ++k)
        score.redoList.push_back(missed[k]);
    for (int k = d + 1; k <= n && k < static_cast<int>(problems.size()); ++k)
        score.redoList.push_back(problems[k]);
    return score;
}

QString honorRollLine(const QString& name, Single percent) {
    return name + basic::numberText(roundedPercent(percent)) + QLatin1Char('%');
}
