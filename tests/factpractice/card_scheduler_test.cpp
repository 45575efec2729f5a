// SPDX-License-Identifier: GPL-3.0-or-later
// Which card fact practice shows next, on small logs: the placement and its
// end, a miss coming back after two other cards, due reviews first, the fact
// most likely forgotten first, new facts in teaching order and no more of
// them than allowed, facts that need practice before known ones.
#include "factpractice/card_scheduler.h"
#include "tests/support/fakes.h"

#include <gtest/gtest.h>

namespace facts {
// Failures name a fact as the card shows it.
void PrintTo(const Fact& fact, std::ostream* os) {
    *os << factText(fact).toStdString();
}
}  // namespace facts

using factpractice::Card;
using factpractice::CardKind;
using facts::Fact;

namespace {

const QDateTime kNow(QDate(2026, 12, 14), QTime(10, 0), Qt::UTC);
constexpr double kFast = 2.0;  // within every fluency time here
constexpr double kSlow = 12.0;

Fact times(int a, int b) {
    return {Operation::Multiplication, a, b};
}

// One answer `daysAgo` days before now.
struct Row {
    Fact fact;
    double daysAgo;
    bool right = true;
    double seconds = kFast;
    answerlog::Pass pass = answerlog::Pass::Practice;
};

std::vector<answerlog::Answer> logOf(const std::vector<Row>& rows) {
    std::vector<answerlog::Answer> log;
    for (const Row& r : rows) {
        answerlog::Answer a;
        a.time = kNow.addSecs(-qint64(r.daysAgo * 24 * 3600));
        a.pass = r.pass;
        a.operation = r.fact.operation;
        a.top = r.fact.top;
        a.bottom = r.fact.bottom;
        a.rightAnswer = facts::rightAnswerOf(r.fact);
        a.right = r.right;
        a.seconds = r.seconds;
        log.push_back(a);
    }
    return log;
}

// A child whose multiplication placement ran out of time three days ago,
// and who knows the facts given: two fast answers a few hours ago, so none
// is due for review yet.
std::vector<Row> placedChildKnowing(const std::vector<Fact>& known) {
    std::vector<Row> rows = {
        {times(0, 0), 3, true, factpractice::kPlacementSeconds, answerlog::Pass::Placement}};
    for (const Fact& f : known) {
        rows.push_back({f, 0.2});
        rows.push_back({f, 0.1});
    }
    return rows;
}

std::vector<Fact> firstFacts(int n) {
    const std::vector<Fact> order =
        facts::factsInTeachingOrder(Operation::Multiplication, facts::FactRange::ToTwelve);
    return {order.begin(), order.begin() + n};
}

// A session over a log, answered card by card as a test says.
class Practice {
public:
    explicit Practice(const std::vector<Row>& rows)
        : log_(logOf(rows)),
          model_(facts::FactModel::build(log_)),
          session_(Operation::Multiplication, facts::FactRange::ToTwelve,
                   factpractice::placementOf(log_, Operation::Multiplication),
                   kNow.toSecsSinceEpoch()) {}

