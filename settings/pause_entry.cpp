// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/pause_entry.h"

#include "platform/basic_text.h"

#include <QCoreApplication>
#include <cmath>

// Converts between typed seconds and whole timer milliseconds in both directions: ".25" becomes
// Set with 250, and pausePreset(250) divides by 1000.0 to offer the same length again.
PauseEntry readPauseEntry(const QString& answer) {
    const double product = basic::answerValue(answer) * 1000.0;
    // Zero is tested before rounding, so .0001 s (0.1 ms) is refused rather than kept.
    if (product == 0.0)
        return {};
    // NaN fails every comparison, so test for the accepted range, not against it.
    const double rounded = basic::roundHalfEven(product);
    if (!(rounded >= kShortestPauseMs && rounded <= kLongestPauseMs))
        return {PauseEntry::Outcome::Refuse, 0};
    return {PauseEntry::Outcome::Set, static_cast<int>(rounded)};
}

QString pausePreset(int milliseconds) {
    return basic::numberText(milliseconds / 1000.0);
}

QString refusedPauseMessage() {
    return QCoreApplication::translate(
        "PREFMENU",
        "The pause must be from .001 to 65.535 seconds. The pause has not been changed.");
}
