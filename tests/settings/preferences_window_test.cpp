// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/preferences_window.h"
#include "platform/panel3d.h"
#include "platform/twips.h"
#include "practice/flash_card_window.h"
#include "tests/support/test_program.h"

#include <sys/stat.h>
#include <QCheckBox>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

namespace {

// Compared with the prompt in full, so the double blank between the sentences counts too.
const QString kPausePrompt = QStringLiteral(
    "Enter the number of seconds you wish to pause after the answer is entered.  Use decimal "
    "numbers to pause less than 1 second. Example - .1 .");
const QString kMoveMessage = QStringLiteral(
    "Click anywhere on the screen to move the card.\n\rClick on the OK button when you are done.");

// Opens the preferences by way of the main menu and looks at three places afterwards: the window's
// own boxes, the program state and the card window. Controls are looked up anew at each use,
// because the window may have been unloaded and loaded again between two steps.
class PreferencesTest : public ProgramTest {
protected:
    // Opens the window from the main menu, as a user does.
    QWidget* open() {
        ctx().windows.show(WindowId::MENUFORM);
        // Coming through the menu hides it, and that gives the later OK a menu to return to.
        clickOn(control<Panel3D>(ctx().windows.find(WindowId::MENUFORM), "SSPanel2"));
        return ctx().windows.find(WindowId::PREFMENU);
    }
    Form1& card() { return ctx().windows.get<Form1>(); }
    QCheckBox* box(const char* name) { return control<QCheckBox>(prefs(), name); }
    Panel3D* panel(const char* name) { return control<Panel3D>(prefs(), name); }
    QWidget* prefs() { return ctx().windows.find(WindowId::PREFMENU); }
    // False for a hidden window as well as for an unloaded one. Tests that need to tell the two
    // apart also check whether prefs() is null.
    bool prefsShown() {
        QWidget* w = prefs();
        return w && w->isVisible();
    }
    // Lets a window closed by its own handler go.
    static void flushDeletes() {
        // Deletions requested with deleteLater() wait for the event loop, which does not run
        // between two statements of a test. Until they are delivered here, prefs() may still find
        // the closed window.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // InfoSound is the fixed sound and is not in the list, so the name that was played tells
    // whether a random pick took place. With five entries, a random value of 0.5 falls on the
    // middle one, C.WAV.
    void setInfoList() {
        state().InfoSound = "MESSAGE.WAV";
        state().InfoSoundList = {"A.WAV", "B.WAV", "C.WAV", "D.WAV", "E.WAV"};
    }
};

// Four boxes mirror state variables, but Check5 follows the picture itself and is reversed: it is
// ticked when the picture is hidden.
TEST_F(PreferencesTest, BoxesShowTheSettingsAndWhetherThePictureIsHidden) {
    struct Case {
        Integer enterKey, sound, random, answer;
        bool pictureHidden;
    };
    const Case cases[] = {
        {True, True, True, False, false},  // the start values
        {False, False, False, True, true},
        {True, False, True, True, false},
    };
    for (const Case& c : cases) {
        state().EnterKeyOn = c.enterKey;
        state().SoundOn = c.sound;
        state().RandomSoundOn = c.random;
        state().AnswerButtonOn = c.answer;
        // This sets the picture's own visibility, which is kept even while the card window around
        // it is not shown.
        control(&card(), QStringLiteral("Image1"))->setVisible(!c.pictureHidden);
        ASSERT_NE(open(), nullptr);
        EXPECT_EQ(box("Check1")->isChecked(), c.enterKey == True);
        EXPECT_EQ(box("Check2")->isChecked(), c.sound == True);
        EXPECT_EQ(box("Check3")->isChecked(), c.random == True);
        EXPECT_EQ(box("Check4")->isChecked(), c.answer == True);
        EXPECT_EQ(box("Check5")->isChecked(), c.pictureHidden);
        // Unloading and flushing together make the next open() load a new window, whose boxes are
        // filled from the next row's settings.
        ctx().windows.unload(WindowId::PREFMENU);
        flushDeletes();
    }
}

TEST_F(PreferencesTest, StartsWithEnterSoundAndRandomTickedAndAnswerAndNoPictureClear) {
    // The card window exists but is hidden, as after start-up.
    card().hide();
    open();
    EXPECT_TRUE(box("Check1")->isChecked());
    EXPECT_TRUE(box("Check2")->isChecked());
    EXPECT_TRUE(box("Check3")->isChecked());
    EXPECT_FALSE(box("Check4")->isChecked());
    // A child of a hidden window reports isVisible() as false whatever its own setting. The box
    // must therefore go by the picture's own flag, or it would come up ticked here.
    EXPECT_FALSE(box("Check5")->isChecked());
}

// Check2 writes its variable at the click, while Check1, Check3 and Check4 wait for OK. The test
// clicks each of them, looks at the state before OK, then presses OK and looks again.
TEST_F(PreferencesTest, ClearingSoundSilencesAtOnceButRandomWaitsForOk) {
    open();
    clickOn(box("Check2"));
    EXPECT_FALSE(box("Check2")->isChecked());
    EXPECT_EQ(state().SoundOn, False);
    // Nothing sounds from now on, even before OK.
    program.prompts.expectInput(QString());
    // Set pause plays the information sound when sound is on, which makes it a handy probe. The
    // empty answer leaves the pause unchanged.
    clickOn(panel("SSPanel4"));
    EXPECT_TRUE(program.sound.played.isEmpty());

    clickOn(box("Check3"));
    EXPECT_EQ(state().RandomSoundOn, True);
    clickOn(box("Check2"));
    EXPECT_EQ(state().SoundOn, True);

    clickOn(box("Check1"));
    clickOn(box("Check4"));
    // Both boxes have been clicked, yet the variables still hold their start values.
    EXPECT_EQ(state().EnterKeyOn, True);
    EXPECT_EQ(state().AnswerButtonOn, False);

    clickOn(panel("SSPanel17"));
    EXPECT_EQ(state().RandomSoundOn, False);
    EXPECT_EQ(state().SoundOn, True);
    EXPECT_EQ(state().EnterKeyOn, False);
    EXPECT_EQ(state().AnswerButtonOn, True);
}

// Follows a whole round trip twice, because OK has to unload this window and not merely hide it.
// Otherwise the second visit would show the boxes as they were left instead of the current
// settings.
TEST_F(PreferencesTest, MainMenuLeadsHereAndOkUnloadsBackToIt) {
    open();
    QWidget* menu = ctx().windows.find(WindowId::MENUFORM);
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(prefsShown());
    EXPECT_FALSE(menu->isVisible());

    clickOn(box("Check3"));
    clickOn(panel("SSPanel17"));
    EXPECT_FALSE(prefsShown());
    EXPECT_TRUE(menu->isVisible());
    EXPECT_EQ(state().RandomSoundOn, False);
    // The window is already invisible at this point, but find() gives null only after the pending
    // deletion has been carried out.
    flushDeletes();
    EXPECT_EQ(prefs(), nullptr);

    // A fresh load: the boxes follow the variables, not the last window.
    state().RandomSoundOn = True;
    open();
    EXPECT_TRUE(box("Check3")->isChecked());
}

// Each round starts from the pause set by the round before, so the preset shown in one question
// proves that the previous answer was taken over.
TEST_F(PreferencesTest, SetPauseAsksWithTheCurrentPauseAndSetsTheTimer) {
    state().InfoSound = "MESSAGE.WAV";
    // Random sound is on at start-up. With a filled list, a random pick would play one of these
    // five names and so be noticed.
    state().InfoSoundList = {"A.WAV", "B.WAV", "C.WAV", "D.WAV", "E.WAV"};
    open();
    QTimer* timer = control<QTimer>(&card(), QStringLiteral("Timer2"));
    // The first expected preset, " .5", stands for this interval, so a different start value would
    // make the loop below meaningless.
    ASSERT_EQ(timer->interval(), 500);

    const struct {
        const char* typed;
        int milliseconds;
        // What the question after this one must offer, not the one this answer is given to.
        const char* nextPreset;
    } cases[] = {{".1", 100, " .1"},
                 {"2", 2000, " 2"},
                 {"1.5", 1500, " 1.5"},
                 {"65.535", 65535, " 65.535"},
                 {".001", 1, " .001"}};
    QString preset = QStringLiteral(" .5");
    for (const auto& c : cases) {
        // The prompt and sound records are emptied so that each round can expect exactly one of
        // each.
        program.prompts.clear();
        program.sound.played.clear();
        // Set to the opposite of what is expected, so that the reset by Set pause can be seen.
        state().PauseElapsed = True;
        program.prompts.expectInput(QString::fromLatin1(c.typed));
        clickOn(panel("SSPanel4"));
        ASSERT_EQ(program.prompts.shown().size(), 1u);
        const PromptRecord& asked = program.prompts.shown().front();
        EXPECT_EQ(asked.kind, PromptRecord::Kind::Input);
        EXPECT_EQ(asked.text, kPausePrompt);
        EXPECT_EQ(asked.caption, QStringLiteral("Timer"));
        EXPECT_EQ(asked.preset, preset) << "before typing " << c.typed;
        EXPECT_EQ(timer->interval(), c.milliseconds) << c.typed;
        EXPECT_EQ(state().PauseElapsed, False);
        // The information sound plays as it is: no random pick first.
        EXPECT_EQ(program.sound.played, QByteArrayList{"MESSAGE.WAV"});
        // Carries this answer over into the next round's expectation.
        preset = QString::fromLatin1(c.nextPreset);
    }
}

// An entry with nothing usable, such as "abc" or "0", brings only the question. A number outside
// the timer's range brings a message after it. The interval stays the same in both cases.
TEST_F(PreferencesTest, SetPauseKeepsThePauseForNothingUsableAndRefusesWhatTheTimerCannotHold) {
    open();
    QTimer* timer = control<QTimer>(&card(), QStringLiteral("Timer2"));
    // Neither the start value of 500 nor the result of any entry below, so a timer that was reset
    // or set by mistake would show.
    timer->setInterval(1500);
    const struct {
        const char* typed;
        bool refused;
    } cases[] = {{"", false},      {"abc", false},  {"0", false},    {"-1", true},
                 {"65.536", true}, {".0004", true}, {"100000", true}};
    for (const auto& c : cases) {
        program.prompts.clear();
        state().PauseElapsed = True;
        program.prompts.expectInput(QString::fromLatin1(c.typed));
        if (c.refused)
            program.prompts.expectMessage();
        clickOn(panel("SSPanel4"));
        EXPECT_EQ(timer->interval(), 1500) << c.typed;
        // The flag is cleared even when the entry is ignored or refused, so the reset does not
        // depend on a new pause being set.
        EXPECT_EQ(state().PauseElapsed, False) << c.typed;
        // One prompt is the question alone, two are the question and the refusal. The assertion is
        // fatal because the lines below read the second record.
        ASSERT_EQ(program.prompts.shown().size(), c.refused ? 2u : 1u) << c.typed;
        if (c.refused) {
            const PromptRecord& told = program.prompts.shown()[1];
            EXPECT_EQ(told.caption, QStringLiteral("Oops!"));
            EXPECT_EQ(told.buttons, msgbox::kOkOnly);
            EXPECT_TRUE(told.text.contains(QLatin1String("from .001 to 65.535 seconds")))
                << told.text.toStdString();
        }
    }
}

// Pairs the random setting with the sound that must then be heard: the picked C.WAV when it is on,
// the fixed MESSAGE.WAV when it is off.
struct MoveCase {
    Integer random;
    QByteArray expectedSound;
};

// PreferencesTest already brings in the gtest base class, so only the parameter interface is
// added. TestWithParam would bring in that base a second time.
class MoveFlashcardTest : public PreferencesTest, public ::testing::WithParamInterface<MoveCase> {};

// Follows the whole detour: the preferences hide, the card window comes up with its tool bar
// replaced by an OK button, a press on the picture moves the card, and that OK leads back to the
// preferences as they were left.
TEST_P(MoveFlashcardTest, ShowsTheCardWindowReadyToMoveTheCardAndOkComesBack) {
    setInfoList();
    state().RandomSoundOn = GetParam().random;
    program.random.values = {0.5};  // the third slot when a pick is made
    open();
    clickOn(box("Check4"));  // ticked but not applied: must survive the trip
    Form1& form = card();
    // Shown beforehand, so that the check inside the message box proves it was hidden for the
    // move.
    control<QPushButton>(&form, QStringLiteral("COMMAND1"))->show();

    // The function runs while the message box is up, in the middle of the click on SSPanel5 below.
    // That is the only moment at which this in-between state can be seen.
    program.prompts.expectMessage().whileOpen([&] {
        EXPECT_FALSE(prefsShown());
        EXPECT_NE(prefs(), nullptr) << "hidden, not unloaded";
        EXPECT_TRUE(form.isVisible());
        EXPECT_FALSE(control<QToolBar>(&form, QStringLiteral("Toolbar1"))->isVisible());
        EXPECT_FALSE(control<QPushButton>(&form, QStringLiteral("COMMAND1"))->isVisible());
        EXPECT_TRUE(control<QPushButton>(&form, QStringLiteral("Command3"))->isVisible());
        EXPECT_EQ(program.sound.played, QByteArrayList{GetParam().expectedSound});
    });
    clickOn(panel("SSPanel5"));
    // If no message box had come up, the checks inside whileOpen() would never have run and the
    // test would pass them by unnoticed.
    ASSERT_EQ(program.prompts.shown().size(), 1u);
    const PromptRecord& told = program.prompts.shown().front();
    EXPECT_EQ(told.text, kMoveMessage);
    EXPECT_EQ(told.caption, QStringLiteral("Move flashcard"));
    EXPECT_EQ(told.buttons, msgbox::kOkOnly);
    EXPECT_EQ(form.cursor().shape(), Qt::SizeAllCursor);
    EXPECT_TRUE(state().MoveCardMode);

    // A press on the picture puts the card's top box where it was pressed.
    const QPoint at(66, 66);
    QTest::mousePress(control(&form, QStringLiteral("Image1")), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(control(&form, QStringLiteral("Image1")), Qt::LeftButton, Qt::NoModifier,
                        at);
    const QPoint boxAt =
        control<QLineEdit>(&form, QStringLiteral("Text1"))->mapTo(&form, QPoint(0, 0));
    // The press is given in the picture's coordinates and the box has its own, so both are mapped
    // to the form before they are compared.
    const QPoint pressedAt = control(&form, QStringLiteral("Image1"))->mapTo(&form, at);
    // The lengths in x and y are added up, which leaves two pixels altogether for rounding between
    // twips and pixels.
    EXPECT_LE((boxAt - pressedAt).manhattanLength(), 2)
        << boxAt.x() << "," << boxAt.y() << " vs " << pressedAt.x() << "," << pressedAt.y();
    // The rest of the card follows: boxes 700 twips apart, the card's edge
    // 60 twips left of and 120 above the top box.
    const auto offset = [&](QWidget* w) {
        const QPoint d = w->mapTo(&form, QPoint(0, 0)) - boxAt;
        return QPoint(twips::fromPixelsX(d.x()), twips::fromPixelsY(d.y()));
    };
    const struct {
        QWidget* part;
        QPoint twips;
    } parts[] = {{control<QLineEdit>(&form, QStringLiteral("Text2")), {0, 700}},
                 {control<QLineEdit>(&form, QStringLiteral("Text3")), {0, 1400}},
                 {control(&form, QStringLiteral("Shape1")), {-60, -120}}};
    for (const auto& p : parts) {
        // At 96 pixels per inch a pixel is 1440 / 96 = 15 twips, so 30 allows the same two pixels
        // as above.
        EXPECT_LE((offset(p.part) - p.twips).manhattanLength(), 30)
            << p.part->objectName().toStdString();
        EXPECT_TRUE(p.part->isVisible()) << p.part->objectName().toStdString();
    }

    clickOn(control<QPushButton>(&form, QStringLiteral("Command3")));
    EXPECT_TRUE(prefsShown());
    EXPECT_FALSE(form.isVisible());
    // The card window is hidden again, and isVisible() would be false for everything in it.
    // isVisibleTo() asks whether the control would show if the window did.
    EXPECT_FALSE(control<QPushButton>(&form, QStringLiteral("Command3"))->isVisibleTo(&form));
    EXPECT_TRUE(control<QToolBar>(&form, QStringLiteral("Toolbar1"))->isVisibleTo(&form));
    EXPECT_TRUE(control<QToolBar>(&form, QStringLiteral("Toolbar1"))->isEnabled());
    EXPECT_EQ(form.cursor().shape(), Qt::ArrowCursor);
    EXPECT_TRUE(box("Check4")->isChecked());
    EXPECT_TRUE(state().MoveCardMode) << "moving stays possible for the rest of the run";
}

INSTANTIATE_TEST_SUITE_P(RandomOnAndOff, MoveFlashcardTest,
                         ::testing::Values(MoveCase{True, "C.WAV"}, MoveCase{False, "MESSAGE.WAV"}),
                         [](const ::testing::TestParamInfo<MoveCase>& info) {
                             // The text becomes part of the test's name, where gtest allows only
                             // letters, digits and underscores, and it has to differ between the
                             // two cases.
                             return std::string(info.param.random == True ? "RandomOn"
                                                                          : "RandomOff");
                         });

// The picture is brought back as soon as the button is clicked, before the file dialog is
// answered. Cancelling therefore does not hide it again, and the No picture box loses its tick.
TEST_F(PreferencesTest, LoadNewPictureWithNoPictureTickedShowsThePictureEvenWhenCancelled) {
    Form1& form = card();
    control(&form, QStringLiteral("Image1"))->hide();
    open();
    ASSERT_TRUE(box("Check5")->isChecked());

    // An empty optional stands for a cancelled dialog. The checks run while the dialog is open,
    // when the card's boxes, its outline and the tool bar must already be out of the picture's
    // way.
    program.prompts.expectOpenFile(std::nullopt).whileOpen([&] {
        EXPECT_TRUE(form.isVisible());
        EXPECT_TRUE(control(&form, QStringLiteral("Image1"))->isVisible());
        EXPECT_FALSE(control<QLineEdit>(&form, QStringLiteral("Text1"))->isVisible());
        EXPECT_FALSE(control<QLineEdit>(&form, QStringLiteral("Text2"))->isVisible());
        EXPECT_FALSE(control<QLineEdit>(&form, QStringLiteral("Text3"))->isVisible());
        EXPECT_FALSE(control(&form, QStringLiteral("Shape1"))->isVisible());
        EXPECT_FALSE(control<QToolBar>(&form, QStringLiteral("Toolbar1"))->isVisible());
        EXPECT_TRUE(control<QPushButton>(&form, QStringLiteral("Command3"))->isVisible());
        EXPECT_TRUE(prefsShown()) << "the preferences stay shown";
    });
    clickOn(panel("SSPanel12"));
    EXPECT_FALSE(box("Check5")->isChecked());
    EXPECT_TRUE(control(&form, QStringLiteral("Image1"))->isVisible());
    ASSERT_EQ(program.prompts.shown().size(), 1u);
    const PromptRecord& dialog = program.prompts.shown().front();
    EXPECT_EQ(dialog.kind, PromptRecord::Kind::OpenFile);
    EXPECT_EQ(dialog.text, QStringLiteral("New Picture"));
    EXPECT_EQ(dialog.filter, QStringLiteral("*.bmp"));
    // The dialog is expected to start with the pattern itself as its file name.
    EXPECT_EQ(dialog.preset, QStringLiteral("*.bmp"));

    // The window's own OK ends the viewing: the card and the tool bar are restored and the window
    // is hidden.
    clickOn(control<QPushButton>(&form, QStringLiteral("Command3")));
    EXPECT_TRUE(control<QLineEdit>(&form, QStringLiteral("Text3"))->isVisibleTo(&form));
    EXPECT_TRUE(control<QToolBar>(&form, QStringLiteral("Toolbar1"))->isVisibleTo(&form));
    EXPECT_FALSE(form.isVisible());
}

// The user may ignore the card window's OK and press the one in the preferences, since both
// windows are on the screen. The card window has to be restored on this path too, or the next
// drill would start without its boxes and tool bar.
TEST_F(PreferencesTest, OkWhileTheCardWindowWaitsForItsOwnOkRestoresTheCardWindow) {
    open();
    program.prompts.expectOpenFile(std::nullopt);
    clickOn(panel("SSPanel12"));
    Form1& form = card();
    ASSERT_TRUE(control<QPushButton>(&form, QStringLiteral("Command3"))->isVisible());
    ASSERT_TRUE(prefsShown());

    clickOn(panel("SSPanel17"));
    EXPECT_FALSE(prefsShown());
    EXPECT_TRUE(ctx().windows.find(WindowId::MENUFORM)->isVisible());
    EXPECT_FALSE(form.isVisible());
    // The casts give all elements of the braced list one type. With a mixture of pointer types the
    // compiler could not deduce the list.
    for (QWidget* part :
         {static_cast<QWidget*>(control<QLineEdit>(&form, QStringLiteral("Text1"))),
          static_cast<QWidget*>(control<QLineEdit>(&form, QStringLiteral("Text2"))),
          static_cast<QWidget*>(control<QLineEdit>(&form, QStringLiteral("Text3"))),
          control(&form, QStringLiteral("Shape1")),
          static_cast<QWidget*>(control<QToolBar>(&form, QStringLiteral("Toolbar1")))})
        EXPECT_TRUE(part->isVisibleTo(&form)) << part->objectName().toStdString();
    EXPECT_TRUE(control<QToolBar>(&form, QStringLiteral("Toolbar1"))->isEnabled());
    EXPECT_FALSE(control<QPushButton>(&form, QStringLiteral("Command3"))->isVisibleTo(&form));
}

// Renders the widget into an image and reads its centre pixel. grab() draws the widget itself, so
// this also works when it is not on the screen.
QColor middleOf(QWidget* widget) {
    const QImage shot = widget->grab().toImage();
    return shot.pixelColor(shot.width() / 2, shot.height() / 2);
}

TEST_F(PreferencesTest, AChosenBitmapReplacesThePictureStretchedOverTheWindow) {
    // Much smaller than the window, so that only a stretched picture can reach the far corner.
    QImage red(40, 30, QImage::Format_RGB32);
    red.fill(Qt::red);
    const QString file = program.path(QStringLiteral("RED.BMP"));
    ASSERT_TRUE(red.save(file, "BMP"));
    open();
    Form1& form = card();
    // A picture that was red from the start would make the checks after loading worthless.
    ASSERT_NE(middleOf(control(&form, QStringLiteral("Image1"))), QColor(Qt::red));

    program.prompts.expectOpenFile(file);
    clickOn(panel("SSPanel12"));
    const QImage shot = control(&form, QStringLiteral("Image1"))->grab().toImage();
    // Stretched: red from corner to corner, not a small picture in one corner.
    for (const QPoint p : {QPoint(2, 2), QPoint(shot.width() - 3, shot.height() - 3),
                           QPoint(shot.width() / 2, shot.height() / 2)})
        EXPECT_EQ(shot.pixelColor(p), QColor(Qt::red)) << p.x() << "," << p.y();
}

// Runs through four files that cannot serve as pictures: damaged contents, no file at all, a pipe
// and a device. Each must lead to a message with the file's name and the reason, and to an
// unchanged picture.
TEST_F(PreferencesTest, APictureThatCannotBeReadKeepsTheFormerPictureAndSaysWhy) {
    // Begins with the two letters that open a real bitmap file, so the failure has to come from
    // the contents after them.
    program.writeFile(QStringLiteral("BROKEN.BMP"), "BM this is not a picture");
    const struct {
        QString file;
        const char* reason;
    } cases[] = {
        {program.path(QStringLiteral("BROKEN.BMP")), "damaged, or the picture is too large"},
        {program.path(QStringLiteral("GONE.BMP")), "could not be found or opened"},
        // Never opened for reading: it would block, or never end.
        {program.path(QStringLiteral("PIPE.BMP")), "The file is a named pipe."},
        {program.path(QStringLiteral("ZERO.BMP")), "The file is a device."},
    };
    // Opening a named pipe for reading waits until somebody writes to it. A program that tried
    // would hang the test instead of failing it.
    ASSERT_EQ(mkfifo(QFile::encodeName(program.path("PIPE.BMP")).constData(), 0644), 0);
    // This is a symbolic link with an ordinary name. The kind of file has to be taken from its
    // target, or the endless device would be read.
    ASSERT_TRUE(QFile::link("/dev/zero", program.path("ZERO.BMP")));
    open();
    Form1& form = card();
    // Taken once before the loop, so each failed load is compared with the original picture and
    // not with what the previous case may have left.
    const QImage before = control(&form, QStringLiteral("Image1"))->grab().toImage();
    for (const auto& c : cases) {
        program.prompts.clear();
        // The answers are queued in the order in which the prompts appear: first the file dialog,
        // then the error message.
        program.prompts.expectOpenFile(c.file).expectMessage();
        clickOn(panel("SSPanel12"));
        ASSERT_EQ(program.prompts.shown().size(), 2u);
        const PromptRecord& told = program.prompts.shown()[1];
        EXPECT_EQ(told.caption, QStringLiteral("Error Message"));
        EXPECT_EQ(told.buttons, msgbox::kOkOnly);
        EXPECT_TRUE(told.text.contains(QFileInfo(c.file).fileName())) << told.text.toStdString();
        EXPECT_TRUE(told.text.contains(QLatin1String(c.reason))) << told.text.toStdString();
        EXPECT_TRUE(told.text.contains(QLatin1String("picture shown before has been kept")));
        EXPECT_EQ(control(&form, QStringLiteral("Image1"))->grab().toImage(), before);
    }
}

// Ticks both boxes and presses OK, then clears them again on a second visit, so both directions
// are covered. On the second visit the boxes must also show what the first one left behind.
TEST_F(PreferencesTest, OkShowsOrHidesThePictureAndTheAnswerButtonByTheBoxes) {
    Form1& form = card();
    open();
    clickOn(box("Check5"));
    clickOn(box("Check4"));
    clickOn(panel("SSPanel17"));
    // The card window is not shown here, so the test asks for the control's own hidden flag, which
    // does not depend on the window.
    EXPECT_TRUE(control(&form, QStringLiteral("Image1"))->isHidden());
    EXPECT_FALSE(control<QPushButton>(&form, QStringLiteral("COMMAND1"))->isHidden());
    flushDeletes();

    open();
    EXPECT_TRUE(box("Check5")->isChecked());
    EXPECT_TRUE(box("Check4")->isChecked());
    clickOn(box("Check5"));
    clickOn(box("Check4"));
    clickOn(panel("SSPanel17"));
    EXPECT_FALSE(control(&form, QStringLiteral("Image1"))->isHidden());
    EXPECT_TRUE(control<QPushButton>(&form, QStringLiteral("COMMAND1"))->isHidden());
    EXPECT_EQ(state().AnswerButtonOn, False);
}

// Leaving for a sound window only hides the preferences. An unapplied change in a box has to
// survive the trip, and it must not slip into the state on the way.
TEST_F(PreferencesTest, SoundWindowsOpenInPlaceOfThePreferencesWhichComeBackAsTheyWereLeft) {
    const struct {
        const char* button;
        WindowId opens;
        const char* leave;
    } cases[] = {{"SSPanel7", WindowId::Form7, "Command5"},
                 {"SSPanel8", WindowId::Form4, "Command3d1"}};
    open();
    for (const auto& c : cases) {
        // The same box is clicked in both rounds, so it is without its tick on the first trip and
        // ticked again on the second. The state says True all the time, and only the first round
        // can show a box that was wrongly reloaded from it.
        clickOn(box("Check3"));  // changed but not applied
        const bool random = box("Check3")->isChecked();
        clickOn(panel(c.button));
        QWidget* opened = ctx().windows.find(c.opens);
        ASSERT_NE(opened, nullptr) << c.button;
        EXPECT_TRUE(opened->isVisible()) << c.button;
        EXPECT_FALSE(prefsShown()) << c.button;
        ASSERT_NE(prefs(), nullptr) << "hidden, not unloaded";

        // The two sound windows are left through differently named panels, which is why the table
        // holds a name for each.
        clickOn(control<Panel3D>(opened, QLatin1String(c.leave)));
        EXPECT_TRUE(prefsShown()) << c.button;
        EXPECT_EQ(box("Check3")->isChecked(), random) << c.button;
        EXPECT_EQ(state().RandomSoundOn, True);
    }
}

TEST_F(PreferencesTest, MultiplicationTableOpensOverThePreferencesWhichStayShown) {
    open();
    // Unlike the sound windows, the table must neither hide the preferences when it opens nor
    // bring them back when it closes.
    clickOn(panel("SSPanel14"));
    QWidget* table = ctx().windows.find(WindowId::FORM6);
    ASSERT_NE(table, nullptr);
    EXPECT_TRUE(table->isVisible());
    EXPECT_TRUE(prefsShown());

    control<QAction>(table, "EXT")->trigger();  // the table's Close
    EXPECT_FALSE(table->isVisible());
    EXPECT_TRUE(prefsShown());
}

// Checks position, parent, caption and font of the controls against a table in twips, and then
// which panels act as buttons.
TEST_F(PreferencesTest, EveryControlStandsAtItsPlaceAndEveryCaptionFits) {
    QWidget* window = open();
    EXPECT_EQ(window->size(), twips::rect(0, 0, 5520, 5625).size());
    // Centred from side to side, but with only a quarter of the free height above the window, so
    // it sits higher than the middle.
    EXPECT_EQ(window->pos(),
              twips::point((twips::screenWidth() - 5520) / 2, (twips::screenHeight() - 5625) / 4));
    EXPECT_TRUE(window->windowTitle().isEmpty());
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::Tool)) << "no task bar entry";

