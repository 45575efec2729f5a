// SPDX-License-Identifier: GPL-3.0-or-later
// Copies of records_writer (writer_race_main.cpp) racing in one folder, and
// what the folder must hold after them: every result, honor roll entry and
// answer row of every writer, each file whole and in its format.
#pragma once

#include "records/answer_log.h"
#include "records/result_record.h"
#include "records/results_file.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace writerrace {

const QString kWriter = QStringLiteral(NUMEROLA_RECORDS_WRITER);

inline QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The test names of a results file's records, checking that it holds whole
// records only.
inline QStringList testNamesIn(const QString& path) {
    const QByteArray bytes = readAll(path);
    EXPECT_EQ(bytes.size() % results::kRecordBytes, 0) << path.toStdString();
    QStringList names;
    for (const ResultRecord& record :
         results::readResultsFile(path).value_or(std::vector<ResultRecord>{}))
        names.append(QString::fromLatin1(record.TestName).trimmed());
    return names;
}

// The entries of an honor roll file, checking that it is in its format:
// every line ended by CR LF, none empty.
inline QStringList entriesIn(const QString& path) {
    const QByteArray bytes = readAll(path);
    EXPECT_TRUE(bytes.isEmpty() || bytes.endsWith("\r\n"));
    QStringList entries;
    for (const QByteArray& line : bytes.split('\n')) {
        if (line.isEmpty())
            continue;
        EXPECT_TRUE(line.endsWith('\r') && line.size() > 1) << line.toStdString();
        entries.append(QString::fromLatin1(line.chopped(1)));
    }
    return entries;
}

// The rows of an answer log as "<test file without .TST>/<top number>",
// checking that it is whole: the header line once, at the start, then rows
// that each read back, each ended by a line feed.
inline QStringList answerRowsIn(const QString& path) {
    const QByteArray bytes = readAll(path);
    EXPECT_TRUE(bytes.startsWith(answerlog::headerLine())) << path.toStdString();
    EXPECT_TRUE(bytes.endsWith('\n'));
    QStringList rows;
    const QList<QByteArray> lines = bytes.mid(answerlog::headerLine().size()).split('\n');
    for (const QByteArray& line : lines.mid(0, lines.size() - 1)) {
        const std::optional<answerlog::Answer> answer = answerlog::parseRow(line);
        EXPECT_TRUE(answer) << "not a whole row: " << line.toStdString();
        if (answer)
            rows.append(answer->testFile.chopped(4) + QLatin1Char('/') +
                        QString::number(answer->top));
    }
    return rows;
}

// The tag "W<writer>-<i>" of every result of `writers` writers storing
// `each` results.
inline QStringList tags(int writers, int each) {
    QStringList all;
    for (int w = 0; w < writers; ++w)
        for (int i = 0; i < each; ++i)
            all.append(QStringLiteral("W%1-%2").arg(w).arg(i));
    return all;
}

inline QSet<QString> setOf(const QStringList& list) {
    return QSet<QString>(list.begin(), list.end());
}

// Checks that `folder` holds, whole, every result, honor roll entry and
// answer row (`answers` before each result) of `writers` writers that stored
// `each` results, and nothing else of theirs.
inline void expectEverythingStored(const QString& folder, int writers, int each, int answers) {
    const QStringList expected = tags(writers, each);
    const QStringList records = testNamesIn(folder + QStringLiteral("/Class.RLT"));
    EXPECT_EQ(records.size(), expected.size());
    EXPECT_EQ(setOf(records), setOf(expected));

    QStringList entries = entriesIn(folder + QStringLiteral("/HROLL.DAT"));
    EXPECT_EQ(entries.size(), expected.size());
    for (QString& entry : entries)
        entry.chop(4);  // " 95%"
    EXPECT_EQ(setOf(entries), setOf(expected));

    if (answers == 0)
        return;
    QStringList expectedRows;
    for (const QString& tag : expected)
        for (int row = 0; row < answers; ++row)
            expectedRows.append(tag + QLatin1Char('/') + QString::number(row));
    const QStringList rows = answerRowsIn(folder + QStringLiteral("/Class.LOG"));
    EXPECT_EQ(rows.size(), expectedRows.size());
    EXPECT_EQ(setOf(rows), setOf(expectedRows));
}

// Waits for writers started together; each must end by itself, having
// stored everything without a message (it ends with 1 after one).
inline void expectAllStoredWithoutAMessage(std::vector<std::unique_ptr<QProcess>>& writers) {
    for (auto& writer : writers) {
        ASSERT_TRUE(writer->waitForFinished(300000));
        EXPECT_EQ(writer->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(writer->exitCode(), 0) << writer->readAllStandardError().toStdString();
    }
}

}  // namespace writerrace
