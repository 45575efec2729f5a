// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/class_view_data.h"

#include "records/answer_log.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <algorithm>
#include <map>
#include <tuple>

namespace progress {

// Tests, averages, trend and facts come from progressOf and so from the period. The name, the
// problems and the last practice come from the student's files, whatever the period.
StudentRow rowOf(const StudentFiles& student, const Period& period) {
    StudentRow row;
    row.name = student.name;
    row.resultsPath = student.resultsPath;
    for (const QString& problem : {student.resultsProblem, student.logProblem})
        if (!problem.isEmpty())
            row.problems << problem;
    if (student.skippedLines > 0)
        row.problems << skippedText(student.skippedLines, student.logName);
    const Progress p = progressOf(student, period);
    row.tests = int(p.tests.size());
    // The last entry is taken as the latest test, so this relies on progressOf giving the tests in
    // order of date.
    if (!p.tests.empty()) {
        row.lastTest = p.tests.back().testName;
        row.lastDate = p.tests.back().date;
    }
    row.average = p.average;
    // An operation without figures keeps an empty optional, which the table and the CSV show as
    // blank.
    for (const OperationFigures& f : p.operations)
        row.operations[size_t(indexOf(f.operation))] = f;
    row.trend = p.worstTrend();
    row.lastPractice = student.lastPractice;
    for (const facts::Fact& fact : p.toPractise)
        row.toPractise.emplace_back(fact, facts::needOf(p.model, fact));
    return row;
}

std::vector<StudentRow> readClass(const QString& folder, const Period& period) {
    std::vector<StudentRow> rows;
    const QDir dir(folder);
    const QStringList files = dir.entryList({QStringLiteral("*.rlt"), QStringLiteral("*.log")},
                                            QDir::Files | QDir::System, QDir::Name);
    // Gathered in a pass of its own, in lower case, so that "ANNA.log" is known to belong to
    // "anna.rlt" whichever of them is listed first. Both endings have four characters, hence
    // chopped(4).
    QSet<QString> withResults;
    for (const QString& file : files)
        if (file.endsWith(QLatin1String(".rlt"), Qt::CaseInsensitive))
            withResults.insert(file.chopped(4).toLower());
    for (const QString& file : files) {
        const QString base = file.chopped(4);
        // For a student with only a log this names a results file that does not exist: "BEN.log"
        // alone gives "BEN.RLT", as loadStudent is called with a results path in both cases.
        QString resultsPath;
        if (file.endsWith(QLatin1String(".rlt"), Qt::CaseInsensitive))
            resultsPath = dir.filePath(file);
        else if (file.endsWith(QLatin1String(".log"), Qt::CaseInsensitive) &&
                 !withResults.contains(base.toLower()))
            resultsPath = dir.filePath(base + QStringLiteral(".RLT"));
        else
            continue;
        rows.push_back(rowOf(loadStudent(resultsPath), period));
    }
    sortRows(rows, ClassOrder::ByName);
    return rows;
}

void sortRows(std::vector<StudentRow>& rows, ClassOrder order) {
    // Also the last tie-break of the order by need.
    const auto byName = [](const StudentRow& a, const StudentRow& b) {
        return a.name.compare(b.name, Qt::CaseInsensitive) < 0;
    };
    if (order == ClassOrder::ByName) {
        std::stable_sort(rows.begin(), rows.end(), byName);
        return;
    }
    std::stable_sort(rows.begin(), rows.end(), [&](const StudentRow& a, const StudentRow& b) {
        // A student without a test in the period comes after those with one.
        if ((a.tests == 0) != (b.tests == 0))
            return a.tests != 0;
        // Averages that round to the same percent count as equal: 71.6 and 72.4 both show as 72%,
        // so the trend decides between them. 72.4 and 72.6 show as 72% and 73% and are ordered by
        // average.
        if (qRound(a.average) != qRound(b.average))
            return a.average < b.average;
        if (trendNeedRank(a.trend) != trendNeedRank(b.trend))
            return trendNeedRank(a.trend) < trendNeedRank(b.trend);
        return byName(a, b);
    });
}

std::vector<WeakFact> weakestFacts(const std::vector<StudentRow>& rows, int limit) {
    struct Less {
        // Facts are the same only when operation, top and bottom all agree, so 7 x 8 and 8 x 7 are
        // counted apart.
        bool operator()(const facts::Fact& a, const facts::Fact& b) const {
            return std::tuple(int(a.operation), a.top, a.bottom) <
                   std::tuple(int(b.operation), b.top, b.bottom);
        }
    };
    std::map<facts::Fact, WeakFact, Less> byFact;
    for (const StudentRow& row : rows)
        for (const auto& [fact, need] : row.toPractise) {
            // The first student to need a fact creates its entry with both counts at zero.
            WeakFact& w = byFact[fact];
            w.fact = fact;
            ++w.students;
            w.need += need;
        }
    std::vector<WeakFact> weakest;
    for (const auto& [fact, w] : byFact)
        weakest.push_back(w);
    std::stable_sort(weakest.begin(), weakest.end(), [](const WeakFact& a, const WeakFact& b) {
        // More students first, then the greater need: 6 students with 3.0 come before 6 with 2.5,
        // and those before 5 with 9.0. Full ties keep the map's order by operation, top and
        // bottom, so the list comes out the same each time.
        return std::pair(a.students, a.need) > std::pair(b.students, b.need);
    });
    // `limit` must not be negative, as it is turned into a size_t.
    if (int(weakest.size()) > limit)
        weakest.resize(size_t(limit));
    return weakest;
}

QString weakestText(const std::vector<WeakFact>& weakest) {
    if (weakest.empty())
        return QCoreApplication::translate("Progress", "No fact needs practice in this period.");
    QStringList facts;
    for (const WeakFact& w : weakest)
        facts << QStringLiteral("%1 (%2)").arg(
            facts::shownFactText(w.fact),
            countText(w.students, QCoreApplication::translate("Progress", "%1 student"),
                      QCoreApplication::translate("Progress", "%1 students")));
    return QCoreApplication::translate("Progress", "The class's weakest facts: %1.")
        .arg(facts.join(QStringLiteral(", ")));
}

QString fluentText(const OperationFigures& figures) {
    return QStringLiteral("%1/%2").arg(figures.fluent).arg(figures.facts);
}

QByteArray classCsv(const std::vector<StudentRow>& rows) {
    QByteArray csv = "student,tests,last test,last date,average";
    // The facts fluent as a number, the facts of all in the header: a
    // spreadsheet reads "3/12" as a date.
    for (Operation operation : kOperations) {
        // The words of the file come from nameOf and trendWord, where the window uses shownNameOf
        // and shownTrendWord.
        const QByteArray word = nameOf(operation).toLower().toUtf8();
        const int all =
            int(facts::factsInTeachingOrder(operation, facts::defaultRange(operation)).size());
        csv += ',' + word + ',' + word + " trend," + word + " fluent of " + QByteArray::number(all);
    }
    csv += ",last practice,note\n";
    for (const StudentRow& r : rows) {
        csv += answerlog::csvField(r.name) + ',' + QByteArray::number(r.tests) + ',' +
               answerlog::csvField(r.lastTest) + ',' + r.lastDate.toString(Qt::ISODate).toUtf8() +
               ',';
        // Left empty without a test, so that a spreadsheet does not take the student for one with
        // 0 percent.
        if (r.tests > 0)
            csv += QByteArray::number(qRound(r.average));
        // Writes three fields for each operation even when they are empty, or the later ones would
        // slip under the wrong headers. The array's order by indexOf has to match that of
        // kOperations in the header.
        for (const std::optional<OperationFigures>& f : r.operations) {
            csv += ',';
            if (f && f->tests > 0)
                csv += QByteArray::number(qRound(f->average));
            csv += ',';
            if (f && f->tests > 0)
                csv += trendWord(f->trend).toUtf8();
            csv += ',';
            // Needs figures but no test, unlike the two fields before it.
            if (f)
                csv += QByteArray::number(f->fluent);
        }
        // A date that is not valid gives an empty field.
        csv += ',' + r.lastPractice.toString(Qt::ISODate).toUtf8() + ',' +
               answerlog::csvField(r.problems.join(QLatin1Char(' '))) + '\n';
    }
    return csv;
}

}  // namespace progress
