// SPDX-License-Identifier: GPL-3.0-or-later
// The figures at the end of fact practice: days in a row, facts that became
// fluent today, fluent out of all; and the certificate's words.
#include "factpractice/session_summary.h"

#include <gtest/gtest.h>

using facts::Fact;

namespace {

// Builds answer rows by hand and checks what factpractice makes of them: the run of practice days,
// the figures of one session and the certificate's sentence. The rows come from one helper and are
// dated by counting back from kToday, which is also passed in as the current day, so no result
// hangs on the clock. The session test carries one set of rows through summarize and then
// summaryLines, so the same figures are checked as numbers and as words.
const QDate kToday(2026, 12, 14);

// The right answer is worked out from the fact, while `right` is taken as given, so a caller can
// state a wrong answer without making up a number. `minute` sets answers of one day apart: 2 gives
// 09:02 UTC, and rows left at the default all stand at 09:00.
answerlog::Answer row(const Fact& fact, const QDate& day, bool right, answerlog::Pass pass,
                      int minute = 0) {
    answerlog::Answer a;
    a.time = QDateTime(day, QTime(9, minute), Qt::UTC);
    a.pass = pass;
    a.operation = fact.operation;
    a.top = fact.top;
    a.bottom = fact.bottom;
    a.rightAnswer = facts::rightAnswerOf(fact);
    a.right = right;
    a.seconds = 2;
    return a;
}

TEST(SessionSummary, DaysInARowCountPracticeDaysBackFromToday) {
    using P = answerlog::Pass;
    const Fact f{Operation::Addition, 3, 4};
    struct Case {
        const char* name;
        std::vector<std::pair<int, P>> days;  // days before today, pass
        int expected;
    };
    // The row is counted back from today and ends at the first day without practice: with days 3,
    // 1 and 0 before today, 0 and 1 count, 2 is missing, so the result is 2. A placement counts as
    // practice, a First pass does not, and without a row today the result is 0 whatever came
    // before.
    const std::vector<Case> cases = {
        {"today only", {{0, P::Practice}}, 1},
        {"three days running", {{2, P::Practice}, {1, P::Placement}, {0, P::Practice}}, 3},
        {"a day missed breaks the row", {{3, P::Practice}, {1, P::Practice}, {0, P::Practice}}, 2},
        {"a test is not practice", {{1, P::First}, {0, P::Practice}}, 1},
        {"nothing today", {{2, P::Practice}, {1, P::Practice}}, 0},
    };
    for (const Case& c : cases) {
        std::vector<answerlog::Answer> rows;
        // Each case lists its oldest day first, so the rows arrive in order of time, as in the
        // session test below.
        for (const auto& [before, pass] : c.days)
            rows.push_back(row(f, kToday.addDays(-before), true, pass));
        EXPECT_EQ(factpractice::daysInARow(rows, kToday), c.expected) << c.name;
    }
}

TEST(SessionSummary, CountsTheSessionAndTheFactsThatBecameFluentToday) {
    using P = answerlog::Pass;
    const Fact before{Operation::Addition, 1, 1}, today{Operation::Addition, 2, 1},
        missed{Operation::Addition, 3, 1}, outside{Operation::Addition, 11, 1};
    // Each fact has its own part: 1 + 1 has two right answers yesterday already, 2 + 1 gets its
    // second one today, 3 + 1 is answered wrong, and 11 + 1 has two right answers but an operand
    // above 10. The session's cards stand last, in the order they were answered.
    std::vector<answerlog::Answer> rows = {
        row(before, kToday.addDays(-1), true, P::First),
        row(before, kToday.addDays(-1), true, P::First, 1),
        row(today, kToday.addDays(-1), true, P::Practice),
        row(outside, kToday.addDays(-1), true, P::Practice),
        row(outside, kToday.addDays(-1), true, P::Practice, 1),
        // The session: three cards.
        row(today, kToday, true, P::Practice),
        row(missed, kToday, false, P::Practice, 1),
        row(before, kToday, true, P::Practice, 2),
    };
    const factpractice::SessionSummary s = factpractice::summarize(
        QStringLiteral("Anna"), Operation::Addition, facts::FactRange::ToTen, rows, 3, kToday);
    EXPECT_EQ(s.cards, 3);
    // Two of the last three rows are right; 3 + 1 is the miss.
    EXPECT_EQ(s.right, 2);
    EXPECT_EQ(s.newlyFluent, 1);  // 2 + 1; 11 + 1 lies outside "to 10"
    // 1 + 1 from yesterday and 2 + 1 from today. The right answer 1 + 1 gets today does not make
    // it newly fluent.
    EXPECT_EQ(s.fluent, 2);
    // 11 x 11 facts, as each operand runs from 0 to 10.
    EXPECT_EQ(s.total, 121);
    // Yesterday counts through its Practice rows; its First rows alone would leave this at 1.
    EXPECT_EQ(s.daysInARow, 2);
    EXPECT_FALSE(s.placement);
    EXPECT_FALSE(s.allFluent());
    EXPECT_EQ(
        factpractice::summaryLines(s),
        QStringList({QStringLiteral("Addition to 10"), QStringLiteral("Cards you answered: 3"),
                     QStringLiteral("Right answers: 2"),
                     QStringLiteral("Facts you learned by heart today: 1"),
                     QStringLiteral("Facts you know by heart: 2 of 121"),
                     QStringLiteral("Days in a row you practised: 2")}));
}

TEST(SessionSummary, TheCertificateNamesTheChildTheOperationAndItsLargestFact) {
    struct Case {
        Operation operation;
        facts::FactRange range;
        const char* sentence;
    };
    // The largest fact of a subtraction or division comes from turning round the largest sum or
    // product: 12 + 12 = 24 gives 24 - 12, and 10 x 10 = 100 gives 100 ÷ 10.
    const Case cases[] = {
        {Operation::Addition, facts::FactRange::ToTen,
         "Anna knows every addition fact up to 10 + 10 by heart."},
        {Operation::Subtraction, facts::FactRange::ToTwelve,
         "Anna knows every subtraction fact up to 24 - 12 by heart."},
        {Operation::Multiplication, facts::FactRange::ToTwelve,
         "Anna knows every multiplication fact up to 12 x 12 by heart."},
        {Operation::Division, facts::FactRange::ToTen,
         "Anna knows every division fact up to 100 \u00F7 10 by heart."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(factpractice::certificateSentence(QStringLiteral("Anna"), c.operation, c.range),
                  QString::fromUtf8(c.sentence));
    // A name is text, never markup.
    const QString html =
        factpractice::certificateHtml(QStringLiteral("<b>Ben</b>"), Operation::Addition,
                                      facts::FactRange::ToTen, QStringLiteral("14 December 2026"));
    EXPECT_TRUE(html.contains(QStringLiteral("&lt;b&gt;Ben&lt;/b&gt; knows every addition")));
    // Checked besides the escaped form, since a page could hold the name once escaped and once
    // raw.
    EXPECT_FALSE(html.contains(QStringLiteral("<b>Ben")));
}

}  // namespace
