// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/results_file.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// Checks how a results file is decoded into fixed 41-byte records: a percent of 3 bytes, a date of
// 8 and a test name of 30, each padded with blanks. The helpers here build those bytes, cutting
// text that is too long, and pass them through recordFromBytes, so a fault in that step also shows
// in the row, average and date tests. The tests then compare the row text, average, decoded
// characters, student name or date with tables of cases. Only the reading test touches the disk,
// in a temporary folder of its own.
QByteArray recordBytes(const QByteArray& percent, const QByteArray& date, const QByteArray& name) {
    return percent.leftJustified(3, ' ', true) + date.leftJustified(8, ' ', true) +
           name.leftJustified(30, ' ', true);
}

// Goes through the byte form instead of filling in the fields, so that the tests see the padding
// of a stored record: "7" arrives as "7" and two blanks.
ResultRecord record(const QByteArray& percent, const QByteArray& date = "12-13-20",
                    const QByteArray& name = "ADDITION") {
    return results::recordFromBytes(recordBytes(percent, date, name));
}

// The 8 letters and 22 blanks fill the 30-byte name field; a row keeps that padding, so the
// expected texts need it too.
const QString kName30 = QStringLiteral("ADDITION") + QString(22, QLatin1Char(' '));

}  // namespace

// Only whole 41-byte records count: 40 bytes hold none, and 125 bytes hold three (123 bytes) with
// 2 left over.
TEST(ResultsFile, RecordCountDropsAPartialRecord) {
    const struct {
        qint64 length;
        qint64 count;
    } cases[] = {{0, 0}, {40, 0}, {41, 1}, {82, 2}, {125, 3}, {410000, 10000}};
    for (const auto& c : cases)
        EXPECT_EQ(results::recordCount(c.length), c.count) << c.length;
}

// The fields come back with their padding, "85" with one blank and the 11-character name with 19,
// so code that compares them must allow for it.
TEST(ResultsFile, RecordFieldsSitAtTheirOffsets) {
    const ResultRecord r = results::recordFromBytes(recordBytes("85", "12-13-20", "TIMES TABLE"));
    EXPECT_EQ(r.PercentText, QByteArray("85 "));
    EXPECT_EQ(r.DateText, QByteArray("12-13-20"));
    EXPECT_EQ(r.TestName, QByteArray("TIMES TABLE").leftJustified(30, ' '));
}

// The blanks around the sign depend on the value. Exactly 100 has none before it and five after;
// the other values have six after it, with one blank before it for 10 to 99 and three for a single
// digit. An empty percent leaves four blanks where "9" and its three blanks would stand.
TEST(ResultsFile, RowSuffixLinesUpThePercentSigns) {
    const struct {
        QByteArray percent;
        QString expected;
    } cases[] = {
        {"100", QStringLiteral("  12-13-20    100%     ") + kName30},
        {"85", QStringLiteral("  12-13-20    85 %      ") + kName30},
        {"10", QStringLiteral("  12-13-20    10 %      ") + kName30},
        {"99", QStringLiteral("  12-13-20    99 %      ") + kName30},
        {"9", QStringLiteral("  12-13-20    9   %      ") + kName30},
        {"7", QStringLiteral("  12-13-20    7   %      ") + kName30},
        {"0", QStringLiteral("  12-13-20    0   %      ") + kName30},
        {"", QStringLiteral("  12-13-20        %      ") + kName30},
        // Past 99 but not exactly "100": the blank before the sign stays.
        {"101", QStringLiteral("  12-13-20    101 %      ") + kName30},
        {"100 ", QStringLiteral("  12-13-20    100%     ") + kName30},
    };
    for (const auto& c : cases)
        EXPECT_EQ(results::rowText(record(c.percent)), c.expected) << c.percent.toStdString();
}

// The sums show the rounding: 192 / 3 is 64, 62.5 gives 63 and 61.5 gives 62, so a half goes up
// and not to the nearest even number. An average that rounds to 0, such as 1 / 3, loses the blank
// before the figure, and blank percents count as 0.
TEST(ResultsFile, AverageRoundsHalvesUpAndWritesZeroBare) {
    const struct {
        std::vector<QByteArray> percents;
        QString expected;
    } cases[] = {
        {{"100", "85", "7"}, QStringLiteral("Test Average 64%")},
        {{"0", "0", "0"}, QStringLiteral("Test Average0%")},
        {{"62", "63"}, QStringLiteral("Test Average 63%")},
        {{"61", "62"}, QStringLiteral("Test Average 62%")},
        {{"100"}, QStringLiteral("Test Average 100%")},
        {{"0", "1"}, QStringLiteral("Test Average 1%")},
        {{"0", "0", "1"}, QStringLiteral("Test Average0%")},
        {{"", "   "}, QStringLiteral("Test Average0%")},
    };
    for (const auto& c : cases) {
        std::vector<ResultRecord> records;
        for (const QByteArray& p : c.percents)
            records.push_back(record(p));
        EXPECT_EQ(results::averageText(records), c.expected) << c.expected.toStdString();
    }
}

