// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/results_window.h"

#include "core/app_context.h"
#include "platform/panel3d.h"
#include "platform/report_document.h"
#include "platform/twips.h"
#include "platform/way_back.h"
#include "platform/window_style.h"
#include "records/honor_roll.h"
#include "records/pass_score.h"
#include "records/results_page.h"
#include "records/test_session.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QStyle>
#include <QTextDocument>

// Shows a graded test's score beside the honor roll, prints it or saves it as PDF, and passes
// Continue to the callback given with the run. The constructor builds the child widgets before
// fitting captions and loading the roll, which both use them; showSession() and the other show
// methods then fill in the empty labels. The roll is kept twice: loadedRoll_ stays as read, while
// roll_ and List1 change together. Nothing in this class writes the honor roll file; storeResult()
// works out what to save from two such lists.
NUMREG7::NUMREG7(AppContext& ctx) : ctx_(ctx) {
    setObjectName(QStringLiteral("NUMREG7"));
    style::setupWindow(*this, style::Border::FixedDialog);
    const QFont windowFont = style::font(style::kMsSansSerif, 8.25, true);
    setFont(windowFont);
    twips::resizeWindow(*this, kWidth, kHeight);
    // No caption: the name is for screen readers.
    setAccessibleName(tr("Test results and honor roll"));

    buildScore(windowFont);
    buildTimes(windowFont);
    buildCongratulations();
    buildHonorRoll(windowFont);
    buildButtons();
    fitCaptions();
    // Takes the same route as Command1, so a waiting callback is run on this way out too.
    wayback::install(*this, [this] { continueOn(); });

    // Load: the window's place, then the honor roll.
    twips::placeWindow(*this, kWidth, kHeight, 2, 9, twips::Top::FromScreenOnly);
    // Last, because it can open a message box, and by then the window is built and in place.
    loadHonorRoll();
}

NUMREG7::~NUMREG7() = default;

// Each rectangle is left, top, width and height on the scale of kWidth and kHeight. Label18 and
// the five counts start without a caption; showSession() and showScore() supply them.
void NUMREG7::buildScore(const QFont& font) {
    Label18 =
        makePanel(this, "Label18", QString(), Panel3D::Role::Label, {2535, 150, 2580, 525}, font);
    Label1 = makePanel(this, "Label1", tr("% Correct"), Panel3D::Role::Label,
                       {2550, 720, 2535, 300}, font);
    Label2 = makePanel(this, "Label2", tr("% Incorrect"), Panel3D::Role::Label,
                       {2535, 1110, 2565, 300}, font);

    // The arrays run in parallel: one index picks a heading, its count and their shared top, so
    // row 1 puts label4 and Label9 at 465. A new row needs an entry in each array and a higher
    // loop limit. The pointers to members let the loop assign the fields themselves.
    const int rowTops[] = {195, 465, 750, 1035, 1305};
    Panel3D** headings[] = {&Label3, &label4, &Label5, &Label6, &Label7};
    const char* headingNames[] = {"Label3", "label4", "Label5", "Label6", "Label7"};
    const char* headingTexts[] = {"Problems", "Correct", "Incorrect", "Finished", "Not finished"};
    Panel3D** counts[] = {&Label8, &Label9, &Label10, &Label11, &Label12};
    const char* countNames[] = {"Label8", "Label9", "Label10", "Label11", "Label12"};
    for (int row = 0; row < 5; ++row) {
        *headings[row] = makePanel(this, headingNames[row], QString::fromLatin1(headingTexts[row]),
                                   Panel3D::Role::Label, {150, rowTops[row], 1200, 255}, font);
        *counts[row] = makePanel(this, countNames[row], QString(), Panel3D::Role::Label,
                                 {1410, rowTops[row], 435, 255}, font);
    }
}

// The headings are fixed; Label15 and Label17 stay empty until showTimeAllowed() and
// showTimeTaken() are called.
void NUMREG7::buildTimes(const QFont& font) {
    Label14 = makePanel(this, "Label14", tr("Test time"), Panel3D::Role::Label,
                        {135, 1680, 1230, 240}, font);
    Label15 =
        makePanel(this, "Label15", QString(), Panel3D::Role::Label, {1485, 1680, 2565, 240}, font);
    Label16 = makePanel(this, "Label16", tr("Finish time"), Panel3D::Role::Label,
                        {135, 1950, 1230, 240}, font);
    Label17 =
        makePanel(this, "Label17", QString(), Panel3D::Role::Label, {1485, 1950, 2565, 240}, font);
}

