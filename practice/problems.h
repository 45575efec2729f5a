// SPDX-License-Identifier: GPL-3.0-or-later
// The practice drills' problems: drawing a card within the number limits and
// modes, the texts of its three boxes, and whether the limits leave any card
// to draw at all. No windows here: the random source is handed in.
#pragma once

#include "core/operation.h"
#include "core/state.h"

#include <QString>
#include <optional>

class RandomSource;

struct PracticeCard {
    int top = 0;
    int bottom = 0;
    QString topText;     // for Text1
    QString bottomText;  // the sign and the bottom number, for Text2
    QString answerText;  // AnswerText
};

// Why a drill of `operation` can draw no card under the limits in `state`, as
// a message for the learner; nothing when a card can be drawn. A drill whose
// rejection rule could never be met would otherwise draw for ever.
std::optional<QString> drillCannotDraw(const ProgramState& state, Operation operation);

// Draws one card of a drill of `operation`, drawing again while the card breaks
// the limits. Nothing when drillCannotDraw says no card exists.
std::optional<PracticeCard> drawPracticeCard(const ProgramState& state, Operation operation,
                                             RandomSource& random);

// The text of a number without its leading blank (a minus sign stays).
QString digitsOf(int value);
