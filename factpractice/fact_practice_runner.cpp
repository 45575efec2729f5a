// SPDX-License-Identifier: GPL-3.0-or-later
#include "factpractice/fact_practice_runner.h"

#include "core/app_context.h"
#include "factpractice/card_scheduler.h"
#include "factpractice/fact_summary_window.h"
#include "factpractice/practice_session.h"
#include "factpractice/session_summary.h"
#include "platform/basic_text.h"
#include "platform/data_file.h"
#include "platform/prompts.h"
#include "practice/answer_pause.h"
#include "practice/flash_card_window.h"
#include "practice/problems.h"
#include "records/answer_log.h"
#include "sound/sound_lists.h"

#include <QCoreApplication>
#include <QDir>

namespace factpractice {

namespace {

// A missed or slow card shows its right answer at least this long.
constexpr int kShowAnswerMs = 2000;

class Runner {
public:
    Runner(AppContext& ctx, const PracticeChoice& choice)
        : ctx_(ctx), s_(ctx.state), card_(ctx.windows.get<Form1>()), choice_(choice) {}

    bool readLog();
    void run();

private:
    enum class Wait { Answered, Leave, Ended };

    void beginOnCard();
    void endOnCard();
    bool showCard(const Card& card);  // false when the session is left or the program ends
    Wait waitForAnswer();
    void keep(answerlog::Answer row);
    void finishKeeping();
    // The session's one message about the log; `goingOn` when cards follow.
    void tellLogFailed(const QString& error, bool goingOn);
    void pause(int milliseconds);
    QString caption(const Card& card) const;

