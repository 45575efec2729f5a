// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/limits_window.h"

#include "core/app_context.h"
#include "platform/basic_text.h"
#include "platform/panel3d.h"
#include "platform/prompts.h"
#include "platform/twips.h"
#include "platform/way_back.h"
#include "platform/window_style.h"
#include "settings/limit_text_box.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QRadioButton>
#include <utility>

namespace {

// Builds and runs the window in which number limits and drill modes are set. The constructor
// creates the controls, and load() then fills the boxes from the shared ProgramState. A check box
// writes its mode to that state at each click, while the numbers and the addition mode wait for
// OK. okClicked stores the numbers, makes sure the drills can still draw a card, and only then
// switches on the addition mode and goes to MENUFORM. Boxes and limits are paired by index, so
// boxes() must keep the order of limits::limitBoxes().
constexpr int kWidth = 5940;
constexpr int kHeight = 6975;
constexpr int kBoxWidth = 870;
constexpr int kBoxHeight = 360;
constexpr int kRangeLabelWidth = 1590;
constexpr int kModeLabelWidth = 2130;
// A range label sits between its frame's caption and its box, where the
// first box of the multiplication frame leaves room for one line only.
constexpr int kRangeLabelHeight = 240;
constexpr int kModeLabelHeight = 285;
// Room for the mark alone, as the caption is a separate panel: a switch at 90 ends at 345, short
// of the caption at 375.
constexpr int kSwitchSize = 255;

QFont windowFont() {
    return style::font(style::kTimesNewRoman, 9.75);
}

QGroupBox* makeFrame(QWidget* parent, const char* name, const QString& caption, int left, int top,
                     int width, int height) {
    auto* frame = new QGroupBox(caption, parent);
    frame->setObjectName(QLatin1String(name));
    frame->setFont(style::font(style::kTimesNewRoman, 9.75, true));
    twips::place(*frame, left, top, width, height);
    return frame;
}

// No length is passed, so LimitTextBox uses its default of 4 characters. That holds the largest
// limit, 999, and still lets 1000 be typed, which the range test then refuses.
LimitTextBox* makeBox(QWidget* parent, const char* name, int left, int top) {
    auto* box = new LimitTextBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setFont(windowFont());
    twips::place(*box, left, top, kBoxWidth, kBoxHeight);
    return box;
}

// Switch can be any widget class built from just a parent; here it is QRadioButton or QCheckBox.
template <class Switch>
Switch* makeSwitch(QWidget* parent, const QString& name, int left, int top) {
    auto* button = new Switch(parent);
    button->setObjectName(name);
    twips::place(*button, left, top, kSwitchSize, kSwitchSize);
    return button;
}

}  // namespace

// The order of the steps matters. nameForScreenReaders() and load() use the controls without
// testing for null, so both build steps must come first.
LIMITSFORM::LIMITSFORM(AppContext& ctx) : ctx_(ctx) {
    setObjectName(QStringLiteral("LIMITSFORM"));
    style::setupWindow(*this, style::Border::FixedDialog, false);
    setFont(windowFont());
    twips::resizeWindow(*this, kWidth, kHeight);
    // Fixes the size that resizeWindow has just given, so it has to come after it.
    setFixedSize(size());

    SSPanel12 =
        makePanel(this, QStringLiteral("SSPanel12"), tr("Limits Entry"), Panel3D::Role::Label,
                  {1080, 0, 3720, 480}, style::font(style::kTimesNewRoman, 12, true));

    buildRangeFrames();
    buildModeFrames();
    nameForScreenReaders();

    SSPanel17 = makePanel(this, QStringLiteral("SSPanel17"), tr("OK"), Panel3D::Role::Button,
                          {4170, 6300, 945, 420}, style::font(style::kTimesNewRoman, 9.75, true));
    connect(SSPanel17, &Panel3D::clicked, this, &LIMITSFORM::okClicked);
    // OK is the way out, with its checks: bad values keep the window open.
    wayback::install(*this, [this] { okClicked(); });

    load();
}

