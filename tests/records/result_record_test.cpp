// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/result_record.h"

#include "tests/support/test_program.h"

#include <gtest/gtest.h>

// Checks the fixed 41-byte layout of a stored result, the place where the next record goes, and
// which student names may be used for a file. A record is 3 characters of percent, 8 of date and
// 30 of test name, padded with blanks and with no separators or line end. Since records are found
// by position alone, the append tests compare whole files byte for byte.
TEST(ResultRecord, FieldsAreFittedToTheirWidths) {
    const QDate day(2026, 12, 13);
    // The percent is rounded, so 85.5 gives 86 and 0.4 gives 0. The name loses its extension and
    // is cut at 30 characters; ERR and .TST leave nothing, so the field is blank.
    const struct {
        Single percent;
        const char* testFile;
        const char* bytes;
    } cases[] = {
        {100, "ADDS.TST", "10012-13-26ADDS                          "},
        {85.5f, "ADDS.TST", "86 12-13-26ADDS                          "},
        {0, "ADDS.TST", "0  12-13-26ADDS                          "},
        {0.4f, "x.tst", "0  12-13-26x                             "},
        {7, "A_VERY_LONG_TEST_NAME_OF_MORE_THAN_30.TST",
         "7  12-13-26A_VERY_LONG_TEST_NAME_OF_MORE_"},
        {50, "ERR", "50 12-13-26                              "},
        {50, ".TST", "50 12-13-26                              "},
    };
    for (const auto& c : cases) {
        const QByteArray bytes = results::recordBytes(
            results::buildRecord(c.percent, day, QString::fromLatin1(c.testFile)));
        EXPECT_EQ(bytes.size(), results::kRecordBytes);
        EXPECT_EQ(bytes.toStdString(), c.bytes) << c.testFile;
    }
    EXPECT_EQ(results::dateText(QDate(2027, 1, 5)), QByteArray("01-05-27"));
}

// The offset follows from a rounded record number, size / 41 + 1, less one, times 41. At 145 bytes
// the number rounds up to 5, so the record starts at 4 * 41 = 164, past the end of the file.
TEST(ResultRecord, NewRecordsGoAfterTheLastWholeOneOrOverADamagedTail) {
    EXPECT_EQ(results::appendOffset(0), 0);
    EXPECT_EQ(results::appendOffset(41), 41);
    EXPECT_EQ(results::appendOffset(123), 123);
    EXPECT_EQ(results::appendOffset(130), 123);  // 130 / 41 + 1 = 4.17: record 4
    EXPECT_EQ(results::appendOffset(145), 164);  // 4.54: record 5
}

TEST(StudentName, NamesThatLeadOutOfTheDirectoryAreRefused) {
    for (const char* bad : {"../Ann", "a/b", "a\\b", ".", "..", "/etc/passwd", "tab\there"})
        EXPECT_TRUE(results::studentNameProblem(QString::fromLatin1(bad))) << bad;
    // Refused for its length alone, as it holds no path character.
    EXPECT_TRUE(results::studentNameProblem(QString(300, QLatin1Char('a'))));
    // Dots are refused only where they make up the whole name "." or ".."; three dots or a leading
    // dot are ordinary names.
    for (const char* good : {"Mary", "Ann Lee", "O'Brien, Jo", "...", ".Ann", "Zoë"})
        EXPECT_FALSE(results::studentNameProblem(QString::fromUtf8(good))) << good;
}

TEST_F(ProgramTest, AppendRecordWritesAtTheRecordNumberRule) {
    const ::ResultRecord record = results::buildRecord(95, QDate(2026, 12, 13), "ADDS.TST");
    const QByteArray bytes = results::recordBytes(record);
    const QString name = QStringLiteral("Mary.RLT");
    QString error;

    ASSERT_TRUE(results::appendRecord(name, record, &error)) << error.toStdString();
    EXPECT_EQ(program.readFile(name), bytes);

    program.writeFile(name, QByteArray(123, 'a'));
    ASSERT_TRUE(results::appendRecord(name, record, &error));
    EXPECT_EQ(program.readFile(name), QByteArray(123, 'a') + bytes);

    // 130 bytes are three whole records and 7 stray bytes; the new record starts at 123 and covers
    // the stray ones, so the file ends at 164.
    program.writeFile(name, QByteArray(130, 'b'));
    ASSERT_TRUE(results::appendRecord(name, record, &error));
    EXPECT_EQ(program.readFile(name), QByteArray(123, 'b') + bytes);
}

TEST_F(ProgramTest, AppendRecordFailureNamesTheFile) {
    QDir().mkdir(QStringLiteral("Mary.RLT"));  // a directory where the file would be
    QString error;
    EXPECT_FALSE(results::appendRecord(QStringLiteral("Mary.RLT"),
                                       results::buildRecord(95, QDate(2026, 12, 13), "A.TST"),
                                       &error));
    EXPECT_TRUE(error.contains(QStringLiteral("Mary.RLT"))) << error.toStdString();
}
