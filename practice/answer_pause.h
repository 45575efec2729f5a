// What every answer passes through: the pause after a right answer, which
// shows it in green, then empties the box and counts it; and the running
// score of a practice drill in the flash card window's caption.
#pragma once

#include "core/state.h"

#include <QString>

class AppContext;

// Drill kinds: 1 addition, 2 subtraction, 3 multiplication, 4 division. Any
// other kind (times tables and tests pass 0) writes no score caption.
namespace drill {
constexpr Integer kNone = 0;
constexpr Integer kAddition = 1;
constexpr Integer kSubtraction = 2;
constexpr Integer kMultiplication = 3;
constexpr Integer kDivision = 4;
}  // namespace drill

// Returns when the pause is over (or at once when the program is ending).
void AnswerPause(AppContext& ctx, Integer kind);

// Writes the score line of a drill kind 1 to 4 into the card window's caption.
void ShowScore(AppContext& ctx, Integer kind);

// The score line itself, for a kind 1 to 4 (empty for any other kind).
QString scoreCaption(const ProgramState& state, Integer kind);

// One more right or wrong answer. The count stops at 32767 instead of
// wrapping round to a negative score.
void addToCount(Integer& count);
