#include "testing/pass_score.h"

#include <gtest/gtest.h>

namespace {

// Problems k + k for k = 1 to n in slots 1 to n (slot 0 the header).
std::vector<ProblemRecord> numbered(int n) {
    std::vector<ProblemRecord> v = {{1, 1}};
    for (int k = 1; k <= n; ++k)
        v.push_back({Integer(k), Integer(k)});
    return v;
}

// The problems with the given numbers, in order.
std::vector<ProblemRecord> listOf(std::initializer_list<int> numbers) {
    std::vector<ProblemRecord> v;
    for (int k : numbers)
        v.push_back({Integer(k), Integer(k)});
    return v;
}

// The wrong problems in missed-list form: slot 0 unused.
std::vector<ProblemRecord> missedOf(std::initializer_list<int> numbers) {
    std::vector<ProblemRecord> v = listOf(numbers);
    v.insert(v.begin(), ProblemRecord{});
    return v;
}

}  // namespace

TEST(PassScore, EveryTextFlagAndRedoListOfATableOfPasses) {
    const struct {
        const char* what;
        int n, answered;
        std::initializer_list<int> wrong;
        const char *label1, *label2, *label8, *label9, *label10, *label11, *label12;
        bool redo, congratulate;
        std::initializer_list<int> redoList;
    } cases[] = {
        {"10 with 2 wrong",
         10,
         10,
         {3, 7},
         " 80% CORRECT",
         " 20% INCORRECT",
         " 10",
         " 8",
         " 2",
         " 10",
         " 0",
         true,
         false,
         {3, 7}},
        {"all right",
         10,
         10,
         {},
         " 100% CORRECT",
         " 0% INCORRECT",
         " 10",
         " 10",
         " 0",
         " 10",
         " 0",
         false,
         true,
         {}},
        {"STOP at problem 4, 1 wrong",
         10,
         3,
         {2},
         " 20% CORRECT",
         " 80% INCORRECT",
         " 10",
         " 2",
         " 8",
         " 3",
         " 7",
         true,
         false,
         {2, 4, 5, 6, 7, 8, 9, 10}},
        {"STOP on the last",
         5,
         4,
         {1},
         " 60% CORRECT",
         " 40% INCORRECT",
         " 5",
         " 3",
         " 2",
         " 4",
         " 1",
         true,
         false,
         {1, 5}},
        {"none right",
         4,
         4,
         {1, 2, 3, 4},
         "0% CORRECT",
         "100% INCORRECT",
         " 4",
         " 0",
         " 4",
         " 4",
         " 0",
         true,
         false,
         {1, 2, 3, 4}},
        {"STOP at the first",
         3,
         0,
         {},
         "0% CORRECT",
         "100% INCORRECT",
         " 3",
         " 0",
         " 3",
         " 0",
         " 3",
         true,
         false,
         {1, 2, 3}},
        {"17 of 19",
         19,
         19,
         {4, 9},
         " 89% CORRECT",
         " 11% INCORRECT",
         " 19",
         " 17",
         " 2",
         " 19",
         " 0",
         true,
         false,
         {4, 9}},
        {"26 of 29",
         29,
         29,
         {1, 2, 3},
         " 90% CORRECT",
         " 10% INCORRECT",
         " 29",
         " 26",
         " 3",
         " 29",
         " 0",
         true,
         true,
         {1, 2, 3}},
        {"2 of 3",
         3,
         3,
         {2},
         " 67% CORRECT",
         " 33% INCORRECT",
         " 3",
         " 2",
         " 1",
         " 3",
         " 0",
         true,
         false,
         {2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const PassScore s = scorePass(c.n, c.answered, static_cast<int>(c.wrong.size()),
                                      numbered(c.n), missedOf(c.wrong), true);
        EXPECT_EQ(s.correctText.toStdString(), c.label1);
        EXPECT_EQ(s.incorrectText.toStdString(), c.label2);
        EXPECT_EQ(s.problems.toStdString(), c.label8);
        EXPECT_EQ(s.correct.toStdString(), c.label9);
        EXPECT_EQ(s.incorrect.toStdString(), c.label10);
        EXPECT_EQ(s.finished.toStdString(), c.label11);
        EXPECT_EQ(s.notFinished.toStdString(), c.label12);
        EXPECT_EQ(s.offerRedo, c.redo);
        EXPECT_EQ(s.congratulate, c.congratulate);
        EXPECT_EQ(s.redoList, listOf(c.redoList));
        EXPECT_EQ(static_cast<int>(s.redoList.size()), c.n - c.answered + int(c.wrong.size()));
    }
}

TEST(PassScore, ScoresThatRoundToZeroAreWrittenWithoutABlank) {
    // 1 right of 201: 0.4975 percent.
    const PassScore s = scorePass(201, 201, 200, numbered(201), numbered(200), true);
    EXPECT_EQ(s.rounded, 0);
    EXPECT_GT(s.percentCorrect, 0);
    EXPECT_EQ(s.correctText, QStringLiteral("0% CORRECT"));
    EXPECT_EQ(s.incorrectText, QStringLiteral("100% INCORRECT"));
}

TEST(PassScore, OnlyAGradedPassIsCongratulated) {
    EXPECT_TRUE(scorePass(3, 3, 0, numbered(3), missedOf({}), true).congratulate);
    EXPECT_FALSE(scorePass(3, 3, 0, numbered(3), missedOf({}), false).congratulate);
}

TEST(PassScore, HonorRollLineAndThreshold) {
    EXPECT_EQ(honorRollLine(QStringLiteral("Mary"), 95), QStringLiteral("Mary 95%"));
    EXPECT_EQ(honorRollLine(QStringLiteral("Ann Lee"), 89.47f), QStringLiteral("Ann Lee 89%"));
    EXPECT_EQ(honorRollLine(QStringLiteral("Bo"), 100), QStringLiteral("Bo 100%"));
    EXPECT_EQ(roundedPercent(62.5f), 63);
    EXPECT_EQ(roundedPercent(85.5f), 86);
    EXPECT_TRUE(earnsHonorRoll(89.47f));
    EXPECT_FALSE(earnsHonorRoll(89.0f));
}
