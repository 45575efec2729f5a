// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/preferences_window.h"

#include "core/app_context.h"
#include "platform/panel3d.h"
#include "platform/prompts.h"
#include "platform/twips.h"
#include "platform/way_back.h"
#include "platform/window_style.h"
#include "practice/flash_card_window.h"
#include "settings/pause_entry.h"
#include "settings/picture_file.h"
#include "sound/sound_lists.h"

#include <QCheckBox>
#include <QGroupBox>

namespace {

// Shows the preferences and carries them to two places: the switches go to ctx_.state, while the
// pause, the picture and the ANSWER button belong to the card window reached through card(). The
// constructor builds the controls, fills them from the current settings and only then connects
// them. Sound, the pause and a new picture take effect at once; the other ticks wait for
// applyAndLeave. Moving the card hides this window first, whereas choosing a picture leaves it
// showing beside the card window.
constexpr int kWidth = 5520;
// Sizes and positions here are in twips, 1440 to the inch, so 5625 is about 3.9 inches.
constexpr int kHeight = 5625;

// The state holds Integer flags, not bool. loadFromSettings compares with True, so a box is ticked
// for exactly that value and for no other.
Integer flagOf(const QCheckBox* box) {
    return box->isChecked() ? True : False;
}

// A frame whose caption sits on its top line, as on a classic frame, so the
// boxes placed near the top stay clear of the line.
QGroupBox* makeFrame(QWidget* parent, const char* name, const QString& caption, const QFont& font,
                     int l, int t, int w, int h) {
    auto* f = new QGroupBox(caption, parent);
    f->setObjectName(QLatin1String(name));
    f->setFont(font);
    // The border starts half a line of text below the top, which puts it behind the middle of the
    // caption: a font 15 pixels high gives a margin of 7. The margin follows the font, so a larger
    // one needs no change here.
    f->setStyleSheet(
        QStringLiteral(
            "QGroupBox { border: 1px solid #808080; margin-top: %1px; }"
            "QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top left;"
            " left: 6px; padding: 0px 1px; }")
            .arg(QFontMetrics(font).height() / 2));
    twips::place(*f, l, t, w, h);
    return f;
}

// The box carries no words of its own: the label panel beside it does, and
// lends them to screen readers.
QCheckBox* makeCheck(QGroupBox* parent, const char* name, const QString& words, int l, int t) {
    auto* c = new QCheckBox(parent);
    c->setObjectName(QLatin1String(name));
    c->setAccessibleName(words);
    twips::place(*c, l, t, 255, 390);
    return c;
}

}  // namespace

// The order matters: build creates the boxes that loadFromSettings fills, and the window gets its
// size before setFixedSize freezes it.
PREFMENU::PREFMENU(AppContext& ctx) : ctx_(ctx) {
    setObjectName(QStringLiteral("PREFMENU"));
    style::setupWindow(*this, style::Border::FixedDialog, false);
    setWindowTitle(QString());
    twips::resizeWindow(*this, kWidth, kHeight);
    setFixedSize(size());
    build();
    twips::placeWindow(*this, kWidth, kHeight, 2, 4);
    // Filling the boxes comes before the connections, so ticking Check2 here does not write back
    // to SoundOn.
    loadFromSettings();

    // Sound goes off (or on) at the click, not at OK.
    connect(Check2, &QCheckBox::toggled, this,
            [this](bool ticked) { ctx_.state.SoundOn = ticked ? True : False; });
    connect(SSPanel4, &Panel3D::clicked, this, &PREFMENU::setPause);
    connect(SSPanel5, &Panel3D::clicked, this, &PREFMENU::moveFlashcard);
    // This way out does not pass through applyAndLeave, so the ticks in Check1, Check3 and Check4
    // are not copied to the state at this point. The same holds for SSPanel8 below.
    connect(SSPanel7, &Panel3D::clicked, this, [this] {
        ctx_.windows.hide(Id);
        ctx_.windows.show(WindowId::Form7);
    });
    connect(SSPanel8, &Panel3D::clicked, this, [this] {
        ctx_.windows.hide(Id);
        ctx_.windows.show(WindowId::Form4);
    });
    connect(SSPanel12, &Panel3D::clicked, this, &PREFMENU::loadNewPicture);
    connect(SSPanel14, &Panel3D::clicked, this, [this] { ctx_.windows.show(WindowId::FORM6); });
    connect(SSPanel17, &Panel3D::clicked, this, &PREFMENU::applyAndLeave);
    // The way back runs the same method as OK, so it applies the ticks and does not cancel them.
    wayback::install(*this, [this] { applyAndLeave(); });
}

