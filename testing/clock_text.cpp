// SPDX-License-Identifier: GPL-3.0-or-later
#include "testing/clock_text.h"

#include "platform/basic_text.h"

#include <QRegularExpression>

namespace testclock {

std::optional<int> limitSeconds(const QString& text) {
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

QString testTimeText(const QString& limit) {
    const QString minutes = limit.mid(3, 2);
    const QString seconds = limit.mid(6, 2);
    if (basic::numberValue(minutes) > 9)
        return QLatin1Char(' ') + minutes + QStringLiteral(" minutes ") + seconds +
               QStringLiteral(" seconds");
    return QLatin1Char(' ') + limit.mid(4, 1) + QStringLiteral(" minute ") + seconds +
           QStringLiteral(" seconds");
}

QString caption(int minutes, int seconds, int problemsLeft) {
    return basic::numberText(minutes) + QStringLiteral(" minutes ") + basic::numberText(seconds) +
           QStringLiteral(" seconds") + QStringLiteral("  (") + basic::numberText(problemsLeft) +
           QStringLiteral(" to go)");
}

QString finishTimeText(int minutes, int seconds) {
    const bool plural = minutes > 9 || minutes < 1;
    return basic::numberText(minutes) +
           (plural ? QStringLiteral(" minutes ") : QStringLiteral(" minute ")) +
           basic::numberText(seconds) + QStringLiteral(" seconds");
}

QString dateTimeText(const QDateTime& time) {
    return time.toString(Qt::ISODate);
}

QDateTime fromDateTimeText(const QString& text) {
    return QDateTime::fromString(text, Qt::ISODate);
}

int elapsedSeconds(const QDateTime& start, const QDateTime& now) {
    if (!start.isValid() || !now.isValid())
        return 0;
    return static_cast<int>(std::clamp<qint64>(start.secsTo(now), 0, 32767));
}

}  // namespace testclock
