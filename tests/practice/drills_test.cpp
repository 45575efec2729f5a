// SPDX-License-Identifier: GPL-3.0-or-later
// The practice drills driven as a child drives them: from the practice menu,
// typing or clicking answers in both answer modes, until "Return to Main Menu".
#include "platform/panel3d.h"
#include "platform/twips.h"
#include "practice/flash_card_window.h"
#include "practice/practice_menu.h"
#include "tests/support/test_program.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>

namespace {

// Runs whole drills through the real windows. A test queues the draws and the script steps first,
// then starts the drill from the menu. The steps answer cards while the drill is running, and the
// checks after startDrill see the state it left behind.
class DrillTest : public ProgramTest {
protected:
    DrillTest() {
        // With random sounds off, the drills play the two names set here, so tests can compare the
        // list of played sounds exactly.
        state().RandomSoundOn = 0;
        state().CorrectSound = "MOVING.WAV";
        state().ErrorSound = "WHYME.WAV";
    }

    Form1& card() { return ctx().windows.get<Form1>(); }
    // Fetched anew at each call, because starting a drill takes the menu out of the window list. A
    // reference kept from before a drill would point to the old menu.
    MENURUN& menu() { return ctx().windows.get<MENURUN>(); }
    // Looks the window up without creating it, so a main menu that was not opened yet counts as
    // not shown.
    bool mainMenuShown() {
        QWidget* w = ctx().windows.find(WindowId::MENUFORM);
        return w && w->isVisible();
    }
    QString text(QLineEdit* box) { return box->text(); }
    // Compares the top box with its leading blanks, which differ by drill: multiplication shows "
    // 3", while addition shows "   1".
    bool showing(const char* top) {
        return control<QLineEdit>(&card(), QStringLiteral("Text1"))->text() ==
               QString::fromUtf8(top);
    }

