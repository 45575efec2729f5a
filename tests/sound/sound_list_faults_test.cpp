// SPDX-License-Identifier: GPL-3.0-or-later
// The sound lists when the disk fails at exit: a full disk, a folder that is
// gone. Each file that cannot be written is named in a message, the program
// still ends, and every list stored before stays as it was, byte for byte.
#include "platform/data_file.h"
#include "shell/program.h"
#include "tests/sound/sound_test_support.h"
#include "tests/support/faults.h"

#include <sys/stat.h>
#include <QTemporaryDir>

namespace {

const QStringList kFiles = {"SNDNORND.DAT", "SNDERR.DAT", "SNDCOR.DAT",
                            "SNDQUE.DAT",   "SNDCON.DAT", "SNDINF.DAT"};

class SoundListFaults : public ProgramTest {
protected:
    // Starts on the lists of an earlier session and opens the main menu.
    QWidget* startWithStoredLists() {
        stored.error[4] = "C:\\SOUNDS\\BOING.WAV";
        stored.writeTo(program);
        for (const QString& name : kFiles)
            before[name] = program.readFile(name);
        LoadSoundLists(ctx());
        ctx().windows.show(WindowId::MENUFORM);
        return ctx().windows.find(WindowId::MENUFORM);
    }
    void exitThroughTheMenu(QWidget* menu) { clickOn(control(menu, "SSPanel7")); }

    QStringList messagesNamingFiles() {
        QStringList named;
        for (const PromptRecord& p : program.prompts.shown()) {
            EXPECT_EQ(p.buttons, msgbox::kOkExclamation);
            for (const QString& name : kFiles)
                if (p.text.contains(name))
                    named << name;
        }
        return named;
    }

