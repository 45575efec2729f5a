// SPDX-License-Identifier: GPL-3.0-or-later
// How a typed pause length (in seconds) becomes the interval of the pause
// timer, and how the interval is offered back as the next preset answer.
#pragma once

#include <QString>

struct PauseEntry {
    enum class Outcome {
        Keep,    // nothing usable was typed: the pause stays, without a word
        Set,     // the pause becomes `milliseconds`
        Refuse,  // a number the timer cannot keep: the pause stays, the user is told
    };
    Outcome outcome = Outcome::Keep;
    int milliseconds = 0;
};

// The timer counts whole milliseconds from 1 to 65535.
constexpr int kShortestPauseMs = 1;
constexpr int kLongestPauseMs = 65535;

// Reads a typed answer: a cancel, an empty text, a text that does not begin
// with a number, and 0 keep the pause. A negative pause, one above 65.535 s,
// and one below half a millisecond (which would round to a pause that never
// ends) are refused.
PauseEntry readPauseEntry(const QString& answer);

// The preset answer for an interval: 500 ms gives " .5", 2000 ms " 2".
QString pausePreset(int milliseconds);

// What the user is told when a pause is refused.
QString refusedPauseMessage();
