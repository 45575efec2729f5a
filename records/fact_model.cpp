// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/fact_model.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <tuple>

namespace facts {

namespace {

constexpr qint64 kDaySecs = 24 * 3600;

bool isWhole(double value) {
    return std::isfinite(value) && value == std::trunc(value);
}

}  // namespace

QString factText(const Fact& fact) {
    return QStringLiteral("%1 %2 %3").arg(fact.top).arg(signOf(fact.operation)).arg(fact.bottom);
}

QString shownFactText(const Fact& fact) {
    return QStringLiteral("%1 %2 %3")
        .arg(fact.top)
        .arg(shownSignOf(fact.operation))
        .arg(fact.bottom);
}

// Worked out in double, so that 7 ÷ 2 gives 3.5 and large products do not overflow an int.
// Division by zero gives nan, which callers catch with isWhole or isfinite.
double rightAnswerOf(const Fact& fact) {
    const double top = fact.top;
    const double bottom = fact.bottom;
    switch (fact.operation) {
        case Operation::Addition:
            return top + bottom;
        case Operation::Subtraction:
            return top - bottom;
        case Operation::Multiplication:
            return top * bottom;
        case Operation::Division:
            break;
    }
    return fact.bottom == 0 ? std::nan("") : top / bottom;
}

Fact turnAround(const Fact& fact) {
    switch (fact.operation) {
        case Operation::Addition:
        case Operation::Multiplication:
            return {fact.operation, fact.bottom, fact.top};
        case Operation::Subtraction:
            // The number taken away and the difference change places: 9 - 4 becomes 9 - 5.
            return {fact.operation, fact.top, fact.top - fact.bottom};
        case Operation::Division:
            break;
    }
    const double quotient = rightAnswerOf(fact);
    // 12 ÷ 3 turns into 12 ÷ 4, but 7 ÷ 2 has no whole quotient and 0 ÷ 5 would turn into 0 ÷ 0,
    // so such facts are their own turn-around.
    if (!isWhole(quotient) || quotient == 0)
        return fact;
    return {fact.operation, fact.top, int(quotient)};
}

// Row and column are the two numbers of the fact's addition or multiplication: 9 - 4 lies at row
// 4, column 5, and 12 ÷ 3 at row 3, column 4. Facts with a negative number, a negative difference
// or a remainder have no cell.
std::optional<Cell> cellOf(const Fact& fact) {
    if (fact.top < 0 || fact.bottom < 0)
        return std::nullopt;
    switch (fact.operation) {
        case Operation::Addition:
        case Operation::Multiplication:
            return Cell{fact.top, fact.bottom};
        case Operation::Subtraction:
            if (fact.top < fact.bottom)
                return std::nullopt;
            return Cell{fact.bottom, fact.top - fact.bottom};
        case Operation::Division:
            break;
    }
    if (fact.bottom == 0 || fact.top % fact.bottom != 0)
        return std::nullopt;
    return Cell{fact.bottom, fact.top / fact.bottom};
}

// The way back from cellOf: row 3, column 4 gives 7 - 3 or 12 ÷ 3. For division the row must not
// be 0, or the fact would be 0 ÷ 0; cellOf gives no such cell.
Fact factAt(Operation operation, Cell cell) {
    switch (operation) {
        case Operation::Addition:
        case Operation::Multiplication:
            return {operation, cell.row, cell.column};
        case Operation::Subtraction:
            return {operation, cell.row + cell.column, cell.row};
        case Operation::Division:
            break;
    }
    return {operation, cell.row * cell.column, cell.row};
}

QString rowMeaning(Operation operation) {
    switch (operation) {
        case Operation::Subtraction:
            return QCoreApplication::translate("Facts", "number taken away");
        case Operation::Division:
            return QCoreApplication::translate("Facts", "divisor");
        default:
            return QCoreApplication::translate("Facts", "top number");
    }
}

QString columnMeaning(Operation operation) {
    switch (operation) {
        case Operation::Subtraction:
            return QCoreApplication::translate("Facts", "difference");
        case Operation::Division:
            return QCoreApplication::translate("Facts", "quotient");
        default:
            return QCoreApplication::translate("Facts", "bottom number");
    }
}

QString stateWord(FactState state) {
    switch (state) {
        case FactState::NotSeen:
            return QCoreApplication::translate("Facts", "not yet seen");
        case FactState::NeedsPractice:
            return QCoreApplication::translate("Facts", "needs practice");
        case FactState::Learning:
            return QCoreApplication::translate("Facts", "learning");
        case FactState::Fluent:
            return QCoreApplication::translate("Facts", "fluent");
        case FactState::Kept:
            return QCoreApplication::translate("Facts", "kept");
    }
    return {};
}

bool isEasiest(const Fact& fact) {
    switch (fact.operation) {
        case Operation::Addition:
            return fact.top == 0 || fact.bottom == 0;
        case Operation::Subtraction:
            return fact.bottom == 0;
        case Operation::Multiplication:
            return fact.top == 1 || fact.bottom == 1;
        case Operation::Division:
            return fact.bottom == 1;
    }
    return false;
}

int keysFor(const Fact& fact) {
    const double answer = rightAnswerOf(fact);
    if (!std::isfinite(answer))
        return 2;
    if (!isWhole(answer))
        return int(answerlog::numberText(answer).size()) + 1;
    // Starts with one digit, and a minus sign if there is one, then adds one for each further
    // digit: 12 counts 2, and the key added at the return makes 3. For -3 it is 2 and then 3 as
    // well.
    int characters = answer < 0 ? 2 : 1;
    for (double rest = std::fabs(answer); rest >= 10; rest = std::trunc(rest / 10))
        ++characters;
    return characters + 1;
}

// Only right answers to the easiest facts count, as their time is mostly typing. 7 + 0 answered in
// 1.2 seconds takes 2 keys, which gives 0.6 seconds a key.
void TypingSpeed::add(const Fact& fact, bool right, double seconds) {
    if (right && std::isfinite(seconds) && seconds > 0 && isEasiest(fact))
        perKey_.push_back(seconds / keysFor(fact));
}

double TypingSpeed::keySeconds() const {
    if (perKey_.size() < size_t(kKeySamples))
        return kDefaultKeySeconds;
    // The middle sample, the upper one of an even count, so a few long pauses hardly move it.
    // nth_element reorders perKey_, which does no harm as the order of the samples means nothing.
    const auto middle = perKey_.begin() + long(perKey_.size() / 2);
    std::nth_element(perKey_.begin(), middle, perKey_.end());
    return std::clamp(*middle, kMinKeySeconds, kMaxKeySeconds);
}

double keySecondsOf(std::span<const answerlog::Answer> answers) {
    TypingSpeed typing;
    for (const answerlog::Answer& a : answers)
        typing.add({a.operation, a.top, a.bottom}, a.right, a.seconds);
    return typing.keySeconds();
}

// FactRecord

size_t FactRecord::slot(int back) const {
    // Counts back from the newest answer, back = 0, in the ring where next_ is the slot to be
    // written next. Twice kRecentTries keeps the sum from going negative: with next_ at 0 the
    // newest is in the last slot.
    return size_t((next_ - 1 - back + 2 * kRecentTries) % kRecentTries);
}

void FactRecord::add(const FactAnswer& answer, double fluencySeconds) {
    const bool fast = answer.right && withinTime(answer.seconds, fluencySeconds);
    const std::optional<qint64> due = reviewDue();
    // Must come before tries_ and lastSeen_ change below. Only a first answer or one long enough
    // after the last counts as spaced; a first one is kept in firstFast_ and never as a miss,
    // while a later one that is right but slow is a miss.
    if (tries_ == 0 || answer.time - lastSeen_ >= kSpacedSecs) {
        if (tries_ == 0)
            firstFast_ = fast;
        else if (!fast)
            ++spacedMisses_;
        spacedFast_ += fast ? 1 : 0;
        lastSpacedFast_ = fast;
        lastSpacedSeconds_ = answer.seconds;
    }
    recent_[size_t(next_)] = answer;
    recentFast_[size_t(next_)] = fast;
    next_ = (next_ + 1) % kRecentTries;
    recentCount_ = std::min(recentCount_ + 1, kRecentTries);
    ++tries_;
    right_ += answer.right ? 1 : 0;
    // An answer with an earlier time, as after a clock was set back, does not move lastSeen_ back.
    lastSeen_ = std::max(lastSeen_, answer.time);

    if (!fluentNow()) {
        // Losing fluency drops the whole review ladder, kept_ included; a fact that becomes fluent
        // again starts at step 0 with a new fluentSince_.
        step_ = -1;
        kept_ = false;
        return;
    }
    if (!due) {
        // Fluent from this answer on: the first review is a day away.
        step_ = 0;
        fluentSince_ = stepFrom_ = answer.time;
        return;
    }
    // Answered fluently at or after its review: one step further on.
    if (fast && answer.time >= *due) {
        if (answer.time - fluentSince_ >= kKeptAfterSecs)
            kept_ = true;
        step_ = std::min(step_ + 1, int(std::size(kReviewDays)) - 1);
        stepFrom_ = answer.time;
    }
}

bool FactRecord::fluentNow() const {
    // The newest answer must be right but need not be fast: fast, fast, then slow and right is
    // still fluent. After only two answers both must be fast.
    if (recentCount_ < 2 || !recent_[slot(0)].right)
        return false;
    int fast = 0;
    for (int back = 0; back < std::min(recentCount_, 3); ++back)
        fast += recentFast_[slot(back)] ? 1 : 0;
    return fast >= 2;
}

FactState FactRecord::state() const {
    if (tries_ == 0)
        return FactState::NotSeen;
    const int lastThree = std::min(recentCount_, 3);
    int right = 0;
    for (int back = 0; back < lastThree; ++back)
        right += recent_[slot(back)].right ? 1 : 0;
    // Of three answers two must be right, as 2 * 1 < 3; of two, the newest alone is enough. A
    // fluent record passes this test, having a right newest answer and two fast ones, so the order
    // of the tests hides no fluent fact.
    if (!recent_[slot(0)].right || 2 * right < lastThree)
        return FactState::NeedsPractice;
    if (step_ >= 0)
        return kept_ ? FactState::Kept : FactState::Fluent;
    return FactState::Learning;
}

int FactRecord::recentRight() const {
    int right = 0;
    for (int back = 0; back < recentCount_; ++back)
        right += recent_[slot(back)].right ? 1 : 0;
    return right;
}

double FactRecord::recentShareRight() const {
    return recentCount_ ? double(recentRight()) / recentCount_ : 0;
}

double FactRecord::medianSeconds() const {
    std::vector<float> seconds;
    const bool anyRight = recentRight() > 0;
    // Wrong answers are left out, as their time says little about knowing the fact; only when none
    // is right are all of them used, so that a record with answers still has a median.
    for (int back = 0; back < recentCount_; ++back)
        if (recent_[slot(back)].right || !anyRight)
            seconds.push_back(recent_[slot(back)].seconds);
    if (seconds.empty())
        return 0;
    std::sort(seconds.begin(), seconds.end());
    const size_t n = seconds.size();
    // With an even count the two middle times are averaged: 2, 3, 5 and 9 give 4.
    return n % 2 ? seconds[n / 2] : (double(seconds[n / 2 - 1]) + seconds[n / 2]) / 2;
}

std::optional<qint64> FactRecord::reviewDue() const {
    if (step_ < 0)
        return std::nullopt;
    return stepFrom_ + kReviewDays[step_] * kDaySecs;
}

// FactModel

size_t FactModel::FactHash::operator()(const Fact& fact) const {
    // Through quint32 first, or a negative bottom would spread its sign bits over the half that
    // holds top.
    const quint64 packed = (quint64(quint32(fact.top)) << 32) | quint32(fact.bottom);
    return std::hash<quint64>()(packed) ^ (size_t(fact.operation) * 0x9E3779B97F4A7C15ULL);
}

FactModel::FactModel(double keySeconds) : keySeconds_(keySeconds) {}

FactModel FactModel::build(std::span<const answerlog::Answer> answers) {
    return build(answers, answers);
}

FactModel FactModel::build(std::span<const answerlog::Answer> answers,
                           std::span<const answerlog::Answer> typingFrom) {
    // The typing speed must be known before the first answer goes in: each record stores whether
    // an answer was fast when it is added and does not judge it again. The answers should come
    // oldest first, as the records take the last one added for the newest.
    FactModel model(keySecondsOf(typingFrom));
    for (const answerlog::Answer& a : answers)
        model.add(a);
    return model;
}

namespace {

// The fluency time of a fact for a child typing `keySeconds` a key.
double fluencySecondsFor(const Fact& fact, double keySeconds) {
    // Each key adds its typing time to the thinking time: at 0.5 seconds a key, an answer of 12
    // has 3 keys and is allowed 1.5 seconds more.
    return kThinkingSeconds + keySeconds * keysFor(fact);
}

}  // namespace

bool isFluentAnswer(const Fact& fact, bool right, double seconds, double keySeconds) {
    return right && withinTime(seconds, fluencySecondsFor(fact, keySeconds));
}

double FactModel::fluencySeconds(const Fact& fact) const {
    return fluencySecondsFor(fact, keySeconds_);
}

void FactModel::add(const answerlog::Answer& answer) {
    if (!std::isfinite(answer.seconds) || answer.seconds < 0)
        return;
    add({answer.operation, answer.top, answer.bottom},
        {answer.time.toSecsSinceEpoch(), float(answer.seconds), answer.right});
}

void FactModel::add(const Fact& fact, const FactAnswer& answer) {
    auto it = records_.find(fact);
    if (it == records_.end()) {
        // The limit shuts out only new facts; those already held go on taking answers. untracked_
        // counts answers turned away, not different facts.
        if (records_.size() >= size_t(kMaxFacts)) {
            ++untracked_;
            return;
        }
        it = records_.emplace(fact, FactRecord{}).first;
    }
    it->second.add(answer, fluencySeconds(fact));
}

// The pointer leads into records_, so it must not be used after the model is gone; null means the
// fact has no record.
const FactRecord* FactModel::find(const Fact& fact) const {
    const auto it = records_.find(fact);
    return it == records_.end() ? nullptr : &it->second;
}

FactState FactModel::state(const Fact& fact) const {
    const FactRecord* record = find(fact);
    return record ? record->state() : FactState::NotSeen;
}

// The facts come in the order of the container, which means nothing; a caller that shows or cuts
// the list must sort it, as factsToPractise does.
std::vector<std::pair<Fact, const FactRecord*>> FactModel::factsOf(Operation operation) const {
    std::vector<std::pair<Fact, const FactRecord*>> found;
    for (const auto& [fact, record] : records_)
        if (fact.operation == operation)
            found.emplace_back(fact, &record);
    return found;
}

// Need

double needOf(const FactModel& model, const Fact& fact) {
    const FactRecord* record = model.find(fact);
    if (!record)
        return 0;
    const double fluency = model.fluencySeconds(fact);
    // 0 up to the fluency time, 1 from twice that time on. With a fluency time of 3, a median of
    // 4.5 and 80 % right, the need is 0.2 + 0.25 * 0.5 = 0.325, so being slow weighs far less than
    // being wrong.
    const double slowness = std::clamp((record->medianSeconds() - fluency) / fluency, 0.0, 1.0);
    return (1 - record->recentShareRight()) + 0.25 * slowness;
}

std::vector<Fact> factsToPractise(const FactModel& model, std::optional<Operation> operation,
                                  int limit) {
    struct Ranked {
        Fact fact;
        double need;
        int tries;
    };
    std::vector<Ranked> ranked;
    for (Operation op : kOperations) {
        if (operation && op != *operation)
            continue;
        for (const auto& [fact, record] : model.factsOf(op)) {
            const FactState state = record->state();
            if ((state != FactState::NeedsPractice && state != FactState::Learning) ||
                record->tries() < kMinTriesForNeed)
                continue;
            ranked.push_back({fact, needOf(model, fact), record->tries()});
        }
    }
    // Negated need and tries put the largest first. The operation and the two numbers settle ties,
    // so equal needs do not come out in the container's chance order.
    std::sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) {
        return std::tuple(-a.need, -a.tries, int(a.fact.operation), a.fact.top, a.fact.bottom) <
               std::tuple(-b.need, -b.tries, int(b.fact.operation), b.fact.top, b.fact.bottom);
    });
    std::vector<Fact> result;
    for (const Ranked& r : ranked) {
        if (int(result.size()) >= limit)
            break;
        result.push_back(r.fact);
    }
    return result;
}

