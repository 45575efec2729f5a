// SPDX-License-Identifier: GPL-3.0-or-later
// The window where the user edits the five candidate lists of sound cues:
// picks a category, fills a free slot from a file dialog, frees a used slot
// (never the last one), or listens to a slot. Changes go straight into the
// program-wide lists and reach the disk at exit.
#pragma once

#include "core/window_set.h"

#include <QWidget>
#include <span>

class AppContext;
class Panel3D;
class QListWidget;
class QByteArray;
class QFont;

class Form7 : public QWidget {
    Q_OBJECT
public:
    static constexpr WindowId Id = WindowId::Form7;

    explicit Form7(AppContext& ctx);

private:
    void buildLists(const QFont& font);
    void buildButtons(const QFont& font);
    void buildHelpText();
    void connectActions();
    // The slots of the category chosen in List1.
    std::span<QByteArray> categorySlots();
    void showCategory();
    void addSound();
    void removeSound();
    void testSound();
    void backToPreferences();

    AppContext& ctx_;

    Panel3D* SSPanel1;   // "Modify Sounds", the title
    Panel3D* Panel3d3;   // "Category"
    Panel3D* Panel3d5;   // the frame of the category list
    QListWidget* List1;  // the five categories
    Panel3D* Panel3d1;   // "Sounds"
    Panel3D* Panel3d4;   // the frame of the sound list
    QListWidget* List2;  // the sounds of the chosen category
    Panel3D* Command3;   // "OK"
    Panel3D* Command5;   // "Cancel"
    Panel3D* Command2;   // "Add Sound"
    Panel3D* Command1;   // "Remove Sound"
    Panel3D* Command4;   // "Test Sound"
    Panel3D* Panel3d2;   // "Select a category.  You modify the sounds ..."
};
