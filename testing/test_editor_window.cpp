// SPDX-License-Identifier: GPL-3.0-or-later
#include "testing/test_editor_window.h"

#include "core/app_context.h"
#include "platform/panel3d.h"
#include "platform/twips.h"
#include "platform/way_back.h"
#include "platform/window_style.h"
#include "sound/sound_lists.h"
#include "testing/test_editor_rules.h"
#include "testing/test_file.h"
#include "testing/two_digit_box.h"

#include <QEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>

namespace {

// A two-digit box of the editor, in its sunken frame.
QLineEdit* inputBox(Panel3D* frame, const char* name, const QFont& boxFont) {
    auto* box = new QLineEdit(frame);
    box->setObjectName(QLatin1String(name));
    box->setFont(boxFont);
    box->setFrame(false);
    box->setAlignment(Qt::AlignCenter);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, style::kGrey);
    box->setPalette(palette);
    editor::keepToTwoDigits(*box);
    return box;
}

}  // namespace

Form5::Form5(AppContext& ctx) : ctx_(ctx) {
    setObjectName(QStringLiteral("Form5"));
    style::setupWindow(*this, style::Border::FixedDialog);
    // A fixed dialog border, but with its caption showing.
    setWindowFlags(windowFlags() | Qt::WindowTitleHint);
    setWindowTitle(tr("Create a test"));
    const QFont font = style::font(style::kMsSansSerif, 8.25, true);
    const QFont boxFont = style::font(style::kMsSansSerif, 13.5, true);
    setFont(font);
    twips::resizeWindow(*this, kWidth, kHeight);
    setFixedSize(size());

    Panel3d1 = makePanel(this, "Panel3d1",
                         tr("Type the numbers into the input boxes.  When both numbers have "
                            "been entered, click on the \"Add to list\" button.  Click on "
                            "the \"Save test\" button when done."),
                         Panel3D::Role::Label, {255, 135, 4605, 810}, font);
    Panel3d1->shrinkFontToFitCaption();

    buildProblemList(font);
    buildInputBoxes(font, boxFont);
    buildButtons(font);
    connectActions();

    Text1->setFocus();  // typing starts in the upper box once the window shows
    ctx_.state.ProblemCount = 1;
    twips::placeWindow(*this, kWidth, kHeight, 2, 3);
}

// The list of the problems typed so far.
void Form5::buildProblemList(const QFont& font) {
    Panel3d6 =
        makePanel(this, "Panel3d6", QString(), Panel3D::Role::Label, {225, 1125, 1770, 3045}, font);
    PROBLEMS = new QListWidget(Panel3d6);
    PROBLEMS->setObjectName(QStringLiteral("PROBLEMS"));
    PROBLEMS->setFont(font);
    twips::place(*PROBLEMS, 45, 30, 1665, 2985);
    PROBLEMS->installEventFilter(this);
}

// The two boxes a problem's numbers are typed into, each with its label.
void Form5::buildInputBoxes(const QFont& font, const QFont& boxFont) {
    Panel3d4 =
        makePanel(this, "Panel3d4", QString(), Panel3D::Role::Label, {2280, 1170, 975, 690}, font);
    Text1 = inputBox(Panel3d4, "Text1", boxFont);
    twips::place(*Text1, 45, 120, 870, 450);
    SSPanel1 = makePanel(this, "SSPanel1", tr("Input box"), Panel3D::Role::Label,
                         {2235, 1935, 990, 255}, font);

    Panel3d5 =
        makePanel(this, "Panel3d5", QString(), Panel3D::Role::Label, {2280, 2280, 975, 690}, font);
    Text2 = inputBox(Panel3d5, "Text2", boxFont);
    twips::place(*Text2, 30, 120, 900, 450);
    SSPanel2 = makePanel(this, "SSPanel2", tr("Input box"), Panel3D::Role::Label,
                         {2250, 3015, 990, 255}, font);
}

