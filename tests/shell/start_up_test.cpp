// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up as a learner meets it: the sound list messages of a first
// start, the welcome sound before the splash, the start values, the splash's
// place, and Continue.
#include "platform/panel3d.h"
#include "platform/twips.h"
#include "settings/limits_window.h"
#include "shell/program.h"
#include "tests/support/test_program.h"

#include <QApplication>
#include <QIcon>
#include <QRadioButton>
#include <QTest>

namespace {

// Runs the whole start-up against a scripted program and looks at it at three moments: while a
// missing-list message is open, while the welcome sound plays, and after startProgram returns. The
// first two happen inside that call, so their checks are hooks set beforehand, and the six
// messages must be queued before it as well. Where old values could hide a skipped step, the state
// is scrambled first. Later tests go on from the splash to the menu, the exit and a second run in
// the same folder. The order of the names here is the order in which the messages must appear.
const QStringList kSoundListFiles = {"SNDNORND.DAT", "SNDERR.DAT", "SNDCOR.DAT",
                                     "SNDQUE.DAT",   "SNDCON.DAT", "SNDINF.DAT"};

// The splash as a window on screen, even while its load is still running and
// the window set does not hold it yet.
QWidget* splashOnScreen() {
    // Searches Qt's own list of top-level widgets by object name, so a splash that is built but
    // still hidden is found too. Callers therefore test isVisible() themselves, and must expect
    // null when none has been built.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QLatin1String("Form3"))
            return w;
    }
    return nullptr;
}

// Gives every value the start-up sets something else, so a value it forgets
// shows.
void scramble(ProgramState& s) {
    // Each value differs from the one expected after the start: flags that should end at 0 get -1
    // or true, those that should end at -1 get 0, and AddHighestTotal gets 99 where 15 is due. A
    // value added here needs its expected counterpart in EverySettingStartsFromItsStartValue.
    s.AnswerButtonOn = -1;
    s.AddSpecificOn = -1;
    s.AddSameOn = -1;
    s.AddSamePlusOneOn = true;
    s.MulSpecificOn = true;
    s.DivSpecificOn = true;
    s.EnterKeyOn = 0;
    s.RandomSoundOn = 0;
    s.OutOfTime = -1;
    s.TimerNowText = "10:00:00";
    s.TimedTestAnswer = 6;
    s.ContinuousTestOn = -1;
    s.AddHighestTotal = 99;
    s.SubHighestSubtractor = 99;
    s.MulHighestMultiplier = 99;
    s.DivHighestDivisor = 99;
    s.MulHighestTotal = 99;
    s.AddSpecificNumber = 99;
    s.MulSpecificMultiplier = 99;
    s.DivSpecificDivisor = 99;
    s.SubSpecificSubtractor = 99;
    s.DivQuotientRange = 99;
    s.AnswerText = "12";
    s.PauseElapsed = -1;
    s.SoundOn = 0;
    s.TestInProgress = -1;
}

class StartUpTest : public ProgramTest {
protected:
    // Queues one message for each absent list. Call it before startProgram, because the messages
    // open during that call.
    void expectSixMissingFileMessages() {
        for (int i = 0; i < 6; ++i)
            program.prompts.expectMessage();
    }
};

TEST_F(StartUpTest, FirstStartTellsOfEachMissingSoundListInOrder) {
    expectSixMissingFileMessages();
    startProgram(ctx());

    const auto& shown = program.prompts.shown();
    // Stops the test here if the count is off, since the loop below indexes six entries.
    ASSERT_EQ(shown.size(), 6u);
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(kSoundListFiles[i].toStdString());
        EXPECT_EQ(shown[i].kind, PromptRecord::Kind::Message);
        // For i = 0 the text is "SNDNORND.DAT wasn't found. It will be created when you exit.", so
        // a swapped order fails on the text.
        EXPECT_EQ(shown[i].text,
                  kSoundListFiles[i] + " wasn't found. It will be created when you exit.");
        EXPECT_EQ(shown[i].caption, "Numerola");
        EXPECT_EQ(shown[i].buttons, 0);
    }
    QWidget* splash = ctx().windows.find(WindowId::Form3);
    ASSERT_NE(splash, nullptr);
    EXPECT_TRUE(splash->isVisible());
}