    const struct {
        const char* name;
        const char* parent;
        // Left, top, width and height in twips, relative to the parent named in the same row.
        QRect place;
        const char* caption;
    } controls[] = {
        {"SSPanel13", "PREFMENU", {975, 60, 3630, 495}, "Preferences Entry"},
        {"Frame1", "PREFMENU", {915, 630, 3750, 1455}, "Options"},
        {"Check1", "Frame1", {165, 375, 255, 390}, ""},
        {"SSPanel3", "Frame1", {405, 390, 1065, 360}, "Enter key on"},
        {"SSPanel4", "Frame1", {1725, 360, 1605, 360}, "Set pause"},
        {"Check4", "Frame1", {180, 780, 255, 390}, ""},
        {"SSPanel1", "Frame1", {435, 810, 1005, 360}, "Answer on"},
        {"SSPanel5", "Frame1", {1740, 900, 1590, 360}, "Move flashcard"},
        {"Frame2", "PREFMENU", {915, 2130, 3750, 1290}, "Sounds"},
        {"Check2", "Frame2", {210, 270, 255, 390}, ""},
        {"SSPanel6", "Frame2", {465, 285, 930, 360}, "Sound on"},
        {"SSPanel7", "Frame2", {1725, 270, 1590, 360}, "Modify list"},
        {"Check3", "Frame2", {210, 615, 255, 390}, ""},
        {"SSPanel9", "Frame2", {510, 630, 1005, 360}, "Random on"},
        {"SSPanel8", "Frame2", {1725, 720, 1590, 360}, "Default sounds"},
        {"Frame3", "PREFMENU", {930, 3480, 3750, 1290}, "Pictures"},
        {"Check5", "Frame3", {210, 450, 255, 390}, ""},
        {"SSPanel11", "Frame3", {450, 465, 930, 360}, "No picture"},
        {"SSPanel12", "Frame3", {1725, 465, 1590, 360}, "Load new picture"},
        {"SSPanel14", "PREFMENU", {945, 4935, 1950, 450}, "Multiplication table"},
        {"SSPanel17", "PREFMENU", {3705, 4935, 945, 450}, "OK"},
    };
    // Saves a picture of the window for looking at, but only when the variable names a directory.
    // The outcome of the test does not depend on it.
    if (const QString shots = qEnvironmentVariable("NUMEROLA_SHOT_DIR"); !shots.isEmpty())
        window->grab().save(shots + QStringLiteral("/PREFMENU.png"));
    for (const auto& c : controls) {
        QWidget* w = control(window, QLatin1String(c.name));
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->parentWidget()->objectName(), QLatin1String(c.parent)) << c.name;
        const QRect& t = c.place;
        EXPECT_EQ(w->geometry(), twips::rect(t.x(), t.y(), t.width(), t.height())) << c.name;
        const QString caption = QLatin1String(c.caption);
        // The table mixes three kinds of control, and the cast picks the checks that suit each
        // one. A control of another kind would have only its parent and place checked.
        if (auto* p = qobject_cast<Panel3D*>(w)) {
            EXPECT_EQ(p->caption(), caption) << c.name;
            const QFontMetrics m(p->font());
            // Room inside the bevel, on one line.
            EXPECT_LE(m.horizontalAdvance(caption), w->width() - 6) << c.name;
            EXPECT_LE(m.height(), w->height() - 4) << c.name;
        } else if (auto* f = qobject_cast<QGroupBox*>(w)) {
            EXPECT_EQ(f->title(), caption) << c.name;
            EXPECT_EQ(f->font().family(), QStringLiteral("Times New Roman")) << c.name;
            EXPECT_DOUBLE_EQ(f->font().pointSizeF(), 9.75) << c.name;
            EXPECT_TRUE(f->font().bold()) << c.name;
            // The title has to stay within half the width of the frame.
            EXPECT_LT(QFontMetrics(f->font()).horizontalAdvance(caption), w->width() / 2) << c.name;
        } else if (auto* b = qobject_cast<QCheckBox*>(w)) {
            // A check box carries no text of its own. Its caption is the panel next to it, such as
            // SSPanel3 beside Check1.
            EXPECT_TRUE(b->text().isEmpty()) << c.name;
        }
    }
    // The panels that serve as captions must not react like buttons, although they are of the same
    // class as those that do.
    const struct {
        const char* name;
        bool button;
    } roles[] = {{"SSPanel13", false}, {"SSPanel3", false}, {"SSPanel1", false},
                 {"SSPanel6", false},  {"SSPanel9", false}, {"SSPanel11", false},
                 {"SSPanel4", true},   {"SSPanel5", true},  {"SSPanel7", true},
                 {"SSPanel8", true},   {"SSPanel12", true}, {"SSPanel14", true},
                 {"SSPanel17", true}};
    for (const auto& r : roles)
        EXPECT_EQ(panel(r.name)->isButton(), r.button) << r.name;
}