void NUMREG7::buildCongratulations() {
    Label13 = makePanel(this, "Label13", tr("CONGRATULATIONS"), Panel3D::Role::Label,
                        {1260, 2475, 3960, 570}, style::font(style::kMsSansSerif, 9.75, true));
    Label13->setTextColor(style::fromBgr(0x00800080));
    // An explicit hide() survives the showing of the parent window, so the banner appears only
    // when showScore() asks for it. The same holds for Image1.
    Label13->hide();

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(QPixmap(QStringLiteral(":/pictures/SMILE.png")));
    // Stretches the picture to the label's size, whatever its own size in pixels.
    Image1->setScaledContents(true);
    twips::place(*Image1, 348, 2484, 480, 480);
    Image1->hide();
}

void NUMREG7::buildHonorRoll(const QFont& font) {
    Label19 = makePanel(this, "Label19", tr("Honor Roll"), Panel3D::Role::Label,
                        {5775, 105, 1920, 315}, font);
    Panel3d1 =
        makePanel(this, "Panel3d1", QString(), Panel3D::Role::Label, {5475, 495, 2280, 2145}, font);
    List1 = new QListWidget(Panel3d1);
    List1->setObjectName(QStringLiteral("List1"));
    // The list is the panel's child, so its geometry is in the panel's coordinates and rect()
    // fills the panel. It is set once, with no layout to follow a later resize.
    List1->setGeometry(Panel3d1->rect());
}

void NUMREG7::buildButtons() {
    const QFont buttonFont = style::font(style::kMsSansSerif, 9.75, true);
    Command3 = makePanel(this, "Command3", tr("Clear Honor Roll"), Panel3D::Role::Button,
                         {5475, 2685, 2280, 435}, buttonFont);
    Command2 = makePanel(this, "Command2", tr("Print"), Panel3D::Role::Button,
                         {3495, 3255, 1215, 390}, buttonFont);
    Command1 = makePanel(this, "Command1", tr("Continue"), Panel3D::Role::Button,
                         {3480, 3690, 1215, 390}, buttonFont);

    Check1 = new QCheckBox(tr("Redo incorrect problems"), this);
    Check1->setObjectName(QStringLiteral("Check1"));
    twips::place(*Check1, 195, 3555, 2535, 285);

    connect(Command1, &Panel3D::clicked, this, [this] { continueOn(); });
    connect(Command2, &Panel3D::clicked, this, [this] { print(); });
    connect(Command3, &Panel3D::clicked, this, [this] { clearHonorRoll(); });
}

// Runs once, in the constructor, so captions set later, such as the student's name or the counts,
// are not refitted.
void NUMREG7::fitCaptions() {
    // The stand-in for MS Sans Serif is wider than the original, so a fixed
    // caption that would be cut off is set a little smaller instead.
    for (Panel3D* heading : {Label3, label4, Label5, Label6, Label7, Label14, Label16, Label19})
        heading->setFont(
            style::fontThatFits(heading->font(), heading->caption(), heading->width() - 6));
    // The box and the gap beside it take part of the width, and their size depends on the style in
    // use; the text gets what is left, less 2 pixels.
    const int checkIndicator = Check1->style()->pixelMetric(QStyle::PM_IndicatorWidth) +
                               Check1->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing);
    Check1->setFont(
        style::fontThatFits(Check1->font(), Check1->text(), Check1->width() - checkIndicator - 2));
}

// The entries are taken whatever the status. Both lists start equal but are separate values, so
// appending to roll_ leaves loadedRoll_ as it was. A missing file gets its own notice, ahead of
// any message that came with the result.
void NUMREG7::loadHonorRoll() {
    const honorroll::Loaded roll = honorroll::read();
    loadedRoll_ = roll.entries;
    roll_ = roll.entries;
    List1->addItems(roll.entries);
    if (roll.status == honorroll::Loaded::Status::Missing)
        ctx_.prompts.messageBox(
            tr("The honor roll file wasn't found.  A new one will be created."));
    else if (!roll.message.isEmpty())
        ctx_.prompts.messageBox(roll.message, msgbox::kOkExclamation);
}

// Either argument may be empty: without a session the name is blank, and without a callback
// continueOn() goes to the testing menu by itself.
void NUMREG7::showSession(std::shared_ptr<const records::TestSession> session,
                          std::function<void()> onContinue) {
    session_ = std::move(session);
    onContinue_ = std::move(onContinue);
    Label18->setCaption(session_ ? session_->student : QString());
}

// The banner and face are only ever shown here, not hidden, so a second pass on the same window
// relies on putAway() having run in between.
void NUMREG7::showScore(const PassScore& score) {
    Label1->setCaption(score.correctText);
    Label2->setCaption(score.incorrectText);
    Label8->setCaption(score.problems);
    Label9->setCaption(score.correct);
    Label10->setCaption(score.incorrect);
    Label11->setCaption(score.finished);
    Label12->setCaption(score.notFinished);
    Check1->setVisible(score.offerRedo);
    if (score.congratulate) {
        Label13->show();
        Image1->show();
    }
}

void NUMREG7::showTimeAllowed(const QString& text) {
    Label15->setCaption(text);
}

void NUMREG7::showTimeTaken(const QString& text) {
    Label17->setCaption(text);
}

