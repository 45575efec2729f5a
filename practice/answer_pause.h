// SPDX-License-Identifier: GPL-3.0-or-later
// What every answer passes through: the pause after a right answer, which
// shows it in green, then empties the box and counts it; and the running
// score of a practice drill in the flash card window's caption.
#pragma once

#include "core/operation.h"
#include "core/state.h"

#include <QString>

class AppContext;

// `drill` is the operation of a practice drill; times tables and tests pass
// nothing and get no score caption.

// Returns when the pause is over (or at once when the program is ending).
void AnswerPause(AppContext& ctx, std::optional<Operation> drill);

// The card's answer pause alone: shows the answer box's answer until the
// pause is over (or the program is ending), then clears the flags of the
// pause and of Enter; false when the program is ending. AnswerPause counts
// the answer too.
bool WaitThroughAnswerPause(AppContext& ctx);

// Writes the score line of a drill into the card window's caption.
void ShowScore(AppContext& ctx, std::optional<Operation> drill);

// The score line itself (empty when there is no drill).
QString scoreCaption(const ProgramState& state, std::optional<Operation> drill);

// One more right or wrong answer. The count stops at 32767 instead of
// wrapping round to a negative score.
void addToCount(Integer& count);
