// SPDX-License-Identifier: GPL-3.0-or-later
// The flash card window: the one window on which every problem is shown.
// It runs no drill itself: its handlers only set program-wide flags, change
// the answer box or rearrange the card; the loop of a drill, a practice or a
// test polls those flags while it yields to the event queue.
#pragma once

#include "core/window_set.h"
#include "practice/card_layout.h"

#include <QWidget>

class AppContext;
class Panel3D;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class QToolBar;

class Form1 : public QWidget {
    Q_OBJECT
public:
    static constexpr WindowId Id = WindowId::Form1;

    explicit Form1(AppContext& ctx);

    // Toolbar button indexes.
    static constexpr int kFirstDigit = 1;  // 1 to 10 give the digits 0 to 9
    static constexpr int kEnterAnswer = 12;
    static constexpr int kClearAnswer = 13;
    static constexpr int kReturnToMenu = 14;
    static constexpr int kExitNumerola = 16;
    static constexpr int kButtonCount = 16;

    // What typing (and the toolbar's digits) may put into the answer box.
    static constexpr int kAnswerLimit = 4;

    // The caption: the drill and its running score, the test clock, or the
    // mode of a test run. Set here, never read back.
    void showCaption(const QString& caption);

    // The toolbar's click, by button index 1 to 16.
    void toolbarClick(int index);

    // The problem on the card: the top number and the sign with the bottom
    // number, as they are to be read.
    void showProblem(const QString& top, const QString& bottom);
    // What the learner has typed (or clicked) into the answer box.
    QString typedAnswer() const;
    // Empties the answer box; it keeps no history, so nothing can be undone
    // into the next card.
    void clearAnswer();
    // Puts an answer into the answer box, as the ANSWER button does: the
    // right answer that a missed card of fact practice shows in its pause.
    void showAnswer(const QString& answer);
    // Empties the whole card at the end of a drill, a practice or a pass.
    void clearCard();
    // Gives the answer box the focus and puts the caret at its end (or start);
    // does nothing harmful while the window is hidden.
    void focusAnswer(bool caretAtEnd = true);
    // How many characters the answer box takes: 4 unless a card needs a
    // longer answer (a times table of a large or fractional multiplier).
    void setAnswerLimit(int characters);

    // The pause after an answer: the answer shows green until it ends (the
    // pause's timer sets PauseElapsed), then the box is emptied.
    int pause() const;
    void setPause(int milliseconds);
    void beginAnswerPause();
    void endAnswerPause();

    // The ANSWER button, which shows the answer when the preferences offer it.
    void showAnswerButton(bool shown);
    // The same button as a test's STOP, which ends the test or the continuous run.
    void showStopButton(bool shown);
    // The Stop button of the times-table practice.
    void showPracticeStopButton(bool shown);

    // The test clock ticks once a second while it runs.
    void startTestClock();
    void stopTestClock();

    // The background picture, and whether the preferences hide it.
    void setPicture(const QPixmap& picture);
    void showPicture(bool shown);
    bool pictureHidden() const;

    // The card moved by clicks, or the picture chosen, while the card window
    // waits for its OK: the toolbar (and for a picture the card) make way for
    // the OK button until `endCardSetUp` puts them back and hides the window.
    void beginMoveCard();
    void beginPictureChoice();
    bool waitsForOk() const;
    void endCardSetUp();
    // Moves the card so that its top box lies at the point (twips).
    void moveCard(int xTwips, int yTwips);

    // Where the controls stand, in twips.
    const CardLayout& layout() const { return layout_; }

signals:
    void testClockTicked();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildCard();
    void buildButtons();
    void buildToolbar();
    void applyLayout();
    void dockToolbar();
    void setCardShown(bool shown);
    void enterKey();
    void escapeKey();
    void answerClick();
    void stopClick();
    void okClick();

    AppContext& ctx_;
    CardLayout layout_;
    bool stopShown_ = false;  // the ANSWER button is a test's STOP

    // The controls, under their own names: the tests and the screenshot tool
    // find them by objectName, the rest of the program goes through the
    // functions above.
    QWidget* Image1 = nullptr;        // background picture, reports mouse-down
    QWidget* Shape1 = nullptr;        // the white card
    QLineEdit* Text1 = nullptr;       // top number
    QLineEdit* Text2 = nullptr;       // sign and bottom number
    QLineEdit* Text3 = nullptr;       // answer box
    QPushButton* COMMAND1 = nullptr;  // "ANSWER" / "STOP"
    QPushButton* Command2 = nullptr;  // "Stop"
    QPushButton* Command3 = nullptr;  // "OK"
    QToolBar* Toolbar1 = nullptr;
    QTimer* Timer2 = nullptr;  // the pause after an answer
    QTimer* Timer3 = nullptr;  // the test clock
};
