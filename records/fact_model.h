// SPDX-License-Identifier: GPL-3.0-or-later
// What a child knows, fact by fact, from the answers in its answer log: one
// model that the progress window's grid, its facts to practise, the class
// view and fact practice all read, so that what a teacher sees is what the
// practice does.
//
// A fact's state comes from its answers, oldest first:
// - not yet seen: no answer;
// - needs practice: the last answer wrong, or fewer than half of the last
//   three right;
// - learning: right, but slow or not yet steady;
// - fluent: right within the child's fluency time in two of the last three
//   tries, the last one right;
// - kept: fluent again at a review a week or more after it became fluent.
// A fluent fact is due for review 1, 3, 7 and then every 21 days after it
// became fluent or last passed a review; answered fluently once due, it moves
// one step on.
#pragma once

#include "core/operation.h"
#include "records/answer_log.h"

#include <QString>
#include <QtGlobal>
#include <array>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

namespace facts {

// One fact as the card shows it: 7 x 8, 56 ÷ 8.
struct Fact {
    Operation operation = Operation::Addition;
    int top = 0;
    int bottom = 0;
    friend bool operator==(const Fact&, const Fact&) = default;
};

// "7 x 8", with the program's signs, as files and exports write it.
QString factText(const Fact& fact);
// The same for a person to read, with the signs of the program's language
// (shownSignOf): "7 x 8" in English, "7 · 8" in German.
QString shownFactText(const Fact& fact);
// The right answer: the sum, difference, product or (whole) quotient.
double rightAnswerOf(const Fact& fact);

// The other fact of its family that a child learns with it: 8 x 7 for 7 x 8,
// 5 + 3 for 3 + 5, 8 - 5 for 8 - 3, 56 ÷ 7 for 56 ÷ 8. A double (6 x 6,
// 12 - 6) is its own.
Fact turnAround(const Fact& fact);

// Where a fact stands in its operation's table: addition and multiplication
// by top number (row) and bottom number (column); subtraction by the number
// taken away and the difference, division by the divisor and the quotient,
// so that 56 ÷ 8 stands where 8 x 7 does in the times table. Nothing for a
// fact with no place there: a negative number or difference, a division by 0
// or one that leaves a remainder.
struct Cell {
    int row = 0;
    int column = 0;
    friend bool operator==(const Cell&, const Cell&) = default;
};
std::optional<Cell> cellOf(const Fact& fact);
Fact factAt(Operation operation, Cell cell);
// What the rows and columns of an operation's table count: "top number" and
// "bottom number", "number taken away" and "difference", "divisor" and
// "quotient".
QString rowMeaning(Operation operation);
QString columnMeaning(Operation operation);

enum class FactState { NotSeen, NeedsPractice, Learning, Fluent, Kept };
inline constexpr FactState kFactStates[] = {FactState::NotSeen, FactState::NeedsPractice,
                                            FactState::Learning, FactState::Fluent,
                                            FactState::Kept};
// "not yet seen", "needs practice", "learning", "fluent", "kept".
QString stateWord(FactState state);
constexpr bool isFluent(FactState state) {
    return state == FactState::Fluent || state == FactState::Kept;
}

// The fluency time of a fact: seconds of thinking, plus the child's own time
// to type the answer and press Enter. The time per key is measured from the
// child's right answers to the easiest facts (+ 0, - 0, x 1, ÷ 1, whose
// answer is a number on the card), so a child who types slowly is not marked
// slow on facts it knows, and a three-digit answer is allowed its digits.
constexpr double kThinkingSeconds = 3.0;
// Time per key before a child has answered enough of the easiest facts:
// children type a one-digit answer and Enter in about 1.1 to 1.4 s.
constexpr double kDefaultKeySeconds = 0.6;
constexpr int kKeySamples = 3;  // right answers to the easiest facts needed
// Bounds on the measured time per key, so that a child who answered the
// easiest facts while looking away is not let off every fact.
constexpr double kMinKeySeconds = 0.25;
constexpr double kMaxKeySeconds = 2.5;
bool isEasiest(const Fact& fact);
// The keys typed for a fact's answer: its characters and Enter.
int keysFor(const Fact& fact);
// Whether an answer to the fact was fluent for a child typing `keySeconds` a
// key: right, within its fluency time.
bool isFluentAnswer(const Fact& fact, bool right, double seconds, double keySeconds);
// A child's time per key, measured from its right answers to the easiest
// facts, one answer after another.
class TypingSpeed {
public:
    void add(const Fact& fact, bool right, double seconds);
    // The median time per key of the answers so far, within the bounds;
    // kDefaultKeySeconds with fewer than kKeySamples of them.
    double keySeconds() const;

private:
    mutable std::vector<double> perKey_;  // reordered to find the median
};
// The time per key as the rows measure it.
double keySecondsOf(std::span<const answerlog::Answer> answers);

// The review steps, in days after the fact became fluent or last passed one.
inline constexpr int kReviewDays[] = {1, 3, 7, 21};
// An answer this long after the fact's previous one had to come from memory.
constexpr qint64 kSpacedSecs = 12 * 3600;
// Fluent again at a review this long after becoming fluent: kept.
constexpr qint64 kKeptAfterSecs = 7 * 24 * 3600;
// How many of a fact's last answers count as its recent ones (their percent
// right and median time are what the grid shows).
constexpr int kRecentTries = 5;

// Whether an answer of `seconds` came within `limitSeconds`. Answer times
// are kept to a tenth of a second, and an answer of just the limit (4.8 s
// for 3 s + 3 keys of 0.6 s) is within it, however the two were rounded on
// their way here.
constexpr bool withinTime(double seconds, double limitSeconds) {
    return seconds <= limitSeconds + 0.001;
}

// One answer to a fact, as the model keeps it.
struct FactAnswer {
    qint64 time = 0;  // seconds since 1970 (the log's own clock)
    float seconds = 0;
    bool right = false;
};

// What is known of one fact: its counts, its recent answers and its review
// step, folded from its answers in time order.
class FactRecord {
public:
    // One more answer, judged fluent when right within `fluencySeconds`.
    void add(const FactAnswer& answer, double fluencySeconds);

