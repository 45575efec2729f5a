// SPDX-License-Identifier: GPL-3.0-or-later
// The test editor: the teacher types one problem at a time into two boxes,
// adds it to the list, and saves the list as a test file.
#pragma once

#include "core/window_set.h"

#include <QWidget>

class AppContext;
class Panel3D;
class QLineEdit;
class QFont;
class QListWidget;
class QPushButton;

class Form5 : public QWidget {
    Q_OBJECT
public:
    static constexpr WindowId Id = WindowId::Form5;
    static constexpr int kWidth = 4965;
    static constexpr int kHeight = 5235;

    explicit Form5(AppContext& ctx);

    void setTypeTitle(const QString& title);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildProblemList(const QFont& font);
    void buildInputBoxes(const QFont& font, const QFont& boxFont);
    void buildButtons(const QFont& font);
    void connectActions();

    void addToList();
    bool saveTest();  // whether the list was saved
    void clearList();
    void closeEditor();
    void okClicked();
    void refuse(const QString& text);
    void emptyList();

    AppContext& ctx_;

    Panel3D* Panel3d1 = nullptr;      // instructions
    Panel3D* Panel3d6 = nullptr;      // frame of the list
    QListWidget* PROBLEMS = nullptr;  // the problems entered
    Panel3D* Panel3d4 = nullptr;      // frame of the upper box
    QLineEdit* Text1 = nullptr;       // the top number
    Panel3D* SSPanel1 = nullptr;      // "Input box"
    Panel3D* Panel3d5 = nullptr;      // frame of the lower box
    QLineEdit* Text2 = nullptr;       // the bottom number
    Panel3D* SSPanel2 = nullptr;      // "Input box"
    QPushButton* Command1 = nullptr;  // "Add to list"
    Panel3D* Command3d2 = nullptr;    // "OK"
    QPushButton* Command2 = nullptr;  // "Cancel"
    Panel3D* Command3d1 = nullptr;    // "Save test"
    Panel3D* Panel3d7 = nullptr;      // "Clear list"
    Panel3D* Label6 = nullptr;        // problem counter
    Panel3D* Panel3d8 = nullptr;      // test type title
};
