// SPDX-License-Identifier: GPL-3.0-or-later
// The practice menu: picks one of the four drills, opens fact practice, or
// goes back to the main menu. A drill runs inside the click of its button.
#pragma once

#include "core/window_set.h"

#include <QWidget>

class AppContext;
class Panel3D;

class MENURUN : public QWidget {
    Q_OBJECT
public:
    static constexpr WindowId Id = WindowId::MENURUN;
    static constexpr int kWidth = 5490;
    static constexpr int kHeight = 4590;

    explicit MENURUN(AppContext& ctx);

private:
    AppContext& ctx_;

    Panel3D* SSPanel6 = nullptr;  // title
    Panel3D* SSPanel1 = nullptr;  // "Addition"
    Panel3D* SSPanel2 = nullptr;  // "Subtraction"
    Panel3D* SSPanel3 = nullptr;  // "Multiplication"
    Panel3D* SSPanel4 = nullptr;  // "Division"
    Panel3D* SSPanel5 = nullptr;  // "Main Menu"
    // Below the four drills, in the window's free space: fact practice,
    // whose windows stand in a higher layer and are opened by their id.
    Panel3D* factPractice_ = nullptr;
};
