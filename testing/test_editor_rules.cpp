// SPDX-License-Identifier: GPL-3.0-or-later
#include "testing/test_editor_rules.h"

#include "platform/basic_text.h"

#include <QCoreApplication>

namespace editor {
namespace {

int wholeNumber(const QString& text) {
    return static_cast<int>(basic::numberValue(text));
}

// A sign that names no operation matches neither test, so the upper number then comes first.
bool showsLowerFirst(const QString& sign) {
    const std::optional<Operation> operation = operationOfSign(sign);
    return operation == Operation::Addition || operation == Operation::Multiplication;
}

}  // namespace

std::optional<TestTypeChoice> typeChoice(int index) {
    const std::optional<Operation> operation = operationOfIndex(index);
    if (!operation)
        return std::nullopt;
    return TestTypeChoice{
        signOf(*operation),
        QCoreApplication::translate("Form5", "Test for %1").arg(shownNameOf(*operation)),
        numberOf(*operation)};
}

// The order of the checks decides the result for half-filled boxes: in a subtraction with an empty
// upper box and 5 below, 5 > 0 gives TopMustBeHigher, not Incomplete.
Check checkProblem(const QString& sign, const QString& top, const QString& bottom) {
    const QString upper = top.trimmed();
    const QString lower = bottom.trimmed();
    const std::optional<Operation> operation = operationOfSign(sign);
    // Both boxes must be filled here; otherwise an empty lower box would count as divisor 0 and be
    // refused aloud instead of ending as Incomplete.
    if (operation == Operation::Division && !upper.isEmpty() && !lower.isEmpty()) {
        // A division by 0 would leave no whole answer either.
        const int divisor = wholeNumber(lower);
        // The test for 0 has to come first, since % by 0 is undefined. 7 over 2 leaves 1 and is
        // refused, 8 over 2 leaves 0 and passes.
        if (divisor == 0 || wholeNumber(upper) % divisor != 0)
            return Check::NotEvenlyDivisible;
    }
    if (operation == Operation::Subtraction && wholeNumber(lower) > wholeNumber(upper))
        return Check::TopMustBeHigher;
    if (upper.isEmpty() || lower.isEmpty())
        return Check::Incomplete;
    return Check::Accepted;
}

QString refusalText(Check check) {
    switch (check) {
        case Check::NotEvenlyDivisible:
            return QCoreApplication::translate(
                "Form5", "The numbers cannot be divided evenly.Please enter again");
        case Check::TopMustBeHigher:
            return QCoreApplication::translate(
                "Form5", "The top Input Box must have a higher number. Please enter again.");
        case Check::Accepted:
        case Check::Incomplete:
            break;
    }
    return {};
}

QString problemLine(const QString& sign, const QString& top, const QString& bottom) {
    const QString upper = top.trimmed();
    const QString lower = bottom.trimmed();
    // For "+", 12 above 3 gives "  3 + 12", and 3 above 12 gives "12 + 3". The blanks depend on
    // the number shown first, not on the upper box.
    const QString& first = showsLowerFirst(sign) ? lower : upper;
    const QString& second = showsLowerFirst(sign) ? upper : lower;
    const QString lead = wholeNumber(first) < 10 ? QStringLiteral("  ") : QString();
    return lead + first + QLatin1Char(' ') + sign + QLatin1Char(' ') + second;
}

// ProblemCount starts at 1 because slot 0 is the header, so a count of 2 means one problem. The
// number is passed to translate() to pick the plural form and put into %1 separately.
QString counterText(int problemCount) {
    const int problems = problemCount - 1;
    // English says "Problem" for one, "Problems" for any other count; a
    // translation gives its plural forms.
    const QString text =
        problemCount == 2 ? QCoreApplication::translate("Form5", "%1 Problem", nullptr, problems)
                          : QCoreApplication::translate("Form5", "%1 Problems", nullptr, problems);
    return text.arg(basic::numberText(problems));
}

}  // namespace editor
