// SPDX-License-Identifier: GPL-3.0-or-later
// What a child knows of each fact: the state an answer history gives, the
// fluency time that allows for slow typing, reviews, the facts ranked by
// need, the tables' layout and the teaching order.
#include "records/fact_model.h"

#include <gtest/gtest.h>
#include <QSet>

using facts::Fact;
using facts::FactModel;
using facts::FactState;

namespace {

// Fixed and in UTC, so hours added to it are never bent by a clock change and review dates can be
// compared to the second.
const QDateTime kStart(QDate(2026, 12, 1), QTime(9, 0, 0), Qt::UTC);
const Fact kSevenEights{Operation::Multiplication, 7, 8};

// One answer to a fact: `hours` after the start, right or not, in seconds.
struct Step {
    // Fractions matter here: 0.05 is three minutes later, still in the same sitting. The lists
    // below run in time order.
    double hours;
    bool right;
    double seconds;
};
constexpr double kDay = 24;

answerlog::Answer answerTo(const Fact& fact, const Step& step) {
    answerlog::Answer a;
    // The cast drops any part of a second, so 0.05 hours is stored as 180 s.
    a.time = kStart.addSecs(qint64(step.hours * 3600));
    a.pass = answerlog::Pass::Practice;
    a.operation = fact.operation;
    a.top = fact.top;
    a.bottom = fact.bottom;
    a.rightAnswer = facts::rightAnswerOf(fact);
    // Taken from the step, not worked out from an answer typed, so a case can declare a miss
    // without inventing a wrong number.
    a.right = step.right;
    a.seconds = step.seconds;
    return a;
}

// Builds the whole model from one fact's history. An empty list gives a model that has not seen
// the fact. For a fact outside the easiest ones the time per key stays at its default, so the
// fluency time does not shift with the steps.
FactModel modelOf(const Fact& fact, const std::vector<Step>& steps) {
    std::vector<answerlog::Answer> answers;
    for (const Step& s : steps)
        answers.push_back(answerTo(fact, s));
    return FactModel::build(answers);
}

// With no easiest facts answered, 7 x 8 is fluent within 3 s + 3 keys.
constexpr double kFast = 2.0;
constexpr double kSlow = 9.0;

TEST(FactModel, AFactsStateFollowsItsAnswers) {
    struct Case {
        const char* name;
        std::vector<Step> steps;
        FactState expected;
    };
    // The cases fix which rule wins. Right, right, miss is NeedsPractice although two of the last
    // three were fast, so a miss at the end outweighs them. Miss, miss, right is NeedsPractice
    // although it ends well, as only one of three is right. With two of the last three right,
    // speed decides: two fast ones make Fluent wherever the slow one stands, one fast one leaves
    // Learning. Kept needs a longer stretch: a fluent answer at hour 192 comes 191 hours after
    // hour 1, more than the 168 of a week, while one at hour 120 comes too soon.
    const std::vector<Case> cases = {
        {"never answered", {}, FactState::NotSeen},
        {"one miss", {{0, false, kFast}}, FactState::NeedsPractice},
        {"one right answer is not yet steady", {{0, true, kFast}}, FactState::Learning},
        {"two fast right answers", {{0, true, kFast}, {1, true, kFast}}, FactState::Fluent},
        {"right but slow",
         {{0, true, kSlow}, {1, true, kSlow}, {2, true, kFast}},
         FactState::Learning},
        {"fluent, then a miss",
         {{0, true, kFast}, {1, true, kFast}, {2, false, kFast}},
         FactState::NeedsPractice},
        {"one right of the last three",
         {{0, true, kFast}, {1, false, kFast}, {2, false, kFast}, {3, true, kFast}},
         FactState::NeedsPractice},
        {"a miss, then two fast",
         {{0, false, kFast}, {1, true, kFast}, {2, true, kFast}},
         FactState::Fluent},
        {"fast, slow, fast",
         {{0, true, kFast}, {1, true, kSlow}, {2, true, kFast}},
         FactState::Fluent},
        {"fast, fast, slow: two of the last three",
         {{0, true, kFast}, {1, true, kFast}, {2, true, kSlow}},
         FactState::Fluent},
        {"fast, slow, slow",
         {{0, true, kFast}, {1, true, kSlow}, {2, true, kSlow}},
         FactState::Learning},
        {"fluent again at a review a week later",
         {{0, true, kFast}, {1, true, kFast}, {8 * kDay, true, kFast}},
         FactState::Kept},
        {"fluent again at reviews within the week",
         {{0, true, kFast}, {1, true, kFast}, {1.5 * kDay, true, kFast}, {5 * kDay, true, kFast}},
         FactState::Fluent},
        {"kept after the reviews of 1, 3 and 7 days",
         {{0, true, kFast},
          {1, true, kFast},
          {1.2 * kDay, true, kFast},
          {4.5 * kDay, true, kFast},
          {11.6 * kDay, true, kFast}},
         FactState::Kept},
        {"kept, then a miss",
         {{0, true, kFast}, {1, true, kFast}, {8 * kDay, true, kFast}, {8 * kDay + 1, false, 1}},
         FactState::NeedsPractice},
    };
    // Each case gets a model of its own, so no history leaks into the next one.
    for (const Case& c : cases)
        EXPECT_EQ(modelOf(kSevenEights, c.steps).state(kSevenEights), c.expected) << c.name;
}

TEST(FactModel, AFluentFactComesBackAfterOneThreeSevenAndTwentyOneDays) {
    std::vector<Step> steps = {{0, true, kFast}, {1, true, kFast}};
    // Captures the steps by reference and rebuilds the model at each call, so every answer pushed
    // below is seen. The result is in days from kStart, or -1 for no review, which no real due
    // time can equal since those lie after the start. There are always answers in the list, so the
    // fact has a record to read.
    const auto due = [&] {
        const facts::FactModel model = modelOf(kSevenEights, steps);
        const std::optional<qint64> at = model.find(kSevenEights)->reviewDue();
        return at ? double(*at - kStart.toSecsSinceEpoch()) / 3600 / kDay : -1;
    };
    EXPECT_DOUBLE_EQ(due(), 1 + 1 / kDay);  // a day after it became fluent, at hour 1

    // Practice before the review is due moves nothing on.
    steps.push_back({5, true, kFast});
    // Hour 5 lies before the review due at hour 25, so the due time must stay where it was.
    EXPECT_DOUBLE_EQ(due(), 1 + 1 / kDay);
    // Fluent at each review: 3, then 7, then 21 days from it, and 21 after that.
    double at = 2 * kDay;
    // Intervals run from the review itself, not from the day it was due: the first is taken on day
    // 2, though due at day 1.04, and gives day 5. Then day 5 gives 12, day 12 gives 33 and day 33
    // gives 54. The second 21 shows that the interval stops growing.
    for (const int days : {3, 7, 21, 21}) {
        steps.push_back({at, true, kFast});
        EXPECT_DOUBLE_EQ(due(), at / kDay + days);
        // Puts the next review at the very moment it falls due, so an answer exactly on time must
        // count as a review.
        at += days * kDay;
    }
    // Right but slow at a review: still fluent, and still due.
    steps.push_back({at, true, kSlow});
    // The last three answers are fast, fast, slow, so two of three still hold the state up.
    EXPECT_EQ(modelOf(kSevenEights, steps).state(kSevenEights), FactState::Kept);
    // The due time may not move past this answer, on day 54: a slow answer does not earn the next
    // interval.
    EXPECT_LE(due(), at / kDay);
    // A miss at the review: back to practice, no review due.
    steps.push_back({at + 1, false, kFast});
    EXPECT_EQ(modelOf(kSevenEights, steps).state(kSevenEights), FactState::NeedsPractice);
    EXPECT_EQ(due(), -1);
}

TEST(FactModel, OnlyAnswersHalfADayApartCountAsFromMemory) {
    // Answers half a day or more after the one before had to come from
    // memory: counted as remembered (right within the fluency time) or
    // forgotten; the last of them is kept. Answers in between are not.
    struct Case {
        const char* name;
        std::vector<Step> steps;
        // A first answer has none before it and counts as from memory. A miss there is not
        // forgetting, though, as the fact was never known: the second case expects 0 and 0.
        int remembered, forgotten;
        bool firstSight, lastRemembered;
        double lastSeconds;
    };
    // The gap is measured from the answer just before. In the third case it runs from hour 0.05 to
    // hour 24, so the answer counts; in the last one the gaps are 11 and 0.5 hours, so neither
    // later answer counts and the first stays the last one kept.
    const std::vector<Case> cases = {
        {"fluent at first sight", {{0, true, kFast}}, 1, 0, true, true, kFast},
        {"missed, then put right in the same session",
         {{0, false, 4}, {0.05, true, kFast}},
         0,
         0,
         false,
         false,
         4},
        {"learned, then fluent the next day",
         {{0, false, 4}, {0.05, true, kFast}, {kDay, true, 2.5}},
         1,
         0,
         false,
         true,
         2.5},
        {"forgotten a day later, then put right",
         {{0, true, kFast}, {kDay, false, 4}, {kDay + 0.05, true, 2.5}},
         1,
         1,
         true,
         false,
         4},
        {"right but slow a day later is forgotten too",
         {{0, true, kFast}, {kDay, true, kSlow}},
         1,
         1,
         true,
         false,
         kSlow},
        {"eleven hours later is the same session still",
         {{0, true, kFast}, {11, false, 4}, {11.5, true, 2.5}},
         1,
         0,
         true,
         true,
         kFast},
    };
    for (const Case& c : cases) {
        const FactModel model = modelOf(kSevenEights, c.steps);
        const facts::FactRecord* record = model.find(kSevenEights);
        // Asserted, not just expected, because the lines below read through the pointer; a null
        // ends the test here.
        ASSERT_NE(record, nullptr) << c.name;
        EXPECT_EQ(record->spacedFast(), c.remembered) << c.name;
        EXPECT_EQ(record->spacedMisses(), c.forgotten) << c.name;
        EXPECT_EQ(record->knownAtFirstSight(), c.firstSight) << c.name;
        EXPECT_EQ(record->lastSpacedFast(), c.lastRemembered) << c.name;
        EXPECT_DOUBLE_EQ(record->lastSpacedSeconds(), c.lastSeconds) << c.name;
    }
}

TEST(FactModel, AChildWhoTypesSlowlyIsNotSlowOnFactsItKnows) {
    // Answers to the easiest facts (x 1, + 0) of 3 s for one digit and Enter:
    // 1.5 s a key, so 7 x 8 = 56 (two digits and Enter) is fluent within
    // 3 + 4.5 s.
    std::vector<answerlog::Answer> answers;
    // The answers 2, 3 and 4, and 5 for the addition below, have one digit each. That makes two
    // keys in 3.0 s, and enough answers to replace the default time per key.
    for (int n = 2; n <= 4; ++n)
        answers.push_back(answerTo({Operation::Multiplication, n, 1}, {0, true, 3.0}));
    answers.push_back(answerTo({Operation::Addition, 0, 5}, {0, true, 3.0}));
    // 7.0 s is chosen to lie between the two limits, 4.8 s at the usual speed and 7.5 s for this
    // child, so only the typing allowance can change the verdict.
    answers.push_back(answerTo(kSevenEights, {1, true, 7.0}));
    answers.push_back(answerTo(kSevenEights, {2, true, 7.0}));

    const FactModel slowTypist = FactModel::build(answers);
    EXPECT_DOUBLE_EQ(slowTypist.keySeconds(), 1.5);
    EXPECT_DOUBLE_EQ(slowTypist.fluencySeconds(kSevenEights), 7.5);
    EXPECT_EQ(slowTypist.state(kSevenEights), FactState::Fluent);

    // The same 7 s by a child who types at the usual speed is slow.
    const std::vector<answerlog::Answer> factOnly(answers.end() - 2, answers.end());
    const FactModel usual = FactModel::build(factOnly);
    EXPECT_DOUBLE_EQ(usual.keySeconds(), facts::kDefaultKeySeconds);
    EXPECT_EQ(usual.state(kSevenEights), FactState::Learning);
}

// An answer of just the fluency time, as the log keeps it (tenths), is
// fluent to the model and to a session's judgement alike.
TEST(FactModel, AnAnswerOfJustTheFluencyTimeIsFluent) {
    // The answers 7, 56 and 144 need 2, 3 and 4 keys, so the limits are 3 + 1.2, 3 + 1.8 and 3 +
    // 2.4 s. Tenths such as 0.6 have no exact binary form, so a computed limit can differ in its
    // last bit from the time logged.
    const struct {
        Fact fact;
        double seconds;  // 3 s + 0.6 s for each digit and Enter
    } cases[] = {
        {{Operation::Addition, 3, 4}, 4.2},
        {kSevenEights, 4.8},
        {{Operation::Multiplication, 12, 12}, 5.4},
    };
    for (const auto& c : cases) {
        const FactModel model = modelOf(c.fact, {{0, true, c.seconds}, {1, true, c.seconds}});
        EXPECT_TRUE(model.isFluentAnswer(c.fact, true, c.seconds)) << c.seconds;
        EXPECT_EQ(model.state(c.fact), FactState::Fluent) << c.seconds;
        // One tenth more, the smallest step the log can show, must already be slow: 4.3 s for 3 +
        // 4. This keeps any rounding allowance below a tenth.
        EXPECT_EQ(
            modelOf(c.fact, {{0, true, c.seconds + 0.1}, {1, true, c.seconds + 0.1}}).state(c.fact),
            FactState::Learning)
            << c.seconds;
    }
}

TEST(FactModel, TheTimePerKeyNeedsThreeAnswersAndStaysWithinItsBounds) {
    const auto keySeconds = [](std::initializer_list<double> seconds) {
        std::vector<answerlog::Answer> answers;
        for (double s : seconds)
            answers.push_back(answerTo({Operation::Division, 7, 1}, {0, true, s}));
        // The quick miss would spoil the results if it counted: it would be the third answer
        // beside {2, 2}, and would pull down the median of {2, 1.6, 30}.
        answers.push_back(answerTo({Operation::Division, 7, 1}, {0, false, 0.1}));  // a miss
        return facts::keySecondsOf(answers);
    };
    EXPECT_DOUBLE_EQ(keySeconds({2, 2}), facts::kDefaultKeySeconds);
    // Per key these are 1, 0.8 and 15 s. The middle one is 1.0, where the mean would be 5.6, so
    // one long pause does not make a child a slow typist.
    EXPECT_DOUBLE_EQ(keySeconds({2, 1.6, 30}), 1.0);  // the median, per key of "7" and Enter
    // 0.05 s a key is raised to the lower bound; the 30 s a key below is cut to the upper one.
    EXPECT_DOUBLE_EQ(keySeconds({0.1, 0.1, 0.1}), facts::kMinKeySeconds);
    EXPECT_DOUBLE_EQ(keySeconds({60, 60, 60}), facts::kMaxKeySeconds);
}

TEST(FactModel, FactsToPractiseAreRankedByNeedNotByMisses) {
    std::vector<answerlog::Answer> answers;
    // Hours start again at 0 for each fact, so the full list is in time order only within a fact,
    // which is all the ranking here relies on.
    const auto add = [&](const Fact& fact, const std::vector<bool>& rights,
                         double seconds = kFast) {
        double hour = 0;
        for (bool right : rights)
            answers.push_back(answerTo(fact, {hour++, right, seconds}));
    };
    const Fact twoFifths{Operation::Multiplication, 6, 7};    // right 2 of 5
    // The last five are right, miss, right, right, miss. Ranked by misses it would lead with 6
    // against 3, but its recent share of 3 in 5 is better than 2 in 5, so it comes second.
    const Fact twoThirds{Operation::Multiplication, 8, 7};    // 3 of the last 5, 6 misses
    const Fact slowOnly{Operation::Multiplication, 9, 6};     // right, slowly
    // Two misses put the addition fact on the list, while this single one does not.
    const Fact triedOnce{Operation::Multiplication, 12, 12};  // one miss: too few tries
    const Fact fluent{Operation::Multiplication, 3, 3};       // fluent: nothing to practise
    const Fact addition{Operation::Addition, 8, 7};           // another operation
    add(twoFifths, {false, true, false, true, false});
    add(twoThirds, {false, false, false, false, true, true, false, true, true, false});
    add(slowOnly, {true, true, true}, kSlow);
    add(triedOnce, {false});
    add(fluent, {true, true, true});
    add(addition, {false, false});
    const FactModel model = FactModel::build(answers);

    const std::vector<Fact> times = {twoFifths, twoThirds, slowOnly};
    // The limit of 20 is an upper bound: just the three facts that qualify come back. The slow one
    // stands last because it has no misses.
    EXPECT_EQ(facts::factsToPractise(model, Operation::Multiplication, 20), times);
    EXPECT_EQ(facts::factsToPractise(model, Operation::Multiplication, 1),
              std::vector<Fact>{twoFifths});
    // With no operation given all are ranked together. The addition, right 0 of 2, leads, and the
    // limit then cuts off the rest after 6 x 7.
    EXPECT_EQ(facts::factsToPractise(model, std::nullopt, 2),
              (std::vector<Fact>{addition, twoFifths}));
}

TEST(FactModel, SubtractionAndDivisionStandInTheTablesOfTheirFamilies) {
    struct Case {
        Fact fact;
        // Row, then column. Division stands at divisor and quotient, so 56 ÷ 8 is at {8, 7} with 8
        // x 7. Subtraction stands at the number taken away and the result, so 8 - 3 is at {3, 5}
        // with 3 + 5. There is no cell for a quotient that is not whole, a division by 0 or a
        // negative number.
        std::optional<facts::Cell> cell;
        // A division that cannot be turned gives itself: 0 ÷ 4 would become 0 ÷ 0. Subtraction
        // swaps in its result even when negative, so 3 - 8 gives 3 - (-5), which has no cell
        // either.
        Fact turnAround;
    };
    const std::vector<Case> cases = {
        {{Operation::Multiplication, 7, 8}, facts::Cell{7, 8}, {Operation::Multiplication, 8, 7}},
        {{Operation::Addition, 3, 5}, facts::Cell{3, 5}, {Operation::Addition, 5, 3}},
        {{Operation::Division, 56, 8}, facts::Cell{8, 7}, {Operation::Division, 56, 7}},
        {{Operation::Subtraction, 8, 3}, facts::Cell{3, 5}, {Operation::Subtraction, 8, 5}},
        {{Operation::Subtraction, 12, 6}, facts::Cell{6, 6}, {Operation::Subtraction, 12, 6}},
        {{Operation::Division, 0, 4}, facts::Cell{4, 0}, {Operation::Division, 0, 4}},
        {{Operation::Division, 7, 2}, std::nullopt, {Operation::Division, 7, 2}},  // 3.5
        {{Operation::Division, 7, 0}, std::nullopt, {Operation::Division, 7, 0}},
        {{Operation::Subtraction, 3, 8}, std::nullopt, {Operation::Subtraction, 3, -5}},
        {{Operation::Addition, -1, 4}, std::nullopt, {Operation::Addition, 4, -1}},
    };
    for (const Case& c : cases) {
        const QString text = facts::factText(c.fact);
        EXPECT_EQ(facts::cellOf(c.fact), c.cell) << text.toStdString();
        EXPECT_EQ(facts::turnAround(c.fact), c.turnAround) << text.toStdString();
        if (c.cell) {
            // The way back needs the operation as well as the cell, as {3, 5} holds both 3 + 5 and
            // 8 - 3.
            EXPECT_EQ(facts::factAt(c.fact.operation, *c.cell), c.fact) << text.toStdString();
        }
    }
}

std::vector<QString> textsOf(const std::vector<Fact>& list, size_t count) {
    std::vector<QString> texts;
    for (size_t i = 0; i < count && i < list.size(); ++i)
        texts.push_back(facts::factText(list[i]));
    return texts;
}

// Gives -1 for a fact not in the list. That is less than any real index, so the order checks below
// mean something only for facts within the range asked for.
qsizetype indexOf(const std::vector<Fact>& list, const Fact& fact) {
    const auto it = std::find(list.begin(), list.end(), fact);
    return it == list.end() ? -1 : it - list.begin();
}

TEST(FactModel, NewFactsComeInAnOrderThatHelps) {
    using facts::FactRange;
    const auto times = facts::factsInTeachingOrder(Operation::Multiplication, FactRange::ToTwelve);
    const auto plus = facts::factsInTeachingOrder(Operation::Addition, FactRange::ToTen);
    const auto minus = facts::factsInTeachingOrder(Operation::Subtraction, FactRange::ToTen);
    const auto divide = facts::factsInTeachingOrder(Operation::Division, FactRange::ToTwelve);
    // The tables include 0: 13 x 13 facts up to twelve and 11 x 11 up to ten. Division has the
    // divisors 1 to 12 and the quotients 0 to 12, so 12 x 13 = 156.
    EXPECT_EQ(times.size(), 169u);
    EXPECT_EQ(plus.size(), 121u);
    EXPECT_EQ(minus.size(), 121u);
    EXPECT_EQ(divide.size(), 156u);  // none by 0
    EXPECT_EQ(facts::factsInTeachingOrder(Operation::Addition, FactRange::ToTwelve).size(), 169u);

    // Every fact once, each followed by its turn-around.
    for (const auto* list : {&times, &plus, &minus, &divide}) {
        QSet<QString> seen;
        for (size_t i = 0; i < list->size(); ++i) {
            const Fact& f = (*list)[i];
            EXPECT_FALSE(seen.contains(facts::factText(f)));
            seen.insert(facts::factText(f));
            EXPECT_TRUE(facts::cellOf(f).has_value()) << facts::factText(f).toStdString();
            const Fact other = facts::turnAround(f);
            // Doubles and squares are their own turn-around and stand alone. The second of a pair
            // passes because its partner has been seen: 0 x 1 demands 1 x 0 next, but 1 x 0
            // demands nothing.
            if (other != f && !seen.contains(facts::factText(other))) {
                EXPECT_EQ((*list)[i + 1], other) << facts::factText(f).toStdString();
            }
        }
    }

    EXPECT_EQ(textsOf(times, 5),
              (std::vector<QString>{"0 x 0", "0 x 1", "1 x 0", "0 x 2", "2 x 0"}));
    // Most checks below compare a late fact of one group with an early one of the next, so groups
    // that overlap would fail.
    const auto before = [](const std::vector<Fact>& list, Fact a, Fact b) {
        return indexOf(list, a) < indexOf(list, b);
    };
    using O = Operation;
    // x: the 2s before the 10s before the 5s, 9s, 11s, squares, then 3s to 12s.
    EXPECT_TRUE(before(times, {O::Multiplication, 2, 12}, {O::Multiplication, 10, 3}));
    EXPECT_TRUE(before(times, {O::Multiplication, 10, 12}, {O::Multiplication, 5, 3}));
    EXPECT_TRUE(before(times, {O::Multiplication, 11, 12}, {O::Multiplication, 3, 3}));
    EXPECT_TRUE(before(times, {O::Multiplication, 12, 12}, {O::Multiplication, 3, 4}));
    EXPECT_TRUE(before(times, {O::Multiplication, 3, 12}, {O::Multiplication, 4, 6}));
    // The earlier groups use up the 2s, 5s, 9s, 10s, 11s and squares, leaving pairs of 3, 4, 6, 7,
    // 8 and 12. The last pair is 8 x 12, closed by its turn-around.
    EXPECT_EQ(times.back(), (Fact{O::Multiplication, 12, 8}));
    // +: + 0, + 1, + 2, doubles, + 10, near doubles, + 9, + 8, the rest.
    EXPECT_TRUE(before(plus, {O::Addition, 10, 2}, {O::Addition, 3, 3}));
    EXPECT_TRUE(before(plus, {O::Addition, 9, 9}, {O::Addition, 10, 3}));
    EXPECT_TRUE(before(plus, {O::Addition, 3, 10}, {O::Addition, 3, 4}));
    EXPECT_TRUE(before(plus, {O::Addition, 6, 7}, {O::Addition, 9, 3}));
    EXPECT_TRUE(before(plus, {O::Addition, 9, 5}, {O::Addition, 8, 5}));
    EXPECT_TRUE(before(plus, {O::Addition, 8, 3}, {O::Addition, 7, 3}));
    // - and ÷ follow their families: 10 - 3 with 3 + 7, 56 ÷ 8 with 8 x 7.
    EXPECT_EQ(minus[size_t(indexOf(plus, {O::Addition, 3, 7}))], (Fact{O::Subtraction, 10, 3}));
    EXPECT_TRUE(before(divide, {O::Division, 24, 2}, {O::Division, 30, 10}));
    EXPECT_TRUE(before(divide, {O::Division, 81, 9}, {O::Division, 56, 8}));
}

TEST(FactModel, FluentFactsAreCountedWithinTheRange) {
    std::vector<answerlog::Answer> answers;
    // Two fast answers an hour apart make each fact fluent. The 11 in the second lies beyond ten,
    // so only the wider range counts it.
    for (const Fact& f : {Fact{Operation::Addition, 3, 4}, Fact{Operation::Addition, 11, 4}})
        for (double hour : {0.0, 1.0})
            answers.push_back(answerTo(f, {hour, true, kFast}));
    const FactModel model = FactModel::build(answers);
    EXPECT_EQ(facts::fluentCount(model, Operation::Addition, facts::FactRange::ToTen), 1);
    EXPECT_EQ(facts::fluentCount(model, Operation::Addition, facts::FactRange::ToTwelve), 2);
}

TEST(FactModel, NoLogMakesTheModelGrowWithoutBound) {
    FactModel model;
    const int facts = FactModel::kMaxFacts + 1000;
    for (int i = 0; i < facts; ++i)
        model.add({Operation::Addition, i, 9999}, {0, 1, true});
    EXPECT_EQ(model.untracked(), 1000);
    EXPECT_EQ(model.factsOf(Operation::Addition).size(), size_t(FactModel::kMaxFacts));
    // A row with a time that is not a number is passed over.
    const answerlog::Answer odd = answerTo(kSevenEights, {0, true, std::nan("")});
    model.add(odd);
    EXPECT_EQ(model.find(kSevenEights), nullptr);
}

}  // namespace
