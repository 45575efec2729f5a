// SPDX-License-Identifier: GPL-3.0-or-later
// A student's progress from the answer log and the results file: per fact how
// often it was right and how fast, per test its score, and the figures the
// progress window, the class view and the reports show. Pure functions of
// the rows they are given.
#pragma once

#include "core/state.h"
#include "records/answer_log.h"

#include <QDate>
#include <QString>
#include <map>
#include <vector>

namespace progress {

// A right answer that took longer than this is slow.
constexpr double kSlowSeconds = 5.0;
// Right at least this share of the times tried (and not slow) is mastered.
constexpr double kMasteredShare = 0.8;
// The honor roll's line, in percent.
constexpr double kHonorRollPercent = 90.0;

enum class Mastery { NeverTried, MostlyWrong, Slow, Mastered };

// The colour of a grid cell on screen and on paper, as "#rrggbb", and its
// word for the legend and for screen readers.
QString masteryColor(Mastery mastery);
QString masteryWord(Mastery mastery);

struct FactStats {
    int tried = 0;
    int right = 0;
    double rightSeconds = 0;  // summed over the right answers
    double rightAnswer = 0;   // as the log keeps it
    Mastery mastery() const;
    double averageRightSeconds() const { return right ? rightSeconds / right : 0; }
    int wrong() const { return tried - right; }
};

// One operation's facts: top number down, bottom number across, 0 to
// `size - 1` both ways, at least 0 to 12.
struct FactGrid {
    QString operation;  // the sign
    int rows = 13;
    int columns = 13;
    std::vector<FactStats> cells;  // rows * columns, row by row
    const FactStats& at(int top, int bottom) const { return cells[size_t(top * columns + bottom)]; }
};

// One test: the first pass over a test file (its redo is not scored).
struct TestScore {
    QDateTime time;  // the first answer's
    QString testFile;
    QString operation;
    int answered = 0;
    int right = 0;
    double seconds = 0;  // summed over its answers
    double percent() const { return answered ? 100.0 * right / answered : 0; }
};

struct MissedFact {
    QString operation;
    int top = 0;
    int bottom = 0;
    double rightAnswer = 0;
    int wrong = 0;
    int tried = 0;
};

struct StudentProgress {
    std::vector<TestScore> tests;  // oldest first
    std::vector<FactGrid> grids;   // in the order + - x ÷, only operations in the log
    std::map<QString, double> averageByOperation;  // mean of the tests' percents
    std::vector<MissedFact> missedMost;            // at most ten, most missed first
    int answers = 0;
};

// Groups the rows into tests: first-pass rows in a row from one test file,
// a new test starting where the file changes, after a redo row, after a
// pause of more than 30 minutes, or where the test begins again (its first
// problem comes back followed by its second, or as the file's last row).
std::vector<TestScore> testsOf(const std::vector<answerlog::Answer>& answers);

StudentProgress summarize(const std::vector<answerlog::Answer>& answers);

// A sign's place among the four operations; a sign the program does not
// know goes last.
int operationOrder(const QString& sign);
// "Addition" for "+", and so on; a sign the program does not know as it is.
QString operationTitle(const QString& sign);

// The word for a share of tests over time: "up", "flat" or "down", from the
// slope of the last five percents (a change of 2 points a test or more).
QString trendOf(const std::vector<double>& percents);

// A fact as a teacher writes it: "7 x 8".
QString factText(const QString& sign, int top, int bottom);

}  // namespace progress