// The three frame builders must run before the palette loop at the end, which reads Frame1 to
// Frame3 and visits the children they have by then.
void PREFMENU::build() {
    const QFont frameFont = style::font(style::kTimesNewRoman, 9.75, true);
    // The words beside the boxes take a smaller size: their panels are too
    // narrow for the buttons' 9.75 points. The panels outside the frames keep
    // the window's own font.
    const QFont labelFont = style::font(style::kTimesNewRoman, 8.25, true);
    using Role = Panel3D::Role;

    SSPanel13 = makePanel(this, "SSPanel13", tr("Preferences Entry"), Role::Label,
                          {975, 60, 3630, 495}, font());
    buildOptions(frameFont, labelFont);
    buildSounds(frameFont, labelFont);
    buildPictures(frameFont, labelFont);
    SSPanel14 = makePanel(this, "SSPanel14", tr("Multiplication table"), Role::Button,
                          {945, 4935, 1950, 450}, font());
    SSPanel17 =
        makePanel(this, "SSPanel17", tr("OK"), Role::Button, {3705, 4935, 945, 450}, font());

    // A style sheet cuts the frames and what they hold off from the window's
    // palette (they would take the desktop's): they get the window's own.
    for (QGroupBox* f : {Frame1, Frame2, Frame3}) {
        // Any control added to a frame after this loop would miss the palette.
        f->setPalette(style::windowPalette());
        for (QWidget* w : f->findChildren<QWidget*>())
            w->setPalette(style::windowPalette());
    }
}

// Positions inside a frame are relative to the frame, not to the window: Check1 at 165 in a frame
// at 915 stands 1080 twips from the window's left edge.
void PREFMENU::buildOptions(const QFont& frameFont, const QFont& labelFont) {
    using Role = Panel3D::Role;
    Frame1 = makeFrame(this, "Frame1", tr("Options"), frameFont, 915, 630, 3750, 1455);
    Check1 = makeCheck(Frame1, "Check1", tr("Enter key on"), 165, 375);
    SSPanel3 = makePanel(Frame1, "SSPanel3", tr("Enter key on"), Role::Label, {405, 390, 1065, 360},
                         labelFont);
    SSPanel4 = makePanel(Frame1, "SSPanel4", tr("Set pause"), Role::Button, {1725, 360, 1605, 360},
                         frameFont);
    Check4 = makeCheck(Frame1, "Check4", tr("Answer on"), 180, 780);
    SSPanel1 = makePanel(Frame1, "SSPanel1", tr("Answer on"), Role::Label, {435, 810, 1005, 360},
                         labelFont);
    SSPanel5 = makePanel(Frame1, "SSPanel5", tr("Move flashcard"), Role::Button,
                         {1740, 900, 1590, 360}, frameFont);
}

void PREFMENU::buildSounds(const QFont& frameFont, const QFont& labelFont) {
    using Role = Panel3D::Role;
    Frame2 = makeFrame(this, "Frame2", tr("Sounds"), frameFont, 915, 2130, 3750, 1290);
    Check2 = makeCheck(Frame2, "Check2", tr("Sound on"), 210, 270);
    SSPanel6 =
        makePanel(Frame2, "SSPanel6", tr("Sound on"), Role::Label, {465, 285, 930, 360}, labelFont);
    SSPanel7 = makePanel(Frame2, "SSPanel7", tr("Modify list"), Role::Button,
                         {1725, 270, 1590, 360}, frameFont);
    Check3 = makeCheck(Frame2, "Check3", tr("Random on"), 210, 615);
    SSPanel9 = makePanel(Frame2, "SSPanel9", tr("Random on"), Role::Label, {510, 630, 1005, 360},
                         labelFont);
    SSPanel8 = makePanel(Frame2, "SSPanel8", tr("Default sounds"), Role::Button,
                         {1725, 720, 1590, 360}, frameFont);
}

void PREFMENU::buildPictures(const QFont& frameFont, const QFont& labelFont) {
    using Role = Panel3D::Role;
    Frame3 = makeFrame(this, "Frame3", tr("Pictures"), frameFont, 930, 3480, 3750, 1290);
    Check5 = makeCheck(Frame3, "Check5", tr("No picture"), 210, 450);
    SSPanel11 = makePanel(Frame3, "SSPanel11", tr("No picture"), Role::Label, {450, 465, 930, 360},
                          labelFont);
    SSPanel12 = makePanel(Frame3, "SSPanel12", tr("Load new picture"), Role::Button,
                          {1725, 465, 1590, 360}, frameFont);
}

