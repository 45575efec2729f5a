// SPDX-License-Identifier: GPL-3.0-or-later
#include "testing/clock_text.h"

#include "platform/basic_text.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace testclock {

std::optional<int> limitSeconds(const QString& text) {
    // The first pair of digits must be present but does not count: "00:02:30" and "01:02:30" both
    // give 150. A limit of zero, as in "00:00:00", is refused like malformed text.
    static const QRegularExpression form(QStringLiteral("^[0-9]{2}:([0-9]{2}):([0-9]{2})$"));
    const QRegularExpressionMatch m = form.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    const int minutes = m.captured(1).toInt();
    const int seconds = m.captured(2).toInt();
    if (minutes > 59 || seconds > 59 || minutes * 60 + seconds == 0)
        return std::nullopt;
    return minutes * 60 + seconds;
}

// The clock's texts: English chooses "minute" or "minutes" by its own rule; a
// translation gives its plural forms of the number of minutes.

QString testTimeText(const QString& limit) {
    // Cuts by position, so the text must have the form limitSeconds accepts. "00:12:05" gives " 12
    // minutes 05 seconds"; "00:05:30" takes only the second minute digit and gives " 5 minute 30
    // seconds".
    const QString minutes = limit.mid(3, 2);
    const QString seconds = limit.mid(6, 2);
    const int count = static_cast<int>(basic::numberValue(minutes));
    if (count > 9)
        return QCoreApplication::translate("TestClock", " %1 minutes %2 seconds", nullptr, count)
            .arg(minutes, seconds);
    return QCoreApplication::translate("TestClock", " %1 minute %2 seconds", nullptr, count)
        .arg(limit.mid(4, 1), seconds);
}

QString caption(int minutes, int seconds, int problemsLeft) {
    return QCoreApplication::translate("TestClock", "%1 minutes %2 seconds  (%3 to go)", nullptr,
                                       minutes)
        .arg(basic::numberText(minutes), basic::numberText(seconds),
             basic::numberText(problemsLeft));
}

QString finishTimeText(int minutes, int seconds) {
    // Zero counts as plural; 1 to 9 take the other form.
    const bool plural = minutes > 9 || minutes < 1;
    const QString text =
        plural ? QCoreApplication::translate("TestClock", "%1 minutes %2 seconds", nullptr, minutes)
               : QCoreApplication::translate("TestClock", "%1 minute %2 seconds", nullptr, minutes);
    return text.arg(basic::numberText(minutes), basic::numberText(seconds));
}

QString dateTimeText(const QDateTime& time) {
    return time.toString(Qt::ISODate);
}

QDateTime fromDateTimeText(const QString& text) {
    // Text that cannot be parsed gives an invalid time, which elapsedSeconds counts as 0.
    return QDateTime::fromString(text, Qt::ISODate);
}

int elapsedSeconds(const QDateTime& start, const QDateTime& now) {
    if (!start.isValid() || !now.isValid())
        return 0;
    // A clock set back yields 0 instead of a negative time. The upper bound, a little over nine
    // hours, is applied before the narrowing to int.
    return static_cast<int>(std::clamp<qint64>(start.secsTo(now), 0, 32767));
}

}  // namespace testclock
