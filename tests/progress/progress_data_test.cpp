// SPDX-License-Identifier: GPL-3.0-or-later
// A student's progress from logged answers: the mastery of each fact, the
// tests the rows make, the facts missed most and the trend of scores.
#include "progress/progress_data.h"

#include <gtest/gtest.h>

using answerlog::Answer;
using progress::Mastery;

namespace {

const QDateTime kStart(QDate(2026, 12, 1), QTime(9, 0, 0));
const QString kDivide = QString(QChar(0x00F7));

Answer answer(int minute, const QString& test, const QString& op, int top, int bottom, bool right,
              double seconds = 2, bool redo = false) {
    return Answer{kStart.addSecs(minute * 60),
                  test,
                  redo ? answerlog::Pass::Redo : answerlog::Pass::First,
                  op,
                  top,
                  bottom,
                  0,
                  QString(),
                  right,
                  seconds};
}

TEST(ProgressData, MasteryOfAFactFromItsCounts) {
    struct Case {
        int tried, right;
        double rightSeconds;
        Mastery expected;
    };
    const std::vector<Case> cases = {
        {0, 0, 0, Mastery::NeverTried},  {1, 0, 0, Mastery::MostlyWrong},
        {5, 3, 6, Mastery::MostlyWrong}, {5, 4, 8, Mastery::Mastered},
        {5, 4, 24, Mastery::Slow},       {4, 4, 20, Mastery::Mastered},  // 5 s is not slow
        {4, 4, 20.4, Mastery::Slow},     {10, 7, 1, Mastery::MostlyWrong},
    };
    for (const Case& c : cases) {
        const progress::FactStats f{c.tried, c.right, c.rightSeconds};
        EXPECT_EQ(f.mastery(), c.expected) << c.tried << " " << c.right << " " << c.rightSeconds;
    }
}

TEST(ProgressData, RowsMakeTestsWhereAFileBeginsAgainOrChanges) {
    const std::vector<Answer> rows = {
        // Test 1: three sums, one missed, and its redo.
        answer(0, "ADDS.TST", "+", 1, 1, true), answer(1, "ADDS.TST", "+", 2, 2, false),
        answer(2, "ADDS.TST", "+", 3, 3, true), answer(3, "ADDS.TST", "+", 2, 2, false, 2, true),
        answer(3, "ADDS.TST", "+", 2, 2, true, 2, true),
        // Test 2: the same file again straight after, all right.
        answer(5, "ADDS.TST", "+", 1, 1, true), answer(6, "ADDS.TST", "+", 2, 2, true),
        answer(7, "ADDS.TST", "+", 3, 3, true),
        // Test 3 and 4: the same file again at once (its first problem comes
        // back), then a different file.
        answer(8, "ADDS.TST", "+", 1, 1, false), answer(9, "TIMES.TST", "x", 7, 8, true),
        // Test 5: a day later.
        answer(60 * 24, "TIMES.TST", "x", 7, 8, false),
        // Test 6: a file that holds its first problem twice is one test, and
        // begins again as test 7 where its first two problems come back.
        answer(60 * 48, "TWICE.TST", "x", 6, 6, true),
        answer(60 * 48 + 1, "TWICE.TST", "x", 2, 2, true),
        answer(60 * 48 + 2, "TWICE.TST", "x", 6, 6, true),
        answer(60 * 48 + 3, "TWICE.TST", "x", 3, 3, true),
        answer(60 * 48 + 4, "TWICE.TST", "x", 6, 6, false),
        answer(60 * 48 + 5, "TWICE.TST", "x", 2, 2, false)};
    const auto tests = progress::testsOf(rows);
    ASSERT_EQ(tests.size(), 7u);
    EXPECT_EQ(tests[5].answered, 4);
    EXPECT_EQ(tests[6].answered, 2);
    EXPECT_EQ(tests[6].right, 0);
    EXPECT_EQ(tests[0].answered, 3);
    EXPECT_EQ(tests[0].right, 2);
    EXPECT_NEAR(tests[0].percent(), 66.67, 0.01);
    EXPECT_EQ(tests[1].answered, 3);
    EXPECT_EQ(tests[1].right, 3);
    EXPECT_EQ(tests[2].answered, 1);
    EXPECT_EQ(tests[3].testFile, QStringLiteral("TIMES.TST"));
    EXPECT_EQ(tests[3].operation, QStringLiteral("x"));
    EXPECT_EQ(tests[4].time, kStart.addDays(1));

    const std::vector<Answer> firstFive(rows.begin(), rows.end() - 6);
    const progress::StudentProgress p = progress::summarize(firstFive);
    EXPECT_EQ(p.answers, 11);
    ASSERT_EQ(p.grids.size(), 2u);
    EXPECT_EQ(p.grids[0].operation, QStringLiteral("+"));
    EXPECT_EQ(p.grids[1].operation, QStringLiteral("x"));
    // Every answer counts for its fact, redo answers too.
    const progress::FactStats& twoPlusTwo = p.grids[0].at(2, 2);
    EXPECT_EQ(twoPlusTwo.tried, 4);
    EXPECT_EQ(twoPlusTwo.right, 2);
    EXPECT_EQ(twoPlusTwo.mastery(), Mastery::MostlyWrong);
    EXPECT_EQ(p.grids[0].at(3, 3).mastery(), Mastery::Mastered);
    EXPECT_EQ(p.grids[0].at(0, 12).mastery(), Mastery::NeverTried);
    EXPECT_EQ(p.grids[0].rows, 13);
    EXPECT_EQ(p.grids[0].columns, 13);
    // Averages per operation over the tests: (66.7 + 100 + 0) / 3 and (100 + 0) / 2.
    EXPECT_NEAR(p.averageByOperation.at(QStringLiteral("+")), 55.56, 0.01);
    EXPECT_NEAR(p.averageByOperation.at(QStringLiteral("x")), 50.0, 0.01);
    // Missed most: 2 + 2 twice, then 1 + 1 and 7 x 8 once each, in grid order.
    ASSERT_EQ(p.missedMost.size(), 3u);
    EXPECT_EQ(
        progress::factText(p.missedMost[0].operation, p.missedMost[0].top, p.missedMost[0].bottom),
        QStringLiteral("2 + 2"));
    EXPECT_EQ(p.missedMost[0].wrong, 2);
    EXPECT_EQ(p.missedMost[1].top, 1);
    EXPECT_EQ(p.missedMost[2].operation, QStringLiteral("x"));
}

TEST(ProgressData, GridsGrowToTheLargestNumbersAndKeepAtMostTenMissedFacts) {
    std::vector<Answer> rows;
    for (int k = 0; k < 15; ++k)
        for (int times = 0; times <= k; ++times)
            rows.push_back(answer(k, "DIV.TST", kDivide, 10 * k, 5, false));
    rows.push_back(answer(20, "DIV.TST", kDivide, 144, 12, true, 7.5));
    const auto p = progress::summarize(rows);
    ASSERT_EQ(p.grids.size(), 1u);
    EXPECT_EQ(p.grids[0].rows, 145);
    EXPECT_EQ(p.grids[0].columns, 13);
    EXPECT_EQ(p.grids[0].at(144, 12).mastery(), Mastery::Slow);
    ASSERT_EQ(p.missedMost.size(), 10u);
    EXPECT_EQ(p.missedMost.front().top, 140);
    EXPECT_EQ(p.missedMost.front().wrong, 15);
    EXPECT_EQ(p.missedMost.back().top, 50);
}

TEST(ProgressData, TrendOfTheLastFiveTests) {
    struct Case {
        std::vector<double> percents;
        const char* trend;
    };
    const std::vector<Case> cases = {
        {{}, "flat"},
        {{50}, "flat"},
        {{50, 60}, "up"},
        {{90, 80, 70, 60, 50}, "down"},
        {{10, 10, 10, 80, 80, 80, 80, 80}, "flat"},  // only the last five count
        {{80, 81, 80, 81, 80}, "flat"},
        {{0, 100, 100, 60, 70, 80, 90, 100}, "up"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(progress::trendOf(c.percents), QLatin1String(c.trend)) << c.percents.size();
}

}  // namespace
