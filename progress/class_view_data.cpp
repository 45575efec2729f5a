// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/class_view_data.h"

#include "core/operation.h"

#include "progress/progress_data.h"
#include "records/answer_log.h"
#include "records/results_file.h"

#include <QDir>
#include <algorithm>

namespace progress {

namespace {

int trendRank(const QString& trend) {
    return trend == QLatin1String("down") ? 0 : trend == QLatin1String("flat") ? 1 : 2;
}

}  // namespace

QDate storedDate(const QByteArray& dateText) {
    QDate date = QDate::fromString(QString::fromLatin1(dateText), QStringLiteral("MM-dd-yy"));
    if (date.isValid() && date.year() < 1950)
        date = date.addYears(100);
    return date;
}

std::vector<StudentRow> readClass(const QString& folder) {
    std::vector<StudentRow> rows;
    const QDir dir(folder);
    const QStringList files = dir.entryList({QStringLiteral("*.rlt")}, QDir::Files, QDir::Name);
    for (const QString& file : files) {
        if (!file.endsWith(QLatin1String(".rlt"), Qt::CaseInsensitive))
            continue;
        StudentRow row;
        row.resultsPath = dir.filePath(file);
        row.name = results::studentName(row.resultsPath);
        const auto records = results::readResultsFile(row.resultsPath);
        if (!records)
            continue;
        row.testsTaken = int(records->size());
        std::vector<double> percents;
        percents.reserve(records->size());
        for (const ResultRecord& r : *records)
            percents.push_back(results::percentValue(r));
        if (!records->empty()) {
            row.lastTest = results::recordText(records->back().TestName).trimmed();
            row.lastDate = storedDate(records->back().DateText);
            double sum = 0;
            for (double p : percents)
                sum += p;
            row.average = sum / double(percents.size());
        }
        row.trend = trendOf(percents);
        if (const auto answers =
                answerlog::readLog(answerlog::logPathForResults(row.resultsPath))) {
            std::map<QString, std::pair<double, int>> sums;
            for (const TestScore& t : testsOf(*answers)) {
                auto& [sum, count] = sums[t.operation];
                sum += t.percent();
                ++count;
            }
            for (const auto& [op, sc] : sums)
                row.averageByOperation[op] = sc.first / sc.second;
        }
        rows.push_back(std::move(row));
    }
    sortRows(rows, ClassOrder::ByName);
    return rows;
}

void sortRows(std::vector<StudentRow>& rows, ClassOrder order) {
    if (order == ClassOrder::ByName) {
        std::stable_sort(rows.begin(), rows.end(), [](const StudentRow& a, const StudentRow& b) {
            return a.name.compare(b.name, Qt::CaseInsensitive) < 0;
        });
        return;
    }
    std::stable_sort(rows.begin(), rows.end(), [](const StudentRow& a, const StudentRow& b) {
        if (qRound(a.average) != qRound(b.average))
            return a.average < b.average;
        return trendRank(a.trend) < trendRank(b.trend);
    });
}

QByteArray classCsv(const std::vector<StudentRow>& rows) {
    QByteArray csv = "student,tests taken,last test,last date,average";
    for (Operation operation : kOperations)
        csv += ',' + answerlog::operationWord(signOf(operation)).toUtf8();
    csv += ",trend\n";
    for (const StudentRow& r : rows) {
        csv += answerlog::csvField(r.name) + ',' + QByteArray::number(r.testsTaken) + ',' +
               answerlog::csvField(r.lastTest) + ',' + r.lastDate.toString(Qt::ISODate).toUtf8() +
               ',' + QByteArray::number(qRound(r.average));
        for (Operation operation : kOperations) {
            csv += ',';
            const auto it = r.averageByOperation.find(signOf(operation));
            if (it != r.averageByOperation.end())
                csv += QByteArray::number(qRound(it->second));
        }
        csv += ',' + r.trend.toUtf8() + '\n';
    }
    return csv;
}

}  // namespace progress