// Appended to both, so the list on screen and the one returned by honorRoll() keep the same lines
// in the same order.
void NUMREG7::addToHonorRoll(const QString& line) {
    roll_.append(line);
    List1->addItem(line);
}

// Reads the tick alone; showScore() can hide the box without clearing it.
bool NUMREG7::redoChosen() const {
    return Check1->isChecked();
}

// Hides the window without unloading it, so the session, the callback and the roll are kept.
void NUMREG7::putAway() {
    Image1->hide();
    Label13->hide();
    hide();
}

void NUMREG7::continueOn() {
    if (onContinue_) {
        // The runner may unload this window: the way on is kept while it runs.
        const std::function<void()> onContinue = onContinue_;
        // The local copy keeps the function alive, but not this window, so no member may be used
        // after the call.
        onContinue();
        return;
    }
    putAway();
    // No runner is there to end the test, so the flag is reset here before the menu is shown.
    ctx_.state.TestInProgress = False;
    ctx_.windows.unload(Id);
    ctx_.windows.show(WindowId::TESTMENU);
}

// Changes the window briefly, grabs it, restores it, and then sends the image and the text to the
// printer, or to offerPdf() when none is available.
void NUMREG7::print() {
    // The window's image without its buttons and in black on grey, as on
    // paper; the window is put back at once.
    const QColor label1Text = Label1->textColor();
    const QColor label2Text = Label2->textColor();
    const QColor label19Back = Label19->backColor();
    Label1->setTextColor(Qt::black);
    Label2->setTextColor(Qt::black);
    Label19->setBackColor(Label1->backColor());
    // isHidden() tells whether the box itself was hidden, as showScore() does when there is no
    // redo to offer. Showing it again regardless would bring that offer back.
    const bool checkShown = !Check1->isHidden();
    for (QWidget* w : {static_cast<QWidget*>(Command1), static_cast<QWidget*>(Command2),
                       static_cast<QWidget*>(Command3), static_cast<QWidget*>(Check1)})
        w->hide();
    // grab() renders the widgets as they are now, without waiting for a repaint, so the changes
    // above are in the image and the restoring below is not.
    const QImage image = grab().toImage();
    Command1->show();
    Command2->show();
    Command3->show();
    Label1->setTextColor(label1Text);
    Label2->setTextColor(label2Text);
    Label19->setBackColor(label19Back);
    Check1->setVisible(checkShown);

    // Under it, the result as text.
    QTextDocument text;
    text.setDefaultFont(style::font(style::kTimesNewRoman, 11));
    // Without a run, a default TestSession stands in, so a null session is not dereferenced.
    report::build(records::resultsPageReport(
                      records::resultsPage(session_ ? *session_ : records::TestSession{})),
                  text);
    if (!ctx_.printer.available()) {
        offerPdf(image, text);
        return;
    }
    QString error;
    if (!ctx_.printer.printPage(
            image, &text, QCoreApplication::translate("ResultsPage", "Numerola results"), &error))
        ctx_.prompts.messageBox(error.isEmpty() ? tr("The results could not be printed.") : error,
                                msgbox::kOkExclamation);
}

// Returns quietly when the offer is declined or no path is chosen; only a failed save brings up a
// message.
void NUMREG7::offerPdf(const QImage& image, QTextDocument& text) {
    const QString title = tr("Save the results as PDF");
    if (ctx_.prompts.messageBox(tr("No printer is set up on this computer.  Save the "
                                   "page as a PDF file instead?"),
                                msgbox::kYesNoQuestion, title) != msgbox::kYes)
        return;
    // Trimmed so that a name of blanks counts as none: "Mary" suggests "Mary results.pdf", no name
    // just "results.pdf".
    const QString name = session_ ? session_->student.trimmed() : QString();
    const std::optional<QString> path =
        askSavePath(ctx_.prompts, title, QStringLiteral("PDF|*.pdf"),
                    (name.isEmpty() ? QString() : name + QLatin1Char(' ')) + tr("results.pdf"));
    if (!path)
        return;
    QString error;
    if (!savePageAsPdf(image, &text, *path,
                       QCoreApplication::translate("ResultsPage", "Numerola results"), &error))
        ctx_.prompts.messageBox(error, msgbox::kOkExclamation);
}

// Only OK clears, and loadedRoll_ is left alone on purpose: with 3 entries loaded and 0 shown,
// storeResult() sees 0 < 3 and takes the list as cleared. Emptying loadedRoll_ too would hide the
// clear from that test.
void NUMREG7::clearHonorRoll() {
    const int answer =
        ctx_.prompts.messageBox(tr("Click the OK button to erase all names from the Honor Roll."),
                                msgbox::kOkCancelExclamation, tr("New Honor Roll"));
    if (answer == msgbox::kOk) {
        roll_.clear();
        List1->clear();
    }
}
