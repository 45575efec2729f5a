// SPDX-License-Identifier: GPL-3.0-or-later
// A whole run as a parent meets the sound windows: a first start, the
// preferences window's "Modify list" and "Default sounds", and the exit
// through the main menu that writes what was changed.
#include "platform/panel3d.h"
#include "shell/program.h"
#include "sound/default_sounds_window.h"
#include "sound/sound_list_editor.h"
#include "tests/sound/sound_test_support.h"

#include <QListWidget>

namespace {

// Drives the real windows by clicks from the first start to the exit and then reads the files that
// the exit wrote. The path leads from Form3 to the main menu and on to the preferences, out to the
// list editor and the default sounds window and back each time, then through the main menu to the
// end. Changes travel only through the state the windows share, so each step depends on the window
// the step before it opened.
class SoundWindowsJourneyTest : public ProgramTest {
protected:
    QWidget* window(WindowId id) { return ctx().windows.find(id); }
    // A window that cannot be found counts as not shown, so the checks need no null test of their
    // own.
    bool shown(WindowId id) {
        QWidget* w = window(id);
        return w && w->isVisible();
    }
};

TEST_F(SoundWindowsJourneyTest, ChangesMadeFromThePreferencesAreWrittenAtTheExit) {
    for (int i = 0; i < 6; ++i)
        program.prompts.expectMessage();
    startProgram(ctx());
    clickOn(control(window(WindowId::Form3), "SSPanel5"));
    clickOn(control(window(WindowId::MENUFORM), "SSPanel2"));
    ASSERT_TRUE(shown(WindowId::PREFMENU));
    // Start-up prompts and sounds are dropped so that the index used further down counts from
    // here.
    program.prompts.clear();
    program.sound.played.clear();

    // Modify list: the error slots, one sound added into the last slot.
    clickOn(control(window(WindowId::PREFMENU), "SSPanel7"));
    ASSERT_TRUE(shown(WindowId::Form7));
    EXPECT_FALSE(shown(WindowId::PREFMENU));
    auto* list2 = control<QListWidget>(window(WindowId::Form7), "List2");
    ASSERT_EQ(list2->count(), 10);
    EXPECT_EQ(list2->item(0)->text(), QStringLiteral("WHYME.WAV"));
    EXPECT_EQ(list2->item(9)->text(), QStringLiteral("EMPTY"));
    // A list widget takes its clicks on the viewport, and the item's rectangle is given in the
    // viewport's coordinates.
    QTest::mouseClick(list2->viewport(), Qt::LeftButton, Qt::NoModifier,
                      list2->visualItemRect(list2->item(9)).center());
    // Queued before the click, because the button asks for the file while the click is being
    // handled.
    program.prompts.expectOpenFile(QStringLiteral("/snd/oops.wav"));
    clickOn(control(window(WindowId::Form7), "Command2"));
    clickOn(control(window(WindowId::Form7), "Command3"));
    EXPECT_TRUE(shown(WindowId::PREFMENU));
    EXPECT_FALSE(shown(WindowId::Form7));

    // Default sounds: "Message" sets the question sound.
    clickOn(control(window(WindowId::PREFMENU), "SSPanel8"));
    ASSERT_TRUE(shown(WindowId::Form4));
    program.prompts.expectMessage(msgbox::kYes);
    program.prompts.expectOpenFile(QStringLiteral("/snd/hmm.wav"));
    clickOn(controlAt<Panel3D>(window(WindowId::Form4), QStringLiteral("SSPanel1"), 3));
    // Entry 0 is the file chosen for the error list, so the question is entry 1.
    EXPECT_EQ(program.prompts.shown()[1].text,
              QStringLiteral("The current default sound for Message is MESSAGE.WAV.\r"
                             "Do you want to change the sound?"));
    clickOn(control(window(WindowId::Form4), "Command3d1"));
    EXPECT_TRUE(shown(WindowId::PREFMENU));
    EXPECT_FALSE(shown(WindowId::Form4));

    clickOn(control(window(WindowId::PREFMENU), "SSPanel17"));
    ASSERT_TRUE(shown(WindowId::MENUFORM));
    clickOn(control(window(WindowId::MENUFORM), "SSPanel7"));

    EXPECT_EQ(program.exit.ended, 1);
    // The eight untouched slots of the edited list are written as "EMPTY", making 1 + 8 + 1 = 10
    // lines, while the correct list, which was not edited, keeps its bare line ends. A pick treats
    // both forms as free.
    EXPECT_EQ(program.readFile("SNDERR.DAT"),
              "WHYME.WAV\r\n" + QByteArray("EMPTY\r\n").repeated(8) + "/snd/oops.wav\r\n");
    EXPECT_EQ(program.readFile("SNDCOR.DAT"), "MOVING.WAV\r\n" + QByteArray("\r\n").repeated(9));
    // The second line holds the question sound. Splitting at the line feed leaves the carriage
    // return on it, and value() gives an empty result instead of failing if the line is not there.
    EXPECT_EQ(program.readFile("SNDNORND.DAT").split('\n').value(1), "/snd/hmm.wav\r");
}

}  // namespace
