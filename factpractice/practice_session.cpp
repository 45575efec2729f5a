// SPDX-License-Identifier: GPL-3.0-or-later
#include "factpractice/practice_session.h"

#include <algorithm>
#include <cmath>

namespace factpractice {

// Keeps a session's cards and its placement, and decides when each of the two is over.
// placementOf() replays the log through Placement::answer(), Session takes the outcome, and
// record() carries it on by the same steps, so a placement spread over sessions is judged as one
// run. Rows and cards have to come oldest first, since typing speed and the window of latest
// answers build on order. Times are on the log's scale, made here by relabelling the clock's date
// and time as UTC without shifting them.
QDateTime logTime(const QDateTime& clockTime) {
    return QDateTime(clockTime.date(), clockTime.time(), Qt::UTC);
}

// At 14:00 on a clock two hours ahead of UTC this counts 14:00 UTC, 7200 more than the clock
// time's own epoch seconds, so the two must not be mixed in Session::over().
qint64 logSeconds(const QDateTime& clockTime) {
    return logTime(clockTime).toSecsSinceEpoch();
}

// 1249 ms gives 1.2 and 1250 ms gives 1.3; a negative time counts as 0.
double loggedSeconds(qint64 milliseconds) {
    return std::round(double(std::max<qint64>(milliseconds, 0)) / 100) / 10;
}

bool placementEndsAfter(const std::vector<bool>& fluent, double seconds) {
    if (seconds >= kPlacementSeconds)
        return true;
    // Keeps the step back from end() inside the vector. With T fluent and F not, T T F F T F has
    // three misses and goes on; one more F drops the first T from the window and makes four, which
    // ends it.
    if (fluent.size() < size_t(kPlacementWindow))
        return false;
    const long misses = std::count(fluent.end() - kPlacementWindow, fluent.end(), false);
    return misses >= kPlacementMisses;
}

void Placement::answer(const facts::Fact& fact, bool right, double seconds) {
    placed.push_back(fact);
    // Judged before typing.add(), so an answer never sways the time per key it is measured by.
    fluent.push_back(facts::isFluentAnswer(fact, right, seconds, typing.keySeconds()));
    typing.add(fact, right, seconds);
    // A NaN would stick in the sum and keep the time limit from ever being reached.
    if (std::isfinite(seconds) && seconds > 0)
        this->seconds += seconds;
    // Answers after the end (a second copy of the program, say) change nothing.
    if (!ended && placementEndsAfter(fluent, this->seconds))
        ended = true;
}

Placement placementOf(std::span<const answerlog::Answer> rows, Operation operation) {
    Placement placement;
    const auto isPlacement = [operation](const answerlog::Answer& row) {
        return row.pass == answerlog::Pass::Placement && row.operation == operation;
    };
    for (const answerlog::Answer& row : rows) {
        const facts::Fact fact{row.operation, row.top, row.bottom};
        if (isPlacement(row))
            placement.answer(fact, row.right, row.seconds);
        else if (!placement.ended)
            placement.typing.add(fact, row.right, row.seconds);
    }
    return placement;
}

Session::Session(Operation operation, facts::FactRange range, Placement before, qint64 startedAt)
    : operation_(operation),
      range_(range),
      order_(facts::factsInTeachingOrder(operation, range)),
      placement_(std::move(before)),
      startedAt_(startedAt) {}

bool Session::inRange(const facts::Fact& fact) const {
    if (fact.operation != operation_)
        return false;
    const std::optional<facts::Cell> cell = facts::cellOf(fact);
    const int highest = facts::highestOf(range_);
    return cell && cell->row <= highest && cell->column <= highest &&
           (operation_ != Operation::Division || cell->row >= 1);
}

void Session::record(const AnsweredCard& card) {
    cards_.push_back(card);
    if (card.kind == CardKind::Placement) {
        placement_.answer(card.fact, card.right, card.seconds);
    } else {
        ++practiceCards_;
        if (!placement_.ended)
            placement_.typing.add(card.fact, card.right, card.seconds);
    }
}

bool Session::placed(const facts::Fact& fact) const {
    return std::find(placement_.placed.begin(), placement_.placed.end(), fact) !=
           placement_.placed.end();
}

int Session::rightCount() const {
    return int(
        std::count_if(cards_.begin(), cards_.end(), [](const AnsweredCard& c) { return c.right; }));
}

// 39 cards at 299 seconds go on; the 40th card or second 300 ends the session. With the clock set
// back the difference shrinks, and the card limit still holds.
bool Session::over(qint64 now) const {
    return practiceCards_ >= kSessionCards || now - startedAt_ >= kSessionSeconds;
}

}  // namespace factpractice