// Makes only five of the nine boxes. Text4, Text6, Text8 and Text9 come from buildModeFrames(), so
// boxes() must not be used before both have run.
void LIMITSFORM::buildRangeFrames() {
    // Positions inside a frame count from the frame, not the window: Text1 at 405, 555 in this
    // frame at 795, 525 lies at 1200, 1080 of the window.
    Frame2 = makeFrame(this, "Frame2", tr("Addition"), 795, 525, 1680, 1590);
    SSPanel5 = makePanel(Frame2, "SSPanel5", tr("Highest total"), Panel3D::Role::Label,
                         {45, 285, kRangeLabelWidth, kRangeLabelHeight}, windowFont());
    Text1 = makeBox(Frame2, "Text1", 405, 555);

    Frame3 = makeFrame(this, "Frame3", tr("Multiplication"), 795, 2130, 1680, 1710);
    SSPanel3 = makePanel(Frame3, "SSPanel3", tr("Highest total"), Panel3D::Role::Label,
                         {45, 225, kRangeLabelWidth, kRangeLabelHeight}, windowFont());
    // The label above ends exactly where this box begins, at 225 + 240 = 465, so moving either one
    // means moving the other.
    Text2 = makeBox(Frame3, "Text2", 420, 465);
    SSPanel4 = makePanel(Frame3, "SSPanel4", tr("Highest multiiplier"), Panel3D::Role::Label,
                         {45, 915, kRangeLabelWidth, kRangeLabelHeight}, windowFont());
    Text3 = makeBox(Frame3, "Text3", 420, 1170);

    Frame4 = makeFrame(this, "Frame4", tr("Division"), 795, 3855, 1680, 1200);
    SSPanel10 = makePanel(Frame4, "SSPanel10", tr("Highest divsor"), Panel3D::Role::Label,
                          {45, 285, kRangeLabelWidth, kRangeLabelHeight}, windowFont());
    Text5 = makeBox(Frame4, "Text5", 420, 555);

    Frame7 = makeFrame(this, "Frame7", tr("Subtraction"), 795, 5070, 1680, 1200);
    SSPanel13 = makePanel(Frame7, "SSPanel13", tr("Highest subtractor"), Panel3D::Role::Label,
                          {45, 285, kRangeLabelWidth, kRangeLabelHeight}, windowFont());
    Text7 = makeBox(Frame7, "Text7", 420, 555);
}

