// SPDX-License-Identifier: GPL-3.0-or-later
// The number limits window: the ranges the practice drills draw from and
// their special modes. OK checks every box in turn and is the only way out.
#pragma once

#include "core/window_set.h"
#include "settings/limits_rules.h"

#include <QWidget>
#include <array>

class AppContext;
class LimitTextBox;
class Panel3D;
class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QRadioButton;

class LIMITSFORM : public QWidget {
    Q_OBJECT
public:
    static constexpr WindowId Id = WindowId::LIMITSFORM;

    explicit LIMITSFORM(AppContext& ctx);

    // Clears the three addition option buttons ("Add same number", "... plus
    // 1", "Add specific number"). The start-up calls it, which also creates
    // the window hidden.
    void clearAdditionOptions();

private:
    // The nine boxes in the order OK checks them (Text1 first).
    std::array<LimitTextBox*, limits::kBoxCount> boxes() const;

    void buildRangeFrames();
    void buildModeFrames();
    void nameForScreenReaders();
    void load();
    void optionClicked();
    void okClicked();
    limits::AdditionChoice additionChoice() const;

    AppContext& ctx_;
    QButtonGroup* options_ = nullptr;

    QGroupBox* Frame1 = nullptr;  // "Addition": the addition modes
    QGroupBox* Frame2 = nullptr;  // "Addition": its range
    QGroupBox* Frame3 = nullptr;  // "Multiplication": its ranges
    QGroupBox* Frame4 = nullptr;  // "Division": its range
    QGroupBox* Frame5 = nullptr;  // "Multiplication": its mode
    QGroupBox* Frame6 = nullptr;  // "Division": its mode
    QGroupBox* Frame7 = nullptr;  // "Subtraction": its range
    QGroupBox* Frame8 = nullptr;  // "Subtraction": its mode

    Panel3D* SSPanel3 = nullptr;   // "Highest total" (multiplication)
    Panel3D* SSPanel4 = nullptr;   // "Highest multiiplier"
    Panel3D* SSPanel5 = nullptr;   // "Highest total" (addition)
    Panel3D* SSPanel6 = nullptr;   // "Add same number"
    Panel3D* SSPanel7 = nullptr;   // "Add same number plus 1"
    Panel3D* SSPanel8 = nullptr;   // "Add specific number"
    Panel3D* SSPanel10 = nullptr;  // "Highest divsor"
    Panel3D* SSPanel11 = nullptr;  // "Specific divisor"
    Panel3D* SSPanel12 = nullptr;  // "Limits Entry", the title
    Panel3D* SSPanel13 = nullptr;  // "Highest subtractor"
    Panel3D* SSPanel14 = nullptr;  // "Specific multiplier"
    Panel3D* SSPanel16 = nullptr;  // "Specific subtractor"
    Panel3D* SSPanel17 = nullptr;  // "OK"

    LimitTextBox* Text1 = nullptr;  // highest addition total
    LimitTextBox* Text2 = nullptr;  // highest multiplication total
    LimitTextBox* Text3 = nullptr;  // highest multiplier
    LimitTextBox* Text4 = nullptr;  // specific multiplier
    LimitTextBox* Text5 = nullptr;  // highest divisor
    LimitTextBox* Text6 = nullptr;  // specific divisor
    LimitTextBox* Text7 = nullptr;  // highest subtractor
    LimitTextBox* Text8 = nullptr;  // specific subtractor
    LimitTextBox* Text9 = nullptr;  // specific number to add

    // Option1(0) to Option1(2), named "Option1_0" to "Option1_2".
    std::array<QRadioButton*, 3> Option1{};
    QCheckBox* Check1 = nullptr;  // specific multiplier
    QCheckBox* Check2 = nullptr;  // specific divisor
    QCheckBox* Check3 = nullptr;  // specific subtractor
};
