// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/times_tables.h"

#include "core/app_context.h"
#include "platform/basic_text.h"
#include "practice/answer_pause.h"
#include "practice/flash_card_window.h"
#include "sound/sound_lists.h"

#include <cmath>

namespace {

// Takes back what the practice changed on the shared card window (caption, answer limit, Stop
// button) before the testing menu returns. Only the Stop button leads here; a program that is
// ending returns without touching the windows.
void endPractice(AppContext& ctx, Form1& card) {
    card.showCaption(Form1::tr("Numerola for Windows"));
    card.clearCard();
    card.setAnswerLimit(Form1::kAnswerLimit);
    card.showPracticeStopButton(false);
    card.hide();
    ctx.windows.show(WindowId::TESTMENU);
}

}  // namespace

QString timesTableAnswer(int n, double multiplier) {
    // Written as the card writes numbers (15 significant digits), so 3 x 0.1
    // reads as .3 and not as the float noise beyond it.
    QString text = basic::numberText(n * multiplier);
    if (text.startsWith(QLatin1Char(' ')))
        text.remove(0, 1);
    return text;
}

void runTimesTablePractice(AppContext& ctx) {
    ProgramState& s = ctx.state;
    ctx.windows.hide(WindowId::TESTMENU);
    Form1& card = ctx.windows.get<Form1>();
    card.show();
    card.raise();
    card.showAnswerButton(false);
    // A stop left over from an earlier run would end this one at its first card.
    s.StopPressed = False;
    card.showPracticeStopButton(true);
    int n = 1;
    card.showCaption(Form1::tr("Times tables"));
    playSoundCue(ctx, kInfoSound);

    const QString typed = ctx.prompts.inputBox(
        Form1::tr("Enter the number to multiply with. Click the stop button to end."),
        Form1::tr("Multiplier"), QStringLiteral("1"));
    if (ctx.ending())
        return;
    const double m = basic::answerValue(typed);
    // A value too large for any number ("1e999"), or one whose products are
    // ("1e308", whose 2 x would read as 0), can make no card either.
    if (typed.isEmpty() || m == 0 || !std::isfinite(12 * m)) {
        card.showPracticeStopButton(false);
        card.hide();
        ctx.windows.show(WindowId::TESTMENU);
        return;
    }

    for (;;) {
        card.clearAnswer();
        card.focusAnswer(false);
        card.showProblem(QStringLiteral("  ") + basic::numberText(n),
                         signOf(Operation::Multiplication) + basic::numberText(m));
        s.AnswerText = timesTableAnswer(n, m);
        // The limit follows the product's length, so 12 x 12 leaves room for the three digits of
        // 144.
        card.setAnswerLimit(s.AnswerText.size());

        // Read back from the shown text, so the comparison uses the rounded product: 3 x 0.1 is
        // expected as .3, not 0.30000000000000004.
        const double expected = basic::numberValue(s.AnswerText);
        // Waits by yielding until the typed value matches; no Enter is needed.
        while (basic::answerValue(card.typedAnswer()) != expected) {
            if (!ctx.yield())
                return;
            if (s.StopPressed == True)
                break;
        }
        // The break above leaves only the waiting loop, so the stop is tested again before the
        // pause.
        if (s.StopPressed == True)
            break;
        AnswerPause(ctx, std::nullopt);
        if (ctx.ending())
            return;
        n = n == 12 ? 1 : n + 1;
    }
    endPractice(ctx, card);
}
