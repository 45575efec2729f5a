// SPDX-License-Identifier: GPL-3.0-or-later
#include "testing/test_editor_rules.h"

#include <gtest/gtest.h>

namespace {

// Checks the editor's rules without opening a window: the sign, title and code behind a type
// button, the verdict on a typed problem, its line in the list and the counter text. Each test
// walks a table of inputs and expected results through one or two functions of the editor
// namespace. Numbers go in as typed text, so an empty box and a leading zero are cases of their
// own. The division sign is built from its code point U+00F7, which keeps it independent of the
// source file's encoding.
const QString kDivide = QString(QChar(0x00F7));

}  // namespace

TEST(TestEditorRules, TypeButtonsChooseSignTitleAndCode) {
    const struct {
        int index;
        QString sign;
        QString title;
        int type;
    } cases[] = {
        {0, QStringLiteral("+"), QStringLiteral("Test for Addition"), 1},
        {1, QStringLiteral("-"), QStringLiteral("Test for Subtraction"), 2},
        {2, QStringLiteral("x"), QStringLiteral("Test for Multiplication"), 3},
        {3, kDivide, QStringLiteral("Test for Division"), 4},
    };
    for (const auto& c : cases) {
        const auto choice = editor::typeChoice(c.index);
        // Stops the test here when there is no choice, because the lines below dereference the
        // optional.
        ASSERT_TRUE(choice.has_value());
        EXPECT_EQ(choice->sign, c.sign);
        EXPECT_EQ(choice->title, c.title);
        EXPECT_EQ(choice->type, c.type);
    }
    // Buttons count from 0 while type codes count from 1, so 4 is a valid code for division but no
    // button index.
    EXPECT_FALSE(editor::typeChoice(4).has_value());
    EXPECT_FALSE(editor::typeChoice(-1).has_value());
}

TEST(TestEditorRules, ChecksOfAProblem) {
    using editor::Check;
    // The order of the rules shows in the rows with an empty box. Subtraction with an empty top
    // and 5 below is refused as too low, while 5 with an empty bottom is merely incomplete.
    // Numbers are compared by value: "09" is lower than "10". For division, a bottom of "0" or
    // "00" counts as not evenly divisible, even under a top of 0.
    const struct {
        QString sign;
        QString top;
        QString bottom;
        Check check;
    } cases[] = {
        {QStringLiteral("-"), QStringLiteral("5"), QStringLiteral("5"), Check::Accepted},
        {QStringLiteral("-"), QStringLiteral("5"), QStringLiteral("6"), Check::TopMustBeHigher},
        {QStringLiteral("-"), QString(), QStringLiteral("5"), Check::TopMustBeHigher},
        {QStringLiteral("-"), QStringLiteral("5"), QString(), Check::Incomplete},
        {QStringLiteral("-"), QStringLiteral("09"), QStringLiteral("10"), Check::TopMustBeHigher},
        {kDivide, QStringLiteral("7"), QStringLiteral("2"), Check::NotEvenlyDivisible},
        {kDivide, QStringLiteral("0"), QStringLiteral("7"), Check::Accepted},
        {kDivide, QStringLiteral("7"), QStringLiteral("0"), Check::NotEvenlyDivisible},
        {kDivide, QStringLiteral("0"), QStringLiteral("00"), Check::NotEvenlyDivisible},
        {kDivide, QStringLiteral("81"), QStringLiteral("9"), Check::Accepted},
        {kDivide, QString(), QStringLiteral("0"), Check::Incomplete},
        {QStringLiteral("+"), QStringLiteral("3"), QStringLiteral("99"), Check::Accepted},
        {QStringLiteral("x"), QStringLiteral("0"), QString(), Check::Incomplete},
        {QStringLiteral("x"), QString(), QString(), Check::Incomplete},
    };
    for (const auto& c : cases)
        EXPECT_EQ(editor::checkProblem(c.sign, c.top, c.bottom), c.check)
            << c.sign.toStdString() << " " << c.top.toStdString() << " " << c.bottom.toStdString();
    // The whole text is compared, spacing and punctuation included, so any rewording has to be
    // made here as well.
    EXPECT_EQ(editor::refusalText(Check::NotEvenlyDivisible),
              QStringLiteral("The numbers cannot be divided evenly.Please enter again"));
    EXPECT_EQ(editor::refusalText(Check::TopMustBeHigher),
              QStringLiteral("The top Input Box must have a higher number. Please enter again."));
}

TEST(TestEditorRules, ListLinesOrderAndLeadingBlanks) {
    // Addition and multiplication put the lower box first, subtraction and division the upper one.
    // The two leading blanks depend on the value of the first number, not on its length: "07" has
    // two characters but is below 10, so 4 and 07 give "  07 + 4".
    const struct {
        QString sign;
        QString top;
        QString bottom;
        QString line;
    } cases[] = {
        {QStringLiteral("+"), QStringLiteral("12"), QStringLiteral("5"),
         QStringLiteral("  5 + 12")},
        {QStringLiteral("+"), QStringLiteral("3"), QStringLiteral("12"), QStringLiteral("12 + 3")},
        {QStringLiteral("+"), QStringLiteral("4"), QStringLiteral("07"),
         QStringLiteral("  07 + 4")},
        {QStringLiteral("x"), QStringLiteral("7"), QStringLiteral("10"), QStringLiteral("10 x 7")},
        {QStringLiteral("x"), QStringLiteral("12"), QStringLiteral("9"),
         QStringLiteral("  9 x 12")},
        {QStringLiteral("-"), QStringLiteral("12"), QStringLiteral("5"), QStringLiteral("12 - 5")},
        {QStringLiteral("-"), QStringLiteral("5"), QStringLiteral("5"), QStringLiteral("  5 - 5")},
        {kDivide, QStringLiteral("8"), QStringLiteral("2"),
         QStringLiteral("  8 ") + kDivide + " 2"},
        {kDivide, QStringLiteral("81"), QStringLiteral("9"),
         QStringLiteral("81 ") + kDivide + " 9"},
        {kDivide, QStringLiteral("0"), QStringLiteral("7"),
         QStringLiteral("  0 ") + kDivide + " 7"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(editor::problemLine(c.sign, c.top, c.bottom), c.line) << c.line.toStdString();
}

TEST(TestEditorRules, CounterTexts) {
    // The argument counts the header record too, so the text shows one less: 1 gives " 0 Problems"
    // and 51 gives " 50 Problems". Just the count of one problem takes the singular.
    const struct {
        int problemCount;
        QString text;
    } cases[] = {
        {1, QStringLiteral(" 0 Problems")},
        {2, QStringLiteral(" 1 Problem")},
        {3, QStringLiteral(" 2 Problems")},
        {51, QStringLiteral(" 50 Problems")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(editor::counterText(c.problemCount), c.text);
}
