// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/main_menu_window.h"

#include "core/app_context.h"
#include "platform/panel3d.h"
#include "platform/twips.h"
#include "platform/way_back.h"
#include "platform/window_style.h"
#include "shell/help_window.h"
#include "sound/sound_lists.h"

// Shows the learner's hub and carries each choice on to the next window. Construction builds the
// controls, then runs load(), which puts the card window away and places the menu on the screen.
// After that a click goes through the window set in ctx_ to change windows, or to showHelp, which
// leaves the menu as it is. The exit button and a close request both end in ExitNumerola, so the
// sound lists are written before the program ends.
MENUFORM::MENUFORM(AppContext& ctx) : ctx_(ctx) {
    setObjectName(QStringLiteral("MENUFORM"));
    style::setupWindow(*this, style::Border::FixedDialog);
    setWindowTitle(style::kProgramTitle);
    twips::resizeWindow(*this, kWidth, kHeight);
    buildControls();
    load();
}

void MENUFORM::buildControls() {
    const QFont buttonFont = style::font(style::kTimesNewRoman, 14, true);
    SSPanel8 =
        makePanel(this, QStringLiteral("SSPanel8"), tr("Numerola Main Menu"), Panel3D::Role::Label,
                  {795, 285, 4455, 705}, style::font(style::kTimesNewRoman, 20, true));
    // The number holds blue, green and red from the high byte down: 0x800000 is blue 128 with no
    // green or red, a dark blue.
    SSPanel8->setTextColor(style::fromBgr(0x00800000));

    SSPanel1 = makePanel(this, "SSPanel1", tr("Practice Flash Cards"), Panel3D::Role::Button,
                         {1440, 1440, 3285, 555}, buttonFont);
    SSPanel2 = makePanel(this, "SSPanel2", tr("Preferences"), Panel3D::Role::Button,
                         {1440, 2085, 3285, 510}, buttonFont);
    SSPanel3 = makePanel(this, "SSPanel3", tr("Limits"), Panel3D::Role::Button,
                         {1425, 2685, 3285, 510}, buttonFont);
    SSPanel4 = makePanel(this, "SSPanel4", tr("Testing"), Panel3D::Role::Button,
                         {1425, 3285, 3285, 570}, buttonFont);
    SSPanel6 = makePanel(this, "SSPanel6", tr("Help"), Panel3D::Role::Button,
                         {1425, 3960, 3285, 570}, buttonFont);
    // Exit stands apart from the rest: Help ends at 3960 + 570 = 4530, which leaves 855 twips free
    // above this button, against 90 or 105 between the others.
    SSPanel7 = makePanel(this, "SSPanel7", tr("Exit Numerola"), Panel3D::Role::Button,
                         {1425, 5385, 3300, 630}, buttonFont);

    connect(SSPanel1, &Panel3D::clicked, this, &MENUFORM::practiceClicked);
    connect(SSPanel2, &Panel3D::clicked, this, &MENUFORM::preferencesClicked);
    connect(SSPanel3, &Panel3D::clicked, this, &MENUFORM::limitsClicked);
    connect(SSPanel4, &Panel3D::clicked, this, &MENUFORM::testingClicked);
    connect(SSPanel6, &Panel3D::clicked, this, &MENUFORM::helpClicked);
    connect(SSPanel7, &Panel3D::clicked, this, &MENUFORM::exitClicked);
    setFocusProxy(SSPanel1);
    // A close request leaves the program as Exit Numerola does.
    wayback::install(
        *this, [this] { exitClicked(); }, wayback::Keys::CloseOnly);
}

// Called only by the constructor, so showing a menu that was merely hidden does not repeat these
// steps.
void MENUFORM::load() {
    // The card window is hidden when there is one; it is not built for this.
    ctx_.windows.hide(WindowId::Form1);
    twips::placeWindow(*this, kWidth, kHeight, 2, 3);
    // The card window skips its next layout after every visit here.
    ctx_.state.LayoutPending = -1;
}

// A button whose window is not part of the program yet does nothing at all:
// hiding the menu without showing anything would leave the learner with no
// window.

void MENUFORM::practiceClicked() {
    // Tested before the menu is touched, so an early return leaves it on the screen.
    if (!ctx_.windows.isBuilt(WindowId::MENURUN))
        return;
    ctx_.windows.unload(WindowId::MENUFORM);
    ctx_.windows.show(WindowId::MENURUN);
}

void MENUFORM::preferencesClicked() {
    if (!ctx_.windows.isBuilt(WindowId::PREFMENU))
        return;
    // The new window comes up before the menu goes, so one of the two is in sight throughout.
    ctx_.windows.show(WindowId::PREFMENU);
    ctx_.windows.hide(WindowId::MENUFORM);
}

void MENUFORM::limitsClicked() {
    if (!ctx_.windows.isBuilt(WindowId::LIMITSFORM))
        return;
    ctx_.windows.show(WindowId::LIMITSFORM);
    ctx_.windows.hide(WindowId::MENUFORM);
}

void MENUFORM::testingClicked() {
    if (!ctx_.windows.isBuilt(WindowId::TESTMENU))
        return;
    ctx_.windows.hide(WindowId::MENUFORM);
    ctx_.windows.show(WindowId::TESTMENU);
}

void MENUFORM::helpClicked() {
    showHelp(ctx_, WindowId::MENUFORM);
}

void MENUFORM::exitClicked() {
    ExitNumerola(ctx_);
}

void ExitNumerola(AppContext& ctx) {
    // The splash's start-up loads these lists, and they must be written before endProgram(). The
    // menu may not exist yet, since closing the splash also leads here.
    SaveSoundLists(ctx);
    ctx.windows.hide(WindowId::MENUFORM);
    ctx.endProgram();
}
