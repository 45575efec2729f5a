// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/basic_text.h"

#include <cmath>
#include <limits>

namespace basic {

QString numberText(double value) {
    QString digits;
    const double magnitude = std::fabs(value);
    // Infinity equals its own floor, so the upper bound is what keeps it away from the integer
    // cast.
    if (magnitude == std::floor(magnitude) && magnitude < 1e15) {
        digits = QString::number(static_cast<long long>(magnitude));
    } else {
        digits = QString::number(magnitude, 'g', 15);
        if (digits.startsWith(QLatin1String("0.")))
            digits.remove(0, 1);  // ".5", never "0.5"
    }
    return (value < 0 ? QLatin1Char('-') : QLatin1Char(' ')) + digits;
}

double numberValue(const QString& text) {
    QString s;
    s.reserve(text.size());
    for (QChar c : text) {
        if (c != QLatin1Char(' ') && c != QLatin1Char('\t') && c != QLatin1Char('\n') &&
            c != QLatin1Char('\r'))
            s.append(c);
    }
    qsizetype i = 0;
    // isDigit also accepts digits of other scripts. The ASCII bound keeps them out, as a failed
    // conversion is taken for overflow below.
    const auto digitAt = [&](qsizetype k) {
        return k < s.size() && s[k].isDigit() && s[k].unicode() < 128;
    };
    QString number;
    if (i < s.size() && (s[i] == QLatin1Char('+') || s[i] == QLatin1Char('-')))
        number.append(s[i++]);
    bool anyDigit = false;
    while (digitAt(i)) {
        number.append(s[i++]);
        anyDigit = true;
    }
    if (i < s.size() && s[i] == QLatin1Char('.')) {
        number.append(s[i++]);
        while (digitAt(i)) {
            number.append(s[i++]);
            anyDigit = true;
        }
    }
    if (!anyDigit)
        return 0;
    // Any of the four letters becomes "e". The exponent is added only when a digit follows, so
    // "1e+" reads as 1.
    if (i < s.size() && QStringLiteral("eEdD").contains(s[i])) {
        qsizetype k = i + 1;
        QString exponent = QStringLiteral("e");
        if (k < s.size() && (s[k] == QLatin1Char('+') || s[k] == QLatin1Char('-')))
            exponent.append(s[k++]);
        if (digitAt(k)) {
            while (digitAt(k))
                exponent.append(s[k++]);
            number.append(exponent);
        }
    }
    bool ok = false;
    const double value = number.toDouble(&ok);
    if (ok)
        return value;
    // Only an exponent too large for a double lands here.
    return number.startsWith(QLatin1Char('-')) ? -std::numeric_limits<double>::infinity()
                                               : std::numeric_limits<double>::infinity();
}

double answerValue(const QString& typed, const QLocale& locale) {
    // A typed point wins over the comma: "1.234,5" is read up to the comma, as 1.234.
    if (locale.decimalPoint() != QLatin1String(",") || typed.contains(QLatin1Char('.')))
        return numberValue(typed);
    QString read = typed;
    const qsizetype comma = read.indexOf(QLatin1Char(','));
    if (comma >= 0)
        read[comma] = QLatin1Char('.');
    return numberValue(read);
}

double roundHalfEven(double value) {
    return std::nearbyint(value);  // the default rounding mode is to nearest, ties to even
}

double roundHalfAwayFromZero(double value) {
    return std::round(value);
}

std::optional<std::int16_t> toInteger(double value) {
    if (!std::isfinite(value))
        return std::nullopt;
    const double rounded = roundHalfEven(value);
    // Compared after rounding: 32767.5 goes to the even 32768 and is refused, while -32768.5 goes
    // to -32768 and fits.
    if (rounded < std::numeric_limits<std::int16_t>::min() ||
        rounded > std::numeric_limits<std::int16_t>::max())
        return std::nullopt;
    return static_cast<std::int16_t>(rounded);
}

}  // namespace basic
