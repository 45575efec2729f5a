// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/default_sounds_window.h"

#include "core/app_context.h"
#include "platform/panel3d.h"
#include "platform/prompts.h"
#include "platform/twips.h"
#include "platform/way_back.h"
#include "platform/window_style.h"
#include "sound/sound_lists.h"

#include <QCoreApplication>
#include <QFile>
#include <new>

namespace {

// Builds a window with one button per kind of sound and lets the user replace the file name stored
// for that kind. An index from 0 to 4 ties everything together: it picks the caption and position
// here, travels through the click connection into SSPanel1Click, and selects the ProgramState
// field through boundSound. A click hides the window, asks, perhaps opens a file dialog, and shows
// the window again on each path that follows. The captions are only marked for translation here;
// tr() looks them up when they are used.
const std::array<const char*, 5> kCaptions = {
    QT_TRANSLATE_NOOP("Form4", "Incorrect"),       QT_TRANSLATE_NOOP("Form4", "Correct"),
    QT_TRANSLATE_NOOP("Form4", "Question"),        QT_TRANSLATE_NOOP("Form4", "Message"),
    QT_TRANSLATE_NOOP("Form4", "Congratulations"),
};
// Parallel to kCaptions. The smallest step is 435, so buttons 420 high stay 15 apart at the
// closest.
constexpr std::array<int, 5> kTops = {855, 1320, 1770, 2205, 2640};

}  // namespace

Form4::Form4(AppContext& ctx) : ctx_(ctx) {
    setObjectName(QStringLiteral("Form4"));
    style::setupWindow(*this, style::Border::FixedDialog);
    setWindowTitle(QString());
    const QFont windowFont = style::font(style::kMsSansSerif, 8.25, true);
    setFont(windowFont);
    twips::resizeWindow(*this, 4155, 4620);

    using Role = Panel3D::Role;
    SSPanel2 = makePanel(this, QStringLiteral("SSPanel2"), tr("Default Sounds Entry"), Role::Label,
                         {525, 90, 3240, 495}, windowFont);
    for (int k = 0; k < 5; ++k) {
        // The members of the group share one name; their index tells them apart.
        SSPanel1[k] = makePanel(this, QStringLiteral("SSPanel1"), tr(kCaptions[k]), Role::Button,
                                {1065, kTops[k], 2040, 420}, windowFont);
        SSPanel1[k]->setProperty("index", k);
        connect(SSPanel1[k], &Panel3D::clicked, this, [this, k] { SSPanel1Click(k); });
    }
    panel3d1 = makePanel(this, QStringLiteral("panel3d1"), tr("Click on the categoory to change"),
                         Role::Label, {465, 3285, 3420, 375}, windowFont);
    Command3d1 = makePanel(this, QStringLiteral("Command3d1"), tr("Exit"), Role::Button,
                           {3015, 4050, 990, 390}, windowFont);
    // Shared by the Exit button and the way back, so both leave for the preferences window.
    const auto exit = [this] {
        ctx_.windows.unload(Id);
        ctx_.windows.show(WindowId::PREFMENU);
    };
    connect(Command3d1, &Panel3D::clicked, this, exit);
    wayback::install(*this, exit);

    twips::moveWindow(*this, 5685, 2010);
}

// "Question" stands for the information sound and "Message" for the question
// sound: the buttons are bound so, whatever their captions say.
QByteArray& Form4::boundSound(int index) {
    ProgramState& s = ctx_.state;
    // Returns a reference, so the same mapping serves for reading the name and for storing a new
    // one. Index 4 falls to the default branch.
    switch (index) {
        case 0:
            return s.ErrorSound;
        case 1:
            return s.CorrectSound;
        case 2:
            return s.InfoSound;
        case 3:
            return s.QuestionSound;
        default:
            return s.CongratsSound;
    }
}

void Form4::SSPanel1Click(int index) {
    // Must come before kCaptions is indexed: boundSound would accept a stray index, the array
    // would not.
    if (index < 0 || index > 4)
        return;
    hide();
    // A copy, not a reference: a cue played below may change the field.
    const QByteArray shown = boundSound(index);
    // Unlike the usual cue, sound off means no pick either.
    if (ctx_.state.SoundOn == True)
        playSoundCue(ctx_, kInfoSound);
    const QString caption = tr(kCaptions[index]);
    // Both values go into one arg() call, so a "%1" inside a file name is not taken for a
    // placeholder.
    const int answer = ctx_.prompts.messageBox(
        tr("The current default sound for %1 is %2.\rDo you want to change the sound?")
            .arg(caption, QFile::decodeName(shown)),
        msgbox::kYesNo, tr("Change default sound"));
    // Nothing is stored on this path, so a sound picked by the cue stays.
    if (answer != msgbox::kYes) {
        show();
        return;
    }
    if (ctx_.state.SoundOn == True)
        playSoundCue(ctx_, kQuestionSound);
    // Starting from the old name means a cancelled dialog, a refused name or a failed allocation
    // all store that name again.
    QByteArray chosen = shown;
    try {
        if (const std::optional<QString> path =
                ctx_.prompts.openFile(tr("Select a sound for %1").arg(caption),
                                      QStringLiteral("*.WAV"), QStringLiteral("*.WAV"));
            path && !refuseUnkeepableSoundName(ctx_, *path))
            chosen = QFile::encodeName(*path);
    } catch (const std::bad_alloc&) {
        PlaySoundFile(ctx_, ctx_.state.ErrorSound);
        ctx_.prompts.messageBox(
            QCoreApplication::translate("Messages",
                                        "You do not have enough memory to load this sound. "
                                        "Shut off other applications and try again."),
            msgbox::kOkOnly, QCoreApplication::translate("Messages", "Error Message"));
    }
    // Always stored: a cancel puts back the sound shown in the question, even
    // where the cues above picked another one meanwhile.
    boundSound(index) = chosen;
    show();
}