TEST_F(StartUpTest, StepsRunInTheirOrderAndTheWelcomeComesBeforeTheSplash) {
    scramble(state());
    expectSixMissingFileMessages();

    // While the sound lists load: the first seven start values are set, the
    // later ones are not yet, and no window exists.
    program.prompts.whileOpen([&] {
        EXPECT_EQ(state().AnswerButtonOn, 0);
        EXPECT_EQ(state().AddSpecificOn, 0);
        EXPECT_EQ(state().AddSameOn, 0);
        EXPECT_FALSE(state().AddSamePlusOneOn);
        EXPECT_FALSE(state().MulSpecificOn);
        EXPECT_FALSE(state().DivSpecificOn);
        EXPECT_EQ(state().EnterKeyOn, -1);
        // Still the scrambled 0: this flag becomes -1 only after the lists are loaded, as the
        // check inside the welcome hook shows.
        EXPECT_EQ(state().RandomSoundOn, 0);
        // The scrambled 99 stands for all the later values; it turns into 15 once the load is
        // over.
        EXPECT_EQ(state().AddHighestTotal, 99);
        EXPECT_EQ(ctx().windows.find(WindowId::Form1), nullptr);
        EXPECT_EQ(ctx().windows.find(WindowId::LIMITSFORM), nullptr);
        // Holds both when no splash exists and when one exists but is hidden; the null test comes
        // first so that isVisible() is not called on null.
        EXPECT_EQ(splashOnScreen() && splashOnScreen()->isVisible(), false);
    });

    int welcomes = 0;
    // Runs in the middle of startProgram. A failed ASSERT in it leaves only this lambda, and a
    // hook that never ran would fail nothing, which is why the calls are counted and the count is
    // checked afterwards.
    program.sound.onPlay = [&](const QByteArray& name) {
        ASSERT_EQ(name, "WELCOME.WAV");
        ++welcomes;
        QWidget* splash = splashOnScreen();
        ASSERT_NE(splash, nullptr);
        EXPECT_FALSE(splash->isVisible()) << "the splash showed before the welcome";
        // Already placed, and every value set.
        EXPECT_EQ(splash->pos(),
                  twips::point(twips::centredOffset(twips::screenWidth(), 5100, 2),
                               twips::centredOffset(twips::screenHeight(), 5610, 3)));
        EXPECT_EQ(state().RandomSoundOn, -1);
        EXPECT_EQ(state().PauseElapsed, 0);
        // Scrambled to 0 before the start, so -1 here shows that the setting was renewed before
        // the welcome was played.
        EXPECT_EQ(state().SoundOn, -1);
        EXPECT_EQ(state().TestInProgress, 0);
        // What the card window's load would set is set, but no window other
        // than the splash is built: each is built when it is first needed.
        EXPECT_EQ(state().LayoutPending, -1);
        EXPECT_EQ(state().TestTimeText, "0");
        EXPECT_EQ(ctx().windows.find(WindowId::Form1), nullptr);
        EXPECT_EQ(ctx().windows.find(WindowId::LIMITSFORM), nullptr);
    };

    startProgram(ctx());

    EXPECT_EQ(welcomes, 1) << "the welcome plays whatever the sound setting was";
    QWidget* splash = ctx().windows.find(WindowId::Form3);
    ASSERT_NE(splash, nullptr);
    EXPECT_TRUE(splash->isVisible());
    // Windows not on screen are not built yet.
    for (WindowId id : {WindowId::Form1, WindowId::LIMITSFORM, WindowId::MENUFORM})
        EXPECT_EQ(ctx().windows.find(id), nullptr) << int(id);
    // The limits window, when it is first built, opens with the limits' start
    // values and its mode options cleared.
    auto& limits = ctx().windows.get<LIMITSFORM>();
    // get builds the window when it is missing but does not show it, whereas the find calls above
    // only report what already exists.
    EXPECT_FALSE(limits.isVisible());
    for (const char* name : {"Option1_0", "Option1_1", "Option1_2"})
        EXPECT_FALSE(control<QRadioButton>(&limits, QLatin1String(name))->isChecked()) << name;
}

