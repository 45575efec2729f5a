// SPDX-License-Identifier: GPL-3.0-or-later
#include "testing/clock_text.h"

#include <gtest/gtest.h>

// Pins down how the test clock's texts are read and written, by comparing the testclock functions
// with literal results. The tests share no state and need no window or running program. Blanks,
// padding and the choice between "minute" and "minutes" are part of the expected texts, so a
// change in any of them fails here.
TEST(ClockText, LimitsAreReadFromTheirMinutesAndSeconds) {
    // The hour does not count: "01:05:00" gives 5 x 60 = 300, and "01:00:00" gives nothing because
    // zero is no limit. Minutes and seconds stop at 59, so the longest limit is 59 x 60 + 59 =
    // 3599. A one-digit field, a leading blank or another separator is refused.
    const struct {
        const char* text;
        std::optional<int> seconds;
    } cases[] = {{"00:01:30", 90}, {"01:05:00", 300}, {"00:59:59", 3599}, {"00:00:01", 1},
                 {"00:75:00", {}}, {"00:01:60", {}},  {"abcdefgh", {}},   {"00:1:300", {}},
                 {"1:30", {}},     {"00:00:00", {}},  {"01:00:00", {}},   {"00-01-30", {}},
                 {" 0:01:30", {}}, {"", {}}};
    for (const auto& c : cases)
        EXPECT_EQ(testclock::limitSeconds(QString::fromLatin1(c.text)), c.seconds) << c.text;
}

TEST(ClockText, TestTimeUsesTheSingularBelowTenMinutes) {
    EXPECT_EQ(testclock::testTimeText(QStringLiteral("00:01:30")),
              QStringLiteral(" 1 minute 30 seconds"));
    EXPECT_EQ(testclock::testTimeText(QStringLiteral("00:12:05")),
              QStringLiteral(" 12 minutes 05 seconds"));
    // With the hour left out, this text and the next are the same. Seconds keep both digits as
    // written.
    EXPECT_EQ(testclock::testTimeText(QStringLiteral("00:05:00")),
              QStringLiteral(" 5 minute 00 seconds"));
    EXPECT_EQ(testclock::testTimeText(QStringLiteral("01:05:00")),
              QStringLiteral(" 5 minute 00 seconds"));
    EXPECT_EQ(testclock::untimedText(), QStringLiteral(" N/A"));
}

TEST(ClockText, CaptionAndFinishTime) {
    // The caption says "minutes" even for 1.
    EXPECT_EQ(testclock::caption(1, 30, 7), QStringLiteral(" 1 minutes  30 seconds  ( 7 to go)"));
    EXPECT_EQ(testclock::caption(0, 0, 0), QStringLiteral(" 0 minutes  0 seconds  ( 0 to go)"));
    // Here 1 to 9 take the singular while 0 and 12 take the plural, and seconds are not padded: 7
    // stays "7".
    const struct {
        int minutes, seconds;
        const char* text;
    } cases[] = {{0, 45, " 0 minutes  45 seconds"},
                 {5, 7, " 5 minute  7 seconds"},
                 {1, 0, " 1 minute  0 seconds"},
                 {9, 59, " 9 minute  59 seconds"},
                 {12, 0, " 12 minutes  0 seconds"}};
    for (const auto& c : cases)
        EXPECT_EQ(testclock::finishTimeText(c.minutes, c.seconds).toStdString(), c.text);
}

TEST(ClockText, ElapsedTimeRunsFromTheFullStartAcrossTheHour) {
    // Starting 30 seconds before the hour, 40 seconds end at 11:00:10, where the minute has gone
    // from 59 to 0.
    const QDateTime start(QDate(2026, 12, 13), QTime(10, 59, 30));
    const QString kept = testclock::dateTimeText(start);
    EXPECT_EQ(testclock::fromDateTimeText(kept), start);
    EXPECT_EQ(testclock::elapsedSeconds(start, start.addSecs(40)), 40);
    EXPECT_EQ(testclock::elapsedSeconds(start, QDateTime(QDate(2026, 12, 13), QTime(11, 0, 10))),
              40);
    // Across midnight: 10 seconds to the end of the day and 60 after it make 70.
    EXPECT_EQ(testclock::elapsedSeconds(QDateTime(QDate(2026, 12, 13), QTime(23, 59, 50)),
                                        QDateTime(QDate(2026, 12, 14), QTime(0, 1, 0))),
              70);
    // The result is held between 0 and 32767: an end before the start gives 0, and two days
    // (172800 seconds) give the upper bound. An invalid start gives 0 as well.
    EXPECT_EQ(testclock::elapsedSeconds(start, start.addSecs(-5)), 0);
    EXPECT_EQ(testclock::elapsedSeconds(start, start.addDays(2)), 32767);
    EXPECT_EQ(testclock::elapsedSeconds(QDateTime(), start), 0);
}