void LIMITSFORM::buildModeFrames() {
    Frame1 = makeFrame(this, "Frame1", tr("Addition"), 2550, 525, 2550, 1590);
    options_ = new QButtonGroup(this);
    const char* optionPanels[] = {"SSPanel6", "SSPanel7", "SSPanel8"};
    const QString optionTexts[] = {tr("Add same number"), tr("Add same number plus 1"),
                                   tr("Add specific number")};
    // These are the addresses of the member pointers, so the loop can set SSPanel6 to SSPanel8
    // themselves.
    Panel3D** optionLabels[] = {&SSPanel6, &SSPanel7, &SSPanel8};
    for (int i = 0; i < 3; ++i) {
        // The rows start at 270, 570 and 870. A switch sits 15 lower than its label, half of 285 -
        // 255 = 30, which centres it on the label's height.
        const int top = 270 + 300 * i;
        Option1[i] =
            makeSwitch<QRadioButton>(Frame1, QStringLiteral("Option1_%1").arg(i), 90, top + 15);
        options_->addButton(Option1[i], i);
        *optionLabels[i] = makePanel(Frame1, optionPanels[i], optionTexts[i], Panel3D::Role::Label,
                                     {375, top, kModeLabelWidth, kModeLabelHeight}, windowFont());
        // toggled fires for the option that goes off as well as for the one that goes on, so the
        // slot looks at the button's state and not at who sent the signal.
        connect(Option1[i], &QRadioButton::toggled, this, &LIMITSFORM::optionClicked);
    }
    Text9 = makeBox(Frame1, "Text9", 945, 1140);

    Frame5 = makeFrame(this, "Frame5", tr("Multiplication"), 2565, 2130, 2550, 1710);
    Check1 = makeSwitch<QCheckBox>(Frame5, QStringLiteral("Check1"), 90, 405);
    SSPanel14 = makePanel(Frame5, "SSPanel14", tr("Specific multiplier"), Panel3D::Role::Label,
                          {375, 390, kModeLabelWidth, kModeLabelHeight}, windowFont());
    Text4 = makeBox(Frame5, "Text4", 930, 780);

    Frame6 = makeFrame(this, "Frame6", tr("Division"), 2580, 3855, 2550, 1200);
    Check2 = makeSwitch<QCheckBox>(Frame6, QStringLiteral("Check2"), 90, 300);
    SSPanel11 = makePanel(Frame6, "SSPanel11", tr("Specific divisor"), Panel3D::Role::Label,
                          {375, 285, kModeLabelWidth, kModeLabelHeight}, windowFont());
    Text6 = makeBox(Frame6, "Text6", 930, 645);

    Frame8 = makeFrame(this, "Frame8", tr("Subtraction"), 2565, 5070, 2550, 1200);
    Check3 = makeSwitch<QCheckBox>(Frame8, QStringLiteral("Check3"), 90, 300);
    SSPanel16 = makePanel(Frame8, "SSPanel16", tr("Specific subtractor"), Panel3D::Role::Label,
                          {375, 285, kModeLabelWidth, kModeLabelHeight}, windowFont());
    Text8 = makeBox(Frame8, "Text8", 930, 630);

    // A specific mode follows its box at every click, not only at OK.
    const auto follow = [this](QCheckBox* check, LimitTextBox* box, bool ProgramState::*mode) {
        // box and mode are captured by value, because follow's own parameters are gone by the time
        // a click comes. The mode is written straight to the shared state, so it holds even if OK
        // is refused afterwards.
        connect(check, &QCheckBox::toggled, this, [this, box, mode](bool checked) {
            box->setEnabled(checked);
            ctx_.state.*mode = checked;
        });
    };
    follow(Check1, Text4, &ProgramState::MulSpecificOn);
    follow(Check2, Text6, &ProgramState::DivSpecificOn);
    follow(Check3, Text8, &ProgramState::SubSpecificOn);
}

void LIMITSFORM::nameForScreenReaders() {
    // The captions repeat ("Addition", "Multiplication" and "Highest total"
    // twice each): a screen reader tells the frames and boxes apart by these.
    const std::pair<QWidget*, const char*> names[] = {
        {Frame2, "Addition limit"},          {Frame1, "Addition modes"},
        {Frame3, "Multiplication limits"},   {Frame5, "Multiplication mode"},
        {Frame4, "Division limit"},          {Frame6, "Division mode"},
        {Frame7, "Subtraction limit"},       {Frame8, "Subtraction mode"},
        {Text1, "Highest addition total"},   {Text2, "Highest multiplication total"},
        {Text3, "Highest multiplier"},       {Text4, "Specific multiplier"},
        {Text5, "Highest divisor"},          {Text6, "Specific divisor"},
        {Text7, "Highest subtractor"},       {Text8, "Specific subtractor"},
        {Text9, "Specific number to add"},   {Check1, "Specific multiplier on"},
        {Check2, "Specific divisor on"},     {Check3, "Specific subtractor on"},
        {Option1[0], "Add same number"},     {Option1[1], "Add same number plus 1"},
        {Option1[2], "Add specific number"},
    };
    for (const auto& [control, name] : names)
        control->setAccessibleName(QString::fromLatin1(name));
}

// This is the order of the limits, not of the layout. load() and okClicked() use one index for
// both lists, so swapping two entries would store one limit in another's variable.
std::array<LimitTextBox*, limits::kBoxCount> LIMITSFORM::boxes() const {
    return {Text1, Text2, Text3, Text4, Text5, Text6, Text7, Text8, Text9};
}

