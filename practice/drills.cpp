// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/drills.h"

#include "core/app_context.h"
#include "platform/basic_text.h"
#include "platform/prompts.h"
#include "practice/answer_pause.h"
#include "practice/flash_card_window.h"
#include "practice/problems.h"
#include "sound/sound_lists.h"

#include <QCoreApplication>

namespace {

// How a wait ended: the answer was accepted, the learner asked for the menu, or the program is
// ending. runCard stops the drill for both of the last two; run then tells them apart through
// ctx_.ending().
enum class Answer { Right, Leave, Ended };

QString openingCaption(const ProgramState& s, Operation operation) {
    switch (operation) {
        case Operation::Addition: {
            // Unlike the score line, the last mode that applies wins here.
            QString caption = Form1::tr("Addition");
            if (s.AddSameOn == True)
                caption = Form1::tr("Addition - Add same number ");
            if (s.AddSamePlusOneOn)
                caption = Form1::tr("Addition - Number + 1");
            if (s.AddSpecificOn == True)
                caption = Form1::tr("Addition - Specific number");
            return caption;
        }
        case Operation::Subtraction:
            return Form1::tr("Subtraction");
        case Operation::Multiplication:
            return s.MulSpecificOn ? Form1::tr("Multiplication - Specific")
                                   : Form1::tr("Multiplication");
        case Operation::Division:
            break;  // division keeps the caption the window has
    }
    return {};
}

// One run of a drill, from resetting the counts to returning to the menu. It shares ProgramState
// with the card window: the window's handlers set ReturnToMenu and EnterPressed while a wait
// yields, and the loops here read them afterwards.
class Drill {
public:
    Drill(AppContext& ctx, Operation operation)
        : ctx_(ctx), s_(ctx.state), kind_(operation), card_(ctx.windows.get<Form1>()) {}

    void run();

private:
    bool runCard();  // false when the drill is over
    Answer waitByValue();
    Answer waitForTypedZero();
    Answer waitForEnter();
    bool wrongAnswer();
    void rightAnswer();
    void sound() { playSoundCue(ctx_, kCorrectSound); }
    void pause() { AnswerPause(ctx_, kind_); }
    // Compares values, not text, so an empty box matches an answer of 0. waitForTypedZero exists
    // for that case.
    bool answerIsRight() const {
        return basic::answerValue(card_.typedAnswer()) == basic::numberValue(s_.AnswerText);
    }

