// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/sound_list_editor.h"

#include "core/app_context.h"
#include "platform/panel3d.h"
#include "platform/prompts.h"
#include "platform/twips.h"
#include "platform/way_back.h"
#include "platform/window_style.h"
#include "sound/sound_lists.h"

#include <QCoreApplication>
#include <QFile>
#include <QListWidget>
#include <new>

namespace {

// Lets the user change which sound files each category of cue may use, working directly on the
// lists in the shared program state. The constructor builds the panels, connects the signals and
// then selects the first category, which fills the sound list through the same signal a click
// would raise. Add, remove and test each fetch the slots of the current category afresh and match
// them to the sound list by row number, so row n on screen must stay slot n in the state. Nothing
// is buffered, so leaving the window has nothing to apply or undo.
const QByteArray kEmpty = QByteArrayLiteral("EMPTY");
// The order is a contract with categorySlots(), which turns the row number into a list: row 3 is
// Information and row 4 Congratulations. The texts are only marked for translation here; the
// constructor translates them with tr() as it adds them.
const char* const kCategories[] = {
    QT_TRANSLATE_NOOP("Form7", "Error"),           QT_TRANSLATE_NOOP("Form7", "Correct"),
    QT_TRANSLATE_NOOP("Form7", "Question"),        QT_TRANSLATE_NOOP("Form7", "Information"),
    QT_TRANSLATE_NOOP("Form7", "Congratulations"),
};

// The palette is a copy, so the changed colour takes effect only once it is set back on the list.
void makeGrey(QListWidget& list) {
    QPalette palette = list.palette();
    palette.setColor(QPalette::Base, style::kGrey);
    list.setPalette(palette);
}

// As narrow as the old MS Sans Serif.
QFont narrowFont() {
    return style::font(QStringLiteral("Arial"), 8.25, true);
}

}  // namespace

Form7::Form7(AppContext& ctx) : ctx_(ctx) {
    setObjectName(QStringLiteral("Form7"));
    style::setupWindow(*this, style::Border::FixedDialog);
    setWindowTitle(QString());
    const QFont windowFont = style::font(style::kMsSansSerif, 8.25, true);
    setFont(windowFont);
    twips::resizeWindow(*this, 7800, 4845);

    buildLists(windowFont);
    buildButtons(windowFont);
    buildHelpText();
    // Must come after the build steps, which create the widgets it connects, and before the first
    // row is selected below, or that selection would not fill List2.
    connectActions();

    twips::placeWindow(*this, 7800, 4845, 2, 11, twips::Top::FromScreenOnly);
    for (const char* category : kCategories)
        List1->addItem(tr(category));
    // The row goes from -1 to 0, so currentRowChanged fires and showCategory() runs.
    List1->setCurrentRow(0);
    List2->setCurrentRow(0);
}

