// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/practice_menu.h"

#include "core/app_context.h"
#include "platform/panel3d.h"
#include "platform/twips.h"
#include "platform/way_back.h"
#include "platform/window_style.h"
#include "practice/drills.h"

namespace {

// "Practise my facts" continues the column of the drills, as wide as they
// are, in the gap between Division (its bottom at 3360) and the row of
// Main Menu (its top at 4050), clear of both.
constexpr int kFactPracticeLeft = 1545;
// With its height of 480 the button ends at 3930, which leaves 90 twips below Division and 120
// above Main Menu.
constexpr int kFactPracticeTop = 3450;

}  // namespace

MENURUN::MENURUN(AppContext& ctx) : ctx_(ctx) {
    setObjectName(QStringLiteral("MENURUN"));
    style::setupWindow(*this, style::Border::FixedDialog);
    setWindowTitle(tr("Practice Flash Cards Menu"));
    twips::resizeWindow(*this, kWidth, kHeight);

    using Role = Panel3D::Role;
    const QFont titleFont = style::font(style::kTimesNewRoman, 18, true);
    const QFont drillFont = style::font(style::kTimesNewRoman, 14, true);
    const QFont menuFont = style::font(style::kTimesNewRoman, 12, true);
    // Each rectangle is left, top, width and height in twips. The title is a Label and gets no
    // click handler. The drills follow at steps of 630 from 915 to 2805, so a change of one height
    // or top shifts the gaps that fact practice's place was worked out from.
    SSPanel6 = makePanel(this, "SSPanel6", tr("Practice Flash Cards Menu"), Role::Label,
                         {570, 135, 4410, 600}, titleFont);
    SSPanel1 = makePanel(this, "SSPanel1", tr("Addition"), Role::Button, {1545, 915, 2655, 555},
                         drillFont);
    SSPanel2 = makePanel(this, "SSPanel2", tr("Subtraction"), Role::Button, {1545, 1545, 2655, 555},
                         drillFont);
    SSPanel3 = makePanel(this, "SSPanel3", tr("Multiplication"), Role::Button,
                         {1545, 2175, 2655, 555}, drillFont);
    SSPanel4 = makePanel(this, "SSPanel4", tr("Division"), Role::Button, {1530, 2805, 2655, 555},
                         drillFont);
    SSPanel5 = makePanel(this, "SSPanel5", tr("Main Menu"), Role::Button, {3750, 4050, 1635, 420},
                         menuFont);
    factPractice_ = makePanel(this, "PractiseMyFacts", tr("Practise my facts"), Role::Button,
                              {kFactPracticeLeft, kFactPracticeTop, 2655, 480},
                              style::font(style::kTimesNewRoman, 13, true));

    // The handlers capture the context and not the window, so they can go on using it after the
    // menu has been unloaded. The context must outlive the menu.
    connect(SSPanel1, &Panel3D::clicked, this, [&ctx] { runDrill(ctx, Operation::Addition); });
    connect(SSPanel2, &Panel3D::clicked, this, [&ctx] { runDrill(ctx, Operation::Subtraction); });
    connect(SSPanel3, &Panel3D::clicked, this,
            [&ctx] { runDrill(ctx, Operation::Multiplication); });
    connect(SSPanel4, &Panel3D::clicked, this, [&ctx] { runDrill(ctx, Operation::Division); });
    connect(factPractice_, &Panel3D::clicked, this, [&ctx] {
        // Asked before the menu is unloaded: otherwise the click would take the menu away with no
        // fact practice window to follow it. As it is, the click then does nothing.
        if (!ctx.windows.isBuilt(WindowId::FactPractice))
            return;
        ctx.windows.unload(WindowId::MENURUN);
        ctx.windows.show(WindowId::FactPractice);
    });
    // Shared by the Main Menu button and the way back, so both leave alike. The menu is only
    // hidden here, while fact practice unloads it.
    const auto mainMenu = [&ctx] {
        ctx.windows.hide(WindowId::MENURUN);
        ctx.windows.show(WindowId::MENUFORM);
    };
    connect(SSPanel5, &Panel3D::clicked, this, mainMenu);
    wayback::install(*this, mainMenu);

    twips::placeWindow(*this, kWidth, kHeight, 2, 4);
}
