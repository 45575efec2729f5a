// SPDX-License-Identifier: GPL-3.0-or-later
// What the test editor decides without looking at a window: the operation a
// type button chooses, whether a typed problem may join the list, how a
// problem is written into the list, and the counter under it.
#pragma once

#include "core/operation.h"

#include <QString>
#include <optional>

namespace editor {

// A test holds this many problems at most (slots 1 to 50 after the header).
constexpr int kMaxProblems = 50;

struct TestTypeChoice {
    QString sign;   // TestOperator
    QString title;  // the editor's type title
    int type = 0;   // TestType
};

// The type button with index 0 to 3 (the operation's index). Nothing for
// another index.
std::optional<TestTypeChoice> typeChoice(int index);

enum class Check {
    Accepted,            // both boxes hold a number and it may be added
    Incomplete,          // a box is empty: nothing to add, nothing to say
    NotEvenlyDivisible,  // a division with a remainder, or by 0
    TopMustBeHigher,     // a subtraction whose lower number is greater
};

// Checks the texts of the upper and lower box for a test whose sign is
// `sign`. An empty box counts as 0 in the subtraction check.
Check checkProblem(const QString& sign, const QString& top, const QString& bottom);

// The message of a refusal, or an empty text for Accepted and Incomplete.
QString refusalText(Check check);

// The list line of a problem typed as `top` above `bottom`. Addition and
// multiplication show the lower number first, subtraction and division the
// upper one; a first number below 10 is led by two blanks.
QString problemLine(const QString& sign, const QString& top, const QString& bottom);

// The counter under the list for ProblemCount (1 + the problems in the list):
// " 1 Problem", " 0 Problems", " 2 Problems".
QString counterText(int problemCount);

}  // namespace editor
