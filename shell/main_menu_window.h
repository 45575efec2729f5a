// SPDX-License-Identifier: GPL-3.0-or-later
// The main menu: the hub from which the learner reaches practice,
// preferences, limits, testing and help, and the one place the program is
// left from with its sound lists saved.
#pragma once

#include "core/window_set.h"

#include <QWidget>

class AppContext;
class Panel3D;

class MENUFORM : public QWidget {
    Q_OBJECT
public:
    static constexpr WindowId Id = WindowId::MENUFORM;

    static constexpr int kWidth = 6135;
    static constexpr int kHeight = 6570;

    explicit MENUFORM(AppContext& ctx);

private:
    void buildControls();
    void load();

    void practiceClicked();
    void preferencesClicked();
    void limitsClicked();
    void testingClicked();
    void helpClicked();
    void exitClicked();

    AppContext& ctx_;

    Panel3D* SSPanel8 = nullptr;  // title
    Panel3D* SSPanel1 = nullptr;  // "Practice Flash Cards"
    Panel3D* SSPanel2 = nullptr;  // "Preferences"
    Panel3D* SSPanel3 = nullptr;  // "Limits"
    Panel3D* SSPanel4 = nullptr;  // "Testing"
    Panel3D* SSPanel6 = nullptr;  // "Help"
    Panel3D* SSPanel7 = nullptr;  // "Exit Numerola"
};

// The program's exit sequence: the sound lists are written, then the program
// ends. Exit Numerola runs it, and so does a close request to the main menu
// or the splash.
void ExitNumerola(AppContext& ctx);
