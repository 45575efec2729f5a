// SPDX-License-Identifier: GPL-3.0-or-later
// The testing menu: the hub from which tests are run and made, results are
// looked up, and the times tables are practised.
#pragma once

#include "core/window_set.h"

#include <QWidget>

class AppContext;
class Panel3D;
class QGroupBox;

class TESTMENU : public QWidget {
    Q_OBJECT
public:
    static constexpr WindowId Id = WindowId::TESTMENU;
    static constexpr int kWidth = 5640;
    static constexpr int kHeight = 3960;

    explicit TESTMENU(AppContext& ctx);

private:
    // Runs a button's action unless a run is under way: the menu stays
    // clickable under the card window, and a second run must not start.
    void act(void (*action)(AppContext&));

    AppContext& ctx_;
    bool acting_ = false;

    Panel3D* SSPanel6 = nullptr;  // title
    QGroupBox* Frame1 = nullptr;
    Panel3D* SSPanel1 = nullptr;   // "Run Test"
    Panel3D* SSPanel2 = nullptr;   // "Run Continuous"
    Panel3D* SSPanel3 = nullptr;   // "Create Test"
    Panel3D* SSPanel4 = nullptr;   // "Student Results"
    Panel3D* SSPanel5 = nullptr;   // "Multiplication Practice"
    Panel3D* SSPanel17 = nullptr;  // "Exit"
    // "Class Progress": every student of the folder; on the row of "Exit",
    // lined up with the frame's left edge, in space the menu left free.
    Panel3D* ClassProgressButton = nullptr;
};
