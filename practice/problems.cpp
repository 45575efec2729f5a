// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/problems.h"

#include "platform/basic_text.h"
#include "platform/clock.h"

#include <QCoreApplication>
#include <algorithm>

namespace {

// The values "a random number from 1 to n" can take. For n below 1 the rule
// int(r * n) + 1 still gives numbers, just not from 1 to n.
struct Range {
    // Both ends belong to the range; a specific number is a range whose two ends are equal.
    int low;
    int high;
};

// Below 1 the product r * n is cut toward zero, so the highest value is 1 and the lowest n + 2: n
// = -3 gives -1 to 1, while 0 and -1 give only 1.
Range drawRange(int n) {
    if (n >= 1)
        return {1, n};
    return {std::min(1, n + 2), 1};
}

// Compares the smallest sum that addition() could draw with the highest total; if even that is too
// large, its loop would never end. The modes here must stay in step with the ones there. "Same
// number plus 1" is asked first because addition() applies it last, so it wins when both modes are
// on.
std::optional<QString> additionCannotDraw(const ProgramState& s) {
    const int total = s.AddHighestTotal;
    const Range bottom = s.AddSpecificOn == True ? Range{s.AddSpecificNumber, s.AddSpecificNumber}
                                                 : drawRange(total / 2);
    const int b = bottom.low;  // every sum grows with the bottom number
    QString why;
    if (s.AddSamePlusOneOn) {
        // A specific number of 5 with a highest total of 10 gives 6 + 5 = 11, so no card fits.
        if (2 * b + 1 > total)
            why = QCoreApplication::translate(
                      "Messages",
                      "No addition card fits the number limits. With \"Add same number plus "
                      "1\" the smallest sum, %1 + %2, is more than the highest total, %3.\n\n"
                      "Please choose Limits on the main menu and change them.")
                      .arg(b + 1)
                      .arg(b)
                      .arg(total);
    } else if (s.AddSameOn == True) {
        if (2 * b > total)
            why = QCoreApplication::translate(
                      "Messages",
                      "No addition card fits the number limits. With \"Add same number\" the "
                      "smallest sum, %1 + %1, is more than the highest total, %2.\n\n"
                      "Please choose Limits on the main menu and change them.")
                      .arg(b)
                      .arg(total);
    } else {
        // The top number has its own range here, so both minimums are added: a total of 2 still
        // allows 1 + 1, a total of 1 allows nothing.
        const int top = drawRange(total).low;
        if (top + b > total)
            why = QCoreApplication::translate(
                      "Messages",
                      "No addition card fits the number limits. The smallest sum, %1 + %2, is "
                      "more than the highest total, %3.\n\n"
                      "Please choose Limits on the main menu and change them.")
                      .arg(top)
                      .arg(b)
                      .arg(total);
    }
    if (why.isEmpty())
        return std::nullopt;
    return why;
}

// Tries all four corners because a multiplier below zero turns the order round: with -2 the
// smallest product is 12 x -2 = -24 and not 1 x -2. The factors are kept along with the product,
// for the message.
std::optional<QString> multiplicationCannotDraw(const ProgramState& s) {
    const Range top{1, 12};
    const Range bottom = s.MulSpecificOn ? Range{s.MulSpecificMultiplier, s.MulSpecificMultiplier}
                                         : drawRange(s.MulHighestMultiplier);
    // The smallest product lies at a corner of the two ranges.
    int smallest = top.low * bottom.low;
    int smallTop = top.low;
    int smallBottom = bottom.low;
    for (int t : {top.low, top.high}) {
        for (int b : {bottom.low, bottom.high}) {
            if (t * b < smallest) {
                smallest = t * b;
                smallTop = t;
                smallBottom = b;
            }
        }
    }
    // A product equal to the total is allowed, just as multiplication() rejects only larger ones.
    if (smallest <= s.MulHighestTotal)
        return std::nullopt;
    return QCoreApplication::translate(
               "Messages",
               "No multiplication card fits the number limits. The smallest product, "
               "%1 x %2, is more than the highest total, %3.\n\n"
               "Please choose Limits on the main menu and change them.")
        .arg(smallTop)
        .arg(smallBottom)
        .arg(s.MulHighestTotal);
}

// Draws until the sum fits. It has no exit of its own for impossible limits, so additionCannotDraw
// must have been asked first.
PracticeCard addition(const ProgramState& s, RandomSource& random) {
    for (;;) {
        int top = randomFrom1To(random, s.AddHighestTotal);
        // With a total of 20 the bottom number is 1 to 10 and the top 1 to 20, so 15 + 8 = 23 is
        // drawn again.
        const int bottom = s.AddSpecificOn == True ? s.AddSpecificNumber
                                                   : randomFrom1To(random, s.AddHighestTotal / 2);
        if (s.AddSameOn == True)
            top = bottom;
        // Comes after the plain "same number" step and overrides it.
        if (s.AddSamePlusOneOn)
            top = bottom + 1;
        if (top + bottom > s.AddHighestTotal)
            continue;
        return {top, bottom, QStringLiteral("  ") + basic::numberText(top),
                signOf(Operation::Addition) + basic::numberText(bottom), digitsOf(top + bottom)};
    }
}

PracticeCard subtraction(const ProgramState& s, RandomSource& random) {
    int top;
    int bottom;
    if (s.SubSpecificOn) {
        // With 9 the bottom number is 1 to 9, so the differences run from 8 down to 0.
        top = s.SubSpecificSubtractor;
        bottom = randomFrom1To(random, s.SubSpecificSubtractor);
    } else {
        const int p = randomFrom1To(random, s.SubHighestSubtractor);
        const int q = randomFrom1To(random, s.SubHighestSubtractor);
        // The larger draw goes on top, so the difference is never negative: 3 and 8 become 8 - 3.
        top = std::max(p, q);
        bottom = std::min(p, q);
    }
    return {top, bottom, basic::numberText(top),
            signOf(Operation::Subtraction) + basic::numberText(bottom), digitsOf(top - bottom)};
}

// Like addition(), relies on the check made before it to be sure the loop ends. With a total of
// 50, 12 x 6 is drawn again and 5 x 6 is kept.
PracticeCard multiplication(const ProgramState& s, RandomSource& random) {
    for (;;) {
        const int top = randomFrom1To(random, 12);
        const int bottom = s.MulSpecificOn ? s.MulSpecificMultiplier
                                           : randomFrom1To(random, s.MulHighestMultiplier);
        if (top * bottom > s.MulHighestTotal)
            continue;
        return {top, bottom, basic::numberText(top),
                signOf(Operation::Multiplication) + basic::numberText(bottom),
                digitsOf(top * bottom)};
    }
}

// Works backwards from the answer, so no card leaves a remainder and none has to be rejected:
// quotient 7 and divisor 6 put 42 on top.
PracticeCard division(const ProgramState& s, RandomSource& random) {
    const int quotient = randomFrom1To(random, s.DivQuotientRange);
    const int divisor =
        s.DivSpecificOn ? s.DivSpecificDivisor : randomFrom1To(random, s.DivHighestDivisor);
    return {quotient * divisor, divisor, basic::numberText(quotient * divisor),
            signOf(Operation::Division) + basic::numberText(divisor), basic::numberText(quotient)};
}

}  // namespace

QString digitsOf(int value) {
    QString text = basic::numberText(value);
    if (text.startsWith(QLatin1Char(' ')))
        text.remove(0, 1);
    return text;
}

std::optional<QString> drillCannotDraw(const ProgramState& state, Operation operation) {
    switch (operation) {
        case Operation::Addition:
            return additionCannotDraw(state);
        case Operation::Multiplication:
            return multiplicationCannotDraw(state);
        default:
            return std::nullopt;  // subtraction and division never draw again
    }
}

std::optional<PracticeCard> drawPracticeCard(const ProgramState& state, Operation operation,
                                             RandomSource& random) {
    // Asked for every card, so limits changed between two cards cannot start an endless draw. The
    // message is dropped here; a caller that wants to show it calls drillCannotDraw itself.
    if (drillCannotDraw(state, operation))
        return std::nullopt;
    switch (operation) {
        case Operation::Addition:
            return addition(state, random);
        case Operation::Subtraction:
            return subtraction(state, random);
        case Operation::Multiplication:
            return multiplication(state, random);
        case Operation::Division:
            return division(state, random);
    }
    return std::nullopt;
}
