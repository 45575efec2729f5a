// SPDX-License-Identifier: GPL-3.0-or-later
// A student's progress from the results file and the answer log: the tests
// (one per stored result, with the log's answers matched to it), a period to
// look at, the average and the trend per operation, the grid of each
// operation's facts with their states from the fact model
// (records/fact_model), and the facts to practise. Pure functions of the
// files they are given; both progress windows load a student through
// loadStudent.
#pragma once

#include "core/operation.h"
#include "core/state.h"
#include "records/answer_log.h"
#include "records/fact_model.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <array>
#include <optional>
#include <span>
#include <vector>

namespace progress {

// The honor roll's line, in percent.
constexpr double kHonorRollPercent = 90.0;

// What the windows and reports look at: this week (from Monday), this month,
// this school term (the last 12 weeks), this year (from 1 January), every
// answer, or the days between two dates.
enum class PeriodKind { Week, Month, Term, Year, All, Dates };
inline constexpr PeriodKind kPeriodKinds[] = {PeriodKind::Week, PeriodKind::Month,
                                              PeriodKind::Term, PeriodKind::Year,
                                              PeriodKind::All,  PeriodKind::Dates};
constexpr int kTermWeeks = 12;

struct Period {
    PeriodKind kind = PeriodKind::All;
    QDate from;  // the first day; invalid for every answer
    QDate to;    // the last day, included; invalid for every answer
    bool contains(const QDate& date) const;
};
// The period of that kind that ends `today`; `from` and `to` for Dates
// (given the other way round, they are swapped).
Period periodOf(PeriodKind kind, const QDate& today, QDate from = {}, QDate to = {});
// "This week", "This month", "This school term", "This year", "All",
// "Between two dates", as the period chooser lists them.
QString periodChoice(PeriodKind kind);
// The period in words for a heading: "this school term (22 September 2026 to
// 13 December 2026)", "every test and answer kept".
QString periodText(const Period& period);

// Whether an operation's scores are going up or down over a period: the
// slope of the least-squares line through its tests' percents, taken over
// the tests from the first to the last. Up or down only when that line
// changes by at least kTrendChange points over the period; with fewer than
// kTrendTests tests there is no trend.
enum class Trend { TooFew, Down, Flat, Up };
constexpr int kTrendTests = 3;
constexpr double kTrendChange = 10.0;
Trend trendOf(std::span<const double> percents);
// "up", "flat", "down", or "too few tests".
QString trendWord(Trend trend);
// The same in the program's language, for a person to read.
QString shownTrendWord(Trend trend);
// Down before flat (or too few) before up: the order of need.
int trendNeedRank(Trend trend);

// One test: one stored result of the results file, with the first-pass
// answers of the log that belong to it (when the log holds them).
struct TestResult {
    QDate date;        // as stored
    QString testName;  // as stored: the test file's name without ".TST"
    double percent = 0;
    // From the log:
    std::optional<Operation> operation;  // nothing for a result without answers in the log
    QDateTime time;                      // the first answer's, or the stored date's start
    int answered = 0;
    int right = 0;
    double seconds = 0;  // summed over its answers
};

// Matches the log's first-pass answers with the stored results: the answers
// of a result are those of its test file on its date, in the order taken;
// where one file was taken several times on one day, its answers are cut
// where the log turns to other rows (a redo, another file) and then, to give
// each result its share, at the longest pauses between answers. Answers of a
// test that was never stored (left before Continue) belong to no result.
std::vector<TestResult> testsOf(const std::vector<ResultRecord>& records,
                                std::span<const answerlog::Answer> answers);

// A student as both progress windows read it: the results file and the
// answer log beside it, each with what is wrong with it.
struct StudentFiles {
    QString name;
    QString resultsPath;
    QString logName;                // the log's file name, for messages
    std::vector<TestResult> tests;  // one per stored result, oldest first
    std::vector<answerlog::Answer> answers;
    int skippedLines = 0;  // lines of the log that could not be read
    // What is wrong with a file, naming it; empty when it was read or is missing.
    QString resultsProblem;
    QString logProblem;
    bool hasLog = false;  // a log was read
    QDate lastPractice;   // of fact practice (or its placement); invalid when none
};
StudentFiles loadStudent(const QString& resultsPath);

// "3 lines of Anna.LOG could not be read and were left out." (empty for none)
QString skippedText(int lines, const QString& logName);

// An operation's figures over a period.
struct OperationFigures {
    Operation operation = Operation::Addition;
    int tests = 0;
    double average = 0;  // of its tests' percents
    Trend trend = Trend::TooFew;
    int answers = 0;
    int fluent = 0;  // facts fluent (or kept) of the range practised
    int facts = 0;   // every fact of that range: 121 for + and -, 169 for x, 156 for ÷
};

// Where an operation's grid lies in its table (facts::cellOf): rows and
// columns from first to last, both included.
struct GridSpan {
    int firstRow = 0;
    int lastRow = 0;
    int firstColumn = 0;
    int lastColumn = 0;
    int rows() const { return lastRow - firstRow + 1; }
    int columns() const { return lastColumn - firstColumn + 1; }
    bool contains(const facts::Cell& cell) const;
};
// The facts a child practises: to 10 + 10 and their subtractions, to
// 12 x 12 and their divisions.
GridSpan practisedSpan(Operation operation);
// A grid has at most this many rows and columns; facts beyond are listed.
constexpr int kGridSide = 25;

struct Grid {
    Operation operation = Operation::Addition;
    GridSpan span;
    std::optional<facts::Cell> firstAnswered;  // the first cell with an answer, to open on
    // Facts answered in the period that have no cell in the grid: beyond its
    // span, or with no place in the table (a negative number, a remainder).
    int outsideFacts = 0;
    int outsideAnswers = 0;
    std::vector<facts::Fact> outsideListed;  // the most answered first, at most kOutsideListed
};
constexpr int kOutsideListed = 10;
// The grid spans the practised facts, grown to take in the facts answered
// up to kGridSide rows and columns; where they spread wider, the kGridSide
// rows (and columns) that hold the most answers.
Grid gridOf(const facts::FactModel& model, Operation operation);

// "2 problems (5 answers) lie outside the grid and are not drawn: 45 + 38,
// 7 ÷ 2." (empty for none)
QString outsideText(const Grid& grid);

// One student's progress over a period.
struct Progress {
    Period period;
    std::vector<TestResult> tests;             // those of the period
    double average = 0;                        // of every test of the period
    std::vector<OperationFigures> operations;  // those tested or answered, in the order + - x ÷
    int answers = 0;                           // of the period
    facts::FactModel model;                    // of the period's answers
    std::vector<Grid> grids;                   // of the operations answered
    std::vector<facts::Fact> toPractise;       // by need, at most kListedToPractise
    Trend worstTrend() const;
    const OperationFigures* figuresOf(Operation operation) const;
};
constexpr int kListedToPractise = 10;
Progress progressOf(const StudentFiles& student, const Period& period);

// The percent right of a fact's recent tries ("40%"); empty when not seen.
QString recentText(const facts::FactModel& model, const facts::Fact& fact);
// A fact's state, its right answers of its recent tries and its median
// time: "7 x 8: needs practice, right 2 of the last 5 tries, median 4.5 s".
QString factTip(const facts::FactModel& model, const facts::Fact& fact);

// A count with its noun: "1 test", "3 tests".
QString countText(int count, const QString& one, const QString& many);

// The tests as CSV: date and time, test, operation, answered, right,
// percent, seconds.
QByteArray testsCsv(const std::vector<TestResult>& tests);

}  // namespace progress
