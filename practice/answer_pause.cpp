// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/answer_pause.h"

#include "core/app_context.h"
#include "platform/basic_text.h"
#include "practice/flash_card_window.h"

#include <limits>

namespace {

QString modeText(const ProgramState& s, std::optional<Operation> drill) {
    if (!drill)
        return {};
    switch (*drill) {
        case Operation::Addition:
            if (s.AddSpecificOn == True)
                return QStringLiteral("Addition -  Specific number    Correct ");
            if (s.AddSameOn == True)
                return QStringLiteral("Addition - Add same number      Correct ");
            if (s.AddSamePlusOneOn)
                return QStringLiteral("Addition - Same plus 1      Correct ");
            return QStringLiteral("Addition    Correct ");
        case Operation::Subtraction:
            return s.SubSpecificOn ? QStringLiteral("Subtraction - Specific number    Correct ")
                                   : QStringLiteral("Subtraction    Correct ");
        case Operation::Multiplication:
            return s.MulSpecificOn ? QStringLiteral("Mulitplication - Specific number    Correct ")
                                   : QStringLiteral("Multiplication    Correct ");
        case Operation::Division:
            return s.DivSpecificOn ? QStringLiteral("Division - Specific number    Correct ")
                                   : QStringLiteral("Division    Correct ");
    }
    return {};
}

}  // namespace

QString scoreCaption(const ProgramState& s, std::optional<Operation> drill) {
    const QString mode = modeText(s, drill);
    if (mode.isEmpty())
        return {};
    return mode + basic::numberText(s.CorrectCount) + QStringLiteral("  Incorrect ") +
           basic::numberText(s.IncorrectCount);
}

void addToCount(Integer& count) {
    if (count < std::numeric_limits<Integer>::max())
        ++count;
}

void AnswerPause(AppContext& ctx, std::optional<Operation> drill) {
    ProgramState& s = ctx.state;
    Form1& card = ctx.windows.get<Form1>();
    card.beginAnswerPause();
    while (s.PauseElapsed == False) {
        if (!ctx.yield())
            return;
    }
    card.endAnswerPause();
    s.PauseElapsed = False;
    s.EnterPressed = False;
    addToCount(s.CorrectCount);
    ShowScore(ctx, drill);
}

void ShowScore(AppContext& ctx, std::optional<Operation> drill) {
    const QString caption = scoreCaption(ctx.state, drill);
    if (!caption.isEmpty())
        ctx.windows.get<Form1>().showCaption(caption);
}
