// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/limits_rules.h"

#include "platform/basic_text.h"
#include "practice/problems.h"

#include <QCoreApplication>
#include <QStringList>

namespace limits {

// Holds the rules for nine number limits and for the drill modes that go with them. A table gives
// each limit its state variable, range and message, and storeBoxTexts runs nine texts through it,
// writing to ProgramState as it goes. switchOnAdditionMode turns on a chosen mode, and
// noCardReason judges the limits and modes together, explaining a conflict with the smallest
// possible card. The index storeBoxTexts returns is valid for both the table and the texts, so the
// two must keep the same order.
const std::array<LimitBox, kBoxCount>& limitBoxes() {
    // Both ends of a range are accepted: an addition total of 2 or 999 passes, 1 or 1000 does not.
    // The macro only marks a message for translation, so whoever shows it has to translate it.
    static const std::array<LimitBox, kBoxCount> boxes = {{
        {&ProgramState::AddHighestTotal, 2, 999,
         QT_TRANSLATE_NOOP("LIMITSFORM",
                           "You have entered an incorrect value for Addition(Highest Total).")},
        {&ProgramState::MulHighestTotal, 1, 144,
         QT_TRANSLATE_NOOP(
             "LIMITSFORM",
             "You have entered an incorrect value for Multiplication(Highest Total).")},
        {&ProgramState::MulHighestMultiplier, 1, 12,
         QT_TRANSLATE_NOOP(
             "LIMITSFORM",
             "You have entered an incorrect value for Multiplication(Highest Multiplier)")},
        {&ProgramState::MulSpecificMultiplier, 1, 12,
         QT_TRANSLATE_NOOP(
             "LIMITSFORM",
             "You have entered an incorrect value for Multiplication(Specific Multiplier)")},
        {&ProgramState::DivHighestDivisor, 1, 12,
         QT_TRANSLATE_NOOP("LIMITSFORM",
                           "You have entered an incorrect value for Division(Highest Divisor)")},
        {&ProgramState::DivSpecificDivisor, 1, 12,
         QT_TRANSLATE_NOOP("LIMITSFORM",
                           "You have entered an incorrect value for Division(Specific Divisor)")},
        {&ProgramState::SubHighestSubtractor, 1, 144,
         QT_TRANSLATE_NOOP(
             "LIMITSFORM",
             "You have entered an incorrect value for Subtraction(Highest Subtractor)")},
        {&ProgramState::SubSpecificSubtractor, 1, 144,
         QT_TRANSLATE_NOOP(
             "LIMITSFORM",
             "You have entered an incorrect value for Subtraction(Specific Subtractor)")},
        {&ProgramState::AddSpecificNumber, 1, 144,
         QT_TRANSLATE_NOOP("LIMITSFORM",
                           "You have entered an incorrect value for Addition(Specific Number)")},
    }};
    return boxes;
}

// Judges only whether the value fits an Integer. A text of "2000" comes back as 2000 and is
// refused later, by the range test in storeBoxTexts.
std::optional<Integer> readBoxValue(const QString& text) {
    return basic::toInteger(basic::numberValue(text));
}

std::optional<size_t> storeBoxTexts(ProgramState& state,
                                    const std::array<QString, kBoxCount>& texts) {
    for (size_t i = 0; i < kBoxCount; ++i) {
        const LimitBox& box = limitBoxes()[i];
        const std::optional<Integer> value = readBoxValue(texts[i]);
        if (!value)
            return i;
        // Stored before the range test. With 200 typed for the highest multiplier (1 to 12), the
        // state holds 200 and the result is index 2; the two limits before it are stored as well,
        // and the six after it are untouched.
        state.*box.variable = *value;
        if (*value < box.lowest || *value > box.highest)
            return i;
    }
    return std::nullopt;
}

// Sets one flag and leaves the other two alone, so modes add up over several calls: SameNumber and
// later SpecificNumber leaves both on. additionReason has to deal with such pairs.
void switchOnAdditionMode(ProgramState& state, AdditionChoice choice) {
    switch (choice) {
        case AdditionChoice::None:
            break;
        case AdditionChoice::SameNumber:
            state.AddSameOn = True;
            break;
        case AdditionChoice::SamePlusOne:
            // This flag is a plain bool, while the other two hold True and are compared with it in
            // additionReason.
            state.AddSamePlusOneOn = true;
            break;
        case AdditionChoice::SpecificNumber:
            state.AddSpecificOn = True;
            break;
    }
}

namespace {

// A mode's name as its label in the window shows it, in quotes.
QString quoted(const char* name) {
    // The name is looked up at run time, so each caller must mark its text with QT_TRANSLATE_NOOP
    // in this same context for it to be found.
    return QLatin1Char('"') + QCoreApplication::translate("LIMITSFORM", name) + QLatin1Char('"');
}

QString number(int value) {
    return QString::number(value);
}

// Whether a drill can draw is the drills' own rule; the window only says, in
// its own words, which limits and modes conflict and how to mend them. The
// card it names is the smallest the drill could draw: when even that one
// breaks the highest total, every card does.
QString additionReason(const ProgramState& s) {
    const bool specific = s.AddSpecificOn == True;
    const bool same = s.AddSameOn == True;
    const bool plusOne = s.AddSamePlusOneOn;
    const int bottom = specific ? s.AddSpecificNumber : 1;
    // Plus one takes precedence when same number is on too. With a specific number of 5, plus one
    // gives 6 + 5 = 11, same number gives 5 + 5 = 10, and neither gives 1 + 5 = 6. With no mode
    // on, the card is 1 + 1 = 2.
    const int top = plusOne ? bottom + 1 : same ? bottom : 1;
    const int sum = top + bottom;

    // %1 + %2 = %3 is the smallest card, %4 the highest total, %5 and %6 the
    // modes that are on.
    const QString mode = plusOne ? quoted(QT_TRANSLATE_NOOP("LIMITSFORM", "Add same number plus 1"))
                                 : quoted(QT_TRANSLATE_NOOP("LIMITSFORM", "Add same number"));
    // The text in mode names a mode even when neither of its two is on, so only the branches that
    // have tested for one may use it.
    const QString specificMode = quoted(QT_TRANSLATE_NOOP("LIMITSFORM", "Add specific number"));
    QString text;
    // The pair has to be tested before the single modes; otherwise its message would leave out one
    // of the modes and one way to mend the conflict.
    if ((plusOne || same) && specific)
        text = QCoreApplication::translate(
                   "LIMITSFORM",
                   "No addition card fits these limits: with %5 and %6 on, the smallest card "
                   "would be %1 + %2 = %3, more than the highest total %4.\n\nRaise the highest "
                   "total for addition to at least %3, or select %6 and enter a smaller number.")
                   .arg(number(top), number(bottom), number(sum), number(s.AddHighestTotal), mode,
                        specificMode);
    else if (plusOne || same)
        text = QCoreApplication::translate(
                   "LIMITSFORM",
                   "No addition card fits these limits: with %5 on, the smallest card would be "
                   "%1 + %2 = %3, more than the highest total %4.\n\nRaise the highest total for "
                   "addition to at least %3.")
                   .arg(number(top), number(bottom), number(sum), number(s.AddHighestTotal), mode);
    else if (specific)
        text = QCoreApplication::translate(
                   "LIMITSFORM",
                   "No addition card fits these limits: with %5 on, the smallest card would be "
                   "%1 + %2 = %3, more than the highest total %4.\n\nRaise the highest total for "
                   "addition to at least %3, or select %5 and enter a smaller number.")
                   .arg(number(top), number(bottom), number(sum), number(s.AddHighestTotal),
                        specificMode);
    else
        text = QCoreApplication::translate(
                   "LIMITSFORM",
                   "No addition card fits these limits: the smallest card would be %1 + %2 = "
                   "%3, more than the highest total %4.\n\nRaise the highest total for addition "
                   "to at least %3.")
                   .arg(number(top), number(bottom), number(sum), number(s.AddHighestTotal));
    return text;
}

// The other factor is at its smallest, 1, so the product equals the multiplier. A specific
// multiplier of 12 with a highest total of 10 gives 1 x 12 = 12, and the message asks for a total
// of at least 12.
QString multiplicationReason(const ProgramState& s) {
    const bool specific = s.MulSpecificOn;
    const int bottom = specific ? s.MulSpecificMultiplier : 1;
    const int product = 1 * bottom;
    if (specific)
        return QCoreApplication::translate(
                   "LIMITSFORM",
                   "No multiplication card fits these limits: with %4 on, the smallest card "
                   "would be 1 x %1 = %2, more than the highest total %3.\n\nRaise the highest "
                   "total for multiplication to at least %2, or check %4 and enter a smaller "
                   "multiplier.")
            .arg(number(bottom), number(product), number(s.MulHighestTotal),
                 quoted(QT_TRANSLATE_NOOP("LIMITSFORM", "Specific multiplier")));
    return QCoreApplication::translate(
               "LIMITSFORM",
               "No multiplication card fits these limits: the smallest card would be 1 x %1 = "
               "%2, more than the highest total %3.\n\nRaise the highest total for "
               "multiplication to at least %2.")
        .arg(number(bottom), number(product), number(s.MulHighestTotal));
}

}  // namespace

// Addition is judged first, so when both drills are stuck only the addition message is given; the
// one for multiplication appears at a later call, once addition is mended. The limits must already
// be stored in the state passed in.
std::optional<QString> noCardReason(const ProgramState& state) {
    if (drillCannotDraw(state, Operation::Addition))
        return additionReason(state);
    if (drillCannotDraw(state, Operation::Multiplication))
        return multiplicationReason(state);
    return std::nullopt;
}

}  // namespace limits