// The card window is looked up at each use and no pointer to it is stored here.
Form1& PREFMENU::card() {
    return ctx_.windows.get<Form1>();
}

// Four boxes mirror flags in the state; whether the picture is hidden is known to the card window
// alone, so Check5 asks it.
void PREFMENU::loadFromSettings() {
    const ProgramState& s = ctx_.state;
    Check1->setChecked(s.EnterKeyOn == True);
    Check2->setChecked(s.SoundOn == True);
    Check3->setChecked(s.RandomSoundOn == True);
    Check4->setChecked(s.AnswerButtonOn == True);
    Check5->setChecked(card().pictureHidden());
}

// The preset shows the present pause, so confirming it unchanged sets the same length again: 500
// ms is offered as .5 and read back as 500.
void PREFMENU::setPause() {
    PlaySoundFile(ctx_, ctx_.state.InfoSound);
    Form1& form = card();
    const QString answer = ctx_.prompts.inputBox(
        tr("Enter the number of seconds you wish to pause after the answer is "
           "entered.  Use decimal numbers to pause less than 1 second. Example - .1 ."),
        tr("Timer"), pausePreset(form.pause()));
    const PauseEntry entry = readPauseEntry(answer);
    switch (entry.outcome) {
        case PauseEntry::Outcome::Set:
            form.setPause(entry.milliseconds);
            break;
        case PauseEntry::Outcome::Refuse:
            ctx_.prompts.messageBox(refusedPauseMessage(), msgbox::kOkOnly, tr("Oops!"));
            break;
        case PauseEntry::Outcome::Keep:
            break;
    }
    // Cleared on every path, also when the pause was kept or refused.
    ctx_.state.PauseElapsed = False;
}

// The card window is shown and prepared before the message, so the user reads the instructions
// with the card in view.
void PREFMENU::moveFlashcard() {
    ctx_.windows.hide(Id);
    ctx_.windows.show(WindowId::Form1);
    Form1& form = card();
    form.beginMoveCard();
    playSoundCue(ctx_, kInfoSound);
    ctx_.prompts.messageBox(tr("Click anywhere on the screen to move the card.") +
                                QStringLiteral("\n\r") +
                                tr("Click on the OK button when you are done."),
                            msgbox::kOkOnly, tr("Move flashcard"));
    form.setCursor(Qt::SizeAllCursor);
    // Switched on last, after the message box call, together with the cursor that signals it.
    ctx_.state.MoveCardMode = true;
}

void PREFMENU::loadNewPicture() {
    Form1& form = card();
    // A hidden picture is brought back first. The box must be cleared too, or applyAndLeave would
    // read the old tick and hide the new picture again.
    if (Check5->isChecked()) {
        form.showPicture(true);
        Check5->setChecked(false);
    }
    ctx_.windows.show(WindowId::Form1);
    form.raise();
    form.beginPictureChoice();

    const std::optional<QString> path =
        ctx_.prompts.openFile(tr("New Picture"), QStringLiteral("*.bmp"), QStringLiteral("*.bmp"));
    // A cancelled choice keeps the old picture, but beginPictureChoice has already run, so the
    // card window still has to be brought out of that state by its own OK or by applyAndLeave.
    if (!path)
        return;
    // Filled only when readPicture returns nothing, which is the one case where it is shown.
    QString whyNot;
    if (const std::optional<QPixmap> picture = readPicture(*path, &whyNot))
        form.setPicture(*picture);
    else
        ctx_.prompts.messageBox(whyNot, msgbox::kOkOnly, tr("Error Message"));
}

// The state is written before the card window is updated and before the main menu appears. SoundOn
// is written again although each click on Check2 has stored it already; the value is the same.
void PREFMENU::applyAndLeave() {
    ProgramState& s = ctx_.state;
    s.EnterKeyOn = flagOf(Check1);
    s.SoundOn = flagOf(Check2);
    s.RandomSoundOn = flagOf(Check3);
    s.AnswerButtonOn = flagOf(Check4);
    Form1& form = card();
    form.showAnswerButton(Check4->isChecked());
    // The box says "No picture", so its tick is inverted here.
    form.showPicture(!Check5->isChecked());
    // After "Load new picture" this window stays open while the card window
    // waits for its own OK. Leaving from here must not strand the card window
    // without its card and toolbar: the next drill could not be answered or
    // left.
    if (form.waitsForOk())
        form.endCardSetUp();
    ctx_.windows.unload(Id);
    ctx_.windows.show(WindowId::MENUFORM);
}