    // Starts a drill from the practice menu, as a click on its button.
    void startDrill(int kind) {
        // Kinds run from 1 to 4 for addition, subtraction, multiplication and division, so kind 3
        // picks buttons[2]. A kind outside that range would read past the array.
        Panel3D* buttons[] = {control<Panel3D>(&menu(), QStringLiteral("SSPanel1")),
                              control<Panel3D>(&menu(), QStringLiteral("SSPanel2")),
                              control<Panel3D>(&menu(), QStringLiteral("SSPanel3")),
                              control<Panel3D>(&menu(), QStringLiteral("SSPanel4"))};
        menu().show();
        // This click returns only when the drill has ended, so the script that answers and leaves
        // must be started before startDrill is called.
        clickOn(buttons[kind - 1]);
    }
    // The index counts buttons from 1 and the digits begin with 0, so index 2 enters the digit 1
    // and index 10 the digit 9.
    void clickToolbar(int index) { clickOn(toolbarButton(&card(), index)); }
    void type(const QString& keys) {
        QTest::keyClicks(control<QLineEdit>(&card(), QStringLiteral("Text3")), keys);
    }
    void pressEnter() {
        QTest::keyClick(control<QLineEdit>(&card(), QStringLiteral("Text3")), Qt::Key_Return);
    }
};

TEST_F(DrillTest, EnterKeyOffAcceptsTheValueAsSoonAsTheBoxHoldsIt) {
    state().EnterKeyOn = 0;
    control<QTimer>(&card(), QStringLiteral("Timer2"))->setInterval(20);
    // Each card takes two draws, the first for the top number and the second for the lower one.
    // Here 0.2 gives 3 and 0.25 gives 4.
    program.random.values = {0.2, 0.25, 0.0, 0.0};  // 3 x 4, then 1 x 1
    UiScript script(ctx());
    script
        .when([&] { return showing(" 3"); },
              [&] {
                  EXPECT_EQ(text(control<QLineEdit>(&card(), QStringLiteral("Text2"))),
                            QStringLiteral("x 4"));
                  EXPECT_EQ(state().AnswerText, QStringLiteral("12"));
                  EXPECT_EQ(card().windowTitle(), QStringLiteral("Multiplication"));
                  // "01" reads as 1, which is not 12, so the drill goes on waiting.
                  type(QStringLiteral("01"));
              })
        .then([&] { type(QStringLiteral("3")); })  // "013": wrong, never counted
        .then([&] {
            // With the Enter key off, a wrong value is simply an unfinished one: no count, no
            // sound and no pause. The timer check would catch a pause that had begun.
            EXPECT_EQ(state().IncorrectCount, 0);
            EXPECT_TRUE(program.sound.played.isEmpty());
            EXPECT_FALSE(control<QTimer>(&card(), QStringLiteral("Timer2"))->isActive());
            QTest::keyClick(control<QLineEdit>(&card(), QStringLiteral("Text3")),
                            Qt::Key_Backspace);
            type(QStringLiteral("2"));  // "012" reads as 12
        })
        .when([&] { return showing(" 1"); },
              [&] {
                  EXPECT_EQ(state().CorrectCount, 1);
                  EXPECT_EQ(card().windowTitle(),
                            QStringLiteral("Multiplication    Correct  1  Incorrect  0"));
                  EXPECT_EQ(program.sound.played, QByteArrayList{"MOVING.WAV"});
                  // The card is 1 x 1, so this one click completes the answer without any Enter.
                  clickToolbar(2);  // the digit 1 from the toolbar
              })
        .when([&] { return state().CorrectCount == 2; },
              [&] { clickToolbar(Form1::kReturnToMenu); });
    script.start();
    startDrill(3);
    EXPECT_TRUE(script.finished());
    EXPECT_EQ(state().CorrectCount, 2);
    EXPECT_EQ(state().IncorrectCount, 0);
    EXPECT_EQ(program.sound.played.size(), 2);
    // Two cards are answered, and the third reseed belongs to the card dealt before the return to
    // the menu takes effect.
    EXPECT_EQ(program.random.reseeds, 3);  // once at the start of every card
}

TEST_F(DrillTest, SubtractionToZeroWaitsForATypedZeroWhileEnterKeyIsOff) {
    state().EnterKeyOn = 0;
    control<QTimer>(&card(), QStringLiteral("Timer2"))->setInterval(1);
    program.random.values = {0.3, 0.3};  // 5 - 5
    UiScript script(ctx());
    // The empty steps give the drill further turns with nothing typed. If it read the empty box as
    // 0, it would accept 5 - 5 during them, and the check in the last step would fail.
    script.when([&] { return showing(" 5"); }, [] {})
        .then([] {})
        .then([&] {
            EXPECT_EQ(state().AnswerText, QStringLiteral("0"));
            EXPECT_EQ(state().CorrectCount, 0) << "the empty box was taken for 0";
            type(QStringLiteral(" 0"));
        })
        .when([&] { return state().CorrectCount == 1; },
              [&] { clickToolbar(Form1::kReturnToMenu); });
    script.start();
    startDrill(2);
    EXPECT_TRUE(script.finished());
    EXPECT_EQ(state().CorrectCount, 1);
}

TEST_F(DrillTest, EnterKeyOnCountsEveryWrongAnswerWithTheErrorSound) {
    control<QTimer>(&card(), QStringLiteral("Timer2"))->setInterval(1);
    // No test state is set for the Enter key here, so this runs in the default mode, where a value
    // counts only once it is confirmed.
    program.random.values = {0.9, 0.2};  // 14 - 4
    UiScript script(ctx());
    script
        .when([&] { return showing(" 14"); },
              [&] {
                  EXPECT_EQ(card().windowTitle(), QStringLiteral("Subtraction"));
                  type(QStringLiteral("10"));  // right, but not yet confirmed
              })
        .then([&] {
            // The box holds the right value 10, yet nothing is counted before Enter. Backspace
            // then leaves "1", which is confirmed as the first wrong answer.
            EXPECT_EQ(state().CorrectCount, 0);
            QTest::keyClick(control<QLineEdit>(&card(), QStringLiteral("Text3")),
                            Qt::Key_Backspace);
            pressEnter();  // "1"
        })
        .when([&] { return state().IncorrectCount == 1; },
              [&] {
                  EXPECT_EQ(card().windowTitle(),
                            QStringLiteral("Subtraction    Correct  0  Incorrect  1"));
                  EXPECT_EQ(text(control<QLineEdit>(&card(), QStringLiteral("Text3"))), QString());
                  // An empty box reads as 0. The answer is 10, so this counts as the second wrong
                  // one.
                  pressEnter();  // the empty box
              })
        .when([&] { return state().IncorrectCount == 2; },
              [&] {
                  type(QStringLiteral("9"));
                  clickToolbar(Form1::kEnterAnswer);
              })
        .when([&] { return state().IncorrectCount == 3; },
              [&] {
                  EXPECT_TRUE(showing(" 14")) << "the card stays until it is answered";
                  // Button 2 enters 1 and button 1 enters 0, which makes "10". That it is right
                  // also shows that the wrong "9" was wiped from the box before.
                  clickToolbar(2);
                  clickToolbar(1);
                  clickToolbar(Form1::kEnterAnswer);
              })
        .when([&] { return state().CorrectCount == 1; },
              [&] { clickToolbar(Form1::kReturnToMenu); });
    script.start();
    startDrill(2);
    EXPECT_TRUE(script.finished());
    EXPECT_EQ(state().IncorrectCount, 3);
    // One error sound for each of "1", the empty box and "9", then the sound for the right answer.
    EXPECT_EQ(program.sound.played,
              (QByteArrayList{"WHYME.WAV", "WHYME.WAV", "WHYME.WAV", "MOVING.WAV"}));
}

TEST_F(DrillTest, EnterOnAnEmptyBoxIsRightWhenTheAnswerIsZero) {
    control<QTimer>(&card(), QStringLiteral("Timer2"))->setInterval(1);
    program.random.values = {0.5, 0.5};  // 8 - 8
    UiScript script(ctx());
    // Confirming is what makes the empty box count as 0 here. With the Enter key off, the same
    // empty box must not be accepted.
    script.when([&] { return showing(" 8"); }, [&] { pressEnter(); })
        .when([&] { return state().CorrectCount == 1; },
              [&] { clickToolbar(Form1::kReturnToMenu); });
    script.start();
    startDrill(2);
    EXPECT_EQ(state().IncorrectCount, 0);
    EXPECT_EQ(state().CorrectCount, 1);
}

TEST_F(DrillTest, AnswerButtonCountsAsARightAnswerWhenEnterKeyIsOff) {
    state().EnterKeyOn = 0;
    control<QTimer>(&card(), QStringLiteral("Timer2"))->setInterval(1);
    // The button is hidden after the window's load, so it has to be shown before the script can
    // click it.
    control<QPushButton>(&card(), QStringLiteral("COMMAND1"))->show();
    program.random.values = {0.65, 0.4};  // 35 / 5
    UiScript script(ctx());
    script
        .when([&] { return showing(" 35"); },
              [&] {
                  EXPECT_EQ(text(control<QLineEdit>(&card(), QStringLiteral("Text2"))),
                            QStringLiteral("\u00f7 5"));
                  // The click puts the stored answer, 7 for 35 / 5, into the answer box. With the
                  // Enter key off, the drill takes it as if it had been typed.
                  clickOn(control<QPushButton>(&card(), QStringLiteral("COMMAND1")));
              })
        .when([&] { return state().CorrectCount == 1; },
              [&] { clickToolbar(Form1::kReturnToMenu); });
    script.start();
    startDrill(4);
    EXPECT_TRUE(script.finished());
    EXPECT_EQ(state().CorrectCount, 1);
    // Leaving the drill puts the plain window title back in place of the score line.
    EXPECT_EQ(card().windowTitle(), QStringLiteral("Numerola for Windows"));
}

TEST_F(DrillTest, ReturnToMainMenuLeavesAtOnceAndTheNextDrillStartsFromZero) {
    control<QTimer>(&card(), QStringLiteral("Timer2"))->setInterval(1);
    program.random.values = {0.0, 0.0, 0.5, 0.0};  // 1 + 1, then 8 + 1
    // A QPointer turns null when its object is destroyed, so the test can tell a menu that is
    // merely out of the window list from one that is gone.
    QPointer<QWidget> practiceMenu = &menu();
    bool menuLivedOn = false;
    UiScript script(ctx());
    script
        .when([&] { return showing("   1"); },
              [&] {
                  menuLivedOn = !practiceMenu.isNull();
                  EXPECT_FALSE(practiceMenu->isVisible());
                  // The menu has left the window list but must still exist, because the drill is
                  // running inside the click handler of its own button.
                  EXPECT_EQ(ctx().windows.find(WindowId::MENURUN), nullptr);
                  EXPECT_TRUE(card().isVisible());
                  type(QStringLiteral("2"));
                  pressEnter();
              })
        .when([&] { return showing("   8"); },
              [&] {
                  // The Enter key is on and this 5 is never confirmed, so leaving must drop it.
                  // Though 8 + 1 is not 5, the wrong count stays at 0.
                  type(QStringLiteral("5"));
                  clickToolbar(Form1::kReturnToMenu);
              });
    script.start();
    startDrill(1);
    EXPECT_TRUE(script.finished());
    EXPECT_TRUE(menuLivedOn) << "the practice menu was destroyed under its own click";
    EXPECT_FALSE(practiceMenu.isNull()) << "the practice menu was destroyed under its own click";
    EXPECT_EQ(state().CorrectCount, 1);
    EXPECT_EQ(state().IncorrectCount, 0);
    EXPECT_EQ(program.sound.played, QByteArrayList{"MOVING.WAV"});
    EXPECT_EQ(text(control<QLineEdit>(&card(), QStringLiteral("Text1"))), QString());
    EXPECT_EQ(text(control<QLineEdit>(&card(), QStringLiteral("Text2"))), QString());
    EXPECT_EQ(text(control<QLineEdit>(&card(), QStringLiteral("Text3"))), QString());
    EXPECT_EQ(card().windowTitle(), QStringLiteral("Numerola for Windows"));
    EXPECT_FALSE(card().isVisible());
    EXPECT_TRUE(mainMenuShown());
    // Qt keeps objects marked for later deletion until such events are delivered. Sending them
    // here, after the click has returned, is what destroys the old menu.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(practiceMenu.isNull()) << "the closed practice menu was never destroyed";

    // A new practice menu, placed anew; its drill starts from 0.
    program.random.values = {0.0, 0.0};
    UiScript again(ctx());
    again.when([&] { return showing("   1"); },
               [&] {
                   EXPECT_EQ(state().CorrectCount, 0);
                   // The first drill ended with this flag set. If it were not cleared at the
                   // start, the second drill would leave at once.
                   EXPECT_EQ(state().ReturnToMenu, 0);
                   EXPECT_EQ(card().windowTitle(), QStringLiteral("Addition"));
                   clickToolbar(Form1::kReturnToMenu);
               });
    again.start();
    startDrill(1);
    EXPECT_TRUE(again.finished());
    EXPECT_EQ(state().CorrectCount, 0);
}

// One drill in one answer mode. The draws fix the card, the answer is its right value, and the
// last field tells whether the pause comes before the sound.
struct OrderCase {
    int kind;
    Integer enterKeyOn;
    std::vector<double> draws;
    const char* answer;
    bool pauseBeforeSound;
};

TEST_F(DrillTest, RightAnswersGetOneSoundAndOnePauseInTheirOrder) {
    // Only addition and division with the Enter key off pause first. In the other six rows the
    // sound comes before the pause.
    const OrderCase cases[] = {
        {1, 0, {0.0, 0.0}, "2", true},    {1, -1, {0.0, 0.0}, "2", false},
        {2, 0, {0.9, 0.0}, "13", false},  {2, -1, {0.9, 0.0}, "13", false},
        {3, 0, {0.2, 0.25}, "12", false}, {3, -1, {0.2, 0.25}, "12", false},
        {4, 0, {0.65, 0.4}, "7", true},   {4, -1, {0.65, 0.4}, "7", false},
    };
    control<QTimer>(&card(), QStringLiteral("Timer2"))->setInterval(1);
    for (const OrderCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "kind " << c.kind << ", Enter key " << c.enterKeyOn);
        state().EnterKeyOn = c.enterKeyOn;
        // Assigning replaces what the previous row left over, so each row begins with its own
        // card.
        program.random.values.assign(c.draws.begin(), c.draws.end());
        program.sound.played.clear();
        // No drill yields a count of -1, so this value remaining would mean that the sound never
        // played.
        Integer countAtSound = -1;
        QString boxAtSound = QStringLiteral("?");
        // The state at the moment of the sound reveals the order. The hook refers to variables of
        // this round of the loop and is therefore set again in each round.
        program.sound.onPlay = [&](const QByteArray&) {
            countAtSound = state().CorrectCount;
            boxAtSound = control<QLineEdit>(&card(), QStringLiteral("Text3"))->text();
        };
        UiScript script(ctx());
        script
            .when(
                [&] {
                    return !control<QLineEdit>(&card(), QStringLiteral("Text1"))->text().isEmpty();
                },
                [&] {
                    type(QString::fromLatin1(c.answer));
                    if (c.enterKeyOn == -1)
                        pressEnter();
                })
            .when([&] { return state().CorrectCount == 1; },
                  [&] { clickToolbar(Form1::kReturnToMenu); });
        script.start();
        startDrill(c.kind);
        EXPECT_TRUE(script.finished());
        EXPECT_EQ(program.sound.played.size(), 1);
        // The pause adds the right answer and empties the box. A sound after it sees a count of 1
        // and an empty box, and a sound before it sees 0.
        EXPECT_EQ(countAtSound, c.pauseBeforeSound ? 1 : 0);
        if (c.pauseBeforeSound) {
            EXPECT_EQ(boxAtSound, QString());
        }
        EXPECT_EQ(state().CorrectCount, 1);
        EXPECT_EQ(state().EnterPressed, 0);
    }
}

