// SPDX-License-Identifier: GPL-3.0-or-later
// The flash card window driven as a learner drives it: its load, layout,
// card moves, the answer box's keys, the toolbar and the three buttons.
#include "practice/flash_card_window.h"
#include "platform/twips.h"
#include "tests/support/test_program.h"

#include <QLineEdit>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>

namespace {

// Works on the flash card window without a drill behind it, so each test sets the shared state
// itself and reads back the flags that clicks and keys leave there. Places are given in twips, as
// the window's layout keeps them, and turned into pixels to compare with the real controls.
class FlashCardWindowTest : public ProgramTest {
protected:
    Form1& card() { return ctx().windows.get<Form1>(); }

    void showCard() {
        card().show();
        // Waits until the window is really on screen, so its first resize is over and child
        // controls can count as visible.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&card()));
    }

    // Takes twips and compares pixels, going through the same conversion for every control. The
    // object name in the message tells which control is out of place.
    void expectAt(QWidget* w, int left, int top, int width, int height) {
        EXPECT_EQ(w->geometry(), twips::rect(left, top, width, height))
            << w->objectName().toStdString();
    }
};

TEST_F(FlashCardWindowTest, LoadPlacesTheHiddenWindowAndItsControls) {
    // Both values are changed before the window is first fetched, because fetching creates and
    // loads it. The checks below then prove that the load itself set them.
    state().LayoutPending = 0;
    state().TestTimeText = QStringLiteral("");
    Form1& w = card();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Numerola for Windows"));
    EXPECT_EQ(state().LayoutPending, -1);
    EXPECT_EQ(state().TestTimeText, QStringLiteral("0"));

    const int sh = twips::screenHeight();
    // A screen lower than 7300 twips gets a fixed top of 10. Otherwise it is an eleventh of the
    // height, so 10800 gives 981.
    const int top = sh < 7300 ? 10 : sh / 11;
    EXPECT_EQ(w.pos(), twips::point((twips::screenWidth() - 8550) / 2, top));
    EXPECT_EQ(w.size(), twips::rect(0, 0, 8550, 6795).size());

    expectAt(control(&w, QStringLiteral("Image1")), -15, 15, 8580, 6795);
    expectAt(control(&w, QStringLiteral("Shape1")), 6435, 240, 1725, 2445);
    expectAt(control<QLineEdit>(&w, QStringLiteral("Text1")), 6540, 435, 1272, 672);
    expectAt(control<QLineEdit>(&w, QStringLiteral("Text2")), 6555, 1050, 1272, 672);
    expectAt(control<QLineEdit>(&w, QStringLiteral("Text3")), 6555, 1635, 1272, 552);
    expectAt(control<QPushButton>(&w, QStringLiteral("COMMAND1")), 6795, 2775, 1092, 492);
    expectAt(control<QPushButton>(&w, QStringLiteral("Command2")), 6780, 2820, 1095, 450);
    expectAt(control<QPushButton>(&w, QStringLiteral("Command3")), 7230, 5460, 1215, 495);
    // The toolbar lies along the bottom edge over the full width. Its height of 630 twips is 42
    // pixels at 96 dpi.
    EXPECT_EQ(control<QToolBar>(&w, QStringLiteral("Toolbar1"))->geometry(),
              QRect(0, w.height() - twips::toPixelsY(630), w.width(), twips::toPixelsY(630)));

    EXPECT_EQ(control<QPushButton>(&w, QStringLiteral("COMMAND1"))->text(),
              QStringLiteral("ANSWER"));
    EXPECT_EQ(control<QPushButton>(&w, QStringLiteral("Command2"))->text(), QStringLiteral("Stop"));
    EXPECT_EQ(control<QPushButton>(&w, QStringLiteral("Command3"))->text(), QStringLiteral("OK"));
    // Asks isHidden and not isVisible, because every child of a hidden window is invisible. Only
    // isHidden shows that the button itself was hidden.
    for (QWidget* b : {static_cast<QWidget*>(control<QPushButton>(&w, QStringLiteral("COMMAND1"))),
                       static_cast<QWidget*>(control<QPushButton>(&w, QStringLiteral("Command2"))),
                       static_cast<QWidget*>(control<QPushButton>(&w, QStringLiteral("Command3")))})
        EXPECT_TRUE(b->isHidden()) << b->objectName().toStdString();
    EXPECT_EQ(control<QLineEdit>(&w, QStringLiteral("Text2"))->font().underline(), true);
    EXPECT_EQ(control<QLineEdit>(&w, QStringLiteral("Text1"))->font().pointSizeF(), 24);
    EXPECT_TRUE(control<QLineEdit>(&w, QStringLiteral("Text3"))->font().bold());
    // The mask keeps only the horizontal part, so the vertical alignment cannot upset the
    // comparison.
    EXPECT_EQ(
        control<QLineEdit>(&w, QStringLiteral("Text3"))->alignment() & Qt::AlignHorizontal_Mask,
        Qt::AlignRight);

    // Both timers have their intervals after the load but stand still until something starts them.
    EXPECT_EQ(control<QTimer>(&w, QStringLiteral("Timer2"))->interval(), 500);
    EXPECT_FALSE(control<QTimer>(&w, QStringLiteral("Timer2"))->isActive());
    EXPECT_EQ(control<QTimer>(&w, QStringLiteral("Timer3"))->interval(), 1000);
    EXPECT_FALSE(control<QTimer>(&w, QStringLiteral("Timer3"))->isActive());
}

// Buttons count from 1: the first ten are digits, while 11 and 15 have neither picture nor tip.
TEST_F(FlashCardWindowTest, ToolbarHasSixteenButtonsWithPicturesAndTips) {
    Form1& w = card();
    for (int i = 1; i <= 16; ++i) {
        QToolButton* b = toolbarButton(&w, i);
        ASSERT_NE(b, nullptr) << i;
        QString tip;
        if (i <= 10)
            tip = QStringLiteral("Click to enter number");
        else if (i == 12)
            tip = QStringLiteral("Enter answer");
        else if (i == 13)
            tip = QStringLiteral("Clear answer box");
        else if (i == 14)
            tip = QStringLiteral("Return to Main Menu");
        else if (i == 16)
            tip = QStringLiteral("Exit Numerola");
        EXPECT_EQ(b->toolTip(), tip) << i;
        EXPECT_EQ(b->icon().isNull(), i == 11 || i == 15) << i;
    }
    EXPECT_FALSE(QPixmap(QStringLiteral(":/pictures/background.png")).isNull());
}

TEST_F(FlashCardWindowTest, EveryDigitOfALongNumberFitsItsBox) {
    showCard();
    Form1& w = card();
    const struct {
        QLineEdit* box;
        const char* text;
    } cases[] = {{control<QLineEdit>(&w, QStringLiteral("Text3")), "8888"},
                 {control<QLineEdit>(&w, QStringLiteral("Text2")), "+ 499"},
                 {control<QLineEdit>(&w, QStringLiteral("Text1")), "   998"},
                 {control<QLineEdit>(&w, QStringLiteral("Text2")), "x 12"}};
    for (const auto& c : cases) {
        c.box->setText(QString::fromLatin1(c.text));
        // Blanks at the ends are trimmed, as only the visible characters must fit. The 6 pixels
        // taken off the box width below leave room for its edges.
        const int needed =
            QFontMetrics(c.box->font()).horizontalAdvance(QString::fromLatin1(c.text).trimmed());
        EXPECT_LE(needed, c.box->width() - 6) << c.text;
    }
}

TEST_F(FlashCardWindowTest, FirstResizeOnlyShowsTheCardThenResizesPinTheCardToTheRight) {
    showCard();
    Form1& w = card();
    // The load left this flag at -1. The first resize uses it up and shows the card without moving
    // it.
    EXPECT_EQ(state().LayoutPending, 0);
    expectAt(control<QLineEdit>(&w, QStringLiteral("Text1")), 6540, 435, 1272,
             672);  // the first resize keeps the card's place
    EXPECT_TRUE(control<QLineEdit>(&w, QStringLiteral("Text3"))->isVisible());

    // Sizes are chosen to convert without a remainder at 96 dpi: 9000 twips are 600 pixels and
    // 6795 are 453.
    w.resize(twips::toPixelsX(9000), twips::toPixelsY(6795));
    QCoreApplication::processEvents();
    const CardLayout& l = w.layout();
    // The numbers follow the new width: 9000 - 2000 puts the boxes at 7000. The frame stands 60 to
    // the left of them and the buttons 260 to the right.
    EXPECT_EQ(l.Text1.topLeft(), QPoint(7000, 435));
    EXPECT_EQ(l.Text2.topLeft(), QPoint(7000, 1050));
    EXPECT_EQ(l.Text3.topLeft(), QPoint(7000, 1635));
    EXPECT_EQ(l.Shape1.topLeft(), QPoint(6940, 240));
    EXPECT_EQ(l.COMMAND1.topLeft(), QPoint(7260, 2885));
    EXPECT_EQ(l.Command2.topLeft(), QPoint(7260, 2885));
    // The picture ends above the toolbar, so its height is the window's 6795 less the toolbar's
    // 630, which is 6165.
    EXPECT_EQ(l.Image1, QRect(0, 0, 8999, 6795 - 630));
    EXPECT_EQ(l.Command3.topLeft(), QPoint(7500, 6795 - 630 - 1000));
    expectAt(control<QLineEdit>(&w, QStringLiteral("Text1")), 7000, 435, 1272, 672);
    expectAt(control(&w, QStringLiteral("Shape1")), 6940, 240, 1725, 2445);
    expectAt(control(&w, QStringLiteral("Image1")), 0, 0, 8999, 6165);
    EXPECT_TRUE(control<QLineEdit>(&w, QStringLiteral("Text1"))->isVisible());
    EXPECT_TRUE(control(&w, QStringLiteral("Shape1"))->isVisible());
    // The bottom() of a QRect is its last row inside, top + height - 1, hence one less than the
    // window height.
    EXPECT_EQ(control<QToolBar>(&w, QStringLiteral("Toolbar1"))->geometry().bottom(),
              w.height() - 1);
    EXPECT_EQ(control<QToolBar>(&w, QStringLiteral("Toolbar1"))->width(), w.width());

    // A pending layout (the main menu's load sets one) skips one resize.
    state().LayoutPending = -1;
    w.resize(twips::toPixelsX(9600), twips::toPixelsY(6795));
    QCoreApplication::processEvents();
    // A width of 9600 would put the boxes at 7600. They stay at 7000 because the pending flag was
    // used up by this resize, and the next one will move them again.
    EXPECT_EQ(w.layout().Text1.left(), 7000);
    EXPECT_EQ(state().LayoutPending, 0);
    EXPECT_TRUE(control<QLineEdit>(&w, QStringLiteral("Text2"))->isVisible());
}

TEST_F(FlashCardWindowTest, MouseDownOnThePictureMovesTheCardInMoveMode) {
    showCard();
    Form1& w = card();
    QTest::mousePress(control(&w, QStringLiteral("Image1")), Qt::LeftButton, Qt::NoModifier,
                      QPoint(67, 67));
    // The press must leave the card where the load put it, since move mode is still off.
    EXPECT_EQ(w.layout().Text1.topLeft(), QPoint(6540, 435)) << "moved outside move mode";

    state().MoveCardMode = true;
    // Takes the new corner of the top box in twips, and everything else keeps a fixed distance
    // from it: the lower boxes 700 and 1400 below, the frame 60 left and 120 above, the buttons
    // 260 right and 2650 below.
    w.moveCard(1000, 1000);
    const CardLayout& l = w.layout();
    EXPECT_EQ(l.Text1.topLeft(), QPoint(1000, 1000));
    EXPECT_EQ(l.Text2.topLeft(), QPoint(1000, 1700));
    EXPECT_EQ(l.Text3.topLeft(), QPoint(1000, 2400));
    EXPECT_EQ(l.Shape1.topLeft(), QPoint(940, 880));
    EXPECT_EQ(l.COMMAND1.topLeft(), QPoint(1260, 3650));
    EXPECT_EQ(l.Command2.topLeft(), QPoint(1260, 3650));
    // The layout holds the wanted places. These two checks make sure that the real controls were
    // moved along with it.
    expectAt(control<QLineEdit>(&w, QStringLiteral("Text3")), 1000, 2400, 1272, 552);
    expectAt(control<QPushButton>(&w, QStringLiteral("COMMAND1")), 1260, 3650, 1092, 492);

    // 67 pixels are 1005 twips at 96 dpi; any button moves the card.
    QTest::mousePress(control(&w, QStringLiteral("Image1")), Qt::RightButton, Qt::NoModifier,
                      QPoint(67, 67));
    EXPECT_EQ(w.layout().Text1.topLeft(), QPoint(1005, 1005));
    // The frame follows the pressed point at the same distance as before: 1005 - 60 is 945 and
    // 1005 - 120 is 885.
    EXPECT_EQ(w.layout().Shape1.topLeft(), QPoint(945, 885));
    EXPECT_TRUE(control<QLineEdit>(&w, QStringLiteral("Text3"))->isVisible());
}

TEST_F(FlashCardWindowTest, BackgroundClickMovesTheCardOnlyWhileThePictureIsHidden) {
    showCard();
    Form1& w = card();
    state().MoveCardMode = true;
    QTest::mousePress(&w, Qt::LeftButton, Qt::NoModifier, QPoint(30, 30));
    // The press goes straight to the window while the picture is still shown, and must not move
    // the card even though move mode is on.
    EXPECT_EQ(w.layout().Text1.topLeft(), QPoint(6540, 435));

    control(&w, QStringLiteral("Image1"))->hide();
    QTest::mousePress(&w, Qt::LeftButton, Qt::NoModifier, QPoint(30, 30));
    // 30 pixels are 450 twips at 96 dpi.
    EXPECT_EQ(w.layout().Text1.topLeft(), QPoint(450, 450));

    state().MoveCardMode = false;
    QTest::mousePress(&w, Qt::LeftButton, Qt::NoModifier, QPoint(60, 60));
    // With move mode off again, the press at 60 pixels must not take the card to 900.
    EXPECT_EQ(w.layout().Text1.topLeft(), QPoint(450, 450));
}

TEST_F(FlashCardWindowTest, EnterNeverReachesTheBoxAndCountsOnlyWhileEnterKeyIsOn) {
    showCard();
    Form1& w = card();
    // The letter shows that the box does not filter its keys; only Enter is held back from it.
    QTest::keyClicks(control<QLineEdit>(&w, QStringLiteral("Text3")), QStringLiteral("1a"));
    QTest::keyClick(control<QLineEdit>(&w, QStringLiteral("Text3")), Qt::Key_Return);
    EXPECT_EQ(control<QLineEdit>(&w, QStringLiteral("Text3"))->text(), QStringLiteral("1a"));
    EXPECT_EQ(state().EnterPressed, -1);

    state().EnterPressed = 0;
    state().EnterKeyOn = 0;
    // Key_Enter is the one on the number pad, while Key_Return above is the main one. Neither it
    // nor the toolbar's button may set the flag while the Enter key is off.
    QTest::keyClick(control<QLineEdit>(&w, QStringLiteral("Text3")), Qt::Key_Enter);
    w.toolbarClick(Form1::kEnterAnswer);
    EXPECT_EQ(state().EnterPressed, 0);
    EXPECT_EQ(control<QLineEdit>(&w, QStringLiteral("Text3"))->text(), QStringLiteral("1a"));
}

TEST_F(FlashCardWindowTest, TypingAndToolbarDigitsStopAtFourCharacters) {
    showCard();
    Form1& w = card();
    QTest::keyClicks(control<QLineEdit>(&w, QStringLiteral("Text3")), QStringLiteral("12345"));
    // The fifth character is dropped and the first four stay.
    EXPECT_EQ(control<QLineEdit>(&w, QStringLiteral("Text3"))->text(), QStringLiteral("1234"));

    w.toolbarClick(Form1::kClearAnswer);
    EXPECT_EQ(control<QLineEdit>(&w, QStringLiteral("Text3"))->text(), QString());
    clickOn(toolbarButton(&w, 2));
    clickOn(toolbarButton(&w, 3));
    EXPECT_EQ(control<QLineEdit>(&w, QStringLiteral("Text3"))->text(), QStringLiteral("12"));
    EXPECT_EQ(control<QLineEdit>(&w, QStringLiteral("Text3"))->cursorPosition(), 2);
    // Clicks the digits 0 to 9 in turn. The box already holds "12", so only 0 and 1 fit and the
    // other eight are ignored.
    for (int i = 1; i <= 10; ++i)
        clickOn(toolbarButton(&w, i));
    EXPECT_EQ(control<QLineEdit>(&w, QStringLiteral("Text3"))->text(), QStringLiteral("1201"));

    // A card with a longer answer lets the box grow to fit it.
    w.setAnswerLimit(6);
    // Button 10 adds 9 for "12019". Of the two typed keys the 8 reaches the limit of six and the 7
    // is dropped, so clicks and keys obey the same limit.
    clickOn(toolbarButton(&w, 10));
    QTest::keyClicks(control<QLineEdit>(&w, QStringLiteral("Text3")), QStringLiteral("87"));
    EXPECT_EQ(control<QLineEdit>(&w, QStringLiteral("Text3"))->text(), QStringLiteral("120198"));
    w.setAnswerLimit(Form1::kAnswerLimit);
}

TEST_F(FlashCardWindowTest, ToolbarButtonsSetTheirFlagsAndKeepTheFocusInTheAnswerBox) {
    showCard();
    Form1& w = card();
    w.activateWindow();
    // Focus checks mean something only in an active window, so the test stops here if the window
    // does not become active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));

    clickOn(toolbarButton(&w, 8));
    EXPECT_EQ(control<QLineEdit>(&w, QStringLiteral("Text3"))->text(), QStringLiteral("7"));
    clickOn(toolbarButton(&w, Form1::kEnterAnswer));
    EXPECT_EQ(state().EnterPressed, -1);
    EXPECT_EQ(control<QLineEdit>(&w, QStringLiteral("Text3"))->text(), QStringLiteral("7"));

    clickOn(toolbarButton(&w, Form1::kReturnToMenu));
    EXPECT_EQ(state().ReturnToMenu, -1);
    EXPECT_EQ(control<QLineEdit>(&w, QStringLiteral("Text3"))->text(), QStringLiteral("7"));

    // Focus given to either upper box must pass on to the answer box at once, so that typed keys
    // always land there.
    control<QLineEdit>(&w, QStringLiteral("Text1"))->setFocus();
    EXPECT_TRUE(control<QLineEdit>(&w, QStringLiteral("Text3"))->hasFocus())
        << "the top box kept the focus";
    control<QLineEdit>(&w, QStringLiteral("Text2"))->setFocus();
    EXPECT_TRUE(control<QLineEdit>(&w, QStringLiteral("Text3"))->hasFocus())
        << "the sign box kept the focus";
    // The two buttons without picture or tip must do nothing, neither take the focus nor end the
    // program.
    clickOn(toolbarButton(&w, 11));
    clickOn(toolbarButton(&w, 15));
    EXPECT_TRUE(control<QLineEdit>(&w, QStringLiteral("Text3"))->hasFocus());
    EXPECT_EQ(program.exit.ended, 0);

    clickOn(toolbarButton(&w, Form1::kExitNumerola));
    EXPECT_EQ(program.exit.ended, 1);
    // The exit does three things together: it asks for the end once, marks the context as ending
    // and hides the window.
    EXPECT_TRUE(ctx().ending());
    EXPECT_FALSE(w.isVisible());
}

TEST_F(FlashCardWindowTest, FocusingTheAnswerBoxOfTheHiddenWindowIsHarmless) {
    Form1& w = card();
    control<QLineEdit>(&w, QStringLiteral("Text3"))->setText(QStringLiteral("12"));
    w.focusAnswer();
    w.focusAnswer(false);
    // Setting the text left the cursor at the end, so 0 shows that focusing moved it even though
    // the window is hidden.
    EXPECT_EQ(control<QLineEdit>(&w, QStringLiteral("Text3"))->cursorPosition(), 0);
    EXPECT_FALSE(w.isVisible());
    w.toolbarClick(3);
    // Button 3 enters 2, and it goes to the end although the cursor stands at 0. At the cursor it
    // would have given "212".
    EXPECT_EQ(control<QLineEdit>(&w, QStringLiteral("Text3"))->text(), QStringLiteral("122"));
}

TEST_F(FlashCardWindowTest, AnswerButtonShowsTheAnswerAndStopsTestsAndContinuousRuns) {
    // The caption and the test flag are what a row sets up. The other fields are what must hold
    // after the click.
    struct Case {
        const char* caption;
        Integer testInProgress;
        Integer outOfTime;
        Integer continuousOn;
        bool stillShown;
    } cases[] = {
        {"ANSWER", 0, 0, -1, true},   // practice: only the answer
        {"STOP", -1, -1, -1, false},  // a test: ends as if out of time
        {"STOP", 0, 0, 0, false},     // a continuous run: ends it
    };
    showCard();
    Form1& w = card();
    for (const Case& c : cases) {
        state().TestInProgress = c.testInProgress;
        // Each row starts with time left and the continuous run on, so a change in either flag
        // comes from this click.
        state().OutOfTime = 0;
        state().ContinuousTestOn = -1;
        state().AnswerText = QStringLiteral(" 7");
        control<QLineEdit>(&w, QStringLiteral("Text3"))->setText(QStringLiteral("3"));
        // The caption of the row also chooses the button's mode, so the text and the behaviour are
        // tested as a pair.
        const bool stop = QLatin1String(c.caption) == QLatin1String("STOP");
        w.showStopButton(stop);
        // Shown again in each round, because a click in STOP mode hides the button.
        w.showAnswerButton(true);
        auto* button = control<QPushButton>(&w, QStringLiteral("COMMAND1"));
        EXPECT_EQ(button->text(), QLatin1String(c.caption));
        clickOn(button);
        EXPECT_EQ(state().OutOfTime, c.outOfTime) << c.caption;
        EXPECT_EQ(state().ContinuousTestOn, c.continuousOn) << c.caption;
        EXPECT_EQ(button->isVisible(), c.stillShown) << c.caption;
        // The answer replaces the "3" in the box with its leading blank kept, in all three cases.
        EXPECT_EQ(control<QLineEdit>(&w, QStringLiteral("Text3"))->text(), QStringLiteral(" 7"));
    }
}

TEST_F(FlashCardWindowTest, StopOkAndThePauseTimer) {
    showCard();
    Form1& w = card();
    control<QPushButton>(&w, QStringLiteral("Command2"))->show();
    clickOn(control<QPushButton>(&w, QStringLiteral("Command2")));
    EXPECT_EQ(state().StopPressed, -1);
    // The Stop button hides itself, so it can be pressed only once until something shows it again.
    EXPECT_FALSE(control<QPushButton>(&w, QStringLiteral("Command2"))->isVisible());

    control<QTimer>(&w, QStringLiteral("Timer2"))->setInterval(1);
    control<QTimer>(&w, QStringLiteral("Timer2"))->start();
    QElapsedTimer t;
    t.start();
    // The tick arrives only while events are handled, so the loop yields until the flag changes.
    // The limit of 5 seconds keeps a missing tick from hanging the test.
    while (state().PauseElapsed == 0 && t.elapsed() < 5000)
        ctx().yield();
    control<QTimer>(&w, QStringLiteral("Timer2"))->stop();
    EXPECT_EQ(state().PauseElapsed, -1);

    // Moving the card from the preferences: toolbar hidden and disabled, OK shown.
    control<QToolBar>(&w, QStringLiteral("Toolbar1"))->hide();
    control<QToolBar>(&w, QStringLiteral("Toolbar1"))->setEnabled(false);
    control<QLineEdit>(&w, QStringLiteral("Text1"))->hide();
    w.setCursor(Qt::CrossCursor);
    control<QPushButton>(&w, QStringLiteral("Command3"))->show();
    // OK has to undo everything set up above: hide the window and itself, bring back the top box
    // and the toolbar, enable the toolbar and restore the arrow cursor.
    clickOn(control<QPushButton>(&w, QStringLiteral("Command3")));
    EXPECT_FALSE(w.isVisible());
    // The window is hidden by now, so isHidden is asked for the controls' own state, which counts
    // when the card is next shown.
    EXPECT_FALSE(control<QLineEdit>(&w, QStringLiteral("Text1"))->isHidden());
    EXPECT_FALSE(control<QToolBar>(&w, QStringLiteral("Toolbar1"))->isHidden());
    EXPECT_TRUE(control<QToolBar>(&w, QStringLiteral("Toolbar1"))->isEnabled());
    EXPECT_TRUE(control<QPushButton>(&w, QStringLiteral("Command3"))->isHidden());
    EXPECT_EQ(w.cursor().shape(), Qt::ArrowCursor);
    // Stops the test if the preferences window was not opened, because the next line uses the
    // pointer.
    ASSERT_NE(ctx().windows.find(WindowId::PREFMENU), nullptr);
    EXPECT_TRUE(ctx().windows.find(WindowId::PREFMENU)->isVisible());
}

}  // namespace
