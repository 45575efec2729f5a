// SPDX-License-Identifier: GPL-3.0-or-later
// The preferences window: switches the Enter key, the ANSWER button, sound,
// random sounds and the background picture; sets the pause after an answer;
// lets the user move the card and load another picture on the card window;
// and opens the sound windows and the multiplication table. Its OK button is
// the only way back to the main menu.
#pragma once

#include "core/window_set.h"

#include <QWidget>

class AppContext;
class Form1;
class Panel3D;
class QCheckBox;
class QFont;
class QGroupBox;

class PREFMENU : public QWidget {
    Q_OBJECT
public:
    static constexpr WindowId Id = WindowId::PREFMENU;

    explicit PREFMENU(AppContext& ctx);

private:
    void build();
    void buildOptions(const QFont& frameFont, const QFont& labelFont);
    void buildSounds(const QFont& frameFont, const QFont& labelFont);
    void buildPictures(const QFont& frameFont, const QFont& labelFont);
    void loadFromSettings();

    void setPause();
    void moveFlashcard();
    void loadNewPicture();
    void applyAndLeave();

    Form1& card();

    AppContext& ctx_;

    Panel3D* SSPanel13 = nullptr;  // title

    QGroupBox* Frame1 = nullptr;  // "Options"
    QCheckBox* Check1 = nullptr;  // Enter key on
    Panel3D* SSPanel3 = nullptr;
    Panel3D* SSPanel4 = nullptr;  // "Set pause"
    QCheckBox* Check4 = nullptr;  // Answer on
    Panel3D* SSPanel1 = nullptr;
    Panel3D* SSPanel5 = nullptr;  // "Move flashcard"

    QGroupBox* Frame2 = nullptr;  // "Sounds"
    QCheckBox* Check2 = nullptr;  // Sound on
    Panel3D* SSPanel6 = nullptr;
    Panel3D* SSPanel7 = nullptr;  // "Modify list"
    QCheckBox* Check3 = nullptr;  // Random on
    Panel3D* SSPanel9 = nullptr;
    Panel3D* SSPanel8 = nullptr;  // "Default sounds"

    QGroupBox* Frame3 = nullptr;  // "Pictures"
    QCheckBox* Check5 = nullptr;  // No picture
    Panel3D* SSPanel11 = nullptr;
    Panel3D* SSPanel12 = nullptr;  // "Load new picture"

    Panel3D* SSPanel14 = nullptr;  // "Multiplication table"
    Panel3D* SSPanel17 = nullptr;  // "OK"
};
