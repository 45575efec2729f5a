// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/splash_window.h"

#include "core/app_context.h"
#include "platform/panel3d.h"
#include "platform/twips.h"
#include "platform/way_back.h"
#include "platform/window_style.h"
#include "shell/main_menu_window.h"
#include "sound/sound_lists.h"

Form3::Form3(AppContext& ctx) : ctx_(ctx) {
    setObjectName(QStringLiteral("Form3"));
    style::setupWindow(*this, style::Border::FixedDialog);
    setWindowTitle(style::kProgramTitle);
    twips::resizeWindow(*this, kWidth, kHeight);
    buildControls();
    startUp();
}

void Form3::buildControls() {
    SSPanel1 = new Panel3D(this, tr("Numerola for Windows 95"));
    SSPanel1->setObjectName(QStringLiteral("SSPanel1"));
    SSPanel1->setFont(style::font(style::kTimesNewRoman, 18, true));
    SSPanel1->setTextColor(style::fromBgr(0x00800000));
    twips::place(*SSPanel1, 825, 135, 3570, 1185);

    SSPanel2 = new Panel3D(this);
    SSPanel2->setObjectName(QStringLiteral("SSPanel2"));
    twips::place(*SSPanel2, 825, 1380, 3570, 3585);

    // Three blank flash cards, each a little right of and above the one
    // before; the first lies in front. Pale yellow, green and blue.
    static constexpr int kCardLeft[] = {1020, 1155, 1290};
    static constexpr int kCardTop[] = {630, 525, 420};
    static constexpr unsigned kCardColour[] = {0x00C0FFFF, 0x00C0FFC0, 0x00FFE0C0};
    for (int i = 0; i < 3; ++i) {
        auto* card = new Panel3D(SSPanel2);
        card->setObjectName(QStringLiteral("SSPanel6_%1").arg(i));
        card->setBackColor(style::fromBgr(kCardColour[i]));
        twips::place(*card, kCardLeft[i], kCardTop[i], 1275, 1755);
        SSPanel6[i] = card;
    }
    for (int i = 2; i >= 0; --i)
        SSPanel6[i]->raise();

    SSPanel4 = new Panel3D(SSPanel2, tr("Version 3.1"));
    SSPanel4->setObjectName(QStringLiteral("SSPanel4"));
    twips::place(*SSPanel4, 600, 2655, 2340, 285);

    SSPanel5 = new Panel3D(this, tr("Continue"), Panel3D::Role::Button);
    SSPanel5->setObjectName(QStringLiteral("SSPanel5"));
    SSPanel5->setFont(style::font(style::kTimesNewRoman, 12, true));
    twips::place(*SSPanel5, 1965, 5115, 1500, 390);
    connect(SSPanel5, &Panel3D::clicked, this, &Form3::continueToMenu);
    setFocusProxy(SSPanel5);
    wayback::install(
        *this, [this] { ExitNumerola(ctx_); }, wayback::Keys::CloseOnly);
}

void Form3::startUp() {
    ProgramState& s = ctx_.state;
    s.AnswerButtonOn = 0;
    s.AddSpecificOn = 0;
    s.AddSameOn = 0;
    s.AddSamePlusOneOn = false;
    s.MulSpecificOn = false;
    s.DivSpecificOn = false;
    s.EnterKeyOn = -1;

    LoadSoundLists(ctx_);

    s.RandomSoundOn = -1;
    s.OutOfTime = 0;
    s.TimerNowText.clear();

    // What the card window's load sets. The window itself, like every window
    // not on screen, is built when it is first needed; its load then sets the
    // same values, which nothing changes before a card is shown.
    s.LayoutPending = True;
    s.TestTimeText = QStringLiteral("0");

    s.TimedTestAnswer = 0;
    s.ContinuousTestOn = 0;
    s.AddHighestTotal = 15;
    s.SubHighestSubtractor = 15;
    s.MulHighestMultiplier = 12;
    s.DivHighestDivisor = 12;
    s.MulHighestTotal = 144;
    s.AddSpecificNumber = 2;
    s.MulSpecificMultiplier = 3;
    s.DivSpecificDivisor = 3;
    s.SubSpecificSubtractor = 10;
    s.DivQuotientRange = 10;
    s.AnswerText.clear();
    s.PauseElapsed = 0;

    twips::placeWindow(*this, kWidth, kHeight, 2, 3);

    // Sound is switched on here whatever an earlier run chose, so the
    // welcome is always heard, and heard before the splash appears: the
    // window is shown only once this load has returned.
    s.SoundOn = -1;
    s.TestInProgress = 0;
    PlaySoundFile(ctx_, SoundName("WELCOME.WAV"));
    // The limits window is not built here: its own load, when it first
    // opens, shows the limits' values and clears its mode options.
}

void Form3::continueToMenu() {
    ctx_.windows.unload(WindowId::Form3);
    ctx_.windows.show(WindowId::MENUFORM);
}
