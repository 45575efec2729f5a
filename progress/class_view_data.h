// SPDX-License-Identifier: GPL-3.0-or-later
// The class view's rows: every student with a results file in a folder, with
// the tests taken, the last test, the average per operation (from the answer
// log) and the trend of the last five tests (from the results file).
#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>
#include <map>
#include <vector>

namespace progress {

struct StudentRow {
    QString name;
    QString resultsPath;
    int testsTaken = 0;
    QString lastTest;
    QDate lastDate;
    double average = 0;                            // over the stored results
    std::map<QString, double> averageByOperation;  // over the logged tests, by sign
    QString trend;                                 // "up", "flat" or "down"
};

// The rows of every results file (".RLT" in any letter case) in `folder`,
// by name.
std::vector<StudentRow> readClass(const QString& folder);

enum class ClassOrder { ByName, ByNeed };
// By name (case-blind), or by need: the lowest average first, a falling
// trend before a flat and a flat before a rising one at equal averages.
void sortRows(std::vector<StudentRow>& rows, ClassOrder order);

// The rows as UTF-8 CSV with a header line.
QByteArray classCsv(const std::vector<StudentRow>& rows);

// The date of a stored result ("12-13-26"), in this century.
QDate storedDate(const QByteArray& dateText);

}  // namespace progress
