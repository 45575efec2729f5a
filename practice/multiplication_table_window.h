// SPDX-License-Identifier: GPL-3.0-or-later
// The multiplication table: every product from 1 x 1 to 12 x 12 in a grid
// with the factors along its top row and left column. Not modal; each
// showing builds it anew, and Close destroys it.
#pragma once

#include "core/window_set.h"

#include <QWidget>

class AppContext;
class QAction;
class QMenu;
class QMenuBar;
class QTableWidget;

class FORM6 : public QWidget {
    Q_OBJECT
public:
    static constexpr WindowId Id = WindowId::FORM6;
    static constexpr int kWidth = 5070;
    static constexpr int kHeight = 3135;
    // The grid's own column width before the window narrows it, in twips:
    // chosen so that the 13 narrowed columns fill the window's width.
    static constexpr int kDefaultColumnWidth = 570;

    explicit FORM6(AppContext& ctx);

    // The item "Close": destroys the window and hands the focus back to the
    // card window when it is shown.
    void closeTable();

private:
    AppContext& ctx_;

    QMenuBar* MenuBar = nullptr;
    QMenu* CloseMenu = nullptr;  // "Close "
    QAction* EXT = nullptr;      // "Close"
    QTableWidget* Grid1 = nullptr;
};
