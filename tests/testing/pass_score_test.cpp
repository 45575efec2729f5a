// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/pass_score.h"

#include "tests/testing/pass_cases.h"

#include <gtest/gtest.h>

namespace {

// Problems k + k for k = 1 to n in slots 1 to n (slot 0 the header).
std::vector<ProblemRecord> numbered(int n) {
    // With the header in front, problem k sits at index k, so the numbers in a PassCase match the
    // slots directly.
    std::vector<ProblemRecord> v = {{1, 1}};
    for (int k = 1; k <= n; ++k)
        v.push_back({Integer(k), Integer(k)});
    return v;
}

// The problems with the given numbers, in order.
std::vector<ProblemRecord> listOf(const std::vector<int>& numbers) {
    std::vector<ProblemRecord> v;
    for (int k : numbers)
        v.push_back({Integer(k), Integer(k)});
    return v;
}

// The wrong problems in missed-list form: slot 0 unused.
std::vector<ProblemRecord> missedOf(const std::vector<int>& numbers) {
    std::vector<ProblemRecord> v = listOf(numbers);
    // The blank record moves the first missed problem to index 1. A pass without mistakes
    // therefore gives a list of one record, not an empty one.
    v.insert(v.begin(), ProblemRecord{});
    return v;
}

}  // namespace

TEST(PassScore, EveryTextFlagAndRedoListOfATableOfPasses) {
    for (const passcases::PassCase& c : passcases::all()) {
        SCOPED_TRACE(c.what);
        // For the row "STOP at problem 4" this passes 10 problems, 3 answered, 1 wrong. The
        // expected 2 correct and 8 incorrect follow, since the 7 unanswered problems count as
        // incorrect.
        const PassScore s = scorePass(c.problems, c.answered(), static_cast<int>(c.wrong.size()),
                                      numbered(c.problems), missedOf(c.wrong), true);
        EXPECT_EQ(s.correctText.toStdString(), c.shown.correctPercent);
        EXPECT_EQ(s.incorrectText.toStdString(), c.shown.incorrectPercent);
        EXPECT_EQ(s.problems.toStdString(), c.shown.problems);
        EXPECT_EQ(s.correct.toStdString(), c.shown.correct);
        EXPECT_EQ(s.incorrect.toStdString(), c.shown.incorrect);
        EXPECT_EQ(s.finished.toStdString(), c.shown.finished);
        EXPECT_EQ(s.notFinished.toStdString(), c.shown.notFinished);
        EXPECT_EQ(s.offerRedo, c.offerRedo);
        EXPECT_EQ(s.congratulate, c.congratulate);
        EXPECT_EQ(s.redoList, listOf(c.redo));
        // The redo list has no slot 0, so its size is the unanswered problems plus the wrong ones:
        // 10 - 3 + 1 = 8 for the stop at problem 4.
        EXPECT_EQ(static_cast<int>(s.redoList.size()),
                  c.problems - c.answered() + int(c.wrong.size()));
    }
}

TEST(PassScore, ScoresThatRoundToZeroAreWrittenWithoutABlank) {
    // 1 right of 201: 0.4975 percent.
    const PassScore s = scorePass(201, 201, 200, numbered(201), numbered(200), true);
    // The percentage itself stays above zero, so the missing blank in the text goes with the
    // rounded value.
    EXPECT_EQ(s.rounded, 0);
    EXPECT_GT(s.percentCorrect, 0);
    EXPECT_EQ(s.correctText, QStringLiteral("0% CORRECT"));
    EXPECT_EQ(s.incorrectText, QStringLiteral("100% INCORRECT"));
}

TEST(PassScore, OnlyAGradedPassIsCongratulated) {
    // Both calls score 100 percent and differ just in the last argument, the graded flag.
    EXPECT_TRUE(scorePass(3, 3, 0, numbered(3), missedOf({}), true).congratulate);
    EXPECT_FALSE(scorePass(3, 3, 0, numbered(3), missedOf({}), false).congratulate);
}

TEST(PassScore, HonorRollLineAndThreshold) {
    EXPECT_EQ(honorRollLine(QStringLiteral("Mary"), 95), QStringLiteral("Mary 95%"));
    EXPECT_EQ(honorRollLine(QStringLiteral("Ann Lee"), 89.47f), QStringLiteral("Ann Lee 89%"));
    EXPECT_EQ(honorRollLine(QStringLiteral("Bo"), 100), QStringLiteral("Bo 100%"));
    // Halves go up. Rounding to the even neighbour would give 62 here.
    EXPECT_EQ(roundedPercent(62.5f), 63);
    EXPECT_EQ(roundedPercent(85.5f), 86);
    // The threshold works on the unrounded percentage: 89.47 and 89.0 both show as 89%, but just
    // the first one earns the line.
    EXPECT_TRUE(earnsHonorRoll(89.47f));
    EXPECT_FALSE(earnsHonorRoll(89.0f));
}
