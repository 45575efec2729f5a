// SPDX-License-Identifier: GPL-3.0-or-later
// The number texts of the program: how a number is written into a box or a
// caption, how a typed text is read as a number, and the two rounding rules.
#pragma once

#include <QLocale>
#include <QString>
#include <cstdint>
#include <optional>

namespace basic {

// The decimal form of a number with one leading blank, or a minus sign in its
// place: 7 gives " 7", -3 gives "-3", 0.5 gives " .5", 2.5 gives " 2.5".
QString numberText(double value);

// Reads a number from the start of a text: blanks are skipped wherever they
// stand, then an optional sign, digits, a decimal fraction and an exponent are
// read up to the first other character. A text that does not begin with a
// number has the value 0 ("", "a", "a12"); " 12", "012", "1 2" and "12a" give 12.
double numberValue(const QString& text);

// The value of a typed answer: numberValue, and where `locale` (the
// reader's) writes decimals with a comma, a comma in place of the point
// reads as one, so "2,5" is 2.5 as "2.5" is. Elsewhere it is numberValue
// itself ("2,5" reads as 2).
double answerValue(const QString& typed, const QLocale& locale = QLocale());

// Halves to the even whole number: 12.5 gives 12, 13.5 gives 14, 0.6 gives 1.
double roundHalfEven(double value);

// Halves away from zero: 62.5 gives 63, -2.5 gives -3.
double roundHalfAwayFromZero(double value);

// A typed value turned into a 16-bit Integer (halves to even); nothing when it
// lies beyond the 16-bit range, so a value such as 9e99 is never wrapped.
std::optional<std::int16_t> toInteger(double value);

}  // namespace basic