    Card next() {
        const std::optional<Card> card =
            factpractice::nextCard(model_, session_, kNow.toSecsSinceEpoch(), random_);
        EXPECT_TRUE(card.has_value());
        return card.value_or(Card{});
    }
    // Shows the next card and answers it: right and fast, unless told.
    Card answer(bool right = true, double seconds = kFast) {
        const Card card = next();
        record(card, right, seconds);
        return card;
    }
    // Answers a card already shown.
    void record(const Card& card, bool right, double seconds) {
        model_.add(card.fact, {kNow.toSecsSinceEpoch(), float(seconds), right});
        session_.record({card.fact, card.kind, right,
                         model_.isFluentAnswer(card.fact, right, seconds), seconds});
    }
    const factpractice::Session& session() const { return session_; }
    const facts::FactModel& model() const { return model_; }

private:
    std::vector<answerlog::Answer> log_;
    facts::FactModel model_;
    factpractice::Session session_;
    ScriptedRandom random_;
};

TEST(CardScheduler, TheFirstSessionOfAnOperationPlacesEachFactOnceInTeachingOrder) {
    Practice practice({});
    const std::vector<Fact> order = firstFacts(8);
    for (const Fact& expected : order) {
        const Card card = practice.answer();
        EXPECT_EQ(card.kind, CardKind::Placement);
        EXPECT_EQ(card.fact, expected);
    }
}

TEST(CardScheduler, ThePlacementEndsWhenFourOfTheLastSixAreWrongOrSlow) {
    struct Case {
        const char* name;
        std::vector<std::pair<bool, double>> answers;  // right, seconds
        bool placing;
    };
    const std::vector<Case> cases = {
        {"all fluent",
         {{true, kFast}, {true, kFast}, {true, kFast}, {true, kFast}, {true, kFast}, {true, kFast}},
         true},
        {"three misses of six",
         {{true, kFast},
          {false, kFast},
          {true, kFast},
          {false, kFast},
          {true, kFast},
          {false, kFast}},
         true},
        {"four missed or slow of six",
         {{true, kFast},
          {false, kFast},
          {true, kSlow},
          {false, kFast},
          {true, kFast},
          {true, kSlow}},
         false},
        {"four misses before the sixth card do not end it yet",
         {{false, kFast}, {false, kFast}, {false, kFast}, {false, kFast}},
         true},
    };
    for (const Case& c : cases) {
        Practice practice({});
        for (const auto& [right, seconds] : c.answers)
            EXPECT_EQ(practice.answer(right, seconds).kind, CardKind::Placement) << c.name;
        EXPECT_EQ(practice.next().kind == CardKind::Placement, c.placing) << c.name;
    }
}

// A child whose answers to + 0 already show slow typing (1.5 s a key) is
// judged by it from the placement's first card, as the fact model judges it:
// six right answers of 4.5 s are fluent, and the placement goes on.
TEST(CardScheduler, ThePlacementJudgesByTheTypingTheLogHasMeasured) {
    std::vector<Row> slowTypist;
    for (int n = 1; n <= 3; ++n)
        slowTypist.push_back({{Operation::Addition, n, 0}, 1, true, 3.0});
    Practice practice(slowTypist);
    EXPECT_DOUBLE_EQ(practice.model().keySeconds(), 1.5);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(practice.answer(true, 4.5).kind, CardKind::Placement);
    EXPECT_EQ(practice.next().kind, CardKind::Placement);
}

TEST(CardScheduler, ThePlacementIsReadFromTheLogAndGoesOnWhereItStopped) {
    const std::vector<Fact> order = firstFacts(10);
    struct Case {
        const char* name;
        std::vector<Row> rows;
        std::optional<Fact> placed;  // the next placement card, or none
    };
    std::vector<Row> leftEarly, ended, endedSlow, testsKnown;
    for (int i = 0; i < 3; ++i)
        leftEarly.push_back({order[size_t(i)], 1, true, kFast, answerlog::Pass::Placement});
    for (int i = 0; i < 6; ++i)
        ended.push_back({order[size_t(i)], 1, i % 3 == 0, kFast, answerlog::Pass::Placement});
    // Right but slower than 3 s + two keys of the usual 0.6 s: the placement
    // ends. Later answers to x 1 as slow show a slow typist (2.25 s a key,
    // within which all six were fluent), yet the placement stays ended.
    for (int i = 0; i < 6; ++i)
        endedSlow.push_back({order[size_t(i)], 2, true, 4.5, answerlog::Pass::Placement});
    for (int n = 3; n <= 5; ++n)
        endedSlow.push_back({times(n, 1), 1, true, 4.5});
    // Facts answered twice in tests are known well enough to skip.
    for (int i = 0; i < 4; ++i) {
        testsKnown.push_back({order[size_t(i)], 3, true, kFast, answerlog::Pass::First});
        testsKnown.push_back({order[size_t(i)], 2, false, kFast, answerlog::Pass::Redo});
    }
    const std::vector<Case> cases = {
        {"left after three cards: the fourth fact is next", leftEarly, order[3]},
        {"ended by its rule: no placement again", ended, std::nullopt},
        {"ended by slow answers: not again once the typing is measured", endedSlow, std::nullopt},
        {"facts the tests answered twice are skipped", testsKnown, order[4]},
    };
    for (const Case& c : cases) {
        Practice practice(c.rows);
        const Card card = practice.next();
        EXPECT_EQ(card.kind == CardKind::Placement, c.placed.has_value()) << c.name;
        if (c.placed) {
            EXPECT_EQ(card.fact, *c.placed) << c.name;
        }
    }
}

TEST(CardScheduler, AMissOrASlowAnswerComesBackAfterTwoOtherCards) {
    for (const double seconds : {kFast, kSlow}) {
        const bool right = seconds == kSlow;  // a miss, or right but slow
        Practice practice(placedChildKnowing(firstFacts(30)));
        const Card first = practice.answer(right, seconds);
        const Card second = practice.answer();
        const Card third = practice.answer();
        const Card fourth = practice.answer();
        EXPECT_NE(second.fact, first.fact);
        EXPECT_NE(third.fact, first.fact);
        EXPECT_EQ(fourth.fact, first.fact) << "seconds " << seconds;
        EXPECT_EQ(fourth.kind, CardKind::Retry);
        // Answered well now, it does not come back again at once.
        for (int i = 0; i < 6; ++i)
            EXPECT_NE(practice.answer().fact, first.fact);
    }
}

TEST(CardScheduler, DueReviewsComeFirstTheLongestOverdueFirst) {
    std::vector<Row> rows = placedChildKnowing(firstFacts(20));
    // Missed once, then fluent ten and five days ago: due for review a day
    // later.
    for (const auto& [fact, days] : {std::pair{times(7, 8), 10.0}, {times(6, 7), 5.0}}) {
        rows.push_back({fact, days + 0.2, false});
        rows.push_back({fact, days + 0.1});
        rows.push_back({fact, days});
    }
    Practice practice(rows);
    const Card first = practice.answer();
    const Card second = practice.answer();
    EXPECT_EQ(first.kind, CardKind::Review);
    EXPECT_EQ(first.fact, times(7, 8));
    EXPECT_EQ(second.kind, CardKind::Review);
    EXPECT_EQ(second.fact, times(6, 7));
}

TEST(CardScheduler, TheFactMostLikelyForgottenComesFirst) {
    // 7 x 8 and 6 x 7 beside twenty facts known for a few hours: 7 x 8
    // comes first, due for review or, when nothing is due, as the session's
    // first spare card (the one recalled most slowly, else the one left
    // longest).
    const Fact a = times(7, 8), b = times(6, 7);
    // The easiest facts took about a second a key: 7 x 8 is fluent within 6 s.
    constexpr double kNearFluency = 5.5;
    // The twenty known facts took 2 s of their 5: as quick for 6 x 7 and 7 x 8.
    constexpr double kAsQuick = 2.4;
    struct Case {
        const char* name;
        std::vector<Row> rows;
        CardKind kind;
    };
    const std::vector<Case> cases = {
        {"learned in one session yesterday, before one known for a week",
         {{a, 1.0, false}, {a, 0.98}, {b, 7}},
         CardKind::Review},
        {"forgotten once, before one remembered as often but for longer",
         {{a, 12, false},
          {a, 11.98},
          {a, 10},
          {a, 5, false},
          {a, 4.98},
          {a, 2},
          {b, 12, false},
          {b, 11.98},
          {b, 10},
          {b, 5}},
         CardKind::Review},
        {"forgotten before, due sooner than one never forgotten at the same step",
         // Both on the second step (3 days) after an answer 2.5 days ago.
         {{a, 30, true, kSlow},
          {a, 25, false},
          {a, 20},
          {a, 15},
          {a, 8},
          {a, 2.5},
          {b, 30, true, kSlow},
          {b, 8},
          {b, 2.5}},
         CardKind::Review},
        {"right near the fluency time at its last review, before one right at once",
         {{a, 30}, {a, 20}, {a, 10, true, kNearFluency}, {b, 30}, {b, 20}, {b, 10}},
         CardKind::Review},
        {"nothing due, all recalled as quickly: the one furthest through its time",
         {{a, 6, true, kAsQuick},
          {a, 3, true, kAsQuick},
          {b, 0.5, true, kAsQuick},
          {b, 0.4, true, kAsQuick}},
         CardKind::Known},
        {"nothing due: the one recalled slowly, before one quick and further through its time",
         {{a, 6, true, kNearFluency}, {a, 0.4, true, kNearFluency}, {b, 6}, {b, 2.5}},
         CardKind::Known},
    };
    for (const Case& c : cases) {
        std::vector<Row> rows = placedChildKnowing(firstFacts(20));
        rows.insert(rows.end(), c.rows.begin(), c.rows.end());
        std::stable_sort(rows.begin(), rows.end(),
                         [](const Row& x, const Row& y) { return x.daysAgo > y.daysAgo; });
        Practice practice(rows);
        const Card first = practice.next();
        EXPECT_EQ(first.fact, a) << c.name;
        EXPECT_EQ(first.kind, c.kind) << c.name;
    }
}

TEST(CardScheduler, NewFactsComeInTeachingOrderAmongKnownOnesAndNoMoreThanAllowed) {
    const std::vector<Fact> order =
        facts::factsInTeachingOrder(Operation::Multiplication, facts::FactRange::ToTwelve);
    Practice practice(placedChildKnowing(firstFacts(40)));
    std::vector<std::pair<int, Fact>> brought;  // card index, fact
    for (int i = 0; i < factpractice::kSessionCards; ++i) {
        const Card card = practice.next();
        // Every new fact is missed at first sight, then learned.
        const bool isNew = card.kind == CardKind::New;
        if (isNew)
            brought.emplace_back(i, card.fact);
        practice.answer(!isNew);
    }
    ASSERT_EQ(brought.size(), 4u);  // two facts with their turn-arounds
    EXPECT_GE(brought.front().first, factpractice::kWarmUpCards);
    for (size_t k = 0; k < brought.size(); ++k) {
        EXPECT_EQ(brought[k].second, order[40 + k]);
        if (k > 0) {
            EXPECT_GT(brought[k].first - brought[k - 1].first, factpractice::kKnownBetweenNew);
        }
    }
}

// A new fact answered right well within its fluency time was known all
// along and uses none of the session's new facts; one that only just came in
// time may have been counted out quickly, and does.
TEST(CardScheduler, ANewFactKnownAtFirstSightUsesNoneOfTheSessionsNewFacts) {
    struct Case {
        const char* name;
        double shareOfFluencyTime;  // of every new fact's first answer
        bool moreThanAllowed;
    };
    const std::vector<Case> cases = {
        {"quickly", 0.4, true},
        {"just within its fluency time", 0.95, false},
    };
    for (const Case& c : cases) {
        Practice practice(placedChildKnowing(firstFacts(40)));
        int brought = 0;
        for (int i = 0; i < factpractice::kSessionCards; ++i) {
            const Card card = practice.next();
            const bool isNew = card.kind == CardKind::New;
            brought += isNew ? 1 : 0;
            practice.record(
                card, true,
                isNew ? c.shareOfFluencyTime * practice.model().fluencySeconds(card.fact) : kFast);
        }
        if (c.moreThanAllowed)
            EXPECT_GT(brought, factpractice::kMaxNewFacts) << c.name;
        else
            EXPECT_EQ(brought, factpractice::kMaxNewFacts) << c.name;
    }
}

TEST(CardScheduler, FactsThatNeedPracticeComeBeforeKnownOnes) {
    std::vector<Row> rows = placedChildKnowing(firstFacts(100));
    // 3 x 4 missed twice: it needs practice.
    rows.push_back({times(3, 4), 1, false});
    rows.push_back({times(3, 4), 0.5, false});
    Practice practice(rows);
    const Card first = practice.answer();
    EXPECT_EQ(first.fact, times(3, 4));
    EXPECT_EQ(first.kind, CardKind::Practice);
}

TEST(CardScheduler, ASessionEndsAfterFortyPracticeCardsOrFiveMinutes) {
    Practice practice(placedChildKnowing(firstFacts(60)));
    for (int i = 0; i < factpractice::kSessionCards - 1; ++i)
        practice.answer();
    const qint64 start = kNow.toSecsSinceEpoch();
    EXPECT_FALSE(practice.session().over(start));
    EXPECT_TRUE(practice.session().over(start + factpractice::kSessionSeconds));
    practice.answer();
    EXPECT_TRUE(practice.session().over(start));
}

}  // namespace
