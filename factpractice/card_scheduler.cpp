// SPDX-License-Identifier: GPL-3.0-or-later
#include "factpractice/card_scheduler.h"

#include "platform/clock.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace factpractice {

namespace {

using facts::Fact;

constexpr double kDaySeconds = 24 * 3600;
// Memory steps a forgotten answer takes away, and those given at once to a
// fact answered fluently at first sight (known before practice began).
constexpr int kForgottenSteps = 2;
constexpr int kFirstSightSteps = 3;
// The shortest share of its interval a slow answer leaves a fact.
constexpr double kSlowestShare = 0.25;
// A new fact was known after all only when its first answer came right
// within this share of its fluency time: one that only just came in time
// may be a count that went quickly, and taking such facts for known would
// let many in at once, each then getting too few cards.
constexpr double kKnownAtFirstSightShare = 0.7;

// What the session so far says of one fact.
struct Seen {
    Fact fact;
    int last = -1;  // index of its last card
    int shows = 0;
    bool shownInPractice = false;  // on a card other than a placement card
    bool lastFluent = false;
    bool lastPlacement = false;
};

class SessionView {
public:
    SessionView(const facts::FactModel& model, const Session& session) : session_(session) {
        const auto& cards = session.cards();
        for (int i = 0; i < int(cards.size()); ++i) {
            const AnsweredCard& c = cards[size_t(i)];
            Seen& s = seen(c.fact);
            s.last = i;
            ++s.shows;
            s.lastFluent = c.fluent;
            s.lastPlacement = c.kind == CardKind::Placement;
            if (c.kind != CardKind::Placement)
                s.shownInPractice = true;
            if (c.kind == CardKind::New && !knownAtFirstSight(model, c)) {
                ++newUnknownCount_;
                lastNewUnknown_ = i;
            }
        }
    }

    int count() const { return int(session_.cards().size()); }
    const std::vector<Seen>& all() const { return seen_; }
    const Seen* find(const Fact& fact) const {
        for (const Seen& s : seen_)
            if (s.fact == fact)
                return &s;
        return nullptr;
    }
    bool shownInPractice(const Fact& fact) const {
        const Seen* s = find(fact);
        return s && s->shownInPractice;
    }
    int shows(const Fact& fact) const {
        const Seen* s = find(fact);
        return s ? s->shows : 0;
    }
    // Shown within the last kNoRepeatCards cards.
    bool recent(const Fact& fact) const {
        const Seen* s = find(fact);
        return s && count() - s->last <= kNoRepeatCards;
    }
    int newUnknownCount() const { return newUnknownCount_; }
    int lastNewUnknown() const { return lastNewUnknown_; }

private:
    // A new fact answered right well within its fluency time was known after
    // all.
    static bool knownAtFirstSight(const facts::FactModel& model, const AnsweredCard& card) {
        return card.right && facts::withinTime(card.seconds, kKnownAtFirstSightShare *
                                                                 model.fluencySeconds(card.fact));
    }

    Seen& seen(const Fact& fact) {
        for (Seen& s : seen_)
            if (s.fact == fact)
                return s;
        seen_.push_back({fact});
        return seen_.back();
    }

