// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of the test clock and of the time limit, and how a limit and the
// elapsed time are read.
#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

namespace testclock {

// The seconds a limit "hh:mm:ss" allows, from its minutes and seconds only
// (the hours are never read, so 01:05:00 is 5 minutes). Nothing for a text
// that is no such time, or that allows no time at all.
std::optional<int> limitSeconds(const QString& text);

// "Test time" of the results window for a limit: " 1 minute 30 seconds",
// " 12 minutes 05 seconds" (the singular below 10 minutes).
QString testTimeText(const QString& limit);
inline QString untimedText() {
    return QStringLiteral(" N/A");
}

// The card window's caption while the clock runs.
QString caption(int minutes, int seconds, int problemsLeft);
// "Finish time" of the results window.
QString finishTimeText(int minutes, int seconds);

// The form in which a start time is kept as text, and read back.
QString dateTimeText(const QDateTime& time);
QDateTime fromDateTimeText(const QString& text);

// Whole seconds from start to now, never negative, at most what a 16-bit
// count holds.
int elapsedSeconds(const QDateTime& start, const QDateTime& now);

}  // namespace testclock
