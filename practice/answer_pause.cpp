// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/answer_pause.h"

#include "core/app_context.h"
#include "platform/basic_text.h"
#include "practice/flash_card_window.h"

#include <limits>

namespace {

// The caption of a drill's card with its two counts: %1 right, %2 wrong.
QString scoreText(const ProgramState& s, Operation drill) {
    switch (drill) {
        case Operation::Addition:
            // The first mode that is on names the line, so the order of these tests matters: with
            // both AddSameOn and AddSamePlusOneOn set, the score line says "Add same number",
            // while the drill's opening caption says "Number + 1".
            if (s.AddSpecificOn == True)
                return Form1::tr("Addition -  Specific number    Correct %1  Incorrect %2");
            if (s.AddSameOn == True)
                return Form1::tr("Addition - Add same number      Correct %1  Incorrect %2");
            if (s.AddSamePlusOneOn)
                return Form1::tr("Addition - Same plus 1      Correct %1  Incorrect %2");
            return Form1::tr("Addition    Correct %1  Incorrect %2");
        case Operation::Subtraction:
            return s.SubSpecificOn
                       ? Form1::tr("Subtraction - Specific number    Correct %1  Incorrect %2")
                       : Form1::tr("Subtraction    Correct %1  Incorrect %2");
        case Operation::Multiplication:
            return s.MulSpecificOn
                       ? Form1::tr("Mulitplication - Specific number    Correct %1  Incorrect %2")
                       : Form1::tr("Multiplication    Correct %1  Incorrect %2");
        case Operation::Division:
            return s.DivSpecificOn
                       ? Form1::tr("Division - Specific number    Correct %1  Incorrect %2")
                       : Form1::tr("Division    Correct %1  Incorrect %2");
    }
    return {};
}

}  // namespace

QString scoreCaption(const ProgramState& s, std::optional<Operation> drill) {
    if (!drill)
        return {};
    // Both counts go in with a single arg call, which fills %1 and %2 in one pass.
    return scoreText(s, *drill).arg(basic::numberText(s.CorrectCount),
                                    basic::numberText(s.IncorrectCount));
}

void addToCount(Integer& count) {
    if (count < std::numeric_limits<Integer>::max())
        ++count;
}

bool WaitThroughAnswerPause(AppContext& ctx) {
    ProgramState& s = ctx.state;
    Form1& card = ctx.windows.get<Form1>();
    // Starts the card's repeating timer, whose tick sets PauseElapsed. The flag has to be False on
    // entry, or the loop below is skipped and the green answer is never seen.
    card.beginAnswerPause();
    while (s.PauseElapsed == False) {
        if (!ctx.yield())
            return false;
    }
    // Stops the timer as well as emptying the box; a timer left running would set PauseElapsed
    // again and cut the next pause short.
    card.endAnswerPause();
    s.PauseElapsed = False;
    // Drops an Enter pressed during the pause, which would otherwise judge the next card while its
    // box is still empty.
    s.EnterPressed = False;
    return true;
}

void AnswerPause(AppContext& ctx, std::optional<Operation> drill) {
    if (!WaitThroughAnswerPause(ctx))
        return;
    // Counted only after a full pause, so an answer interrupted by the program ending adds
    // nothing.
    addToCount(ctx.state.CorrectCount);
    ShowScore(ctx, drill);
}

void ShowScore(AppContext& ctx, std::optional<Operation> drill) {
    const QString caption = scoreCaption(ctx.state, drill);
    if (!caption.isEmpty())
        ctx.windows.get<Form1>().showCaption(caption);
}