    const Session& session_;
    std::vector<Seen> seen_;
    int newUnknownCount_ = 0;
    int lastNewUnknown_ = -1;
};

int triesOf(const facts::FactModel& model, const Fact& fact) {
    const facts::FactRecord* record = model.find(fact);
    return record ? record->tries() : 0;
}

// A whole number from 0 to n - 1, leaning towards 0 when `lean`.
int pick(RandomSource& random, int n, bool lean) {
    const double r = std::clamp(random.next(), 0.0, 1.0);
    return std::min(n - 1, int((lean ? r * r : r) * n));
}

std::optional<Card> placementCard(const facts::FactModel& model, const Session& session) {
    if (!session.placing())
        return std::nullopt;
    for (const Fact& fact : session.facts())
        if (!session.placed(fact) && triesOf(model, fact) < facts::kMinTriesForNeed)
            return Card{fact, CardKind::Placement};
    return std::nullopt;
}

// A miss or a slow answer whose two other cards have passed; the one
// waiting longest first.
std::optional<Card> retryCard(const SessionView& view) {
    const Seen* best = nullptr;
    for (const Seen& s : view.all()) {
        if (s.lastPlacement || s.lastFluent || s.shows >= kMaxShows)
            continue;
        if (s.last + 1 + kRetryAfterCards <= view.count() && (!best || s.last < best->last))
            best = &s;
    }
    if (!best)
        return std::nullopt;
    return Card{best->fact, CardKind::Retry};
}

// The next fact the child does not know, in teaching order.
std::optional<Fact> unknownFact(const facts::FactModel& model, const Session& session,
                                const SessionView& view) {
    for (const Fact& fact : session.facts()) {
        if (facts::isFluent(model.state(fact)) || triesOf(model, fact) >= facts::kMinTriesForNeed ||
            view.shownInPractice(fact) || view.recent(fact))
            continue;
        return fact;
    }
    return std::nullopt;
}

bool newFactAllowed(const Session& session, const SessionView& view) {
    if (view.newUnknownCount() >= kMaxNewFacts)
        return false;
    if (view.lastNewUnknown() < 0)
        return session.practiceCards() >= kWarmUpCards;
    return view.count() - view.lastNewUnknown() - 1 >= kKnownBetweenNew;
}

// The step of a fact's memory, in the shape of half-life regression
// (Settles & Meeder 2016, "A trainable spaced repetition model for language
// learning", ACL): one up for each answer from memory right within the
// fluency time, kForgottenSteps down for each one forgotten, kFirstSightSteps
// up for a fact known at first sight and never forgotten since; at least 1
// while the last answer from memory was fluent.
int memoryStepOf(const facts::FactRecord& record) {
    const int step =
        record.spacedFast() - kForgottenSteps * record.spacedMisses() +
        (record.knownAtFirstSight() && record.spacedMisses() == 0 ? kFirstSightSteps : 0);
    return record.lastSpacedFast() ? std::max(step, 1) : step;
}

// How far a fact is through the time it is likely remembered: the time since
// its last answer over its interval. Step 1 and up wait 1, 3, 7, then 21
// days; a fact learned in one session (step 0) comes back the next session,
// one forgotten more often than remembered sooner still, one whose last
// answer was missed or slow at once. A right answer from memory that took
// more than half the fluency time shortens the interval (down to a quarter
// of it at the fluency time): it was more likely worked out than
// remembered, as response-time based spacing does (Mettler, Massey & Kellman
// 2016, "A comparison of adaptive and fixed schedules of practice", Journal
// of Experimental Psychology: General 145, 897-917). A fact forgotten
// before is harder for this child than its step says (the step stops
// counting that once the fact is fluent again), so each interval is divided
// by the square root of one more than the times it was forgotten, for good,
// as SuperMemo's SM-2 lowers a card's ease at each lapse (Wozniak 1990).
double dueShare(const facts::FactModel& model, const Fact& fact, const facts::FactRecord& record,
                qint64 now) {
    if (!record.lastFast())
        return double(now - record.lastSeen()) + 1;
    const int step = memoryStepOf(record);
    double days = step >= 1 ? facts::kReviewDays[std::min<size_t>(
                                  size_t(step - 1), std::size(facts::kReviewDays) - 1)]
                            : std::exp2(step - 1);
    if (record.lastSpacedSeconds() > 0) {
        const double share = record.lastSpacedSeconds() / model.fluencySeconds(fact);
        days *= std::clamp(2 * (1 - share), kSlowestShare, 1.0);
    }
    days /= std::sqrt(1.0 + record.spacedMisses());
    return double(now - record.lastSeen()) / (days * kDaySeconds);
}

// How much a spare card is likely to do for a fact: most for the one whose
// recent right answers took the largest share of its fluency time. The time
// to recall tells how firmly a fact is held, and a fact recalled slowly is
// the next to fall back to counting (Mettler, Massey & Kellman 2016,
// above); a fact that comes at once gains little from another card. The
// median time counts, so that one slow or lucky answer does not decide.
// A tenth of the logarithm of how far it is through its interval
// is added, so that among facts recalled alike the one left longest comes
// first. Before all of them comes a fact whose last answer was missed or
// slow, the one longest ago first.
double spareRank(const facts::FactModel& model, const Fact& fact, const facts::FactRecord& record,
                 qint64 now) {
    constexpr double kBeforeAll = 1e12;  // more than any rank below
    if (!record.lastFast())
        return kBeforeAll + dueShare(model, fact, record, now);
    constexpr double kIntervalWeight = 0.1;
    constexpr double kLeastShare = 1e-3;  // a fact answered a moment ago
    return record.medianSeconds() / model.fluencySeconds(fact) +
           kIntervalWeight * std::log(std::max(dueShare(model, fact, record, now), kLeastShare));
}

// A fact answered before and not yet in this session: with `dueOnly`, the
// one furthest through its interval among those whose last answer was
// fluent and whose interval has passed (due for review); else the one a
// spare card is likely to do most for (spareRank).
std::optional<Card> reviewCard(const facts::FactModel& model, const Session& session,
                               const SessionView& view, qint64 now, bool dueOnly) {
    std::optional<Fact> best;
    double bestRank = 0;
    for (const Fact& fact : session.facts()) {
        const facts::FactRecord* record = model.find(fact);
        if (!record || view.shownInPractice(fact) || view.recent(fact) ||
            (dueOnly && !record->lastFast()))
            continue;
        double rank = 0;
        if (dueOnly) {
            rank = dueShare(model, fact, *record, now);
            if (rank < 1)
                continue;
        } else {
            rank = spareRank(model, fact, *record, now);
        }
        if (!best || rank > bestRank) {
            best = fact;
            bestRank = rank;
        }
    }
    if (!best)
        return std::nullopt;
    if (dueOnly)
        return Card{*best, CardKind::Review};
    return Card{*best, facts::isFluent(model.state(*best)) ? CardKind::Known : CardKind::Practice};
}

std::optional<Card> practiceCard(const facts::FactModel& model, const Session& session,
                                 const SessionView& view, RandomSource& random) {
    std::vector<Fact> candidates;
    for (const Fact& fact : facts::factsToPractise(model, session.operation(), INT_MAX))
        if (session.inRange(fact) && !view.shownInPractice(fact) && !view.recent(fact))
            candidates.push_back(fact);
    if (candidates.empty())
        return std::nullopt;
    constexpr int kFavoured = 6;  // the neediest facts, the first of them most often
    const int n = std::min<int>(int(candidates.size()), kFavoured);
    return Card{candidates[size_t(pick(random, n, true))], CardKind::Practice};
}

// When nothing else may come: a fact of this session again, the one shown
// longest ago, or any fact of the range.
std::optional<Card> againCard(const Session& session, const SessionView& view) {
    const Seen* best = nullptr;
    for (const Seen& s : view.all())
        if (session.inRange(s.fact) && !view.recent(s.fact) && s.shows < kMaxShows &&
            (!best || s.last < best->last))
            best = &s;
    if (best)
        return Card{best->fact, CardKind::Practice};
    for (const Seen& s : view.all())
        if (session.inRange(s.fact) && (!best || s.last < best->last))
            best = &s;
    if (best && (view.count() == 0 || best->last != view.count() - 1))
        return Card{best->fact, CardKind::Practice};
    for (const Fact& fact : session.facts())
        if (!view.recent(fact))
            return Card{fact, CardKind::Practice};
    if (session.facts().empty())
        return std::nullopt;
    return Card{session.facts().front(), CardKind::Practice};
}

}  // namespace

std::optional<Card> nextCard(const facts::FactModel& model, const Session& session, qint64 now,
                             RandomSource& random) {
    if (std::optional<Card> card = placementCard(model, session))
        return card;
    const SessionView view(model, session);
    if (std::optional<Card> card = retryCard(view))
        return card;
    const std::optional<Fact> unknown =
        view.newUnknownCount() < kMaxNewFacts ? unknownFact(model, session, view) : std::nullopt;
    if (unknown && newFactAllowed(session, view))
        return Card{*unknown, CardKind::New};
    if (std::optional<Card> card = reviewCard(model, session, view, now, true))
        return card;
    if (std::optional<Card> card = practiceCard(model, session, view, random))
        return card;
    if (std::optional<Card> card = reviewCard(model, session, view, now, false))
        return card;
    // Nothing known to place a new fact among: it comes now.
    if (unknown)
        return Card{*unknown, CardKind::New};
    return againCard(session, view);
}

}  // namespace factpractice