// Sets the preferences by clicks and then runs a real addition drill, to show that the settings
// reach it without any help from the test.
TEST_F(PreferencesTest, AnswerOnShowsTheAnswerButtonInTheNextDrill) {
    open();
    clickOn(box("Check1"));  // Enter key off: the ANSWER button's answer counts at once
    clickOn(box("Check4"));
    program.prompts.expectInput(QStringLiteral(".001"));  // no need to wait out the pause
    clickOn(panel("SSPanel4"));
    clickOn(panel("SSPanel17"));

    clickOn(control<Panel3D>(ctx().windows.find(WindowId::MENUFORM), "SSPanel1"));
    QWidget* practice = ctx().windows.find(WindowId::MENURUN);
    ASSERT_NE(practice, nullptr);
    Form1& form = card();
    // The script has to be ready before the drill is started, because the click that starts the
    // drill returns only when the drill is over. Each step waits for its condition and then acts:
    // answer the first card, then leave once one answer has counted.
    UiScript script(ctx());
    script
        .when(
            [&] {
                // A visible window is not enough. The first number must also have been drawn, or
                // the ANSWER button would be pressed before there is a card to answer.
                return form.isVisible() &&
                       !control<QLineEdit>(&form, QStringLiteral("Text1"))->text().isEmpty();
            },
            [&] {
                EXPECT_TRUE(control<QPushButton>(&form, QStringLiteral("COMMAND1"))->isVisible());
                clickOn(control<QPushButton>(&form, QStringLiteral("COMMAND1")));
            })
        .when([&] { return state().CorrectCount == 1; },
              [&] { clickOn(toolbarButton(&form, Form1::kReturnToMenu)); });
    script.start();
    clickOn(control<Panel3D>(practice, "SSPanel1"));  // the addition drill
    // Without this check, a drill that ended early would skip the expectations inside the steps
    // without any sign of it.
    EXPECT_TRUE(script.finished());
    EXPECT_EQ(state().CorrectCount, 1);
}

}  // namespace
