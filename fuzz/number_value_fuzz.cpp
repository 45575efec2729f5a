// SPDX-License-Identifier: GPL-3.0-or-later
// The number value of a typed text: an answer box, a limit box, a pause box,
// a percentage field of a results file. Any text gives a number (never NaN),
// blanks anywhere do not change it, and a value taken as a 16-bit Integer
// lies within a half of it and reads back through its own text.
#include "fuzz/fuzz_support.h"
#include "platform/basic_text.h"

#include <cmath>
#include <cstdint>

namespace {

void checkText(const QString& text) {
    const double value = basic::numberValue(text);
    fuzz::check(!std::isnan(value), "a text gave NaN");

    QString spread;
    for (QChar c : text) {
        spread.append(QLatin1Char(' '));
        spread.append(c);
    }
    const double spreadValue = basic::numberValue(spread);
    fuzz::check(spreadValue == value || (std::isnan(spreadValue) && std::isnan(value)),
                "blanks between the characters changed the value");

    const std::optional<std::int16_t> integer = basic::toInteger(value);
    if (integer) {
        fuzz::check(std::fabs(value - *integer) <= 0.5, "an Integer more than a half away");
        fuzz::check(basic::numberValue(basic::numberText(*integer)) == *integer,
                    "an Integer's text reads back as another number");
    } else {
        fuzz::check(!std::isfinite(value) || std::fabs(value) > 32767,
                    "a value within the 16-bit range was refused");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    checkText(QString::fromUtf8(bytes));
    checkText(QString::fromLatin1(bytes));
    return 0;
}