void LIMITSFORM::load() {
    twips::placeWindow(*this, kWidth, kHeight, 2, 3);
    const auto all = boxes();
    for (size_t i = 0; i < all.size(); ++i)
        all[i]->setText(basic::numberText(ctx_.state.*limits::limitBoxes()[i].variable));
    // The boxes show every value, but the mode boxes open disabled and the
    // switches cleared whatever the modes hold: a mode stays as it is until
    // its switch is used.
    for (LimitTextBox* box : {Text4, Text6, Text8, Text9})
        box->setEnabled(false);
    clearAdditionOptions();
    // Signals are blocked because unchecking a checked box would run the follow handler and switch
    // its mode off in the state. The box that handler would disable has already been disabled
    // above.
    for (QCheckBox* check : {Check1, Check2, Check3}) {
        const QSignalBlocker quiet(check);
        check->setChecked(false);
    }
}

void LIMITSFORM::clearAdditionOptions() {
    // An exclusive group keeps one option selected; let go of it for a moment.
    options_->setExclusive(false);
    // Unchecking the selected option still fires toggled, but optionClicked does nothing unless
    // the third option is checked.
    for (QRadioButton* option : Option1)
        option->setChecked(false);
    // Without this the user could select two options at once, and additionChoice() would report
    // only the first.
    options_->setExclusive(true);
}

void LIMITSFORM::optionClicked() {
    // Choosing another option later leaves the box enabled.
    if (Option1[2]->isChecked())
        Text9->setEnabled(true);
}

// Gives None until the user picks an option, since load() clears all three. OK then adds no
// addition mode, and those already on stay on.
limits::AdditionChoice LIMITSFORM::additionChoice() const {
    if (Option1[0]->isChecked())
        return limits::AdditionChoice::SameNumber;
    if (Option1[1]->isChecked())
        return limits::AdditionChoice::SamePlusOne;
    if (Option1[2]->isChecked())
        return limits::AdditionChoice::SpecificNumber;
    return limits::AdditionChoice::None;
}

// Passes two tests before leaving: each number must be in its range, and the drills must have a
// card to draw. Numbers stored by the first test stay in the state when the second refuses, but
// the addition mode is not switched on.
void LIMITSFORM::okClicked() {
    // Disabled boxes are read too, so a specific value has to be in range even when its mode is
    // off.
    const auto all = boxes();
    std::array<QString, limits::kBoxCount> texts;
    for (size_t i = 0; i < all.size(); ++i)
        texts[i] = all[i]->text();
    if (const auto faulty = limits::storeBoxTexts(ctx_.state, texts)) {
        // tr() looks in the LIMITSFORM context, the one the table's messages are marked with.
        ctx_.prompts.messageBox(tr(limits::limitBoxes()[*faulty].message), msgbox::kOkOnly,
                                QCoreApplication::translate("Messages", "Oops!"));
        // The refused text is removed so that a new one can be typed. A disabled widget cannot
        // take the focus, hence the test.
        LimitTextBox* box = all[*faulty];
        box->clear();
        if (box->isEnabled())
            box->setFocus();
        return;
    }
    // The addition modes stay on from earlier visits, so judge the limits with
    // the modes as they will be once this OK has switched its own on.
    ProgramState after = ctx_.state;
    // Tried on a copy because switchOnAdditionMode cannot undo a mode, and a refused choice would
    // otherwise stay on. With a specific number of 100 already on and a highest total of 150,
    // choosing plus one would make the smallest card 101 + 100 = 201, so OK is refused and the
    // real state keeps its modes.
    limits::switchOnAdditionMode(after, additionChoice());
    if (const auto reason = limits::noCardReason(after)) {
        ctx_.prompts.messageBox(*reason, msgbox::kOkOnly,
                                QCoreApplication::translate("Messages", "Oops!"));
        return;
    }
    // The choice has passed on the copy, so the same call now changes the real state.
    limits::switchOnAdditionMode(ctx_.state, additionChoice());
    ctx_.windows.unload(Id);
    ctx_.windows.show(WindowId::MENUFORM);
}
