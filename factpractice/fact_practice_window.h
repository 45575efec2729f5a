// SPDX-License-Identifier: GPL-3.0-or-later
// Fact practice's start: the child types its name (the same student as in
// tests: "Anna" and "anna" are one), chooses the operation and how far the
// facts go ("to 10" or "to 12"), and starts. The session runs inside the
// click of Start, on the flash card window.
#pragma once

#include "core/window_set.h"

#include <QWidget>

class AppContext;
class Panel3D;
class QButtonGroup;
class QLineEdit;
class QRadioButton;

class FactPracticeWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr WindowId Id = WindowId::FactPractice;
    static constexpr int kWidth = 6600;
    static constexpr int kHeight = 5400;

    explicit FactPracticeWindow(AppContext& ctx);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void build();
    void operationChosen(int index);
    void start();
    void mainMenu();

    AppContext& ctx_;
    QLineEdit* name_ = nullptr;
    QButtonGroup* operations_ = nullptr;
    QRadioButton* toTen_ = nullptr;
    QRadioButton* toTwelve_ = nullptr;
    Panel3D* start_ = nullptr;
    Panel3D* mainMenu_ = nullptr;
};
