// SPDX-License-Identifier: GPL-3.0-or-later
// The open step: the dialog, the reading of test and error files, and the
// files it refuses.
#include <sys/stat.h>
#include "testing/test_runner.h"

#include "tests/testing/run_support.h"

using namespace runsupport;

namespace {

// Checks the open step from the dialog to the loaded state: which files open, which are passed
// over silently and which are refused with a message. Each test writes its bytes into the
// program's directory, queues the dialog's answer, calls OpenTestFile and then reads the shared
// state, the card's visibility and the recorded prompts. An empty TestFilePath is the sign that
// nothing was opened. Tests that loop over cases reuse one program, so they clear the prompts
// before each case.
const QByteArray kAdditionTest = QByteArray::fromHex(
    "01000100"
    "0C000500"
    "07000800"
    "14001E00");

// Fixture whose helper plays a user picking a file by name. The dialog's answer is a full path and
// is given whether or not the file exists, so a missing file can be tried too.
class OpenTestFileTest : public ProgramTest {
protected:
    // Opens a file written with `bytes` (nothing: no file at all).
    void openWith(const QString& name, const std::optional<QByteArray>& bytes) {
        if (bytes)
            program.writeFile(name, *bytes);
        program.prompts.expectOpenFile(program.path(name));
        OpenTestFile(ctx());
    }
};

}  // namespace

TEST_F(OpenTestFileTest, AnAdditionFileOpensOnTheCard) {
    // An earlier path is planted so that the check below shows it being replaced.
    state().TestFilePath = QStringLiteral("/earlier/path.TST");
    openWith(QStringLiteral("ADDS.TST"), kAdditionTest);
    const PromptRecord& dialog = program.prompts.shown().at(0);
    EXPECT_EQ(dialog.kind, PromptRecord::Kind::OpenFile);
    EXPECT_EQ(dialog.text, QStringLiteral("Open test file"));
    EXPECT_EQ(dialog.filter, QStringLiteral("Test|*.TST|Error|*.ERR"));
    EXPECT_EQ(dialog.preset, QStringLiteral("*.tst"));
    EXPECT_EQ(program.sound.played.size(), 1u);  // the question cue

    EXPECT_EQ(state().TestFilePath, program.path(QStringLiteral("ADDS.TST")));
    EXPECT_EQ(state().TestFileName, QStringLiteral("ADDS.TST"));
    // Sixteen bytes at four bytes a record make 4 records. The first is the header, which leaves 3
    // problems.
    EXPECT_EQ(state().RecordCount, 4);
    EXPECT_EQ(state().ProblemCount, 3);
    EXPECT_EQ(state().TestOperator, QStringLiteral("+"));
    // A record is two 16-bit numbers, low byte first: 0C00 0500 is {12, 5}. The header stays in
    // slot 0, so problem n is in slot n.
    const std::vector<ProblemRecord> expected = {{1, 1}, {12, 5}, {7, 8}, {20, 30}};
    EXPECT_EQ(state().TestProblems, expected);
    // One slot for each record, header included, so both lists can use the same index.
    EXPECT_EQ(state().MissedProblems.size(), 4u);
    EXPECT_TRUE(card(ctx()).isVisible());
    EXPECT_EQ(card(ctx()).windowTitle(), QStringLiteral("NUMEROLA FOR WINDOWS"));
}

