// SPDX-License-Identifier: GPL-3.0-or-later
// The window that shows and changes the current sound of each kind: the
// sound played when random choice is off. A change takes effect at once and
// reaches the disk at exit.
#pragma once

#include "core/window_set.h"

#include <QWidget>
#include <array>

class AppContext;
class Panel3D;
class QByteArray;

class Form4 : public QWidget {
    Q_OBJECT
public:
    static constexpr WindowId Id = WindowId::Form4;

    explicit Form4(AppContext& ctx);

    // The click handler of the group.
    void SSPanel1Click(int index);

private:
    QByteArray& boundSound(int index);

    AppContext& ctx_;

    Panel3D* SSPanel2;  // "Default Sounds Entry", the title
    // One group of buttons, indexes 0 to 4: "Incorrect", "Correct",
    // "Question", "Message", "Congratulations".
    std::array<Panel3D*, 5> SSPanel1{};
    Panel3D* panel3d1;    // "Click on the categoory to change"
    Panel3D* Command3d1;  // "Exit"
};
