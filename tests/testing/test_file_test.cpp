// SPDX-License-Identifier: GPL-3.0-or-later
#include "testing/test_file.h"

#include "core/operation.h"
#include "tests/support/test_program.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

// Checks the test file format from both sides: first the conversions between bytes and records in
// memory, then WriteTestFile putting the list held in the program state on disk. A record is two
// 16-bit little-endian numbers; the first record holds the type code twice, and the problems
// follow. These sixteen bytes are the additions 12 + 5, 7 + 8 and 20 + 30; decoding, encoding and
// the writer are held to the same bytes, so a format change in one of them alone fails here.
const QByteArray kAdditionTest = QByteArray::fromHex(
    "01000100"
    "0C000500"
    "07000800"
    "14001E00");

}  // namespace

TEST(TestFileRecords, DecodeTakesWholeLittleEndianRecordsAndDropsATrailingPart) {
    const auto records = testfile::decode(kAdditionTest);
    const std::vector<ProblemRecord> expected = {{1, 1}, {12, 5}, {7, 8}, {20, 30}};
    EXPECT_EQ(records, expected);

    // Six bytes make one whole record, 4 and 4; the two bytes left over are dropped, not read as a
    // problem lacking its second number.
    EXPECT_EQ(testfile::decode(QByteArray::fromHex("040004000700")).size(), 1u);
    EXPECT_TRUE(testfile::decode(QByteArray::fromHex("010001")).empty());
    EXPECT_TRUE(testfile::decode({}).empty());
    // Any 16-bit value is read unchanged, negative ones included.
    EXPECT_EQ(testfile::decode(QByteArray::fromHex("FFFF0080")).front(),
              (ProblemRecord{-1, -32768}));
}

TEST(TestFileRecords, EncodeWritesTheCountedSlotsAndZeroForMissingOnes) {
    // The count includes the header record, so 4 means the header and three problems; the fifth
    // slot, 9 and 9, must stay out of the bytes.
    const std::vector<ProblemRecord> problemSlots = {{1, 1}, {12, 5}, {7, 8}, {20, 30}, {9, 9}};
    EXPECT_EQ(testfile::encode(problemSlots, 4), kAdditionTest);
    // A count of 2 with one slot filled still gives eight bytes: the missing record is written as
    // 0 and 0.
    EXPECT_EQ(testfile::encode({{3, 3}}, 2), QByteArray::fromHex("0300030000000000"));
    EXPECT_TRUE(testfile::encode(problemSlots, 0).isEmpty());
}

TEST(TestFileRecords, TypeCodesGiveTheirOperationsAndSigns) {
    // In the order of the type codes, so code - 1 finds the sign; 0xF7 is the division sign.
    const QString signs[] = {QStringLiteral("+"), QStringLiteral("-"), QStringLiteral("x"),
                             QString(QChar(0xF7))};
    for (int code = 1; code <= 4; ++code) {
        SCOPED_TRACE(code);
        const std::optional<Operation> operation = operationOfNumber(code);
        // Stops the test on an empty result, because the lines below dereference it.
        ASSERT_TRUE(operation);
        EXPECT_EQ(numberOf(*operation), code);
        EXPECT_EQ(signOf(*operation), signs[code - 1]);
        EXPECT_EQ(operationOfSign(signs[code - 1]), operation);
        // The editor's type buttons count from 0.
        EXPECT_EQ(operationOfIndex(code - 1), operation);
        EXPECT_EQ(indexOf(*operation), code - 1);
    }
    EXPECT_FALSE(operationOfNumber(0));
    EXPECT_FALSE(operationOfNumber(5));
    EXPECT_FALSE(operationOfSign(QStringLiteral("/")));
    // Indexes end at 3, so 4 is refused here although it is a valid type code.
    EXPECT_FALSE(operationOfIndex(4));
}

