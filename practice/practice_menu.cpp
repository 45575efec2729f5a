#include "practice/practice_menu.h"

#include "platform/panel3d.h"
#include "platform/twips.h"
#include "platform/window_style.h"
#include "practice/drills.h"
#include "core/app_context.h"

MENURUN::MENURUN(AppContext& ctx) : ctx_(ctx) {
    setObjectName(QStringLiteral("MENURUN"));
    style::setupWindow(*this, style::Border::FixedDialog);
    setWindowTitle(QStringLiteral("Practice Flash Cards Menu"));
    twips::resizeWindow(*this, kWidth, kHeight);

    const auto panel = [this](const char* name, const QString& caption, Panel3D::Role role,
                              double points, int left, int top, int width, int height) {
        auto* p = new Panel3D(this, caption, role);
        p->setObjectName(QString::fromLatin1(name));
        p->setFont(style::font(style::kTimesNewRoman, points, true));
        twips::place(*p, left, top, width, height);
        return p;
    };
    using Role = Panel3D::Role;
    SSPanel6 = panel("SSPanel6", QStringLiteral("Practice Flash Cards Menu"), Role::Label, 18, 570,
                     135, 4410, 600);
    SSPanel1 =
        panel("SSPanel1", QStringLiteral("Addition"), Role::Button, 14, 1545, 915, 2655, 555);
    SSPanel2 =
        panel("SSPanel2", QStringLiteral("Subtraction"), Role::Button, 14, 1545, 1545, 2655, 555);
    SSPanel3 = panel("SSPanel3", QStringLiteral("Multiplication"), Role::Button, 14, 1545, 2175,
                     2655, 555);
    SSPanel4 =
        panel("SSPanel4", QStringLiteral("Division"), Role::Button, 14, 1530, 2805, 2655, 555);
    SSPanel5 =
        panel("SSPanel5", QStringLiteral("Main Menu"), Role::Button, 12, 3750, 4050, 1635, 420);

    connect(SSPanel1, &Panel3D::clicked, this, [&ctx] { runDrill(ctx, 1); });
    connect(SSPanel2, &Panel3D::clicked, this, [&ctx] { runDrill(ctx, 2); });
    connect(SSPanel3, &Panel3D::clicked, this, [&ctx] { runDrill(ctx, 3); });
    connect(SSPanel4, &Panel3D::clicked, this, [&ctx] { runDrill(ctx, 4); });
    connect(SSPanel5, &Panel3D::clicked, this, [&ctx] {
        ctx.windows.hide(WindowId::MENURUN);
        ctx.windows.show(WindowId::MENUFORM);
    });

    twips::placeWindow(*this, kWidth, kHeight, 2, 4);
}