// Teaching order

FactRange defaultRange(Operation operation) {
    return operation == Operation::Addition || operation == Operation::Subtraction
               ? FactRange::ToTen
               : FactRange::ToTwelve;
}

namespace {

// The step of the teaching order a fact of + or x belongs to: the first
// of its rules that applies.
int additionStep(int a, int b) {
    // The order of the tests decides where several fit: 1 + 1 is step 1 and not a double, 10 + 10
    // is a double, and 8 + 9 is a near double before it is a 9. Each test treats a and b alike, so
    // turn-arounds share a step.
    const auto either = [&](int n) { return a == n || b == n; };
    if (either(0))
        return 0;
    if (either(1))
        return 1;
    if (either(2))
        return 2;
    if (a == b)
        return 3;  // doubles
    if (either(10))
        return 4;
    if (std::abs(a - b) == 1)
        return 5;  // near doubles
    if (either(9))
        return 6;
    if (either(8))
        return 7;  // 9 and 8 make ten
    return 8;
}

int multiplicationStep(int a, int b) {
    // 0, 1, 2, 10, 5, 9, 11, then the squares, then 3, 4, 6, 7, 8, 12.
    constexpr int kTables[] = {0, 1, 2, 10, 5, 9, 11};
    // The place in the two lists is the step: 5 x 10 is 3, as 10 stands before 5, 3 x 3 is 7 as a
    // square, and 6 x 7 is 7 + 1 + 2 = 10. Numbers in neither list come last.
    constexpr int kLater[] = {3, 4, 6, 7, 8, 12};
    constexpr int kSquares = int(std::size(kTables));
    for (int i = 0; i < kSquares; ++i)
        if (a == kTables[i] || b == kTables[i])
            return i;
    if (a == b)
        return kSquares;
    for (int i = 0; i < int(std::size(kLater)); ++i)
        if (a == kLater[i] || b == kLater[i])
            return kSquares + 1 + i;
    return kSquares + 1 + int(std::size(kLater));
}

// + or x facts of 0 to `highest` both ways, step by step; within a step the
// smaller numbers first, each fact followed by its turn-around.
std::vector<Fact> tableInOrder(Operation operation, int highest) {
    struct Keyed {
        std::tuple<int, int, int, bool> key;
        Fact fact;
    };
    std::vector<Keyed> keyed;
    for (int a = 0; a <= highest; ++a)
        for (int b = 0; b <= highest; ++b) {
            const int step =
                operation == Operation::Addition ? additionStep(a, b) : multiplicationStep(a, b);
            // No two facts have the same key, so the sort needs no stability. 3 + 4 and 4 + 3
            // differ only in the last part, and false sorts before true, which puts 3 + 4 first.
            keyed.push_back({{step, std::max(a, b), std::min(a, b), a > b}, {operation, a, b}});
        }
    std::sort(keyed.begin(), keyed.end(),
              [](const Keyed& x, const Keyed& y) { return x.key < y.key; });
    std::vector<Fact> order;
    order.reserve(keyed.size());
    for (const Keyed& k : keyed)
        order.push_back(k.fact);
    return order;
}

}  // namespace

