// SPDX-License-Identifier: GPL-3.0-or-later
// The test type chooser: the first step of building a test fixes its
// operation, then hands on to the test editor.
#pragma once

#include "core/window_set.h"

#include <QWidget>
#include <array>

class AppContext;
class Panel3D;

class Form9 : public QWidget {
    Q_OBJECT
public:
    static constexpr WindowId Id = WindowId::Form9;
    static constexpr int kWidth = 4650;
    static constexpr int kHeight = 4725;

    explicit Form9(AppContext& ctx);

    // The one handler of the four type buttons, by index 0 to 3.
    void typeButtonClick(int index);

private:
    AppContext& ctx_;

    Panel3D* SSPanel2 = nullptr;              // title
    std::array<Panel3D*, 4> COMMAND3D3 = {};  // the type buttons
    Panel3D* SSPanel1 = nullptr;              // hint
    Panel3D* Command3d2 = nullptr;            // "EXIT"
};