    FactState state() const;
    int tries() const { return tries_; }
    int right() const { return right_; }
    // Of the last kRecentTries answers.
    int recentTries() const { return recentCount_; }
    int recentRight() const;
    double recentShareRight() const;  // 0 to 1
    // The median seconds of the recent right answers (of all recent answers
    // when none was right); 0 with no answer.
    double medianSeconds() const;
    qint64 lastSeen() const { return lastSeen_; }
    // What the answers say of the child's memory of the fact, apart from its
    // state. An answer given kSpacedSecs or more after the fact's previous
    // one had to come from memory (the first answer too): how many of those
    // were right within the fluency time, how many were not (the fact was
    // forgotten), and the last of them.
    int spacedFast() const { return spacedFast_; }
    int spacedMisses() const { return spacedMisses_; }
    bool lastSpacedFast() const { return lastSpacedFast_; }
    double lastSpacedSeconds() const { return lastSpacedSeconds_; }  // 0 before any
    // Whether the very first answer was right within the fluency time (known
    // before any practice), and whether the last one was.
    bool knownAtFirstSight() const { return firstFast_; }
    bool lastFast() const { return tries_ > 0 && recentFast_[slot(0)]; }
    // When a fluent fact is next due for review; nothing when not fluent.
    std::optional<qint64> reviewDue() const;

private:
    // Where the answer `back` answers before the newest is kept (0: the
    // newest); the last answers go round in recent_.
    size_t slot(int back) const;
    bool fluentNow() const;

