// SPDX-License-Identifier: GPL-3.0-or-later
// How a fact's state looks on screen and on paper: a colour that colour-blind
// eyes tell apart too (the Okabe-Ito colours: orange, yellow, sky blue and
// blue differ in lightness as well as in hue, so they stay apart for red-,
// green- and blue-blindness), and a mark beside the percent, so that no
// state is told by its colour alone.
#pragma once

#include "records/fact_model.h"

#include <QString>

namespace progress {

// "#rrggbb": the cell's colour, and the colour of its text.
QString stateColour(facts::FactState state);
QString stateTextColour(facts::FactState state);
// "!" needs practice, "?" learning, "✓" fluent, "★" kept; nothing for not seen.
QString stateMark(facts::FactState state);

// A grid cell's text: the percent right of the fact's recent tries and the
// mark of its state ("40!"), empty when not seen.
QString cellText(const facts::FactModel& model, const facts::Fact& fact);

// The band a test's percent falls in, coloured as the grid's states are:
// below half right as "needs practice", from half to below the honor roll's
// line as "learning", from the honor roll's line on as "fluent".
facts::FactState percentBand(double percent);

}  // namespace progress