TEST_F(StartUpTest, EverySettingStartsFromItsStartValue) {
    scramble(state());
    expectSixMissingFileMessages();
    startProgram(ctx());

    const ProgramState& s = state();
    // One row for each number or flag; the bool members convert to 0 or 1 to fit the int fields.
    // In the int flags -1 means on and 0 means off, as in Basic.
    struct Expected {
        const char* name;
        int actual;
        int expected;
    } const integers[] = {
        {"AnswerButtonOn", s.AnswerButtonOn, 0},
        {"AddSpecificOn", s.AddSpecificOn, 0},
        {"AddSameOn", s.AddSameOn, 0},
        {"AddSamePlusOneOn", s.AddSamePlusOneOn, false},
        {"MulSpecificOn", s.MulSpecificOn, false},
        {"DivSpecificOn", s.DivSpecificOn, false},
        {"EnterKeyOn", s.EnterKeyOn, -1},
        {"RandomSoundOn", s.RandomSoundOn, -1},
        {"OutOfTime", s.OutOfTime, 0},
        {"TimedTestAnswer", s.TimedTestAnswer, 0},
        {"ContinuousTestOn", s.ContinuousTestOn, 0},
        {"AddHighestTotal", s.AddHighestTotal, 15},
        {"SubHighestSubtractor", s.SubHighestSubtractor, 15},
        {"MulHighestMultiplier", s.MulHighestMultiplier, 12},
        {"DivHighestDivisor", s.DivHighestDivisor, 12},
        {"MulHighestTotal", s.MulHighestTotal, 144},
        {"AddSpecificNumber", s.AddSpecificNumber, 2},
        {"MulSpecificMultiplier", s.MulSpecificMultiplier, 3},
        {"DivSpecificDivisor", s.DivSpecificDivisor, 3},
        {"SubSpecificSubtractor", s.SubSpecificSubtractor, 10},
        {"DivQuotientRange", s.DivQuotientRange, 10},
        {"PauseElapsed", s.PauseElapsed, 0},
        {"SoundOn", s.SoundOn, -1},
        {"TestInProgress", s.TestInProgress, 0},
    };
    // EXPECT rather than ASSERT, so one run names every value that is wrong.
    for (const Expected& e : integers)
        EXPECT_EQ(e.actual, e.expected) << e.name;
    EXPECT_EQ(s.TimerNowText, "");
    EXPECT_EQ(s.AnswerText, "");
    EXPECT_EQ(s.TestTimeText, "0");
}

TEST_F(StartUpTest, ALaterStartReadsBackWhatTheExitWroteWithoutAMessage) {
    expectSixMissingFileMessages();
    startProgram(ctx());
    // Leading blanks and a comma, which a reader that trims or splits at commas would damage. The
    // entry has to come back whole, in the same slot.
    state().ErrorSoundList[3] = "  my sounds, the best/OOPS.WAV";
    state().CongratsSound = "C:\\SOUNDS\\TADA.WAV";
    // Continue opens the menu, and the menu's SSPanel7 then ends the program, which is what writes
    // the sound lists.
    clickOn(control(ctx().windows.find(WindowId::Form3), "SSPanel5"));
    clickOn(control(ctx().windows.find(WindowId::MENUFORM), "SSPanel7"));
    ASSERT_EQ(program.exit.ended, 1);

    // The same folder, a new run of the program: no message may show.
    AppContext again(program.prompts, program.sound, program.clock, program.random, program.printer,
                     program.exit);
    // The new context has a state and a window set of its own, so its windows must be installed
    // before the start can open the splash. Only the devices and the folder are shared with the
    // first run.
    installProgramWindows(again);
    startProgram(again);

    // The prompts object is shared, so the six messages of the first run are still counted; a
    // seventh would come from the second start.
    EXPECT_EQ(program.prompts.shown().size(), 6u);
    EXPECT_EQ(again.state.ErrorSoundList[0], "WHYME.WAV");
    EXPECT_EQ(again.state.ErrorSoundList[3], "  my sounds, the best/OOPS.WAV");
    EXPECT_EQ(again.state.ErrorSoundList[1], "");
    EXPECT_EQ(again.state.CongratsSound, "C:\\SOUNDS\\TADA.WAV");
    EXPECT_EQ(again.state.InfoSoundList[0], "MESSAGE");
    ASSERT_NE(again.windows.find(WindowId::Form3), nullptr);
    EXPECT_TRUE(again.windows.find(WindowId::Form3)->isVisible());
}

