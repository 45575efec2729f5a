// SPDX-License-Identifier: GPL-3.0-or-later
// The class view's rows: every student with a results file or an answer log
// in a folder, with the tests of a period, the last test, the average and
// trend per operation, the facts fluent out of all per operation, the date
// of the last fact practice, and the class's weakest facts.
#pragma once

#include "progress/progress_data.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

namespace progress {

struct StudentRow {
    QString name;
    QString resultsPath;
    // What is wrong with the student's files, naming them, and the lines of
    // the log left out.
    QStringList problems;
    int tests = 0;  // of the period
    QString lastTest;
    QDate lastDate;
    double average = 0;                                         // of the period's tests
    std::array<std::optional<OperationFigures>, 4> operations;  // by indexOf(operation)
    Trend trend = Trend::TooFew;                                // the worst of its operations'
    QDate lastPractice;
    // Its facts to practise with their need.
    std::vector<std::pair<facts::Fact, double>> toPractise;
};

// The row of a student over a period.
StudentRow rowOf(const StudentFiles& student, const Period& period);

// The rows of every student of `folder` by name: each results file (".RLT"
// in any letter case) and each answer log without one (a child who has only
// practised).
std::vector<StudentRow> readClass(const QString& folder, const Period& period);

enum class ClassOrder { ByName, ByNeed };
// By name (case-blind), or by need: the lowest average of the period first,
// then a falling trend before a flat one before a rising one.
void sortRows(std::vector<StudentRow>& rows, ClassOrder order);

// The facts most of the class needs to practise: by the number of students
// who need it, then by their need together.
struct WeakFact {
    facts::Fact fact;
    int students = 0;
    double need = 0;
};
std::vector<WeakFact> weakestFacts(const std::vector<StudentRow>& rows, int limit);
// "The class's weakest facts: 7 x 8 (6 students), 6 x 7 (1 student)." or a
// sentence saying no fact needs practice.
QString weakestText(const std::vector<WeakFact>& facts);

// The rows as UTF-8 CSV with a header line.
QByteArray classCsv(const std::vector<StudentRow>& rows);

// "12/121": facts fluent out of all.
QString fluentText(const OperationFigures& figures);

}  // namespace progress