std::vector<Fact> factsInTeachingOrder(Operation operation, FactRange range) {
    const int highest = highestOf(range);
    switch (operation) {
        case Operation::Addition:
        case Operation::Multiplication:
            return tableInOrder(operation, highest);
        case Operation::Subtraction:
        case Operation::Division:
            break;
    }
    // A subtraction or division follows the addition or multiplication of its
    // family: a + b gives (a + b) - a, and a x b gives (a x b) ÷ a.
    const bool subtract = operation == Operation::Subtraction;
    std::vector<Fact> order;
    for (const Fact& f :
         tableInOrder(subtract ? Operation::Addition : Operation::Multiplication, highest)) {
        // 3 + 4 gives 7 - 3 and its turn-around gives 7 - 4, so each pair stays together. For
        // division a top of 0 is passed over, as it would be the divisor; 3 x 0 stays and gives 0
        // ÷ 3.
        if (subtract)
            order.push_back({operation, f.top + f.bottom, f.top});
        else if (f.top != 0)
            order.push_back({operation, f.top * f.bottom, f.top});
    }
    return order;
}

// Goes by the facts of the range, not by the records: one not yet seen adds nothing, and a fluent
// fact outside the range is not counted.
int fluentCount(const FactModel& model, Operation operation, FactRange range) {
    int fluent = 0;
    for (const Fact& fact : factsInTeachingOrder(operation, range))
        fluent += isFluent(model.state(fact)) ? 1 : 0;
    return fluent;
}

}  // namespace facts