void Form5::buildButtons(const QFont& font) {
    Command1 = new QPushButton(tr("Add to list"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setFont(font);
    twips::place(*Command1, 2160, 3300, 1275, 420);
    // Enter adds the typed problem (see keyPressEvent).
    Command1->setDefault(true);
    Command3d2 = makePanel(this, "Command3d2", tr("OK"), Panel3D::Role::Button,
                           {4005, 1110, 870, 570}, font);
    Command2 = new QPushButton(tr("Cancel"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setFont(font);
    twips::place(*Command2, 4005, 1740, 870, 450);
    Command3d1 = makePanel(this, "Command3d1", tr("Save test"), Panel3D::Role::Button,
                           {3930, 3330, 975, 435}, font);
    Panel3d7 = makePanel(this, "Panel3d7", tr("Clear list"), Panel3D::Role::Button,
                         {3930, 3840, 975, 435}, font);
    Label6 =
        makePanel(this, "Label6", QString(), Panel3D::Role::Label, {420, 4260, 1380, 270}, font);
    Panel3d8 =
        makePanel(this, "Panel3d8", QString(), Panel3D::Role::Label, {1125, 4710, 3000, 345}, font);
}

void Form5::connectActions() {
    connect(Command1, &QPushButton::clicked, this, [this] { addToList(); });
    connect(Command3d1, &Panel3D::clicked, this, [this] { saveTest(); });
    connect(Panel3d7, &Panel3D::clicked, this, [this] { clearList(); });
    connect(Command2, &QPushButton::clicked, this, [this] { closeEditor(); });
    connect(Command3d2, &Panel3D::clicked, this, [this] { okClicked(); });
    // Leaving by the keyboard or the desktop goes through OK, which offers to
    // save a list not yet saved, rather than Cancel, which drops it.
    wayback::install(*this, [this] { okClicked(); });
}

void Form5::setTypeTitle(const QString& title) {
    Panel3d8->setCaption(title);
}

void Form5::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Tab goes on from the upper box to the lower one, the next to type in,
    // though Cancel stands higher in the window (the reading order the window
    // was given as it showed).
    QWidget::setTabOrder(Text1, Text2);
}

bool Form5::eventFilter(QObject* watched, QEvent* event) {
    // The list only shows the problems: the keyboard belongs to the boxes.
    if (watched == PROBLEMS && event->type() == QEvent::FocusIn && Text1->isEnabled())
        Text1->setFocus();
    return QWidget::eventFilter(watched, event);
}

void Form5::keyPressEvent(QKeyEvent* event) {
    // Enter left unused by the control that has the focus (the number boxes
    // leave it) presses the default button, as in a dialog.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        Command1->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void Form5::refuse(const QString& text) {
    PlaySoundFile(ctx_, ctx_.state.InfoSound);
    ctx_.prompts.messageBox(text, msgbox::kOkOnly, tr("Message"));
}

void Form5::addToList() {
    ProgramState& state = ctx_.state;
    const editor::Check check =
        editor::checkProblem(state.TestOperator, Text1->text(), Text2->text());
    if (check == editor::Check::NotEvenlyDivisible || check == editor::Check::TopMustBeHigher) {
        refuse(editor::refusalText(check));
        Text1->clear();
        Text2->clear();
    } else if (check == editor::Check::Accepted) {
        if (state.ProblemCount > editor::kMaxProblems) {
            // The typed problem stays in the boxes: after a save it can go
            // into the next test.
            refuse(tr("This test already holds %1 problems, the most a test can hold. "
                      "Save it, then go on with a new test.")
                       .arg(editor::kMaxProblems));
            Text1->setFocus();
            return;
        }
        const int slot = state.ProblemCount;
        if (state.TestProblems.size() <= static_cast<size_t>(slot))
            state.TestProblems.resize(slot + 1);
        state.TestProblems[slot] = ProblemRecord{static_cast<Integer>(Text1->text().toInt()),
                                                 static_cast<Integer>(Text2->text().toInt())};
        ++state.ProblemCount;
        PROBLEMS->addItem(editor::problemLine(state.TestOperator, Text1->text(), Text2->text()));
    }
    Text1->clear();
    Text2->clear();
    Text1->setFocus();
    Label6->setCaption(editor::counterText(state.ProblemCount));
}

bool Form5::saveTest() {
    const QString name = ctx_.prompts.inputBox(tr("Enter a name for this test."), tr("Save file"));
    if (name.isEmpty())
        return false;
    const QString fileName = name + QStringLiteral(".TST");
    const auto notSaved = [this](const QString& error) {
        ctx_.prompts.messageBox(
            error + QLatin1Char('\n') + tr("The list is kept: you can save it again."),
            msgbox::kOkExclamation, tr("Message"));
        return false;
    };
    // A link, a folder or a device in the file's place, or a file that cannot
    // be read, is named before any question about overwriting a test.
    if (const std::optional<QString> problem = testfile::saveProblem(fileName))
        return notSaved(*problem);
    // The old file is not deleted first: the new one replaces it whole once
    // written, so a failing save loses neither the list nor the old test.
    if (QFileInfo::exists(fileName) &&
        ctx_.prompts.messageBox(
            tr("A test file is already using that name. Do you want to overwrite it?"),
            msgbox::kYesNoQuestion, tr("Message")) != msgbox::kYes)
        return false;
    QString error;
    if (!WriteTestFile(ctx_, fileName, &error))
        return notSaved(error);
    emptyList();
    return true;
}

void Form5::emptyList() {
    PROBLEMS->clear();
    ctx_.state.ProblemCount = 1;
    Label6->setCaption(QString());
}

void Form5::clearList() {
    ProgramState& state = ctx_.state;
    for (int i = 1; i < state.ProblemCount && static_cast<size_t>(i) < state.TestProblems.size();
         ++i)
        state.TestProblems[i] = ProblemRecord{};
    emptyList();
}

void Form5::closeEditor() {
    ctx_.state.TestProblems.assign(2, ProblemRecord{});
    ctx_.state.MissedProblems.assign(2, ProblemRecord{});
    ctx_.windows.unload(WindowId::Form5);
    ctx_.windows.show(WindowId::TESTMENU);
}

void Form5::okClicked() {
    if (ctx_.state.ProblemCount > 1 &&
        ctx_.prompts.messageBox(tr("You have not saved the test yet.  Do you want to save it now?"),
                                msgbox::kYesNoQuestion, tr("Message")) == msgbox::kYes &&
        !saveTest())
        return;  // asked to save and not saved: the list stays, so nothing is lost
    closeEditor();
}
