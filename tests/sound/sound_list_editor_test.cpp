// SPDX-License-Identifier: GPL-3.0-or-later
// The "Modify Sounds" window, driven as a user drives it: clicking a
// category and a slot, then the buttons, answering the messages and the file
// dialog, and reading the lists and the files written at exit.
#include "sound/sound_list_editor.h"
#include "platform/panel3d.h"
#include "platform/twips.h"
#include "tests/sound/sound_test_support.h"

#include <QListWidget>
#include <new>

namespace {

// The texts in row order from the first row to the last. Comparing the whole list also checks the
// number of rows, so one missing or extra line fails a test.
QStringList lines(const QListWidget* list) {
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

// The expected contents of a list with one used slot. `count` is the full length including
// `first`, so a count of 10 gives the name and nine markers, and a count of 1 or less gives the
// name alone.
QStringList emptyAfter(const QString& first, int count) {
    QStringList texts{first};
    while (texts.size() < count)
        texts << QStringLiteral("EMPTY");
    return texts;
}

// Selects a row with a real mouse click, so the window reacts as it would to a user. The row must
// exist.
void clickLine(QListWidget* list, int row) {
    // The click position comes from the row's rectangle in the viewport, so a row that is scrolled
    // out of sight would be clicked outside the visible area. Scrolling has to come first.
    list->scrollToItem(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                      list->visualItemRect(list->item(row)).center());
}

// Opens the window through the program's window registry and checks the messages it raised.
// Prompts are answered from a script, so a test queues its answers before the click that needs
// them, then reads what was shown.
class SoundListEditorTest : public ProgramTest {
protected:
    // The reference is good until the window is closed and its deferred deletion has run. A test
    // that closes the window has to fetch it again after the next show.
    Form7& open() {
        ctx().windows.show(WindowId::Form7);
        return ctx().windows.get<Form7>();
    }
    // `at` counts prompts of all kinds from zero, file dialogs included, so a message that follows
    // a dialog is number 1. The ASSERT here leaves just this helper and not the calling test, so
    // callers that depend on the number of prompts assert it themselves first.
    void expectMessageShown(size_t at, const QString& text, int buttons, const QString& caption) {
        ASSERT_GT(program.prompts.shown().size(), at);
        const PromptRecord& shown = program.prompts.shown()[at];
        EXPECT_EQ(shown.kind, PromptRecord::Kind::Message);
        EXPECT_EQ(shown.text, text);
        EXPECT_EQ(shown.buttons, buttons);
        EXPECT_EQ(shown.caption, caption);
    }
};

// Opening the window and clicking through categories changes the lists in memory: a blank slot
// becomes the marker once its category has been shown. The test visits Error, Information and
// Congratulations and leaves Correct alone, so the saved files show both forms.
TEST_F(SoundListEditorTest, AfterAFirstStartErrorShowsWhymeAndNineEmptyLinesWhichExitSaves) {
    startInEmptyDirectory(program);
    Form7& form = open();

    EXPECT_EQ(lines(control<QListWidget>(&form, QStringLiteral("List1"))),
              QStringList({"Error", "Correct", "Question", "Information", "Congratulations"}));
    EXPECT_EQ(control<QListWidget>(&form, QStringLiteral("List1"))->currentRow(), 0);
    EXPECT_EQ(lines(control<QListWidget>(&form, QStringLiteral("List2"))),
              emptyAfter("WHYME.WAV", 10));
    EXPECT_EQ(control<QListWidget>(&form, QStringLiteral("List2"))->currentRow(), 0);

    // Row 3 is Information, which has five slots where Error has ten. The slot list is refilled to
    // the new length and its selection goes back to the first row.
    clickLine(control<QListWidget>(&form, QStringLiteral("List1")), 3);
    EXPECT_EQ(lines(control<QListWidget>(&form, QStringLiteral("List2"))),
              emptyAfter("MESSAGE", 5));
    EXPECT_EQ(control<QListWidget>(&form, QStringLiteral("List2"))->currentRow(), 0);
    clickLine(control<QListWidget>(&form, QStringLiteral("List1")), 4);
    EXPECT_EQ(lines(control<QListWidget>(&form, QStringLiteral("List2"))),
              emptyAfter("HOORAH.WAV", 5));

    SaveSoundLists(ctx());
    // Shown categories hold the marker now; the others are still empty lines.
    EXPECT_EQ(program.readFile("SNDERR.DAT"),
              "WHYME.WAV\r\n" + QByteArray("EMPTY\r\n").repeated(9));
    EXPECT_EQ(program.readFile("SNDINF.DAT"), "MESSAGE\r\n" + QByteArray("EMPTY\r\n").repeated(4));
    EXPECT_EQ(program.readFile("SNDCOR.DAT"), "MOVING.WAV\r\n" + QByteArray("\r\n").repeated(9));
    // Browsing and saving are silent: no message and no cue.
    EXPECT_TRUE(program.prompts.shown().empty());
    EXPECT_TRUE(program.sound.played.isEmpty());
}

// The window opens with Error and its first slot selected, and that slot holds WHYME.WAV, so Add
// Sound can be clicked at once to get the refusal.
TEST_F(SoundListEditorTest, AddSoundOnAUsedLineIsRefusedWhileTheWindowIsAway) {
    startInEmptyDirectory(program);
    Form7& form = open();
    const QStringList before = lines(control<QListWidget>(&form, QStringLiteral("List2")));

    // The callback runs while the message is up, which is the one moment when the hidden window
    // can be seen. The check after the click then proves that it came back.
    program.prompts.expectMessage().whileOpen([&] { EXPECT_FALSE(form.isVisible()); });
    clickOn(control<Panel3D>(&form, QStringLiteral("Command2")));

    ASSERT_EQ(program.prompts.shown().size(), 1u);
    expectMessageShown(0, "The selection must be EMPTY to add a new sound", msgbox::kOkOnly,
                       "Selection message");
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(lines(control<QListWidget>(&form, QStringLiteral("List2"))), before);
    EXPECT_EQ(control<QListWidget>(&form, QStringLiteral("List2"))->currentRow(), 0);
    EXPECT_EQ(state().ErrorSoundList[0], "WHYME.WAV");
    // The information cue: a pick from its list, then that sound.
    EXPECT_EQ(program.sound.played, QByteArrayList{"MESSAGE"});
}

// The last slot has index 9, so this catches a limit that is off by one. The chosen name has a
// space, a comma and an accented letter, which must come through the list, the state and the saved
// file unchanged. The file itself is not created, so adding does not depend on its being there.
TEST_F(SoundListEditorTest, AddSoundIntoTheLastErrorSlotLandsOnLineTenAndStaysAfterCancel) {
    startInEmptyDirectory(program);
    Form7& form = open();
    clickLine(control<QListWidget>(&form, QStringLiteral("List2")), 9);
    const QString chosen = program.path(QStringLiteral("my sounds/Boing, boing é.wav"));

    program.prompts.expectOpenFile(chosen).whileOpen([&] { EXPECT_FALSE(form.isVisible()); });
    clickOn(control<Panel3D>(&form, QStringLiteral("Command2")));

    ASSERT_EQ(program.prompts.shown().size(), 1u);
    const PromptRecord& dialog = program.prompts.shown()[0];
    EXPECT_EQ(dialog.kind, PromptRecord::Kind::OpenFile);
    EXPECT_EQ(dialog.text, QStringLiteral("Select a sound for Error"));
    EXPECT_EQ(dialog.filter, QStringLiteral("*.WAV"));
    EXPECT_EQ(dialog.preset, QStringLiteral("*.WAV"));
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(control<QListWidget>(&form, QStringLiteral("List2"))->currentRow(), 9);
    EXPECT_EQ(control<QListWidget>(&form, QStringLiteral("List2"))->item(9)->text(), chosen);
    // The window shows the name as text, while the state holds it as bytes in the file system's
    // encoding. The saved file is compared with those same bytes.
    EXPECT_EQ(state().ErrorSoundList[9], QFile::encodeName(chosen));
    // The question cue before the dialog.
    EXPECT_EQ(program.sound.played, QByteArrayList{"MESSAGE.WAV"});

    // Cancel closes the window but does not undo the addition, which went into the state as soon
    // as the file was chosen.
    clickOn(control<Panel3D>(&form, QStringLiteral("Command5")));
    EXPECT_EQ(state().ErrorSoundList[9], QFile::encodeName(chosen));
    SaveSoundLists(ctx());
    // Ten lines in all: the first sound, eight free slots and the new name on line ten.
    EXPECT_EQ(
        program.readFile("SNDERR.DAT"),
        "WHYME.WAV\r\n" + QByteArray("EMPTY\r\n").repeated(8) + QFile::encodeName(chosen) + "\r\n");
}

TEST_F(SoundListEditorTest, AddSoundUsesTheChosenCategoryAndACancelledDialogChangesNothing) {
    startInEmptyDirectory(program);
    Form7& form = open();
    clickLine(control<QListWidget>(&form, QStringLiteral("List1")), 4);
    clickLine(control<QListWidget>(&form, QStringLiteral("List2")), 2);

    // An empty optional answers the dialog as if the user had cancelled it.
    program.prompts.expectOpenFile(std::nullopt);
    clickOn(control<Panel3D>(&form, QStringLiteral("Command2")));
    ASSERT_EQ(program.prompts.shown().size(), 1u);
    EXPECT_EQ(program.prompts.shown()[0].text,
              QStringLiteral("Select a sound for Congratulations"));
    EXPECT_EQ(lines(control<QListWidget>(&form, QStringLiteral("List2"))),
              emptyAfter("HOORAH.WAV", 5));
    EXPECT_EQ(control<QListWidget>(&form, QStringLiteral("List2"))->currentRow(), 2);
    EXPECT_EQ(state().CongratsSoundList[2], "EMPTY");
    EXPECT_TRUE(form.isVisible());

    // The slot is not clicked again: the cancelled dialog left row 2 selected, so the second Add
    // goes to the same place.
    program.prompts.expectOpenFile(QStringLiteral("/snd/yay.wav"));
    clickOn(control<Panel3D>(&form, QStringLiteral("Command2")));
    EXPECT_EQ(state().CongratsSoundList[2], "/snd/yay.wav");
    // The same index in Error is still free, so the sound went to the category chosen in List1 and
    // not to the one the window opened with.
    EXPECT_EQ(state().ErrorSoundList[2], "EMPTY");
}

// Qt cannot tell that a dialog failed for lack of memory; an allocation that
// fails while the dialog is being opened is taken as that case.
TEST_F(SoundListEditorTest, ADialogThatRunsOutOfMemoryIsToldAndTheSlotStaysFree) {
    startInEmptyDirectory(program);
    // A name that is not in the information list. A random pick would have replaced it with
    // MESSAGE, so hearing INFO.WAV later shows that no pick was made.
    state().InfoSound = "INFO.WAV";
    Form7& form = open();
    clickLine(control<QListWidget>(&form, QStringLiteral("List2")), 1);

    // The exception leaves the dialog before it can return its answer, so never.wav must not turn
    // up in the slot.
    program.prompts.expectOpenFile(QStringLiteral("/snd/never.wav")).whileOpen([] {
        throw std::bad_alloc();
    });
    program.prompts.expectMessage();
    clickOn(control<Panel3D>(&form, QStringLiteral("Command2")));

    // The failed dialog is still recorded as prompt 0, which makes the message prompt 1.
    ASSERT_EQ(program.prompts.shown().size(), 2u);
    expectMessageShown(1,
                       "You do not have enough memory to load this sound. Shut off other "
                       "applications and try again.",
                       msgbox::kOkOnly, "Error Message");
    EXPECT_EQ(state().ErrorSoundList[1], "EMPTY");
    EXPECT_EQ(control<QListWidget>(&form, QStringLiteral("List2"))->item(1)->text(),
              QStringLiteral("EMPTY"));
    // The question cue, then the information sound as it stands, without a pick.
    EXPECT_EQ(program.sound.played, QByteArrayList({"MESSAGE.WAV", "INFO.WAV"}));
    EXPECT_TRUE(form.isVisible());
}

// The list files hold one name per line, ended by CR LF. A name with a line break in it would be
// read back as two lines and push the later slots out of place, so it has to be refused before it
// reaches the state.
TEST_F(SoundListEditorTest, AFileNameWithALineBreakIsRefusedAndTheSlotStaysFree) {
    startInEmptyDirectory(program);
    Form7& form = open();
    clickLine(control<QListWidget>(&form, QStringLiteral("List2")), 1);

    program.prompts.expectOpenFile(QStringLiteral("/snd/My\r\nSounds/a.wav"));
    program.prompts.expectMessage();
    clickOn(control<Panel3D>(&form, QStringLiteral("Command2")));

    ASSERT_EQ(program.prompts.shown().size(), 2u);
    EXPECT_TRUE(program.prompts.shown()[1].text.startsWith("The name of the sound file"));
    EXPECT_EQ(state().ErrorSoundList[1], "EMPTY");
    EXPECT_EQ(control<QListWidget>(&form, QStringLiteral("List2"))->item(1)->text(),
              QStringLiteral("EMPTY"));
    EXPECT_TRUE(form.isVisible());
}

// Removal depends on how many used slots are left, not on which line is selected. The list starts
// with two used slots, so the first removal succeeds and later ones are refused.
TEST_F(SoundListEditorTest, RemoveFreesTheSelectedSlotButNeverTheLastUsedOne) {
    SoundFiles files;
    files.question = {"Q0.WAV", "", "Q2.WAV", "", ""};
    files.writeTo(program);
    // The files must be written before this call and the call made before the window opens, since
    // the window shows the lists held in memory. The blank lines of the file appear as EMPTY.
    LoadSoundLists(ctx());
    Form7& form = open();
    clickLine(control<QListWidget>(&form, QStringLiteral("List1")), 2);
    EXPECT_EQ(lines(control<QListWidget>(&form, QStringLiteral("List2"))),
              QStringList({"Q0.WAV", "EMPTY", "Q2.WAV", "EMPTY", "EMPTY"}));

    // Q2.WAV is freed without a message or a cue, leaving Q0.WAV as the one used slot.
    clickLine(control<QListWidget>(&form, QStringLiteral("List2")), 2);
    clickOn(control<Panel3D>(&form, QStringLiteral("Command1")));
    EXPECT_EQ(lines(control<QListWidget>(&form, QStringLiteral("List2"))), emptyAfter("Q0.WAV", 5));
    EXPECT_EQ(state().QuestionSoundList[2], "EMPTY");
    EXPECT_TRUE(program.prompts.shown().empty());
    EXPECT_TRUE(program.sound.played.isEmpty());

    const QString refusal = QStringLiteral("You must leave at least one sound in the list");
    for (const int line : {0, 3}) {  // the last used line, and a free one
        // Cleared on each pass so that the message is number 0 both times. The played sounds are
        // not cleared, which is why two cues are expected after the loop.
        program.prompts.clear();
        program.prompts.expectMessage();
        clickLine(control<QListWidget>(&form, QStringLiteral("List2")), line);
        clickOn(control<Panel3D>(&form, QStringLiteral("Command1")));
        ASSERT_EQ(program.prompts.shown().size(), 1u);
        expectMessageShown(0, refusal, msgbox::kOkExclamation, "Selection message");
        EXPECT_EQ(lines(control<QListWidget>(&form, QStringLiteral("List2"))),
                  emptyAfter("Q0.WAV", 5));
        EXPECT_EQ(state().QuestionSoundList[0], "Q0.WAV");
    }
    // Each refusal sounds the information cue.
    EXPECT_EQ(program.sound.played, QByteArrayList({"MESSAGE", "MESSAGE"}));
}

// The current sound of a category is kept apart from its list. Freeing the slot it came from
// leaves it in place, and it changes when a new pick is made.
TEST_F(SoundListEditorTest, RemovingASlotLeavesTheCurrentSoundUntilTheNextPick) {
    SoundFiles files;
    files.correct = {"C0.WAV", "C1.WAV", "", "", "", "", "", "", "", ""};
    files.current = {"HOORAH.WAV", "MESSAGE.WAV", "WHYME.WAV", "C1.WAV", "MESSAGE.WAV"};
    files.writeTo(program);
    LoadSoundLists(ctx());
    Form7& form = open();
    clickLine(control<QListWidget>(&form, QStringLiteral("List1")), 1);
    clickLine(control<QListWidget>(&form, QStringLiteral("List2")), 1);
    clickOn(control<Panel3D>(&form, QStringLiteral("Command1")));

    EXPECT_EQ(state().CorrectSound, "C1.WAV");
    // Two draws for ten slots: 0.15 falls on slot 1, which has just been freed, and 0.05 on slot
    // 0. The pick has to pass over the free slot and draw again, which ends at C0.WAV.
    program.random.values = {0.15, 0.05};
    PickRandomSound(ctx(), kCorrectSound);
    EXPECT_EQ(state().CorrectSound, "C0.WAV");
}

// Row 4 is free, so testing it plays nothing and raises no message either.
TEST_F(SoundListEditorTest, TestSoundPlaysAUsedLineOnlyAndOnlyWithSoundOn) {
    startInEmptyDirectory(program);
    Form7& form = open();
    clickLine(control<QListWidget>(&form, QStringLiteral("List2")), 4);
    clickOn(control<Panel3D>(&form, QStringLiteral("Command4")));
    EXPECT_TRUE(program.sound.played.isEmpty());

    clickLine(control<QListWidget>(&form, QStringLiteral("List2")), 0);
    clickOn(control<Panel3D>(&form, QStringLiteral("Command4")));
    EXPECT_EQ(program.sound.played, QByteArrayList{"WHYME.WAV"});

    // The used line is still selected, so the switch is the one thing that differs from the click
    // before. The list of played sounds must not grow.
    state().SoundOn = 0;
    clickOn(control<Panel3D>(&form, QStringLiteral("Command4")));
    EXPECT_EQ(program.sound.played, QByteArrayList{"WHYME.WAV"});
    EXPECT_TRUE(program.prompts.shown().empty());
}

// Each button gets a program of its own instead of the fixture's, so the sound added in the first
// pass cannot be mistaken for one added in the second.
TEST_F(SoundListEditorTest, OkAndCancelBothCloseKeepingTheChangesAndTheNextOpeningStartsOnError) {
    for (const char* button : {"Command3", "Command5"}) {
        TestProgram run;
        startInEmptyDirectory(run);
        run.ctx->windows.show(WindowId::Form7);
        Form7& form = run.ctx->windows.get<Form7>();
        // Information and its last slot are selected on purpose: the next opening has to go back
        // to Error, which would prove nothing if Error had been left selected.
        clickLine(control<QListWidget>(&form, QStringLiteral("List1")), 3);
        clickLine(control<QListWidget>(&form, QStringLiteral("List2")), 4);
        run.prompts.expectOpenFile(QStringLiteral("/snd/info.wav"));
        clickOn(control<Panel3D>(&form, QStringLiteral("Command2")));

        clickOn(control<Panel3D>(&form, QLatin1String(button)));
        EXPECT_FALSE(form.isVisible()) << button;
        // Closing leaves the window to be deleted later, and no event loop is running here to do
        // it. This call carries out the pending deletion, after which `form` must not be used.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(run.ctx->windows.find(WindowId::Form7), nullptr) << button;
        // The added sound is kept in the program's state, so it outlives the window.
        EXPECT_EQ(run.state().InfoSoundList[4], "/snd/info.wav") << button;

        run.ctx->windows.show(WindowId::Form7);
        Form7& again = run.ctx->windows.get<Form7>();
        EXPECT_EQ(control<QListWidget>(&again, QStringLiteral("List1"))->currentRow(), 0);
        EXPECT_EQ(lines(control<QListWidget>(&again, QStringLiteral("List2"))),
                  emptyAfter("WHYME.WAV", 10));
    }
}

// Positions and sizes are in twips and are turned into pixels by the same helper for all controls,
// so the expected values follow the screen's scale.
TEST_F(SoundListEditorTest, EveryControlSitsAtItsPlaceAndTheWindowBelowTheTopOfTheScreen) {
    startInEmptyDirectory(program);
    Form7& form = open();
    const struct {
        const char* name;
        // Left and top are relative to the control's parent. List1 is at 0, 0 because it lies
        // inside Panel3d5, and List2 is placed inside Panel3d4 in the same way; the parents are
        // checked after the loop.
        int left, top, width, height;
    } places[] = {
        {"SSPanel1", 1710, 75, 4050, 690},   {"Panel3d3", 105, 870, 1545, 345},
        {"Panel3d5", 105, 1350, 1560, 1845}, {"List1", 0, 0, 1545, 1815},
        {"Panel3d1", 2745, 870, 2385, 345},  {"Panel3d4", 1905, 1350, 4050, 2040},
        {"List2", 15, 0, 4005, 2010},        {"Command3", 6450, 240, 1020, 390},
        {"Command5", 6450, 675, 1020, 390},  {"Command2", 6105, 1695, 1515, 375},
        {"Command1", 6105, 2115, 1515, 375}, {"Command4", 6105, 2850, 1515, 375},
        {"Panel3d2", 2310, 3585, 3300, 855},
    };
    for (const auto& p : places) {
        QWidget* w = control(&form, QLatin1String(p.name));
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->geometry(), twips::rect(p.left, p.top, p.width, p.height)) << p.name;
    }
    EXPECT_EQ(control<QListWidget>(&form, QStringLiteral("List1"))->parentWidget(),
              control<Panel3D>(&form, QStringLiteral("Panel3d5")));
    EXPECT_EQ(control<QListWidget>(&form, QStringLiteral("List2"))->parentWidget(),
              control<Panel3D>(&form, QStringLiteral("Panel3d4")));
    EXPECT_EQ(form.size(), twips::rect(0, 0, 7800, 4845).size());
    // Centred across the screen, with the top edge one eleventh of the way down. On a screen of
    // 15360 by 11520 twips that gives 3780 and 1047.
    EXPECT_EQ(form.pos(),
              twips::point((twips::screenWidth() - 7800) / 2, twips::screenHeight() / 11));
    EXPECT_TRUE(form.windowTitle().isEmpty());
    EXPECT_EQ(captionOf(&form, QStringLiteral("Panel3d2")),
              QStringLiteral("Select a category.  You modify the sounds in the list by using the "
                             "Add and Remove buttons.  You must click on an empty slot to add a "
                             "sound."));

    // Every category fits its list, and the ten error slots show without scrolling.
    EXPECT_LE(control<QListWidget>(&form, QStringLiteral("List1"))->sizeHintForColumn(0),
              control<QListWidget>(&form, QStringLiteral("List1"))->viewport()->width());
    // The first row's height stands for all ten rows.
    EXPECT_LE(control<QListWidget>(&form, QStringLiteral("List2"))->sizeHintForRow(0) * 10,
              control<QListWidget>(&form, QStringLiteral("List2"))->viewport()->height());

    // Every caption fits its panel, wrapped as the panel wraps it.
    for (Panel3D* panel : form.findChildren<Panel3D*>()) {
        // The space left for the text once 3 pixels are taken off at each side and 2 at the top
        // and bottom.
        const QRect room = panel->rect().adjusted(3, 2, -3, -2);
        // The text is wrapped to the width of `room` and centred in it. Text that needs too many
        // lines, or has a word too wide to wrap, gives a rectangle that sticks out of `room`, and
        // the check fails with the panel's name.
        const QRect needed = panel->fontMetrics().boundingRect(
            room, Qt::AlignCenter | Qt::TextWordWrap, panel->caption());
        EXPECT_TRUE(room.contains(needed)) << panel->objectName().toStdString();
    }
}

}  // namespace