    AppContext& ctx_;
    ProgramState& s_;
    Operation kind_;
    Form1& card_;
};

void Drill::run() {
    s_.CorrectCount = 0;
    s_.IncorrectCount = 0;
    // A True left from the previous drill would end this one before its first card.
    s_.ReturnToMenu = False;
    // An Enter left over from a times-table practice must not judge the
    // first card before the learner has typed anything.
    s_.EnterPressed = False;
    ctx_.windows.unload(WindowId::MENURUN);
    card_.show();
    card_.raise();
    card_.focusAnswer();
    const QString caption = openingCaption(s_, kind_);
    if (!caption.isEmpty())
        card_.showCaption(caption);

    while (s_.ReturnToMenu == False) {
        if (!runCard())
            break;
    }
    // When the program is ending, the windows are left as they are; the clean-up and the main menu
    // are only for a learner who chose to leave or a card that could not be drawn.
    if (ctx_.ending())
        return;
    card_.clearCard();
    card_.showCaption(Form1::tr("Numerola for Windows"));
    card_.hide();
    ctx_.windows.show(WindowId::MENUFORM);
}

bool Drill::runCard() {
    ctx_.random.reseedFromClock();
    if (kind_ == Operation::Division && s_.DivSpecificOn)
        card_.showCaption(Form1::tr("DIVISION    SPECIFIC"));
    const std::optional<PracticeCard> drawn = drawPracticeCard(s_, kind_, ctx_.random);
    if (!drawn)
        return false;
    card_.showProblem(drawn->topText, drawn->bottomText);
    // Set before any wait starts, because answerIsRight compares the box with it and the window's
    // ANSWER button copies it into the box.
    s_.AnswerText = drawn->answerText;

    Answer answer;
    // Enter mode comes first because a pressed Enter already shows that the learner has answered,
    // so a difference of 0, as in 5 - 5, needs no special wait there.
    if (s_.EnterKeyOn == True)
        answer = waitForEnter();
    else if (kind_ == Operation::Subtraction && basic::numberValue(s_.AnswerText) == 0)
        answer = waitForTypedZero();
    else
        answer = waitByValue();
    if (answer != Answer::Right)
        return false;
    rightAnswer();
    return !ctx_.ending();
}

Answer Drill::waitByValue() {
    for (;;) {
        // Judges the box after every yield without waiting for Enter. For an answer of 12, a typed
        // "1" just keeps the loop going and "12" ends it, so this mode never counts a wrong
        // answer.
        if (answerIsRight())
            return Answer::Right;
        if (!ctx_.yield())
            return Answer::Ended;
        if (s_.ReturnToMenu == True)
            return Answer::Leave;
    }
}

// The empty box already reads as 0, so a difference of 0 waits for a typed
// "0" instead of being answered before the learner does anything.
Answer Drill::waitForTypedZero() {
    for (;;) {
        if (!ctx_.yield())
            return Answer::Ended;
        if (s_.ReturnToMenu == True)
            return Answer::Leave;
        // Works on a copy, so leading spaces are skipped without changing what the learner sees in
        // the box.
        QString typed = card_.typedAnswer();
        while (typed.startsWith(QLatin1Char(' ')))
            typed.remove(0, 1);
        if (typed.startsWith(QLatin1Char('0')))
            return Answer::Right;
    }
}

Answer Drill::waitForEnter() {
    for (;;) {
        // Nothing is judged until the window reports an Enter; until then the learner can correct
        // the number freely.
        while (s_.EnterPressed != True) {
            if (!ctx_.yield())
                return Answer::Ended;
            if (s_.ReturnToMenu == True)
                return Answer::Leave;
        }
        if (answerIsRight())
            return Answer::Right;
        // The flag must be False again before the loop goes round, which wrongAnswer sees to.
        // Otherwise the same Enter would judge the emptied box and could count one mistake many
        // times.
        if (!wrongAnswer())
            return Answer::Ended;
    }
}

bool Drill::wrongAnswer() {
    card_.clearAnswer();
    card_.focusAnswer(false);
    addToCount(s_.IncorrectCount);
    ShowScore(ctx_, kind_);
    playSoundCue(ctx_, kErrorSound);
    s_.EnterPressed = False;
    return !ctx_.ending();
}

// Finishes an accepted card: plays the sound and runs the pause, which counts the answer and
// updates the score. The operations differ in which comes first. In Enter mode the accepted Enter
// is still set here and is cleared before the pause.
void Drill::rightAnswer() {
    const bool enterOn = s_.EnterKeyOn == True;
    switch (kind_) {
        case Operation::Addition:
            if (enterOn) {
                s_.EnterPressed = False;
                sound();
                pause();
            } else {
                // Without Enter, the green answer is shown first and the sound follows, unless the
                // program ended during the pause.
                pause();
                if (!ctx_.ending())
                    sound();
            }
            break;
        case Operation::Division:
            if (enterOn) {
                sound();
                s_.EnterPressed = False;
                pause();
            } else {
                pause();
                if (ctx_.ending())
                    return;
                card_.clearAnswer();
                card_.focusAnswer(false);
                sound();
            }
            break;
        // Subtraction and multiplication play the sound before the pause in both modes.
        default:
            if (enterOn)
                s_.EnterPressed = False;
            sound();
            pause();
            break;
    }
}

}  // namespace

void runDrill(AppContext& ctx, Operation operation) {
    // Checked before a Drill is made, so a refused drill leaves the counts and flags alone and
    // never shows the card; the learner gets the reason and then the main menu.
    if (const std::optional<QString> why = drillCannotDraw(ctx.state, operation)) {
        ctx.prompts.messageBox(*why, msgbox::kOkExclamation,
                               QCoreApplication::translate("Messages", "Oops!"));
        ctx.windows.unload(WindowId::MENURUN);
        ctx.windows.show(WindowId::MENUFORM);
        return;
    }
    Drill(ctx, operation).run();
}
