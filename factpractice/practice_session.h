// SPDX-License-Identifier: GPL-3.0-or-later
// One session of fact practice as data: the operation and range chosen, the
// cards answered so far, the limits that end it, and the placement that
// opens an operation's first practice. No windows here: the runner shows the
// cards, the scheduler (card_scheduler) picks them, and both read this.
#pragma once

#include "records/answer_log.h"
#include "records/fact_model.h"

#include <QDateTime>
#include <span>
#include <vector>

namespace factpractice {

// A session ends after this many practice cards or this long, whichever
// comes first. Placement cards are bounded by time alone.
constexpr int kSessionCards = 40;
constexpr qint64 kSessionSeconds = 5 * 60;

// The placement: each fact once, in teaching order, timed, for at most this
// many seconds on its cards over all its sessions. It ends early once the
// child plainly reaches what it does not know: kPlacementMisses of the last
// kPlacementWindow placement answers wrong or slower than the fluency time.
constexpr double kPlacementSeconds = 5 * 60;
constexpr int kPlacementWindow = 6;
constexpr int kPlacementMisses = 4;

// Why a card comes.
enum class CardKind {
    Placement,  // a fact placed once, in teaching order
    Retry,      // missed or slow a few cards ago, or a new fact's second look
    Review,     // fluent, and due for review
    New,        // not known yet: brought in among known facts
    Practice,   // needs practice or still learning
    Known,      // fluent: the known facts a new one is placed among
};

struct Card {
    facts::Fact fact;
    CardKind kind = CardKind::Practice;
    friend bool operator==(const Card&, const Card&) = default;
};

struct AnsweredCard {
    facts::Fact fact;
    CardKind kind = CardKind::Practice;
    bool right = false;
    bool fluent = false;  // right within the fact's fluency time
    double seconds = 0;   // from the card shown to the answer given
};

// The answer log keeps the clock's own time and reads it back as if it
// were UTC (records/answer_log.h); the fact model counts seconds from that.
// A time of the clock as the log reads it back, and its seconds.
QDateTime logTime(const QDateTime& clockTime);
qint64 logSeconds(const QDateTime& clockTime);

// Seconds rounded as the log writes them (to a tenth), so that the model
// of a session judges the times a rebuild from the log will read.
double loggedSeconds(qint64 milliseconds);

// An operation's placement as far as the log holds it: the facts placed
// (each once, oldest first), whether each answer was fluent, the seconds
// spent on them, and whether the placement has ended by its rule or its time.
struct Placement {
    std::vector<facts::Fact> placed;
    std::vector<bool> fluent;
    double seconds = 0;
    bool ended = false;
    // The child's typing as measured up to the latest placement answer.
    // Each placement answer is judged by the time per key known when it
    // came, so answers after the placement change neither which of its
    // answers were slow nor whether it has ended.
    facts::TypingSpeed typing;

    // One more placement answer, judged, timed, and then measured.
    void answer(const facts::Fact& fact, bool right, double seconds);
};
// The rows with pass `placement` of the operation, judged as the placement
// judged them. An operation whose log holds no such row has its placement
// still to come.
Placement placementOf(std::span<const answerlog::Answer> rows, Operation operation);
// Whether a placement with these answers (oldest first) and seconds is over
// by its rule or its time.
bool placementEndsAfter(const std::vector<bool>& fluent, double seconds);

class Session {
public:
    Session(Operation operation, facts::FactRange range, Placement before, qint64 startedAt);

    Operation operation() const { return operation_; }
    facts::FactRange range() const { return range_; }
    // Every fact of the operation within the range, in teaching order.
    const std::vector<facts::Fact>& facts() const { return order_; }
    bool inRange(const facts::Fact& fact) const;
    qint64 startedAt() const { return startedAt_; }

    const std::vector<AnsweredCard>& cards() const { return cards_; }
    void record(const AnsweredCard& card);

    // The placement so far, with this session's placement cards.
    const Placement& placement() const { return placement_; }
    // Whether the placement may still place a fact (neither its rule nor its
    // time has ended it).
    bool placing() const { return !placement_.ended; }
    bool placed(const facts::Fact& fact) const;

    int practiceCards() const { return practiceCards_; }
    int rightCount() const;
    // The limits: kSessionCards practice cards, or kSessionSeconds since the
    // start (`now` in the log's seconds).
    bool over(qint64 now) const;

private:
    Operation operation_;
    facts::FactRange range_;
    std::vector<facts::Fact> order_;
    Placement placement_;
    qint64 startedAt_;
    std::vector<AnsweredCard> cards_;
    int practiceCards_ = 0;
};

}  // namespace factpractice
