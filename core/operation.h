// SPDX-License-Identifier: GPL-3.0-or-later
// The four operations the program drills and tests, with the sign it shows
// for each and the number that stands for each: the kind of a drill and the
// type code a test file starts with.
#pragma once

#include <QString>
#include <optional>

enum class Operation { Addition = 1, Subtraction, Multiplication, Division };

// The four in the program's order.
inline constexpr Operation kOperations[] = {Operation::Addition, Operation::Subtraction,
                                            Operation::Multiplication, Operation::Division};

// The number of an operation, 1 to 4, as test files write it.
constexpr int numberOf(Operation operation) {
    return static_cast<int>(operation);
}
// The operation with that number; nothing for any other number.
std::optional<Operation> operationOfNumber(int number);

// The sign on a card and in the test editor's list: "+", "-", "x" and the
// division sign.
QString signOf(Operation operation);
// The operation shown with that sign; nothing for any other text.
std::optional<Operation> operationOfSign(const QString& sign);

// The operation's name as its buttons show it: "Addition" and so on. The
// answer log writes it in small letters, so it is never translated.
QString nameOf(Operation operation);

// The name in the program's language, for display only (context
// "Operations"): "Addition", in German "Plus".
QString shownNameOf(Operation operation);

// The sign in the program's language, for display only (context "Signs"):
// English keeps "x" and the division sign; a language may write its
// schools' own, such as "·" or ":". Files and the answer log keep signOf.
QString shownSignOf(Operation operation);

// The test type buttons and other lists of the four count from 0.
constexpr int indexOf(Operation operation) {
    return numberOf(operation) - 1;
}
inline std::optional<Operation> operationOfIndex(int index) {
    return operationOfNumber(index + 1);
}