TEST_F(StartUpTest, SplashHasItsSizePlaceAndControls) {
    // The sizes below are for 96 dpi, 15 twips to a pixel.
    ASSERT_EQ(twips::toPixelsX(1440), 96);
    expectSixMissingFileMessages();
    startProgram(ctx());
    QWidget* splash = ctx().windows.find(WindowId::Form3);
    ASSERT_NE(splash, nullptr);

    // 5100 by 5610 twips, at 15 to the pixel, gives 340 by 374.
    EXPECT_EQ(splash->size(), QSize(340, 374));
    const int sw = twips::screenWidth();
    const int sh = twips::screenHeight();
    // Half of the free width lies to the left, but only a third of the free height above. On a
    // screen of 15360 by 11520 twips that is (15360 - 5100) / 2 = 5130 and (11520 - 5610) / 3 =
    // 1970.
    EXPECT_EQ(splash->pos(), twips::point((sw - 5100) / 2, (sh - 5610) / 3));
    EXPECT_FALSE(splash->windowFlags() & Qt::WindowTitleHint);
    EXPECT_FALSE(splash->windowFlags() & Qt::WindowSystemMenuHint);

    // The rectangle is in twips and relative to the named parent, not to the splash.
    struct Place {
        const char* name;
        const char* parent;
        QRect twipsRect;
        const char* caption;
    } const places[] = {
        {"SSPanel1", "Form3", {825, 135, 3570, 1185}, "Numerola for Windows 95"},
        {"SSPanel2", "Form3", {825, 1380, 3570, 3585}, ""},
        {"SSPanel6_0", "SSPanel2", {1020, 630, 1275, 1755}, ""},
        {"SSPanel6_1", "SSPanel2", {1155, 525, 1275, 1755}, ""},
        {"SSPanel6_2", "SSPanel2", {1290, 420, 1275, 1755}, ""},
        {"SSPanel4", "SSPanel2", {600, 2655, 2340, 285}, "Version 3.1"},
        {"SSPanel5", "Form3", {1965, 5115, 1500, 390}, "Continue"},
    };
    for (const Place& p : places) {
        SCOPED_TRACE(p.name);
        auto* panel = control<Panel3D>(splash, p.name);
        ASSERT_NE(panel, nullptr);
        // Geometry is relative to the parent, so the right numbers under a wrong parent would
        // still put the panel in the wrong place.
        EXPECT_EQ(panel->parentWidget()->objectName(), p.parent);
        const QRect& t = p.twipsRect;
        // For SSPanel5, 1965, 5115, 1500 and 390 twips become 131, 341, 100 and 26 pixels.
        EXPECT_EQ(panel->geometry(), twips::rect(t.x(), t.y(), t.width(), t.height()));
        EXPECT_EQ(panel->caption(), p.caption);
    }
    EXPECT_TRUE(control<Panel3D>(splash, "SSPanel5")->isButton());
}

TEST_F(StartUpTest, ContinueLeavesTheSplashForTheMainMenu) {
    expectSixMissingFileMessages();
    startProgram(ctx());
    QWidget* splash = ctx().windows.find(WindowId::Form3);
    ASSERT_NE(splash, nullptr);
    // Cleared so that the -1 checked at the end can only come from the click on Continue.
    state().LayoutPending = 0;

    clickOn(control(splash, "SSPanel5"));

    EXPECT_EQ(ctx().windows.find(WindowId::Form3), nullptr);
    // Uses the pointer taken before the click: the window set has let go of the splash, but the
    // widget itself must still exist here, hidden.
    EXPECT_FALSE(splash->isVisible());
    QWidget* menu = ctx().windows.find(WindowId::MENUFORM);
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->isVisible());
    EXPECT_EQ(state().LayoutPending, -1);
}

TEST_F(StartUpTest, TheProgramsIconComesOnceTheSplashIsDrawn) {
    // The icon belongs to the whole application and could be left over from an earlier test in the
    // same process.
    QApplication::setWindowIcon(QIcon());
    expectSixMissingFileMessages();
    // Set up before the start, so that it is already waiting when the splash is first drawn.
    putProgramIconOnceDrawn();
    startProgram(ctx());
    EXPECT_TRUE(QApplication::windowIcon().isNull());  // nothing drawn yet
    QWidget* splash = ctx().windows.find(WindowId::Form3);
    ASSERT_NE(splash, nullptr);
    // Keeps the event loop running until the icon appears or the time limit passes; the splash
    // needs those events to be drawn.
    QTRY_VERIFY(!QApplication::windowIcon().isNull());
    EXPECT_EQ(QApplication::windowIcon().availableSizes(), QList<QSize>{QSize(256, 256)});
    // A widget with no icon of its own reports the application's, and equal cache keys mean both
    // are the same icon.
    EXPECT_EQ(splash->windowIcon().cacheKey(), QApplication::windowIcon().cacheKey());
}

}  // namespace