// In these literals a hex escape takes in every hex digit that follows it, so the letters after
// one must not be a to f; q and z are not.
TEST(ResultsFile, BytesReadAsWindows1252) {
    const struct {
        QByteArray bytes;
        QString text;
    } cases[] = {
        {"abc", QStringLiteral("abc")},
        {"\x80", QString(QChar(0x20AC))},  // euro sign
        {"\xF7", QString(QChar(0x00F7))},  // division sign
        {"Ren\xE9", QStringLiteral("Ren") + QChar(0x00E9)},
        {"\x93q\x94", QString(QChar(0x201C)) + QLatin1Char('q') + QChar(0x201D)},
        // Bytes that stand for no character in 1252.
        {"a\x81z", QStringLiteral("a") + QChar(QChar::ReplacementCharacter) + QLatin1Char('z')},
        {"\x8D\x8F\x90\x9D", QString(4, QChar(QChar::ReplacementCharacter))},
    };
    for (const auto& c : cases)
        EXPECT_EQ(results::recordText(c.bytes), c.text) << c.bytes.toHex().toStdString();
}

// Four characters are dropped from the end of the title, whatever they are: "ABCDE" gives "A",
// though it has no dot, and a title of four characters or fewer gives an empty name.
TEST(ResultsFile, StudentNameIsTheFileTitleWithoutItsExtension) {
    const struct {
        QString path;
        QString name;
    } cases[] = {
        {QStringLiteral("/home/t/ANN.RLT"), QStringLiteral("ANN")},
        {QStringLiteral("Mary Jo.rlt"), QStringLiteral("Mary Jo")},
        {QStringLiteral("/x/.RLT"), QString()},
        {QStringLiteral("/x/AB"), QString()},
        {QStringLiteral("/x/ABCDE"), QStringLiteral("A")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(results::studentName(c.path), c.name) << c.path.toStdString();
}

TEST(ResultsFile, ReadingGivesWholeRecordsOrNothing) {
    QTemporaryDir dir;
    const auto write = [&](const QString& name, const QByteArray& bytes) {
        // The file is closed when f goes out of scope, which puts its bytes on disk before the
        // test reads them. A failed ASSERT in here leaves only the lambda, not the test.
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    // Three records make 123 bytes; the "xy" after them is a partial fourth that reading must
    // drop.
    write(QStringLiteral("THREE.RLT"), recordBytes("100", "01-02-20", "A") +
                                           recordBytes("85", "01-03-20", "B") +
                                           recordBytes("7", "01-04-20", "C") + "xy");
    write(QStringLiteral("SHORT.RLT"), QByteArray(40, 'x'));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("FOLDER.RLT")));

    const auto three = results::readResultsFile(dir.filePath(QStringLiteral("THREE.RLT")));
    ASSERT_TRUE(three.has_value());
    ASSERT_EQ(three->size(), 3u);
    EXPECT_EQ((*three)[0].PercentText, QByteArray("100"));
    EXPECT_EQ((*three)[1].DateText, QByteArray("01-03-20"));
    EXPECT_EQ((*three)[2].TestName, QByteArray("C").leftJustified(30, ' '));

    // A file too short for one record is still a readable file: the result has a value, an empty
    // list. No value at all is kept for a path that cannot be read as a file, such as a missing
    // one or a folder.
    const auto shortFile = results::readResultsFile(dir.filePath(QStringLiteral("SHORT.RLT")));
    ASSERT_TRUE(shortFile.has_value());
    EXPECT_TRUE(shortFile->empty());

    EXPECT_FALSE(results::readResultsFile(dir.filePath(QStringLiteral("MISSING.RLT"))).has_value());
    EXPECT_FALSE(results::readResultsFile(dir.filePath(QStringLiteral("FOLDER.RLT"))).has_value());
}

// A stored date: two-digit years before 50 are this century's, also for a
// day only this century has; a date that is no day, or text in another shape,
// as the date format reads it.
TEST(ResultsFile, StoredDatesReadAsTheirFormat) {
    // 1900 had no February 29, so "02-29-00" is a day only if the century is chosen before the day
    // is checked; "02-29-50" means 1950, no leap year, and stays invalid. "-1-05-24" has the right
    // length, but its sign must not pass as part of a number.
    const struct {
        QByteArray text;
        QDate date;
    } cases[] = {
        {"12-13-26", QDate(2026, 12, 13)},
        {"01-01-50", QDate(1950, 1, 1)},
        {"12-31-49", QDate(2049, 12, 31)},
        {"02-29-24", QDate(2024, 2, 29)},
        {"02-29-23", QDate()},
        {"02-29-00", QDate(2000, 2, 29)},
        {"02-29-50", QDate()},
        {"13-01-20", QDate()},
        {"00-10-20", QDate()},
        {"        ", QDate()},
        {"12/13/26", QDate()},
        {"1-5-24  ", QDate()},
        {"-1-05-24", QDate()},
        {"12-13-2a", QDate()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(results::storedDate(record("90", c.text)), c.date) << c.text.toStdString();
}