TEST_F(OpenTestFileTest, HeadersAndLengthsDecideWhatOpens) {
    // The header's number picks the sign, 1 to 4 for plus, minus, times and divide. TEN.TST has
    // ten bytes, two whole records and two bytes over; the rest is ignored and one problem opens.
    // THREE.TST is shorter than a single record and does not open. The lower-case .err name opens
    // like a test file.
    const struct {
        const char* name;
        std::optional<QByteArray> bytes;
        bool opens;
        int problems;
        QString sign;
    } cases[] = {
        {"DIVS.TST",
         QByteArray::fromHex("04000400"
                             "08000200"),
         true, 1, QString(QChar(0xF7))},
        {"SUBS.TST",
         QByteArray::fromHex("02000200"
                             "09000400"),
         true, 1, QStringLiteral("-")},
        {"TEN.TST",
         QByteArray::fromHex("03000300"
                             "02000300"
                             "0900"),
         true, 1, QStringLiteral("x")},
        {"missed.err",
         QByteArray::fromHex("01000100"
                             "02000300"),
         true, 1, QStringLiteral("+")},
        {"THREE.TST", QByteArray::fromHex("010001"), false, 0, {}},
        {"EMPTY.TST", QByteArray(), false, 0, {}},
        {"MISSING.TST", std::nullopt, false, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        program.prompts.clear();
        // The sign and count are set to values that no opening case expects, so results left by
        // the case before cannot pass. TestFilePath is left as it was, so THREE.TST also shows
        // that a failed open clears the path of missed.err.
        state().TestOperator = QStringLiteral("?");
        state().ProblemCount = 0;
        card(ctx()).hide();
        openWith(QString::fromLatin1(c.name), c.bytes);
        EXPECT_EQ(!state().TestFilePath.isEmpty(), c.opens);
        EXPECT_EQ(card(ctx()).isVisible(), c.opens);
        // The single prompt is the dialog itself: files that are too short or missing are passed
        // over without a word.
        EXPECT_EQ(program.prompts.shown().size(), 1u);  // no message
        if (c.opens) {
            EXPECT_EQ(state().ProblemCount, c.problems);
            EXPECT_EQ(state().TestOperator, c.sign);
        }
    }
}

TEST_F(OpenTestFileTest, CancelForgetsTheEarlierPath) {
    state().TestFilePath = QStringLiteral("/earlier/path.TST");
    program.prompts.expectOpenFile(std::nullopt);
    OpenTestFile(ctx());
    // Cancel does not keep the earlier file: the path is emptied, just as after a failed open.
    EXPECT_TRUE(state().TestFilePath.isEmpty());
    EXPECT_FALSE(card(ctx()).isVisible());
}

TEST_F(OpenTestFileTest, FilesThatCannotRunAreRefusedWithAMessage) {
    // Problems are numbered from 1 after the header, and the first one at fault is named. In
    // BIG.TST 99 x 99 = 9801 has four characters and passes, while 300 x 300 = 90000 has five. In
    // THIRD.TST 1 divided by 2 is 0.5 and passes, so problem 2 is named. In NEG.TST the minus sign
    // counts: -9999 has five characters. HEAD.TST is a header alone.
    const struct {
        const char* name;
        QByteArray bytes;
        const char* message;
    } cases[] = {
        {"HEAD.TST", QByteArray::fromHex("01000100"), "The test file HEAD.TST holds no problems."},
        {"ODD.TST",
         QByteArray::fromHex("07000700"
                             "01000200"),
         "The test file ODD.TST is not a test: its first record names no kind of problem."},
        {"ZERO.TST",
         QByteArray::fromHex("04000400"
                             "08000200"
                             "05000000"),
         "The test file ZERO.TST divides by 0 in problem 2, so it cannot be run."},
        // Answers the answer box cannot hold: five characters, and a
        // quotient with no exact decimal.
        {"BIG.TST",
         QByteArray::fromHex("03000300"
                             "63006300"
                             "2C012C01"),
         "The test file BIG.TST cannot be run: the answer to problem 2 (300 x 300) cannot be "
         "typed in the answer box."},
        {"THIRD.TST",
         QByteArray::fromHex("04000400"
                             "01000200"
                             "01000300"),
         "The test file THIRD.TST cannot be run: the answer to problem 2 (1 \xC3\xB7 3) cannot be "
         "typed in the answer box."},
        {"NEG.TST",
         QByteArray::fromHex("02000200"
                             "01001027"),
         "The test file NEG.TST cannot be run: the answer to problem 1 (1 - 10000) cannot be "
         "typed in the answer box."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        program.prompts.clear();
        program.writeFile(QString::fromLatin1(c.name), c.bytes);
        // Queued in the order they appear: first the dialog, then the refusal, which is answered
        // with OK.
        program.prompts.expectOpenFile(program.path(QString::fromLatin1(c.name))).expectMessage();
        OpenTestFile(ctx());
        EXPECT_TRUE(state().TestFilePath.isEmpty());
        EXPECT_FALSE(card(ctx()).isVisible());
        // An ASSERT, because the next lines index the second prompt and must not run when there is
        // none.
        ASSERT_EQ(program.prompts.shown().size(), 2u);
        EXPECT_EQ(program.prompts.shown()[1].text.toStdString(), c.message);
        EXPECT_EQ(program.prompts.shown()[1].buttons, msgbox::kOkExclamation);
    }
}

// A pipe would block the open for ever and a device could be read without
// end: only a plain file is opened, and anything else is named.
TEST_F(OpenTestFileTest, WhatIsNotAPlainFileIsNamedAndNeverRead) {
    ASSERT_EQ(mkfifo(QFile::encodeName(program.path("PIPE.TST")).constData(), 0644), 0);
    // The link leads to a device but must be reported as a link, so the entry itself is examined
    // and not what it points to.
    ASSERT_TRUE(QFile::link("/dev/zero", program.path("ZERO.TST")));
    ASSERT_TRUE(QDir(program.dir()).mkdir("DIR.TST"));
    const std::pair<const char*, const char*> cases[] = {
        {"PIPE.TST", "The test file PIPE.TST is a named pipe, so it cannot be run."},
        {"ZERO.TST", "The test file ZERO.TST is a link, so it cannot be run."},
        {"DIR.TST", "The test file DIR.TST is a folder, so it cannot be run."},
    };
    for (const auto& [name, message] : cases) {
        SCOPED_TRACE(name);
        program.prompts.clear();
        program.prompts.expectOpenFile(program.path(QString::fromLatin1(name))).expectMessage();
        OpenTestFile(ctx());
        EXPECT_TRUE(state().TestFilePath.isEmpty());
        ASSERT_EQ(program.prompts.shown().size(), 2u);
        EXPECT_EQ(program.prompts.shown()[1].text.toStdString(), message);
    }
}

TEST_F(OpenTestFileTest, WriteThenOpenGivesTheSameSlots) {
    // The first pair is the header, 4 for division, and the other three are problems.
    const std::vector<ProblemRecord> written = {{4, 4}, {81, 9}, {0, 7}, {99, 99}};
    state().TestProblems = written;
    // Unused slots follow the four in use. They must stay out of the file, or the comparison with
    // `written` below would find extra records.
    state().TestProblems.resize(51);
    // For writing, the count includes the header slot, so 4 here comes back as 3 after opening.
    state().ProblemCount = 4;
    // The name has no directory, so the file lands in the current directory, which the fixture has
    // set to the program's own.
    ASSERT_TRUE(WriteTestFile(ctx(), QStringLiteral("ROUND.TST")));
    state().TestProblems.clear();
    // No bytes are passed, so the helper does not overwrite the file just written.
    openWith(QStringLiteral("ROUND.TST"), std::nullopt);
    EXPECT_EQ(state().TestProblems, written);
    EXPECT_EQ(state().ProblemCount, 3);
    EXPECT_EQ(state().TestOperator, QString(QChar(0xF7)));
}