    std::array<FactAnswer, kRecentTries> recent_{};
    std::array<bool, kRecentTries> recentFast_{};  // right within the fluency time
    int next_ = 0;
    int recentCount_ = 0;
    int tries_ = 0;
    int right_ = 0;
    qint64 lastSeen_ = 0;
    qint64 fluentSince_ = 0;
    qint64 stepFrom_ = 0;  // when the current review step began
    int step_ = -1;
    bool kept_ = false;
    int spacedFast_ = 0;
    int spacedMisses_ = 0;
    float lastSpacedSeconds_ = 0;
    bool lastSpacedFast_ = false;
    bool firstFast_ = false;
};

// Every fact a child has answered, with its fluency time.
class FactModel {
public:
    // At most this many distinct facts are kept; answers to others are only
    // counted, so no log can make the model grow without bound.
    static constexpr int kMaxFacts = 50000;

    explicit FactModel(double keySeconds = kDefaultKeySeconds);
    // The model of a child's answers (every pass: tests, redo, practice),
    // oldest first, with the time per key measured from `typingFrom` (all of
    // the child's answers, also when `answers` are those of a period).
    static FactModel build(std::span<const answerlog::Answer> answers);
    static FactModel build(std::span<const answerlog::Answer> answers,
                           std::span<const answerlog::Answer> typingFrom);

    double keySeconds() const { return keySeconds_; }
    // Right within this many seconds is fluent.
    double fluencySeconds(const Fact& fact) const;
    // Whether an answer to the fact was fluent: right, within its time.
    bool isFluentAnswer(const Fact& fact, bool right, double seconds) const {
        return facts::isFluentAnswer(fact, right, seconds, keySeconds_);
    }

    // One more answer, newer than those before. A row of an operation the
    // program does not know is passed over.
    void add(const answerlog::Answer& answer);
    void add(const Fact& fact, const FactAnswer& answer);

    // The fact's record, or nullptr when it has no answer.
    const FactRecord* find(const Fact& fact) const;
    FactState state(const Fact& fact) const;
    // Every fact of an operation with an answer, in no order.
    std::vector<std::pair<Fact, const FactRecord*>> factsOf(Operation operation) const;
    // Answers not kept because kMaxFacts facts were already known.
    int untracked() const { return untracked_; }

private:
    struct FactHash {
        size_t operator()(const Fact& fact) const;
    };

    double keySeconds_;
    std::unordered_map<Fact, FactRecord, FactHash> records_;
    int untracked_ = 0;
};

// Facts that need practice most, for the progress window, the class view and
// the test made of them: facts needing practice or still learning, with at
// least kMinTriesForNeed answers, ranked by need: the share wrong of the
// recent tries, plus a quarter of their slowness (how far the median time is
// over the fluency time, up to twice it), more tries first at equal need.
constexpr int kMinTriesForNeed = 2;
double needOf(const FactModel& model, const Fact& fact);
std::vector<Fact> factsToPractise(const FactModel& model, std::optional<Operation> operation,
                                  int limit);

// The facts of fact practice: to 10 + 10 (and their subtractions) or to
// 12 x 12 (and their divisions, none by 0).
enum class FactRange { ToTen, ToTwelve };
constexpr int highestOf(FactRange range) {
    return range == FactRange::ToTen ? 10 : 12;
}
// Addition and subtraction practise to 10, multiplication and division to 12.
FactRange defaultRange(Operation operation);
// Every fact of the operation within the range, in teaching order: for x
// first 0, 1, 2, 10, 5, 9, 11, the squares, then 3, 4, 6, 7, 8, 12; for +
// first + 0, + 1, + 2, doubles, + 10, near doubles, + 9 and + 8 (make ten),
// then the rest; - and ÷ follow their families. A fact's turn-around comes
// right after it.
std::vector<Fact> factsInTeachingOrder(Operation operation, FactRange range);
// How many of those facts are fluent (or kept).
int fluentCount(const FactModel& model, Operation operation, FactRange range);

}  // namespace facts
