// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/practice_menu.h"

#include "core/app_context.h"
#include "platform/panel3d.h"
#include "platform/twips.h"
#include "platform/way_back.h"
#include "platform/window_style.h"
#include "practice/drills.h"

MENURUN::MENURUN(AppContext& ctx) : ctx_(ctx) {
    setObjectName(QStringLiteral("MENURUN"));
    style::setupWindow(*this, style::Border::FixedDialog);
    setWindowTitle(tr("Practice Flash Cards Menu"));
    twips::resizeWindow(*this, kWidth, kHeight);

    using Role = Panel3D::Role;
    const QFont titleFont = style::font(style::kTimesNewRoman, 18, true);
    const QFont drillFont = style::font(style::kTimesNewRoman, 14, true);
    const QFont menuFont = style::font(style::kTimesNewRoman, 12, true);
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

    connect(SSPanel1, &Panel3D::clicked, this, [&ctx] { runDrill(ctx, Operation::Addition); });
    connect(SSPanel2, &Panel3D::clicked, this, [&ctx] { runDrill(ctx, Operation::Subtraction); });
    connect(SSPanel3, &Panel3D::clicked, this,
            [&ctx] { runDrill(ctx, Operation::Multiplication); });
    connect(SSPanel4, &Panel3D::clicked, this, [&ctx] { runDrill(ctx, Operation::Division); });
    const auto mainMenu = [&ctx] {
        ctx.windows.hide(WindowId::MENURUN);
        ctx.windows.show(WindowId::MENUFORM);
    };
    connect(SSPanel5, &Panel3D::clicked, this, mainMenu);
    wayback::install(*this, mainMenu);

    twips::placeWindow(*this, kWidth, kHeight, 2, 4);
}