// A drill kind, the flags to set before it starts, and the title expected while its first card is
// up.
struct CaptionCase {
    int kind;
    std::function<void(ProgramState&)> mode;
    const char* caption;
};

TEST_F(DrillTest, OpeningCaptionsOfEachDrillAndMode) {
    // These opening titles differ from the score captions in places. Same number with plus one
    // opens as "Addition - Number + 1", and plain division leaves the window's own title.
    const CaptionCase cases[] = {
        {1, [](ProgramState&) {}, "Addition"},
        {1, [](ProgramState& s) { s.AddSameOn = -1; }, "Addition - Add same number "},
        {1,
         [](ProgramState& s) {
             s.AddSameOn = -1;
             s.AddSamePlusOneOn = true;
         },
         "Addition - Number + 1"},
        {1,
         [](ProgramState& s) {
             s.AddSameOn = -1;
             s.AddSpecificOn = -1;
         },
         "Addition - Specific number"},
        {2, [](ProgramState& s) { s.SubSpecificOn = true; }, "Subtraction"},
        {3, [](ProgramState&) {}, "Multiplication"},
        {3, [](ProgramState& s) { s.MulSpecificOn = true; }, "Multiplication - Specific"},
        {4, [](ProgramState&) {}, "Numerola for Windows"},
        {4, [](ProgramState& s) { s.DivSpecificOn = true; }, "DIVISION    SPECIFIC"},
    };
    for (const CaptionCase& c : cases) {
        // Only the mode flags go back to their defaults between rows, so that the sound names and
        // the other settings of the shared state stay as they are.
        ProgramState fresh;
        state().AddSameOn = fresh.AddSameOn;
        state().AddSamePlusOneOn = fresh.AddSamePlusOneOn;
        state().AddSpecificOn = fresh.AddSpecificOn;
        state().SubSpecificOn = fresh.SubSpecificOn;
        state().MulSpecificOn = fresh.MulSpecificOn;
        state().DivSpecificOn = fresh.DivSpecificOn;
        c.mode(state());
        QString caption;
        UiScript script(ctx());
        // The top box is filled only once a card is up, and by then the opening title must already
        // be set. If the step never ran, the empty caption would fail the comparison.
        script.when(
            [&] { return !control<QLineEdit>(&card(), QStringLiteral("Text1"))->text().isEmpty(); },
            [&] {
                caption = card().windowTitle();
                clickToolbar(Form1::kReturnToMenu);
            });
        script.start();
        startDrill(c.kind);
        EXPECT_EQ(caption, QString::fromLatin1(c.caption));
    }
}

