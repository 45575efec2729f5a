// SPDX-License-Identifier: GPL-3.0-or-later
// The splash window. Its load is the program's start-up: every setting gets
// its start value, the sound lists are read, and the welcome sound plays
// before the splash is seen. No other window is built until it is needed.
#pragma once

#include "core/window_set.h"

#include <QWidget>
#include <array>

class AppContext;
class Panel3D;

class Form3 : public QWidget {
    Q_OBJECT
public:
    static constexpr WindowId Id = WindowId::Form3;

    static constexpr int kWidth = 5100;
    static constexpr int kHeight = 5610;

    explicit Form3(AppContext& ctx);

private:
    void buildControls();
    void startUp();
    void continueToMenu();

    AppContext& ctx_;

    Panel3D* SSPanel1 = nullptr;         // title
    Panel3D* SSPanel2 = nullptr;         // holds the stack of cards and the version
    std::array<Panel3D*, 3> SSPanel6{};  // three blank cards
    Panel3D* SSPanel4 = nullptr;         // version
    Panel3D* SSPanel5 = nullptr;         // "Continue"
};