    SoundFiles stored;
    QMap<QString, QByteArray> before;
};

TEST_F(SoundListFaults, ADiskThatFillsUpAtExitKeepsTheStoredListsOfTheFilesItCouldNotWrite) {
    QWidget* menu = startWithStoredLists();
    ASSERT_NE(menu, nullptr);
    // Changes of this session, each in a file the full disk will refuse.
    state().ErrorSoundList[1] = "NEW.WAV";
    state().CongratsSound = "CHEER.WAV";
    state().InfoSoundList[1] = "DING";
    // Room for files of 30 bytes: the new SNDNORND.DAT and SNDERR.DAT do not
    // fit, the other four do.
    program.prompts.expectMessage().expectMessage();
    {
        FileSizeLimit diskFull(30);
        exitThroughTheMenu(menu);
    }

    EXPECT_EQ(program.exit.ended, 1);
    EXPECT_EQ(messagesNamingFiles(), QStringList({"SNDNORND.DAT", "SNDERR.DAT"}));
    EXPECT_EQ(program.readFile("SNDNORND.DAT"), before["SNDNORND.DAT"]);
    EXPECT_EQ(program.readFile("SNDERR.DAT"), before["SNDERR.DAT"]);
    EXPECT_EQ(program.readFile("SNDINF.DAT"), crlfLines({"MESSAGE", "DING", "", "", ""}));
    for (const QString& name : QStringList{"SNDCOR.DAT", "SNDQUE.DAT", "SNDCON.DAT"})
        EXPECT_EQ(program.readFile(name), before[name]) << name.toStdString();
    // No half-written copy is left beside them.
    QStringList sorted = kFiles;
    sorted.sort();
    EXPECT_EQ(namesIn(program.dir()), sorted);
}

TEST_F(SoundListFaults, AFolderThatIsGoneAtExitNamesEveryFileAndStillEnds) {
    QWidget* menu = startWithStoredLists();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(removeCurrentDirectory());
    for (int i = 0; i < 6; ++i)
        program.prompts.expectMessage();

    exitThroughTheMenu(menu);

    EXPECT_EQ(program.exit.ended, 1);
    EXPECT_EQ(messagesNamingFiles(), kFiles);
    for (const PromptRecord& p : program.prompts.shown())
        EXPECT_TRUE(p.text.contains("could not be saved")) << p.text.toStdString();
}

TEST_F(SoundListFaults, AListFileThatCannotBeReadIsToldApartFromAMissingOne) {
    // A folder where SNDERR.DAT should be: present, but no file to read.
    stored.writeTo(program);
    ASSERT_TRUE(QFile::remove(program.path("SNDERR.DAT")));
    ASSERT_TRUE(QDir(program.dir()).mkdir("SNDERR.DAT"));
    program.prompts.expectMessage();

    LoadSoundLists(ctx());

    ASSERT_EQ(program.prompts.shown().size(), 1u);
    EXPECT_TRUE(program.prompts.shown()[0].text.startsWith("SNDERR.DAT"));
    EXPECT_EQ(state().ErrorSoundList[0], "WHYME.WAV");
}

// A list far larger than any the program writes (another file under its
// name, or a damaged one) is told at the start as kept, and kept at exit.
TEST_F(SoundListFaults, AListTooLargeToReadIsKeptAtExitAsTheStartSaid) {
    stored.writeTo(program);
    const QByteArray large(int(kLargestSoundList) + 1, 'x');
    program.writeFile("SNDERR.DAT", large);
    program.prompts.expectMessage();
    LoadSoundLists(ctx());
    ASSERT_EQ(program.prompts.shown().size(), 1u);
    EXPECT_EQ(program.prompts.shown()[0].text,
              "SNDERR.DAT is larger than 1 MB, far more than such a file holds, so its default "
              "sounds are used. It is left as it is.");

    program.prompts.clear();
    program.prompts.expectMessage();
    SaveSoundLists(ctx());

    ASSERT_EQ(program.prompts.shown().size(), 1u);
    EXPECT_EQ(program.prompts.shown()[0].text,
              "The sound list SNDERR.DAT is larger than 1 MB, far more than such a file holds, "
              "so it is not replaced and changes to it are lost.");
    EXPECT_EQ(program.readFile("SNDERR.DAT"), large);
}

// A link out of the folder, a link to an endless device, a pipe: each is
// named at load without blocking or reading without end, its defaults are
// used, and at exit it is not written through.
TEST_F(SoundListFaults, AListThatIsNotAPlainFileIsNamedAndNeverWrittenThrough) {
    stored.writeTo(program);
    QTemporaryDir outside;
    const QString target = outside.filePath("elsewhere.txt");
    {
        QFile file(target);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a sound list\r\n");
    }
    for (const char* name : {"SNDERR.DAT", "SNDCOR.DAT", "SNDINF.DAT"})
        ASSERT_TRUE(QFile::remove(program.path(name)));
    ASSERT_TRUE(QFile::link(target, program.path("SNDERR.DAT")));
    ASSERT_TRUE(QFile::link("/dev/zero", program.path("SNDCOR.DAT")));
    ASSERT_EQ(mkfifo(QFile::encodeName(program.path("SNDINF.DAT")).constData(), 0644), 0);
    program.prompts.expectMessage().expectMessage().expectMessage();

    LoadSoundLists(ctx());

    const auto& shown = program.prompts.shown();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].text,
              "SNDERR.DAT is a link, so its default sounds are used. It is left "
              "as it is.");
    EXPECT_TRUE(shown[1].text.startsWith("SNDCOR.DAT is a link"));
    EXPECT_TRUE(shown[2].text.startsWith("SNDINF.DAT is a named pipe"));
    EXPECT_EQ(state().ErrorSoundList[0], "WHYME.WAV");
    EXPECT_EQ(state().CorrectSoundList[0], "MOVING.WAV");

    program.prompts.clear();
    program.prompts.expectMessage().expectMessage().expectMessage();
    SaveSoundLists(ctx());
    EXPECT_EQ(messagesNamingFiles(), QStringList({"SNDERR.DAT", "SNDCOR.DAT", "SNDINF.DAT"}));
    QFile file(target);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "not a sound list\r\n");
    EXPECT_TRUE(QFileInfo(program.path("SNDERR.DAT")).isSymLink());
    EXPECT_EQ(datafile::kindOf(program.path("SNDINF.DAT")), datafile::Kind::Pipe);
}

}  // namespace
