#include "testing/testing_menu.h"

#include "core/app_context.h"
#include "platform/panel3d.h"
#include "platform/twips.h"
#include "platform/window_style.h"
#include "practice/times_tables.h"
#include "records/student_results_window.h"
#include "testing/test_runner.h"

#include <QGroupBox>

namespace {

Panel3D* makeButton(QWidget* parent, const char* name, const char* caption, const QFont& font) {
    auto* panel = new Panel3D(parent, QString::fromLatin1(caption), Panel3D::Role::Button);
    panel->setObjectName(QLatin1String(name));
    panel->setFont(font);
    return panel;
}

void createTest(AppContext& ctx) {
    ctx.windows.hide(WindowId::TESTMENU);
    ctx.windows.show(WindowId::Form9);
}

void studentResults(AppContext& ctx) {
    ShowStudentResults(ctx);
}

void classProgress(AppContext& ctx) {
    ctx.windows.show(WindowId::ClassView);
}

void multiplicationPractice(AppContext& ctx) {
    runTimesTablePractice(ctx);
}

void exitMenu(AppContext& ctx) {
    ctx.windows.unload(WindowId::TESTMENU);
    ctx.windows.show(WindowId::MENUFORM);
}

}  // namespace

TESTMENU::TESTMENU(AppContext& ctx) : ctx_(ctx) {
    setObjectName(QStringLiteral("TESTMENU"));
    style::setupWindow(*this, style::Border::FixedDialog, false);
    twips::resizeWindow(*this, kWidth, kHeight);

    const QFont titleFont = style::font(style::kTimesNewRoman, 18, true);
    const QFont buttonFont = style::font(style::kTimesNewRoman, 12, true);

    SSPanel6 = new Panel3D(this, QStringLiteral("Testing Window"));
    SSPanel6->setObjectName(QStringLiteral("SSPanel6"));
    SSPanel6->setFont(titleFont);
    twips::place(*SSPanel6, 735, 120, 4230, 495);

    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    twips::place(*Frame1, 450, 675, 4770, 2430);

    SSPanel1 = makeButton(Frame1, "SSPanel1", "Run Test", buttonFont);
    twips::place(*SSPanel1, 210, 480, 2130, 420);
    SSPanel2 = makeButton(Frame1, "SSPanel2", "Run Continuous", buttonFont);
    twips::place(*SSPanel2, 225, 975, 2145, 420);
    SSPanel3 = makeButton(Frame1, "SSPanel3", "Create Test", buttonFont);
    twips::place(*SSPanel3, 2475, 465, 1995, 420);
    SSPanel4 = makeButton(Frame1, "SSPanel4", "Student Results", buttonFont);
    twips::place(*SSPanel4, 2475, 975, 1995, 420);
    SSPanel5 = makeButton(Frame1, "SSPanel5", "Multiplication Practice", buttonFont);
    twips::place(*SSPanel5, 225, 1530, 4275, 450);
    SSPanel17 = makeButton(this, "SSPanel17", "Exit", buttonFont);
    twips::place(*SSPanel17, 4290, 3345, 945, 420);
    ClassProgressButton = makeButton(this, "ClassProgressButton", "Class Progress", buttonFont);
    twips::place(*ClassProgressButton, 450, 3345, 2130, 420);
    ClassProgressButton->setAccessibleDescription(
        QStringLiteral("Shows every student of this folder with their tests and progress"));

    connect(SSPanel1, &Panel3D::clicked, this, [this] { act(RunTest); });
    connect(SSPanel2, &Panel3D::clicked, this, [this] { act(RunContinuous); });
    connect(SSPanel3, &Panel3D::clicked, this, [this] { act(createTest); });
    connect(SSPanel4, &Panel3D::clicked, this, [this] { act(studentResults); });
    connect(SSPanel5, &Panel3D::clicked, this, [this] { act(multiplicationPractice); });
    connect(SSPanel17, &Panel3D::clicked, this, [this] { act(exitMenu); });
    connect(ClassProgressButton, &Panel3D::clicked, this, [this] { act(classProgress); });

    twips::placeWindow(*this, kWidth, kHeight, 2, 4);
}

void TESTMENU::act(void (*action)(AppContext&)) {
    const ProgramState& s = ctx_.state;
    if (acting_ || s.TestInProgress == True || s.ContinuousTestOn == True)
        return;
    acting_ = true;
    // The window may be unloaded by the action; the context outlives it.
    AppContext& ctx = ctx_;
    QPointer<TESTMENU> self(this);
    action(ctx);
    if (self)
        acting_ = false;
}