TEST(TestFileRecords, OnlyCapitalErrMakesAnErrorFile) {
    EXPECT_TRUE(testfile::isErrorFilePath(QStringLiteral("/tmp/missed.ERR")));
    EXPECT_FALSE(testfile::isErrorFilePath(QStringLiteral("/tmp/missed.err")));
    EXPECT_FALSE(testfile::isErrorFilePath(QStringLiteral("/tmp/missed.Err")));
    EXPECT_FALSE(testfile::isErrorFilePath(QStringLiteral("/tmp/adds.TST")));
}

TEST(TestFileRecords, FilesThatCannotBeRunAreToldWhy) {
    const QString name = QStringLiteral("A.TST");
    EXPECT_FALSE(testfile::problemWith(testfile::decode(kAdditionTest), name));
    // A header alone counts as no problems. Problems are numbered without the header, so the 7 and
    // 0 in the third record is reported as problem 2.
    const struct {
        std::vector<ProblemRecord> records;
        const char* message;
    } refused[] = {
        {{{1, 1}}, "The test file A.TST holds no problems."},
        {{{9, 9}, {1, 2}},
         "The test file A.TST is not a test: its first record names no kind of problem."},
        {{{0, 0}, {1, 2}},
         "The test file A.TST is not a test: its first record names no kind of problem."},
        {{{4, 4}, {8, 2}, {7, 0}},
         "The test file A.TST divides by 0 in problem 2, so it cannot "
         "be run."},
    };
    for (const auto& c : refused)
        EXPECT_EQ(testfile::problemWith(c.records, name), QString::fromUtf8(c.message));
    // Only division cares about a bottom number of 0.
    EXPECT_FALSE(testfile::problemWith({{3, 3}, {7, 0}}, name));
}

TEST_F(ProgramTest, WriteTestFileWritesTheHeaderAndProblemsWhole) {
    state().TestProblems = {{1, 1}, {12, 5}, {7, 8}, {20, 30}, {0, 0}, {0, 0}};
    state().ProblemCount = 4;
    // The older file is longer than the new sixteen bytes, so any of it left behind would show in
    // the comparison.
    program.writeFile(QStringLiteral("ADDS.TST"), QByteArray(40, 'x'));
    QString error;
    ASSERT_TRUE(WriteTestFile(ctx(), QStringLiteral("ADDS.TST"), &error)) << error.toStdString();
    EXPECT_EQ(program.readFile(QStringLiteral("ADDS.TST")), kAdditionTest);
}

// A link to no file yet, outside the folder: the writer itself refuses it,
// so nothing is made at its target.
TEST_F(ProgramTest, WriteTestFileDoesNotWriteThroughALink) {
    state().TestProblems = {{2, 2}, {9, 4}};
    state().ProblemCount = 2;
    QTemporaryDir outside;
    ASSERT_TRUE(outside.isValid());
    const QString target = outside.filePath(QStringLiteral("SUBS.TST"));
    // Opening a dangling link for writing would normally create its target, which is why the
    // target's absence is checked as well as the link's survival.
    ASSERT_TRUE(QFile::link(target, program.path(QStringLiteral("SUBS.TST"))));
    QString error;
    EXPECT_FALSE(WriteTestFile(ctx(), QStringLiteral("SUBS.TST"), &error));
    EXPECT_EQ(error, QStringLiteral("The test could not be saved: SUBS.TST is a link, so it is "
                                    "left as it is."));
    EXPECT_FALSE(QFileInfo::exists(target));
    EXPECT_TRUE(QFileInfo(program.path(QStringLiteral("SUBS.TST"))).isSymLink());
}

TEST_F(ProgramTest, WriteTestFileReportsAFailureNamingTheFile) {
    state().TestProblems = {{2, 2}, {9, 4}};
    state().ProblemCount = 2;
    QString error;
    EXPECT_FALSE(WriteTestFile(ctx(), QStringLiteral("no-such-dir/SUBS.TST"), &error));
    // The message must carry the name as it was passed, folder part included.
    EXPECT_TRUE(error.contains(QStringLiteral("no-such-dir/SUBS.TST"))) << error.toStdString();
    EXPECT_FALSE(QFile::exists(program.path(QStringLiteral("no-such-dir/SUBS.TST"))));
}