    AppContext& ctx_;
    ProgramState& s_;
    Form1& card_;
    PracticeChoice choice_;
    QString logPath_;
    answerlog::AnswerKeeper keeper_;       // the session's answers on their way into the log
    std::vector<answerlog::Answer> rows_;  // the whole log, then this session's answers
    int sessionRows_ = 0;
    facts::FactModel model_;
    std::optional<Session> session_;
    bool logFailed_ = false;
    // The card window as the drills and tests leave it.
    Integer enterKeyOn_ = True;
    int pauseMs_ = 0;
};

bool Runner::readLog() {
    logPath_ = answerlog::logPathForStudent(choice_.student);
    keeper_ = answerlog::AnswerKeeper(logPath_);
    const datafile::ReadResult read = datafile::readWhole(logPath_, answerlog::kLogLimit);
    if (read.status == datafile::Status::Read) {
        rows_ = answerlog::parseLog(read.bytes);
        return true;
    }
    if (read.status == datafile::Status::Missing)
        return true;
    ctx_.prompts.messageBox(
        QCoreApplication::translate(
            "FactPractice",
            "The answer log %1, so fact practice cannot start. Ask your teacher to "
            "look at it.")
            .arg(datafile::describe(QDir::toNativeSeparators(logPath_), read)),
        msgbox::kOkExclamation);
    return false;
}

void Runner::run() {
    model_ = facts::FactModel::build(rows_);
    const qint64 start = logSeconds(ctx_.clock.now());
    session_.emplace(choice_.operation, choice_.range, placementOf(rows_, choice_.operation),
                     start);
    beginOnCard();
    while (s_.ReturnToMenu == False) {
        const qint64 now = logSeconds(ctx_.clock.now());
        if (session_->over(now))
            break;
        const std::optional<Card> card = nextCard(model_, *session_, now, ctx_.random);
        if (!card || !showCard(*card))
            break;
    }
    finishKeeping();
    if (ctx_.ending())
        return;
    endOnCard();
    if (sessionRows_ == 0) {
        ctx_.windows.show(WindowId::MENUFORM);
        return;
    }
    // Today is the day of the session's last answer, not of its end: a child
    // who leaves just after midnight practised on the day before.
    const SessionSummary summary = summarize(choice_.student, choice_.operation, choice_.range,
                                             rows_, sessionRows_, rows_.back().time.date());
    auto& window = ctx_.windows.get<FactSummaryWindow>();
    window.showSummary(summary);
    window.show();
    window.raise();
    if (summary.allFluent())
        playSoundCue(ctx_, kCongratsSound);
}

void Runner::beginOnCard() {
    // Answers are judged on Enter, as in a test; the ANSWER button would
    // give the answer away.
    enterKeyOn_ = s_.EnterKeyOn;
    pauseMs_ = card_.pause();
    s_.EnterKeyOn = True;
    s_.EnterPressed = False;
    s_.PauseElapsed = False;
    s_.ReturnToMenu = False;
    card_.showAnswerButton(false);
    card_.show();
    card_.raise();
    card_.focusAnswer();
}

void Runner::endOnCard() {
    s_.EnterKeyOn = enterKeyOn_;
    s_.EnterPressed = False;
    card_.setPause(pauseMs_);
    card_.showAnswerButton(s_.AnswerButtonOn == True);
    card_.clearCard();
    card_.showCaption(Form1::tr("Numerola for Windows"));
    card_.hide();
}

QString Runner::caption(const Card& card) const {
    const int number = int(session_->cards().size()) + 1;
    if (card.kind == CardKind::Placement)
        return QCoreApplication::translate("FactPractice",
                                           "%1 - finding out what you know - card %2")
            .arg(choice_.student.trimmed(), QString::number(number));
    return cardCaption(choice_.student.trimmed(), session_->practiceCards() + 1, kSessionCards);
}

bool Runner::showCard(const Card& card) {
    const facts::Fact& fact = card.fact;
    const double rightAnswer = facts::rightAnswerOf(fact);
    card_.showCaption(caption(card));
    card_.clearAnswer();
    card_.showProblem(basic::numberText(fact.top),
                      shownSignOf(fact.operation) + basic::numberText(fact.bottom));
    s_.AnswerText = digitsOf(int(rightAnswer));
    card_.focusAnswer();
    // The card's time runs from here to Enter: no sound and no pause in it.
    const QDateTime shownAt = ctx_.clock.now();
    const Wait wait = waitForAnswer();
    if (wait != Wait::Answered)
        return false;
    const QDateTime answeredAt = ctx_.clock.now();
    const QString typed = card_.typedAnswer();

    answerlog::Answer row;
    row.time = answeredAt;
    row.pass =
        card.kind == CardKind::Placement ? answerlog::Pass::Placement : answerlog::Pass::Practice;
    row.operation = fact.operation;
    row.top = fact.top;
    row.bottom = fact.bottom;
    row.rightAnswer = rightAnswer;
    row.given = typed;
    row.right = basic::numberValue(typed) == rightAnswer;
    row.seconds = loggedSeconds(shownAt.msecsTo(answeredAt));
    keep(row);
    const bool fluent = model_.isFluentAnswer(fact, row.right, row.seconds);
    session_->record({fact, card.kind, row.right, fluent, row.seconds});
    s_.EnterPressed = False;

    playSoundCue(ctx_, row.right ? kCorrectSound : kErrorSound);
    if (ctx_.ending())
        return false;
    // A miss shows the right answer; a miss or a slow answer stays longer,
    // to be read.
    if (!row.right)
        card_.showAnswer(s_.AnswerText);
    pause(fluent ? pauseMs_ : std::max(pauseMs_, kShowAnswerMs));
    return !ctx_.ending();
}

Runner::Wait Runner::waitForAnswer() {
    for (;;) {
        if (!ctx_.yield())
            return Wait::Ended;
        if (s_.ReturnToMenu == True)
            return Wait::Leave;
        if (s_.EnterPressed != True)
            continue;
        // Enter on an empty box is a slip, not an answer.
        if (!card_.typedAnswer().trimmed().isEmpty())
            return Wait::Answered;
        s_.EnterPressed = False;
    }
}

void Runner::keep(answerlog::Answer row) {
    QString error;
    if (keeper_.keep(row, &error) == answerlog::Appended::Failed)
        tellLogFailed(error, true);
    // The model counts time as the log reads it back.
    row.time = logTime(row.time);
    model_.add(row);
    rows_.push_back(row);
    ++sessionRows_;
}

void Runner::finishKeeping() {
    QString error;
    // A program that is ending writes what it can, with no one left to tell.
    if (keeper_.finish(&error) != answerlog::Appended::Written && !ctx_.ending())
        tellLogFailed(error, false);
}

void Runner::tellLogFailed(const QString& error, bool goingOn) {
    if (logFailed_)
        return;
    logFailed_ = true;
    ctx_.prompts.messageBox(
        goingOn ? QCoreApplication::translate("FactPractice", "%1\n\nYou can go on practising.")
                      .arg(error)
                : error,
        msgbox::kOkExclamation);
}

void Runner::pause(int milliseconds) {
    card_.setPause(milliseconds);
    WaitThroughAnswerPause(ctx_);
}

}  // namespace

bool runFactPractice(AppContext& ctx, const PracticeChoice& choice) {
    Runner runner(ctx, choice);
    if (!runner.readLog())
        return false;
    runner.run();
    return true;
}

QString cardCaption(const QString& student, int card, int cards) {
    // One arg() for all: a name may hold "%2", which a second would fill.
    return QCoreApplication::translate("FactPractice", "%1 - card %2 of %3")
        .arg(student, QString::number(card), QString::number(cards));
}

}  // namespace factpractice
