// SPDX-License-Identifier: GPL-3.0-or-later
#include "testing/testing_menu.h"

#include "core/app_context.h"
#include "platform/panel3d.h"
#include "platform/twips.h"
#include "platform/way_back.h"
#include "platform/window_style.h"
#include "practice/times_tables.h"
#include "records/student_results_window.h"
#include "testing/test_runner.h"

#include <QGroupBox>

namespace {

// Shows the hub of the testing part and starts what its buttons stand for. The free functions here
// share one signature with runTest and runContinuous, so that each button can hand its action to
// TESTMENU::act as a plain function pointer. That method is the single gate: it drops a click
// while another action or a run is under way. Creating a test only hides the menu, whereas Exit
// unloads it and goes to MENUFORM.
void createTest(AppContext& ctx) {
    ctx.windows.hide(WindowId::TESTMENU);
    ctx.windows.show(WindowId::Form9);
}

void studentResults(AppContext& ctx) {
    ctx.windows.get<Form2>().ShowStudentResults();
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
    style::setupWindow(*this, style::Border::FixedDialog);
    twips::resizeWindow(*this, kWidth, kHeight);
    // The window has no caption; screen readers need a name all the same.
    setAccessibleName(tr("Testing menu"));

    const QFont titleFont = style::font(style::kTimesNewRoman, 18, true);
    const QFont buttonFont = style::font(style::kTimesNewRoman, 12, true);

    SSPanel6 = makePanel(this, QStringLiteral("SSPanel6"), tr("Testing Window"),
                         Panel3D::Role::Label, {735, 120, 4230, 495}, titleFont);

    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    // Panels made with Frame1 as parent are placed relative to the frame, the others relative to
    // the window. The frame ends at 675 + 2430 = 3105, which leaves a gap of 240 above the lower
    // row at 3345.
    twips::place(*Frame1, 450, 675, 4770, 2430);

    SSPanel1 = makePanel(Frame1, "SSPanel1", tr("Run Test"), Panel3D::Role::Button,
                         {210, 480, 2130, 420}, buttonFont);
    SSPanel2 = makePanel(Frame1, "SSPanel2", tr("Run Continuous"), Panel3D::Role::Button,
                         {225, 975, 2145, 420}, buttonFont);
    SSPanel3 = makePanel(Frame1, "SSPanel3", tr("Create Test"), Panel3D::Role::Button,
                         {2475, 465, 1995, 420}, buttonFont);
    SSPanel4 = makePanel(Frame1, "SSPanel4", tr("Student Results"), Panel3D::Role::Button,
                         {2475, 975, 1995, 420}, buttonFont);
    SSPanel5 = makePanel(Frame1, "SSPanel5", tr("Multiplication Practice"), Panel3D::Role::Button,
                         {225, 1530, 4275, 450}, buttonFont);
    SSPanel17 = makePanel(this, "SSPanel17", tr("Exit"), Panel3D::Role::Button,
                          {4290, 3345, 945, 420}, buttonFont);
    ClassProgressButton = makePanel(this, "ClassProgressButton", tr("Class Progress"),
                                    Panel3D::Role::Button, {450, 3345, 2130, 420}, buttonFont);
    ClassProgressButton->setAccessibleDescription(
        tr("Shows every student of this folder with their tests and progress"));

    connect(SSPanel1, &Panel3D::clicked, this, [this] { act(runTest); });
    connect(SSPanel2, &Panel3D::clicked, this, [this] { act(runContinuous); });
    connect(SSPanel3, &Panel3D::clicked, this, [this] { act(createTest); });
    connect(SSPanel4, &Panel3D::clicked, this, [this] { act(studentResults); });
    connect(SSPanel5, &Panel3D::clicked, this, [this] { act(multiplicationPractice); });
    connect(SSPanel17, &Panel3D::clicked, this, [this] { act(exitMenu); });
    // Goes through act like the Exit button, so the way back cannot close the menu during a run
    // either.
    wayback::install(*this, [this] { act(exitMenu); });
    connect(ClassProgressButton, &Panel3D::clicked, this, [this] { act(classProgress); });

    twips::placeWindow(*this, kWidth, kHeight, 2, 4);
}

// Two kinds of guard work together. acting_ belongs to this window and covers the time until the
// action returns; the two flags in ProgramState also hold for a menu window created anew during a
// run, whose acting_ starts as false.
void TESTMENU::act(void (*action)(AppContext&)) {
    const ProgramState& s = ctx_.state;
    if (acting_ || s.TestInProgress == True || s.ContinuousTestOn == True)
        return;
    acting_ = true;
    // The window may be unloaded by the action; the context outlives it.
    AppContext& ctx = ctx_;
    // QPointer turns null when the widget is destroyed. After an action such as exitMenu, which
    // unloads this window, the check below keeps acting_ from being written to a deleted object.
    QPointer<TESTMENU> self(this);
    action(ctx);
    // A menu that is still there must accept clicks again; if the flag stayed set, every later
    // button press would be ignored.
    if (self)
        acting_ = false;
}
