// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/operation.h"

#include <QCoreApplication>

// The range is checked before the cast, so no value outside the four is ever made: 0 and 5 give
// nothing, 4 gives Division. operationOfIndex relies on this too, as index -1 arrives here as 0.
std::optional<Operation> operationOfNumber(int number) {
    if (number < numberOf(Operation::Addition) || number > numberOf(Operation::Division))
        return std::nullopt;
    return static_cast<Operation>(number);
}

QString signOf(Operation operation) {
    switch (operation) {
        case Operation::Addition:
            return QStringLiteral("+");
        case Operation::Subtraction:
            return QStringLiteral("-");
        case Operation::Multiplication:
            return QStringLiteral("x");
        case Operation::Division:
            return QString(QChar(0x00F7));
    }
    // Reached only by a value cast from outside the four, which gets an empty string.
    return {};
}

// Searches through signOf, so the two stay inverse when a sign changes. The match is exact: "X" or
// "+ " finds nothing, and a translated sign is found only where it equals the one signOf gives.
std::optional<Operation> operationOfSign(const QString& sign) {
    for (Operation operation : kOperations)
        if (sign == signOf(operation))
            return operation;
    return std::nullopt;
}

QString nameOf(Operation operation) {
    switch (operation) {
        case Operation::Addition:
            return QStringLiteral("Addition");
        case Operation::Subtraction:
            return QStringLiteral("Subtraction");
        case Operation::Multiplication:
            return QStringLiteral("Multiplication");
        case Operation::Division:
            return QStringLiteral("Division");
    }
    return {};
}

// The names are repeated as literals instead of passing nameOf's result, because Qt's translation
// tools collect only literal text from the source. Without a translation the English literal
// itself comes back.
QString shownNameOf(Operation operation) {
    switch (operation) {
        case Operation::Addition:
            return QCoreApplication::translate("Operations", "Addition");
        case Operation::Subtraction:
            return QCoreApplication::translate("Operations", "Subtraction");
        case Operation::Multiplication:
            return QCoreApplication::translate("Operations", "Multiplication");
        case Operation::Division:
            return QCoreApplication::translate("Operations", "Division");
    }
    return {};
}

// The third argument is a note for translators and also part of the key a translation is looked up
// by, so rewording it means updating the translation files.
QString shownSignOf(Operation operation) {
    switch (operation) {
        case Operation::Addition:
            return QCoreApplication::translate("Signs", "+", "the sign of addition on a card");
        case Operation::Subtraction:
            return QCoreApplication::translate("Signs", "-", "the sign of subtraction on a card");
        case Operation::Multiplication:
            return QCoreApplication::translate(
                "Signs", "x",
                "the sign of multiplication on a card: x, the times sign or a middle dot, as the "
                "reader's schools write it");
        case Operation::Division:
            // translate() reads this literal as UTF-8, so the file has to keep that encoding.
            return QCoreApplication::translate(
                "Signs", "÷",
                "the sign of division on a card: the division sign or a colon, as the reader's "
                "schools write it");
    }
    return {};
}
