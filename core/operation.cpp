// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/operation.h"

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
    return {};
}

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
