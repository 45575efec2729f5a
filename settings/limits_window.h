// The number limits window: the ranges the practice drills draw from and
// their special modes. OK checks every box in turn and is the only way out.
#pragma once

#include "settings/limits_rules.h"
#include "core/window_set.h"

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

    // The nine boxes in the order OK checks them (Text1 first).
    std::array<LimitTextBox*, limits::kBoxCount> boxes() const;

    QGroupBox* Frame1 = nullptr;  // addition modes
    QGroupBox* Frame2 = nullptr;  // addition range
    QGroupBox* Frame3 = nullptr;  // multiplication ranges
    QGroupBox* Frame4 = nullptr;  // division range
    QGroupBox* Frame5 = nullptr;  // multiplication mode
    QGroupBox* Frame6 = nullptr;  // division mode
    QGroupBox* Frame7 = nullptr;  // subtraction range
    QGroupBox* Frame8 = nullptr;  // subtraction mode

    Panel3D* SSPanel3 = nullptr;
    Panel3D* SSPanel4 = nullptr;
    Panel3D* SSPanel5 = nullptr;
    Panel3D* SSPanel6 = nullptr;
    Panel3D* SSPanel7 = nullptr;
    Panel3D* SSPanel8 = nullptr;
    Panel3D* SSPanel10 = nullptr;
    Panel3D* SSPanel11 = nullptr;
    Panel3D* SSPanel12 = nullptr;  // title
    Panel3D* SSPanel13 = nullptr;
    Panel3D* SSPanel14 = nullptr;
    Panel3D* SSPanel16 = nullptr;
    Panel3D* SSPanel17 = nullptr;  // OK

    LimitTextBox* Text1 = nullptr;
    LimitTextBox* Text2 = nullptr;
    LimitTextBox* Text3 = nullptr;
    LimitTextBox* Text4 = nullptr;
    LimitTextBox* Text5 = nullptr;
    LimitTextBox* Text6 = nullptr;
    LimitTextBox* Text7 = nullptr;
    LimitTextBox* Text8 = nullptr;
    LimitTextBox* Text9 = nullptr;

    // Option1(0) to Option1(2), named "Option1_0" to "Option1_2".
    std::array<QRadioButton*, 3> Option1{};
    QCheckBox* Check1 = nullptr;  // specific multiplier
    QCheckBox* Check2 = nullptr;  // specific divisor
    QCheckBox* Check3 = nullptr;  // specific subtractor

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildRangeFrames();
    void buildModeFrames();
    void load();
    void optionClicked();
    void okClicked();
    limits::AdditionChoice additionChoice() const;

    AppContext& ctx_;
    QButtonGroup* options_ = nullptr;
};
