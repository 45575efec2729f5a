// SPDX-License-Identifier: GPL-3.0-or-later
#include "factpractice/fact_practice_window.h"

#include "core/app_context.h"
#include "factpractice/fact_practice_runner.h"
#include "platform/panel3d.h"
#include "platform/prompts.h"
#include "platform/twips.h"
#include "platform/way_back.h"
#include "platform/window_style.h"
#include "records/result_record.h"

#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace {

// Builds the start form for fact practice, checks the child's name and runs a session from it.
// Button ids are operation indexes, which links the chosen button to its usual range in
// operationChosen() and to the operation passed on in start(). start() hides the form and stays
// inside runFactPractice() until the session is over. If that call reports that nothing started,
// the form comes back; otherwise it is unloaded, unless the program is ending.
QLabel* label(QWidget* parent, const QString& text, const QRect& place, const QFont& font) {
    auto* l = new QLabel(text, parent);
    l->setFont(font);
    twips::place(*l, place.x(), place.y(), place.width(), place.height());
    return l;
}

QRadioButton* choice(QWidget* parent, const QString& name, const QString& text, const QRect& place,
                     const QFont& font) {
    auto* button = new QRadioButton(text, parent);
    button->setObjectName(name);
    button->setFont(font);
    twips::place(*button, place.x(), place.y(), place.width(), place.height());
    return button;
}

}  // namespace

FactPracticeWindow::FactPracticeWindow(AppContext& ctx) : ctx_(ctx) {
    setObjectName(QStringLiteral("FactPractice"));
    style::setupWindow(*this, style::Border::FixedDialog);
    setWindowTitle(tr("Practise my facts"));
    twips::resizeWindow(*this, kWidth, kHeight);
    build();
    twips::placeWindow(*this, kWidth, kHeight, 2, 4);
}

void FactPracticeWindow::build() {
    const QFont titleFont = style::font(style::kTimesNewRoman, 18, true);
    const QFont textFont = style::font(style::kTimesNewRoman, 12, true);
    const QFont choiceFont = style::font(style::kTimesNewRoman, 13, true);
    makePanel(this, QStringLiteral("Title"), tr("Practise my facts"), Panel3D::Role::Label,
              {570, 135, 5460, 600}, titleFont);

    QLabel* nameLabel = label(this, tr("Type your name:"), {405, 975, 2200, 420}, textFont);
    name_ = new QLineEdit(this);
    name_->setObjectName(QStringLiteral("StudentName"));
    name_->setFont(style::font(style::kTimesNewRoman, 14));
    // The box ends at 2655 + 3540 = 6195, in line with the question below it (405 + 5790).
    twips::place(*name_, 2655, 930, 3540, 480);
    nameLabel->setBuddy(name_);

    label(this, tr("What do you want to practise?"), {405, 1650, 5790, 420}, textFont);
    operations_ = new QButtonGroup(this);
    // Indexed by indexOf(): 0 and 1 fill the upper row from left to right, 2 and 3 the lower. An
    // operation added to kOperations needs a place here too.
    const QRect places[] = {{600, 2100, 2700, 450},
                            {3450, 2100, 2700, 450},
                            {600, 2580, 2700, 450},
                            {3450, 2580, 2700, 450}};
    for (Operation op : kOperations) {
        QRadioButton* button =
            choice(this, nameOf(op), QStringLiteral("%1  %2").arg(shownSignOf(op), shownNameOf(op)),
                   places[indexOf(op)], choiceFont);
        // The id is what idClicked and checkedId() hand back, so it must stay a value that
        // operationOfIndex() can turn into the operation again.
        operations_->addButton(button, indexOf(op));
    }
    label(this, tr("How far?"), {405, 3210, 1500, 420}, textFont);
    // These two stay outside the button group. Qt makes radio buttons with the same parent
    // exclusive among themselves, apart from those in a group, so choosing a range leaves the
    // operation checked.
    toTen_ =
        choice(this, QStringLiteral("ToTen"), tr("to 10"), {1950, 3180, 1500, 450}, choiceFont);
    toTwelve_ =
        choice(this, QStringLiteral("ToTwelve"), tr("to 12"), {3600, 3180, 1500, 450}, choiceFont);

    start_ = makePanel(this, QStringLiteral("Start"), tr("Start"), Panel3D::Role::Button,
                       {1965, 3915, 2655, 555}, style::font(style::kTimesNewRoman, 14, true));
    mainMenu_ = makePanel(this, QStringLiteral("MainMenu"), tr("Main Menu"), Panel3D::Role::Button,
                          {4845, 4830, 1635, 420}, style::font(style::kTimesNewRoman, 12, true));

    connect(operations_, &QButtonGroup::idClicked, this, &FactPracticeWindow::operationChosen);
    operations_->button(indexOf(Operation::Addition))->setChecked(true);
    // setChecked() does not emit idClicked, so the first range is set by hand. Both range buttons
    // must exist by now.
    operationChosen(indexOf(Operation::Addition));
    connect(name_, &QLineEdit::returnPressed, this, &FactPracticeWindow::start);
    connect(start_, &Panel3D::clicked, this, &FactPracticeWindow::start);
    connect(mainMenu_, &Panel3D::clicked, this, &FactPracticeWindow::mainMenu);
    wayback::install(*this, [this] { mainMenu(); });
}

void FactPracticeWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // This also runs when start() shows the form again. With a name already typed, the focus goes
    // to Start, so the child need not pass the name box again.
    if (name_->text().trimmed().isEmpty())
        name_->setFocus(Qt::OtherFocusReason);
    else
        start_->setFocus(Qt::OtherFocusReason);
}

void FactPracticeWindow::operationChosen(int index) {
    // Each operation starts at its usual range; the child may change it.
    const std::optional<Operation> op = operationOfIndex(index);
    // An index without an operation gives false here and so selects "to 12".
    const bool ten = op && facts::defaultRange(*op) == facts::FactRange::ToTen;
    (ten ? toTen_ : toTwelve_)->setChecked(true);
}

void FactPracticeWindow::start() {
    const QString name = name_->text();
    // A name of spaces counts as empty and gets its own message before the general name check.
    // Both failures return with the form still open and the focus in the name box.
    if (name.trimmed().isEmpty()) {
        ctx_.prompts.messageBox(tr("Please type your name first."), msgbox::kOkExclamation,
                                tr("Practise my facts"));
        name_->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (const std::optional<QString> problem = results::studentNameProblem(name)) {
        ctx_.prompts.messageBox(*problem, msgbox::kOkExclamation, tr("Practise my facts"));
        name_->setFocus(Qt::OtherFocusReason);
        return;
    }
    factpractice::PracticeChoice chosen;
    chosen.student = name;
    // checkedId() is -1 when no button is checked; an id that matches no operation falls back to
    // addition.
    chosen.operation = operationOfIndex(operations_->checkedId()).value_or(Operation::Addition);
    chosen.range = toTwelve_->isChecked() ? facts::FactRange::ToTwelve : facts::FactRange::ToTen;
    // The form must be out of the way first, because the next call shows the card window and
    // returns after the last card.
    hide();
    // False means the answer log could not be read and the child has been told. The form returns
    // with the name and choices as they were, ready for another try.
    if (!factpractice::runFactPractice(ctx_, chosen)) {
        show();
        return;
    }
    // The next child to come here starts with an empty name.
    if (!ctx_.ending())
        ctx_.windows.unload(Id);
}

void FactPracticeWindow::mainMenu() {
    ctx_.windows.unload(Id);
    ctx_.windows.show(WindowId::MENUFORM);
}
