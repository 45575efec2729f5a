// SPDX-License-Identifier: GPL-3.0-or-later
// The "Default Sounds Entry" window, driven through its five buttons, the
// question it asks and the file dialog, and read back from the current
// sounds and SNDNORND.DAT.
#include "sound/default_sounds_window.h"
#include "platform/panel3d.h"
#include "platform/twips.h"
#include "tests/sound/sound_test_support.h"

#include <new>

namespace {

// Builds the whole text the window is expected to ask for a button caption and the file name of
// its current sound, so the tests compare complete prompts, not fragments. The two sentences are
// parted by a bare carriage return, and a line feed there would fail every comparison.
QString question(const QString& caption, const QString& sound) {
    return QStringLiteral("The current default sound for ") + caption + QStringLiteral(" is ") +
           sound + QStringLiteral(".\rDo you want to change the sound?");
}

// Fixture for tests that work on one program. The helpers put the sounds in a known state and
// bring up the window; a test then queues the expected prompts, clicks a button and reads back the
// prompts shown, the cues played and the sounds in the state. Prompts have to be queued before the
// click, because the whole exchange runs inside it.
class DefaultSoundsTest : public ProgramTest {
protected:
    Form4& open() {
        ctx().windows.show(WindowId::Form4);
        return ctx().windows.get<Form4>();
    }
    // Sounds that tell the kinds apart, with random choice off.
    void useDistinctSounds() {
        // Five different names make it visible which sound a button is bound to. Random choice is
        // turned off after the loading because the loaded state by itself lets a cue pick from its
        // list, as the tests that skip this helper show, and such a pick would replace the name
        // under test.
        SoundFiles files;
        files.current = {"CONGRATS.WAV", "QUESTION.WAV", "ERROR.WAV", "CORRECT.WAV", "INFO.WAV"};
        files.writeTo(program);
        LoadSoundLists(ctx());
        state().RandomSoundOn = 0;
    }
};

TEST_F(DefaultSoundsTest, AfterAFirstStartEachButtonNamesItsSoundInTheQuestion) {
    startInEmptyDirectory(program);
    // With random choice on, the information cue of each click could change the very sound a later
    // question names.
    state().RandomSoundOn = 0;
    Form4& form = open();
    // Listed in the order of the panel indexes 0 to 4. Question and Message both name MESSAGE.WAV
    // here, so this table alone cannot show which of the two sounds each is bound to; the next
    // test uses distinct names for that.
    const struct {
        QString caption;
        QString sound;
    } buttons[] = {
        {"Incorrect", "WHYME.WAV"}, {"Correct", "MOVING.WAV"},         {"Question", "MESSAGE.WAV"},
        {"Message", "MESSAGE.WAV"}, {"Congratulations", "HOORAH.WAV"},
    };
    for (int k = 0; k < 5; ++k) {
        // Forgets the previous click's prompt, so that entry 0 below is the one this click raised.
        // The played cues are deliberately left to add up for the check after the loop.
        program.prompts.clear();
        // The callback runs while the question is open: the window hides itself for that time and
        // must be back once it is answered.
        program.prompts.expectMessage(msgbox::kNo).whileOpen([&] {
            EXPECT_FALSE(form.isVisible());
        });
        EXPECT_EQ(controlAt<Panel3D>(&form, QStringLiteral("SSPanel1"), k)->caption(),
                  buttons[k].caption);
        clickOn(controlAt<Panel3D>(&form, QStringLiteral("SSPanel1"), k));
        ASSERT_EQ(program.prompts.shown().size(), 1u);
        const PromptRecord& shown = program.prompts.shown()[0];
        EXPECT_EQ(shown.text, question(buttons[k].caption, buttons[k].sound));
        EXPECT_EQ(shown.caption, QStringLiteral("Change default sound"));
        EXPECT_EQ(shown.buttons, msgbox::kYesNo);
        EXPECT_TRUE(form.isVisible());
    }
    // Only the last click's prompt is left, that of index 4. Its text is spelled out in full here,
    // so that a mistake in the question helper itself cannot pass unnoticed.
    EXPECT_EQ(program.prompts.shown()[0].text,
              QStringLiteral("The current default sound for Congratulations is HOORAH.WAV.\r"
                             "Do you want to change the sound?"));
    // Each click sounded the information sound first.
    EXPECT_EQ(program.sound.played, QByteArrayList(5, "MESSAGE.WAV"));
}

// "Question" stands for the information sound and "Message" for the question
// sound; the exit writes each to its own line of SNDNORND.DAT.
TEST_F(DefaultSoundsTest, AChosenFileBecomesTheSoundBoundToTheButtonAndIsSavedOnItsLine) {
    const struct {
        int index;
        QString caption;
        QString shown;
        int line;  // of SNDNORND.DAT, from 0
    } cases[] = {
        {0, "Incorrect", "ERROR.WAV", 2},
        {1, "Correct", "CORRECT.WAV", 3},
        {2, "Question", "INFO.WAV", 4},
        {3, "Message", "QUESTION.WAV", 1},
        {4, "Congratulations", "CONGRATS.WAV", 0},
    };
    for (const auto& c : cases) {
        // A program of its own for every case, in place of the fixture's, so that the sound
        // changed by one case cannot show up in the saved list of the next.
        TestProgram run;
        SoundFiles files;
        files.current = {"CONGRATS.WAV", "QUESTION.WAV", "ERROR.WAV", "CORRECT.WAV", "INFO.WAV"};
        files.writeTo(run);
        LoadSoundLists(*run.ctx);
        run.state().RandomSoundOn = 0;
        run.ctx->windows.show(WindowId::Form4);
        Form4& form = run.ctx->windows.get<Form4>();
        // The caption makes the path different for every case, and the blank in it checks that a
        // name with a space is kept whole.
        const QString chosen =
            run.path(QStringLiteral("new ") + c.caption + QStringLiteral(".wav"));

        run.prompts.expectMessage(msgbox::kYes);
        run.prompts.expectOpenFile(chosen).whileOpen([&] { EXPECT_FALSE(form.isVisible()); });
        clickOn(controlAt<Panel3D>(&form, QStringLiteral("SSPanel1"), c.index));

        ASSERT_EQ(run.prompts.shown().size(), 2u);
        EXPECT_EQ(run.prompts.shown()[0].text, question(c.caption, c.shown));
        const PromptRecord& dialog = run.prompts.shown()[1];
        EXPECT_EQ(dialog.text, QStringLiteral("Select a sound for ") + c.caption);
        EXPECT_EQ(dialog.filter, QStringLiteral("*.WAV"));
        EXPECT_EQ(dialog.preset, QStringLiteral("*.WAV"));
        EXPECT_TRUE(form.isVisible());
        // The information sound before the question, the question sound before the dialog.
        EXPECT_EQ(run.sound.played, QByteArrayList({"INFO.WAV", "QUESTION.WAV"}));

        SaveSoundLists(*run.ctx);
        QByteArrayList expected{"CONGRATS.WAV", "QUESTION.WAV", "ERROR.WAV", "CORRECT.WAV",
                                "INFO.WAV"};
        expected[c.line] = QFile::encodeName(chosen);
        EXPECT_EQ(run.readFile("SNDNORND.DAT"), crlfLines(expected)) << c.caption.toStdString();
    }
}

// Random choice stays on here. The click on Incorrect first plays the information cue, which picks
// I1.WAV and leaves it as the current information sound; answering No does not undo that. No
// question cue follows, since no dialog opens, so a single random value is enough.
TEST_F(DefaultSoundsTest, NoLeavesEverySoundButThePickOfTheInformationCue) {
    SoundFiles files;
    files.current = {"CONGRATS.WAV", "QUESTION.WAV", "ERROR.WAV", "CORRECT.WAV", "INFO.WAV"};
    files.info = {"I0.WAV", "I1.WAV", "", "", ""};
    files.writeTo(program);
    LoadSoundLists(ctx());
    Form4& form = open();

    program.random.values = {0.3};  // slot 1
    program.prompts.expectMessage(msgbox::kNo);
    clickOn(controlAt<Panel3D>(&form, QStringLiteral("SSPanel1"), 0));

    EXPECT_EQ(program.prompts.shown()[0].text, question("Incorrect", "ERROR.WAV"));
    EXPECT_EQ(state().InfoSound, "I1.WAV");
    EXPECT_EQ(state().ErrorSound, "ERROR.WAV");
    EXPECT_EQ(state().QuestionSound, "QUESTION.WAV");
    EXPECT_EQ(state().CorrectSound, "CORRECT.WAV");
    EXPECT_EQ(state().CongratsSound, "CONGRATS.WAV");
    EXPECT_EQ(program.sound.played, QByteArrayList{"I1.WAV"});
    EXPECT_TRUE(form.isVisible());
}

// The cues may pick new information and question sounds meanwhile; a cancel
// puts back the sound the question named.
// A list file holds one name a line, so a name with a line break in it
// would shift every line after it at the next start.
TEST_F(DefaultSoundsTest, AFileNameWithALineBreakIsRefusedAndTheShownSoundStays) {
    useDistinctSounds();
    Form4& form = open();
    // Three prompts in a row: the question, the file dialog and then the refusal.
    program.prompts.expectMessage(msgbox::kYes);
    program.prompts.expectOpenFile(QStringLiteral("/snd/My\nSounds/a.wav"));
    program.prompts.expectMessage();
    clickOn(controlAt<Panel3D>(&form, QStringLiteral("SSPanel1"), 0));

    ASSERT_EQ(program.prompts.shown().size(), 3u);
    EXPECT_EQ(program.prompts.shown()[2].text,
              "The name of the sound file /snd/My\nSounds/a.wav has a line break in it, which a "
              "sound list cannot keep. Rename the file and choose it again.");
    EXPECT_EQ(program.prompts.shown()[2].buttons, msgbox::kOkExclamation);
    EXPECT_EQ(state().ErrorSound, "ERROR.WAV");
    // Saving afterwards proves that the refused name reached neither the state nor the file, which
    // still has its five lines in order.
    SaveSoundLists(ctx());
    EXPECT_EQ(program.readFile("SNDNORND.DAT"),
              crlfLines({"CONGRATS.WAV", "QUESTION.WAV", "ERROR.WAV", "CORRECT.WAV", "INFO.WAV"}));
}

// The button captioned Question is bound to the information sound, which the cue before the prompt
// replaces as well. The prompt still names INFO.WAV although I1.WAV has just played, so the name
// is taken before the cue. Cancel restores that one sound only: the question sound keeps its own
// pick, Q0.WAV.
TEST_F(DefaultSoundsTest, CancelAfterYesPutsBackTheSoundTheQuestionNamed) {
    SoundFiles files;
    files.current = {"CONGRATS.WAV", "QUESTION.WAV", "ERROR.WAV", "CORRECT.WAV", "INFO.WAV"};
    files.info = {"I0.WAV", "I1.WAV", "", "", ""};
    files.question = {"Q0.WAV", "Q1.WAV", "", "", ""};
    files.writeTo(program);
    LoadSoundLists(ctx());
    Form4& form = open();

    // Used up in the order of the cues: the information cue before the question, then the question
    // cue before the dialog.
    program.random.values = {0.3, 0.1};  // I1, then Q0
    program.prompts.expectMessage(msgbox::kYes);
    program.prompts.expectOpenFile(std::nullopt);
    clickOn(controlAt<Panel3D>(&form, QStringLiteral("SSPanel1"), 2));

    EXPECT_EQ(program.prompts.shown()[0].text, question("Question", "INFO.WAV"));
    EXPECT_EQ(program.sound.played, QByteArrayList({"I1.WAV", "Q0.WAV"}));
    EXPECT_EQ(state().InfoSound, "INFO.WAV");
    EXPECT_EQ(state().QuestionSound, "Q0.WAV");
    EXPECT_EQ(program.prompts.shown().size(), 2u);
    EXPECT_TRUE(form.isVisible());
}

TEST_F(DefaultSoundsTest, WithSoundOffTheWindowWorksSilentlyWithoutAPick) {
    useDistinctSounds();
    // Set after the helper, which turns random choice off. It has to be on here, or the unused
    // random values below would prove nothing about sound being off.
    state().RandomSoundOn = True;
    state().SoundOn = 0;
    Form4& form = open();

    program.random.values = {0.3, 0.1};
    program.prompts.expectMessage(msgbox::kYes);
    program.prompts.expectOpenFile(QStringLiteral("/snd/msg.wav"));
    clickOn(controlAt<Panel3D>(&form, QStringLiteral("SSPanel1"), 3));

    EXPECT_EQ(program.prompts.shown()[0].text, question("Message", "QUESTION.WAV"));
    EXPECT_EQ(state().QuestionSound, "/snd/msg.wav");
    EXPECT_EQ(state().InfoSound, "INFO.WAV");
    // Both values are still waiting, so neither cue made a pick, and the information sound is
    // unchanged for the same reason.
    EXPECT_EQ(program.random.values.size(), 2u);
    EXPECT_TRUE(program.sound.played.isEmpty());
}

TEST_F(DefaultSoundsTest, ADialogThatRunsOutOfMemoryIsToldAndTheSoundStays) {
    useDistinctSounds();
    Form4& form = open();

    program.prompts.expectMessage(msgbox::kYes);
    // The exception is thrown while the dialog is open, so it passes through the window's own
    // code, which has to catch it and answer with the message expected next. The path given here
    // must never become the sound.
    program.prompts.expectOpenFile(QStringLiteral("/snd/never.wav")).whileOpen([] {
        throw std::bad_alloc();
    });
    program.prompts.expectMessage();
    clickOn(controlAt<Panel3D>(&form, QStringLiteral("SSPanel1"), 4));

    ASSERT_EQ(program.prompts.shown().size(), 3u);
    const PromptRecord& told = program.prompts.shown()[2];
    EXPECT_EQ(told.text,
              QStringLiteral("You do not have enough memory to load this sound. Shut off "
                             "other applications and try again."));
    EXPECT_EQ(told.caption, QStringLiteral("Error Message"));
    EXPECT_EQ(told.buttons, msgbox::kOkOnly);
    EXPECT_EQ(state().CongratsSound, "CONGRATS.WAV");
    // The error sound as it stands, after the two cues.
    EXPECT_EQ(program.sound.played, QByteArrayList({"INFO.WAV", "QUESTION.WAV", "ERROR.WAV"}));
    EXPECT_TRUE(form.isVisible());
}

TEST_F(DefaultSoundsTest, ExitClosesTheWindowAndAChangeStaysInEffect) {
    useDistinctSounds();
    Form4& form = open();
    program.prompts.expectMessage(msgbox::kYes);
    program.prompts.expectOpenFile(QStringLiteral("/snd/right.wav"));
    clickOn(controlAt<Panel3D>(&form, QStringLiteral("SSPanel1"), 1));

    clickOn(control<Panel3D>(&form, QStringLiteral("Command3d1")));
    EXPECT_FALSE(form.isVisible());
    // Deferred deletion normally waits for the event loop, which the test does not run here, so it
    // is delivered by hand. The window is gone afterwards, and the form reference must not be used
    // below this point.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(ctx().windows.find(WindowId::Form4), nullptr);

    // Drops the cues of the click, so that the list holds just the one played next. Random choice
    // is off, so that cue plays the current sound, which has outlived the window it was chosen in.
    program.sound.played.clear();
    playSoundCue(ctx(), kCorrectSound);
    EXPECT_EQ(program.sound.played, QByteArrayList{"/snd/right.wav"});
}

TEST_F(DefaultSoundsTest, EveryControlSitsAtItsPlaceAndTheWindowAtItsOwn) {
    startInEmptyDirectory(program);
    Form4& form = open();
    // Left, top, width and height are in twips and are converted before being compared with the
    // widget's geometry in pixels.
    const struct {
        QWidget* control;
        int left, top, width, height;
    } places[] = {
        {control<Panel3D>(&form, QStringLiteral("SSPanel2")), 525, 90, 3240, 495},
        {controlAt<Panel3D>(&form, QStringLiteral("SSPanel1"), 0), 1065, 855, 2040, 420},
        {controlAt<Panel3D>(&form, QStringLiteral("SSPanel1"), 1), 1065, 1320, 2040, 420},
        {controlAt<Panel3D>(&form, QStringLiteral("SSPanel1"), 2), 1065, 1770, 2040, 420},
        {controlAt<Panel3D>(&form, QStringLiteral("SSPanel1"), 3), 1065, 2205, 2040, 420},
        {controlAt<Panel3D>(&form, QStringLiteral("SSPanel1"), 4), 1065, 2640, 2040, 420},
        {control<Panel3D>(&form, QStringLiteral("panel3d1")), 465, 3285, 3420, 375},
        {control<Panel3D>(&form, QStringLiteral("Command3d1")), 3015, 4050, 990, 390},
    };
    for (const auto& p : places)
        EXPECT_EQ(p.control->geometry(), twips::rect(p.left, p.top, p.width, p.height))
            << p.control->objectName().toStdString();
    EXPECT_EQ(control<Panel3D>(&form, "SSPanel2")->caption(),
              QStringLiteral("Default Sounds Entry"));
    EXPECT_EQ(control<Panel3D>(&form, "panel3d1")->caption(),
              QStringLiteral("Click on the categoory to change"));
    EXPECT_EQ(control<Panel3D>(&form, "Command3d1")->caption(), QStringLiteral("Exit"));
    // One control array: five panels named SSPanel1, with the indexes 0 to 4.
    EXPECT_EQ(form.findChildren<Panel3D*>(QStringLiteral("SSPanel1")).size(), 5);
    for (int k = 0; k < 5; ++k)
        EXPECT_NE(controlAt<Panel3D>(&form, QStringLiteral("SSPanel1"), k), nullptr);
    EXPECT_EQ(form.size(), twips::rect(0, 0, 4155, 4620).size());
    EXPECT_EQ(form.pos(), twips::point(5685, 2010));
    EXPECT_TRUE(form.windowTitle().isEmpty());

    // Every caption must fit its panel, less 3 pixels at the left and right and 2 at the top and
    // bottom. The measured rectangle of the wrapped text can grow beyond the room it is given, so
    // a caption too long for its panel fails the containment check.
    for (Panel3D* panel : form.findChildren<Panel3D*>()) {
        const QRect room = panel->rect().adjusted(3, 2, -3, -2);
        const QRect needed = panel->fontMetrics().boundingRect(
            room, Qt::AlignCenter | Qt::TextWordWrap, panel->caption());
        EXPECT_TRUE(room.contains(needed)) << panel->caption().toStdString();
    }
}

}  // namespace