// The title and the two lists in their frames.
void Form7::buildLists(const QFont& font) {
    // Each list is a child of its frame panel, so its position counts from the frame's corner and
    // the frame deletes it.
    auto list = [&](QWidget* parent, const char* name, int l, int t, int w, int h) {
        auto* box = new QListWidget(parent);
        box->setObjectName(QLatin1String(name));
        box->setSelectionMode(QAbstractItemView::SingleSelection);
        makeGrey(*box);
        twips::place(*box, l, t, w, h);
        return box;
    };
    using Role = Panel3D::Role;
    SSPanel1 =
        makePanel(this, "SSPanel1", tr("Modify Sounds"), Role::Label, {1710, 75, 4050, 690}, font);
    Panel3d3 =
        makePanel(this, "Panel3d3", tr("Category"), Role::Label, {105, 870, 1545, 345}, font);
    Panel3d5 = makePanel(this, "Panel3d5", QString(), Role::Label, {105, 1350, 1560, 1845}, font);
    List1 = list(Panel3d5, "List1", 0, 0, 1545, 1815);
    Panel3d1 = makePanel(this, "Panel3d1", tr("Sounds"), Role::Label, {2745, 870, 2385, 345}, font);
    Panel3d4 = makePanel(this, "Panel3d4", QString(), Role::Label, {1905, 1350, 4050, 2040}, font);
    List2 = list(Panel3d4, "List2", 15, 0, 4005, 2010);
    // The old MS Sans Serif was as narrow as Arial; in the wider DejaVu Sans
    // "Congratulations" is wider than the category list.
    List1->setFont(narrowFont());
    List1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void Form7::buildButtons(const QFont& font) {
    using Role = Panel3D::Role;
    Command3 = makePanel(this, "Command3", tr("OK"), Role::Button, {6450, 240, 1020, 390}, font);
    Command5 =
        makePanel(this, "Command5", tr("Cancel"), Role::Button, {6450, 675, 1020, 390}, font);
    Command2 =
        makePanel(this, "Command2", tr("Add Sound"), Role::Button, {6105, 1695, 1515, 375}, font);
    Command1 = makePanel(this, "Command1", tr("Remove Sound"), Role::Button,
                         {6105, 2115, 1515, 375}, font);
    Command4 =
        makePanel(this, "Command4", tr("Test Sound"), Role::Button, {6105, 2850, 1515, 375}, font);
}

// Below the lists, in the old narrow font: in the wider DejaVu Sans the help
// text wraps to four lines and overflows its panel.
void Form7::buildHelpText() {
    Panel3d2 = makePanel(this, "Panel3d2",
                         tr("Select a category.  You modify the sounds in the list by using "
                            "the Add and Remove buttons.  You must click on an empty slot "
                            "to add a sound."),
                         Panel3D::Role::Label, {2310, 3585, 3300, 855}, narrowFont());
}

void Form7::connectActions() {
    connect(List1, &QListWidget::currentRowChanged, this, [this] { showCategory(); });
    connect(Command2, &Panel3D::clicked, this, [this] { addSound(); });
    connect(Command1, &Panel3D::clicked, this, [this] { removeSound(); });
    connect(Command4, &Panel3D::clicked, this, [this] { testSound(); });
    connect(Command3, &Panel3D::clicked, this, [this] { backToPreferences(); });
    connect(Command5, &Panel3D::clicked, this, [this] { backToPreferences(); });
    wayback::install(*this, [this] { backToPreferences(); });
}

// The span refers to the program state itself, so writing to an element changes the list that is
// later saved. With no row selected (-1) it is empty, and the callers' range checks then reject
// any row.
std::span<QByteArray> Form7::categorySlots() {
    ProgramState& s = ctx_.state;
    switch (List1->currentRow()) {
        case 0:
            return s.ErrorSoundList;
        case 1:
            return s.CorrectSoundList;
        case 2:
            return s.QuestionSoundList;
        case 3:
            return s.InfoSoundList;
        case 4:
            return s.CongratsSoundList;
        default:
            return {};
    }
}

// A slot never filled becomes "EMPTY" in the list itself the first time its
// category is shown, and is saved so at exit.
void Form7::showCategory() {
    List2->clear();
    for (QByteArray& slot : categorySlots()) {
        // Writing the marker back through the reference lets addSound() test for a free slot by
        // comparing with "EMPTY" alone.
        if (slot.isEmpty())
            slot = kEmpty;
        // Slots hold file names as bytes in the system's encoding; addSound() makes the opposite
        // conversion when it stores one.
        List2->addItem(QFile::decodeName(slot));
    }
    List2->setCurrentRow(0);
}

void Form7::addSound() {
    // The window stays hidden while the prompts are up, so every way out from here has to call
    // show() again.
    hide();
    const int row = List2->currentRow();
    const std::span<QByteArray> entries = categorySlots();
    // The range checks stand before entries[row], so a missing selection (-1) or an empty span is
    // refused without being indexed.
    if (row < 0 || row >= static_cast<int>(entries.size()) || entries[row] != kEmpty) {
        playSoundCue(ctx_, kInfoSound);
        ctx_.prompts.messageBox(tr("The selection must be EMPTY to add a new sound"),
                                msgbox::kOkOnly, tr("Selection message"));
        show();
        return;
    }
    playSoundCue(ctx_, kQuestionSound);
    std::optional<QString> chosen;
    try {
        chosen =
            ctx_.prompts.openFile(tr("Select a sound for %1").arg(List1->currentItem()->text()),
                                  QStringLiteral("*.WAV"), QStringLiteral("*.WAV"));
    } catch (const std::bad_alloc&) {
        // Plays the current information sound as it stands, without the random draw that
        // playSoundCue() may make. Afterwards chosen is still empty, so the slot is left alone and
        // the window comes back.
        PlaySoundFile(ctx_, ctx_.state.InfoSound);
        ctx_.prompts.messageBox(
            QCoreApplication::translate("Messages",
                                        "You do not have enough memory to load this sound. "
                                        "Shut off other applications and try again."),
            msgbox::kOkOnly, QCoreApplication::translate("Messages", "Error Message"));
    }
    // A cancelled dialog and a name with a line break both leave the slot "EMPTY"; the second has
    // already been explained to the user by the call.
    if (chosen && !refuseUnkeepableSoundName(ctx_, *chosen)) {
        // The slot and its row are changed together, since the list is not rebuilt until the
        // category changes.
        entries[row] = QFile::encodeName(*chosen);
        List2->item(row)->setText(*chosen);
    }
    show();
    // Keeps the same slot selected, so Test Sound plays a newly added file at once.
    List2->setCurrentRow(row);
}

void Form7::removeSound() {
    const std::span<QByteArray> entries = categorySlots();
    // Counts used slots over the whole category, whichever row is selected. With one file and the
    // rest "EMPTY", used is 1 and the removal is refused; with two it goes ahead and leaves one.
    const auto used = std::count_if(entries.begin(), entries.end(),
                                    [](const QByteArray& slot) { return !isFreeSlot(slot); });
    // PickRandomSound() draws only from used slots, and a category without one would leave its cue
    // empty.
    if (used <= 1) {
        playSoundCue(ctx_, kInfoSound);
        ctx_.prompts.messageBox(tr("You must leave at least one sound in the list"),
                                msgbox::kOkExclamation, tr("Selection message"));
        return;
    }
    const int row = List2->currentRow();
    if (row < 0 || row >= static_cast<int>(entries.size()))
        return;
    // The slot is marked free in place and later ones do not move up, so rows and slots still
    // match. The current sound of the category is a separate value and keeps its name.
    entries[row] = kEmpty;
    List2->item(row)->setText(QString::fromLatin1(kEmpty));
}

void Form7::testSound() {
    const int row = List2->currentRow();
    const std::span<QByteArray> entries = categorySlots();
    // A free slot is passed over silently, so the marker is never handed to the player as a file
    // name.
    if (row < 0 || row >= static_cast<int>(entries.size()) || isFreeSlot(entries[row]))
        return;
    PlaySoundFile(ctx_, entries[row]);
}

// OK and Cancel alike: every change already stands in the lists.
void Form7::backToPreferences() {
    ctx_.windows.unload(Id);
    ctx_.windows.show(WindowId::PREFMENU);
}
