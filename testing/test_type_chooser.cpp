// SPDX-License-Identifier: GPL-3.0-or-later
#include "testing/test_type_chooser.h"

#include "core/app_context.h"
#include "platform/panel3d.h"
#include "platform/twips.h"
#include "platform/way_back.h"
#include "platform/window_style.h"
#include "testing/test_editor_rules.h"
#include "testing/test_editor_window.h"

// Lets the user pick one of four operations for a new test and prepares the shared state for the
// test editor. Opening the window already replaces both problem lists in ProgramState with blank
// ones. A type button then writes the operator, type and first entry before Form5 is shown, while
// leaving by EXIT or the way back returns to the testing menu.
Form9::Form9(AppContext& ctx) : ctx_(ctx) {
    setObjectName(QStringLiteral("Form9"));
    style::setupWindow(*this, style::Border::FixedDialog);
    const QFont font = style::font(style::kMsSansSerif, 13.5, true);
    setFont(font);
    twips::resizeWindow(*this, kWidth, kHeight);
    setFixedSize(size());

    SSPanel2 = makePanel(this, QStringLiteral("SSPanel2"), tr("Create Test"), Panel3D::Role::Label,
                         {840, 45, 3195, 660}, font);

    const int tops[] = {930, 1545, 2190, 2820};
    for (int i = 0; i < 4; ++i) {
        // The button's index is also the one typeButtonClick receives, so caption and chosen type
        // depend on the same order. The result is dereferenced unchecked: operationOfIndex must
        // have a value for 0 to 3.
        COMMAND3D3[i] = makePanel(this, QStringLiteral("COMMAND3D3_%1").arg(i),
                                  shownNameOf(*operationOfIndex(i)), Panel3D::Role::Button,
                                  {1305, tops[i], 2370, 585}, font);
        connect(COMMAND3D3[i], &Panel3D::clicked, this, [this, i] { typeButtonClick(i); });
    }

    SSPanel1 =
        makePanel(this, QStringLiteral("SSPanel1"), tr("Click on the type of test to create."),
                  Panel3D::Role::Label, {735, 3570, 3450, 375}, font);
    SSPanel1->shrinkFontToFitCaption();
    Command3d2 = makePanel(this, QStringLiteral("Command3d2"), tr("EXIT"), Panel3D::Role::Button,
                           {3405, 4080, 1005, 420}, font);
    const auto exit = [this] {
        ctx_.windows.unload(WindowId::Form9);
        ctx_.windows.show(WindowId::TESTMENU);
    };
    connect(Command3d2, &Panel3D::clicked, this, exit);
    wayback::install(*this, exit);

    twips::placeWindow(*this, kWidth, kHeight, 2, 3);
    ProgramState& state = ctx_.state;
    // One entry more than kMaxProblems, because entry 0 holds the test type and the problems are
    // counted from 1.
    state.TestProblems.assign(editor::kMaxProblems + 1, ProblemRecord{});
    state.MissedProblems.assign(editor::kMaxProblems + 1, ProblemRecord{});
}

void Form9::typeButtonClick(int index) {
    const std::optional<editor::TestTypeChoice> choice = editor::typeChoice(index);
    // An index without a type leaves the state and the windows as they were.
    if (!choice)
        return;
    ProgramState& state = ctx_.state;
    state.TestOperator = choice->sign;
    Form5& editorWindow = ctx_.windows.get<Form5>();
    editorWindow.setTypeTitle(choice->title);
    state.TestType = static_cast<Integer>(choice->type);
    state.ProblemCount = 1;
    if (state.TestProblems.empty())
        state.TestProblems.resize(editor::kMaxProblems + 1);
    state.TestProblems[0] = ProblemRecord{state.TestType, state.TestType};
    ctx_.windows.show(WindowId::Form5);
    // Unloading comes last, as nothing of this window is used after it.
    ctx_.windows.unload(WindowId::Form9);
}