TEST_F(DrillTest, SpecificDivisionReplacesTheScoreLineAtEveryCard) {
    state().EnterKeyOn = 0;
    state().DivSpecificOn = true;
    control<QTimer>(&card(), QStringLiteral("Timer2"))->setInterval(1);
    program.random.values = {0.0, 0.0};  // 3 / 3, then 3 / 3
    QStringList captions;
    // The score line stands only until the next card: it is seen while the
    // right-answer sound plays after the pause.
    program.sound.onPlay = [&](const QByteArray&) { captions << card().windowTitle(); };
    UiScript script(ctx());
    script.when([&] { return showing(" 3"); }, [&] { type(QStringLiteral("1")); })
        .when([&] { return state().CorrectCount == 1; },
              [&] {
                  captions << card().windowTitle();
                  clickToolbar(Form1::kReturnToMenu);
              });
    script.start();
    startDrill(4);
    // The hook adds the first entry, as division with the Enter key off sounds after its pause.
    // The script adds the second when the next card has put its own title over the score line.
    EXPECT_EQ(captions,
              (QStringList{QStringLiteral("Division - Specific number    Correct  1  Incorrect  0"),
                           QStringLiteral("DIVISION    SPECIFIC")}));
}

TEST_F(DrillTest, LimitsThatLeaveNoCardAreToldAndLeadBackToTheMainMenu) {
    state().AddSpecificOn = -1;
    state().AddSpecificNumber = 15;
    // The message must be announced before the drill starts, because it comes up inside startDrill
    // and no script is there to answer it.
    program.prompts.expectMessage();
    startDrill(1);
    // Stops the test here if no message was shown, since front() must not be called on an empty
    // list.
    ASSERT_EQ(program.prompts.shown().size(), 1u);
    const PromptRecord& told = program.prompts.shown().front();
    EXPECT_TRUE(told.text.startsWith(QLatin1String("No addition card fits the number limits.")));
    EXPECT_EQ(told.caption, QStringLiteral("Oops!"));
    EXPECT_EQ(told.buttons, 48);
    EXPECT_FALSE(card().isVisible());
    EXPECT_TRUE(mainMenuShown());
    EXPECT_EQ(ctx().windows.find(WindowId::MENURUN), nullptr);
}

