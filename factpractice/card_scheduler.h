// SPDX-License-Identifier: GPL-3.0-or-later
// Which card comes next in fact practice: a pure function of what the child
// knows (the fact model built from its whole log at the start and updated
// with each answer), the session so far, the time and the random source.
//
// In order:
// 1. While the placement is open: the next fact in teaching order that the
//    log knows too little of (fewer than two answers), each once.
// 2. A fact missed or answered slowly comes back after two other cards.
// 3. A new fact: the next in teaching order that the child does not know,
//    at most kMaxNewFacts a session, each after kKnownBetweenNew other
//    cards (and kWarmUpCards at the start), so that each stands among about
//    seven known ones. A new fact answered right well within its fluency
//    time at first sight was known after all: it uses none of the session's
//    new facts.
// 4. Facts due for review: their last answer was fluent and their interval
//    has passed (a day, then 3, 7 and 21 days, shorter for a fact forgotten
//    before or answered slowly; the next session for one learned in a
//    single session), those furthest through their interval first.
// 5. Facts that need practice, once each, the neediest favoured
//    (facts::factsToPractise).
// 6. The session's spare cards: any fact answered before and not yet in
//    this session, the one whose recent right answers took the largest
//    share of its fluency time first (the next to fall back to counting),
//    one last missed or slow before all.
// 7. When nothing else may come, a new fact without known ones around it,
//    or a fact of this session again.
// No fact comes twice within kNoRepeatCards cards while another can, and no
// fact more than kMaxShows times a session while another of the session's
// facts can come. The new-fact limit comes before both: a beginner whose
// session has met its four new facts and few known ones sees those again
// rather than more new facts.
#pragma once

#include "factpractice/practice_session.h"

#include <optional>

class RandomSource;

namespace factpractice {

constexpr int kRetryAfterCards = 2;  // other cards before a miss comes back
constexpr int kMaxNewFacts = 4;      // unknown facts brought in per session
constexpr int kKnownBetweenNew = 7;  // cards between two new facts
constexpr int kWarmUpCards = 2;      // known cards before the first new fact
constexpr int kNoRepeatCards = 2;    // the last cards whose facts do not come again
constexpr int kMaxShows = 5;         // showings of one fact per session

// The next card, or nothing when the operation has no fact in the range.
// `now` is in the log's seconds (logSeconds).
std::optional<Card> nextCard(const facts::FactModel& model, const Session& session, qint64 now,
                             RandomSource& random);

}  // namespace factpractice