TEST_F(DrillTest, ExitNumerolaEndsTheProgramInTheMiddleOfADrillAndOfAPause) {
    UiScript script(ctx());
    script.when([&] { return card().isVisible(); }, [&] { clickToolbar(Form1::kExitNumerola); });
    script.start();
    startDrill(3);
    EXPECT_EQ(program.exit.ended, 1);
    // Ending the program is not the same as returning: the drill must stop without bringing up the
    // main menu.
    EXPECT_FALSE(mainMenuShown());
    EXPECT_TRUE(program.sound.played.isEmpty());
}

TEST_F(DrillTest, ExitNumerolaDuringThePauseEndsWithoutTheSound) {
    state().EnterKeyOn = 0;
    // The pause has to last long enough for the script to find the timer running and click during
    // it.
    control<QTimer>(&card(), QStringLiteral("Timer2"))->setInterval(200);
    program.random.values = {0.0, 0.0};  // 1 + 1
    UiScript script(ctx());
    script.when([&] { return showing("   1"); }, [&] { type(QStringLiteral("2")); })
        .when([&] { return control<QTimer>(&card(), QStringLiteral("Timer2"))->isActive(); },
              [&] { clickToolbar(Form1::kExitNumerola); });
    script.start();
    startDrill(1);
    EXPECT_EQ(program.exit.ended, 1);
    // The right answer was already accepted, but it is added only at the end of the pause, which
    // the exit cuts short.
    EXPECT_EQ(state().CorrectCount, 0);
    EXPECT_TRUE(program.sound.played.isEmpty()) << "addition sounds after its pause";
}

TEST_F(DrillTest, PracticeMenuPlacesItselfAndMainMenuHidesIt) {
    MENURUN& m = menu();
    EXPECT_EQ(m.size(), twips::rect(0, 0, 5490, 4590).size());
    // Centred across, with a quarter of the spare height above. On a screen of 15360 by 11520
    // twips that is 4935 from the left and 1732 from the top, as the division drops the half.
    EXPECT_EQ(m.pos(),
              twips::point((twips::screenWidth() - 5490) / 2, (twips::screenHeight() - 4590) / 4));
    EXPECT_EQ(captionOf(&m, QStringLiteral("SSPanel6")),
              QStringLiteral("Practice Flash Cards Menu"));
    EXPECT_EQ(control<Panel3D>(&m, QStringLiteral("SSPanel3"))->geometry(),
              twips::rect(1545, 2175, 2655, 555));
    EXPECT_EQ(control<Panel3D>(&m, QStringLiteral("SSPanel4"))->geometry(),
              twips::rect(1530, 2805, 2655, 555));
    EXPECT_EQ(captionOf(&m, QStringLiteral("SSPanel5")), QStringLiteral("Main Menu"));
    m.show();
    clickOn(control<Panel3D>(&m, QStringLiteral("SSPanel5")));
    EXPECT_FALSE(m.isVisible());
    // Unlike starting a drill, this keeps the same menu object in the window list, ready to be
    // shown again.
    EXPECT_EQ(ctx().windows.find(WindowId::MENURUN), &m) << "Main Menu only hides the menu";
    EXPECT_TRUE(mainMenuShown());
}

}  // namespace
