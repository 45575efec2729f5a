// SPDX-License-Identifier: GPL-3.0-or-later
// The six sound list files, the random pick and the silence of PlaySoundFile,
// met as a user meets them: through the directory the program keeps its
// files in and the messages it shows.
#include "sound/sound_lists.h"
#include "tests/sound/sound_test_support.h"

#include <QDir>
#include <random>
#include <span>

namespace {

// Puts list files into a test program's folder, loads them into the state, saves the state back
// and compares files, state and messages with exact expected values. The state sits in the middle:
// a load fills five current sounds and five lists, a pick copies one list entry into the current
// sound of its kind, and a cue hands that sound to the recording player. Expected messages are
// queued before the call that shows them, and random draws before the pick that uses them. The
// order of the names below matters, because the first start must report missing files in this
// sequence.
const QStringList kFilesInOrder = {
    QStringLiteral("SNDNORND.DAT"), QStringLiteral("SNDERR.DAT"), QStringLiteral("SNDCOR.DAT"),
    QStringLiteral("SNDQUE.DAT"),   QStringLiteral("SNDCON.DAT"), QStringLiteral("SNDINF.DAT"),
};

// The whole message for a missing file, compared for equality, so a change of wording in the
// program has to be made here too.
QString missingText(const QString& file) {
    return file + QStringLiteral(" wasn't found. It will be created when you exit.");
}

// Adds nothing to the base and only gives these tests their own suite name. googletest builds a
// new fixture for each test, so files, state and prompts do not carry over from one to the next.
class SoundListsTest : public ProgramTest {};

TEST_F(SoundListsTest, FirstStartTellsOfEachMissingFileInOrderAndSetsTheDefaults) {
    // One answer per file has to be waiting before the load, since the messages come up while it
    // runs.
    for (int i = 0; i < 6; ++i)
        program.prompts.expectMessage();
    LoadSoundLists(ctx());

    const auto& shown = program.prompts.shown();
    // An ASSERT, because the loop below indexes six entries and would read past the end if fewer
    // had been shown.
    ASSERT_EQ(shown.size(), 6u);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(shown[i].kind, PromptRecord::Kind::Message);
        EXPECT_EQ(shown[i].text, missingText(kFilesInOrder[i]));
        EXPECT_EQ(shown[i].caption, QStringLiteral("Numerola"));
        EXPECT_EQ(shown[i].buttons, msgbox::kOkOnly);
    }

    const ProgramState& s = state();
    EXPECT_EQ(s.CongratsSound, "HOORAH.WAV");
    EXPECT_EQ(s.QuestionSound, "MESSAGE.WAV");
    EXPECT_EQ(s.ErrorSound, "WHYME.WAV");
    EXPECT_EQ(s.CorrectSound, "MOVING.WAV");
    EXPECT_EQ(s.InfoSound, "MESSAGE.WAV");
    // Spans let lists of ten and of five slots go through one loop; they only refer to the arrays
    // inside the state. The info list starts with "MESSAGE", without the ".WAV" that the current
    // info sound has, and both spellings are checked exactly.
    const std::pair<std::span<const SoundName>, QByteArray> lists[] = {
        {s.ErrorSoundList, "WHYME.WAV"},      {s.CorrectSoundList, "MOVING.WAV"},
        {s.QuestionSoundList, "MESSAGE.WAV"}, {s.CongratsSoundList, "HOORAH.WAV"},
        {s.InfoSoundList, "MESSAGE"},
    };
    for (const auto& [entries, first] : lists) {
        EXPECT_EQ(entries[0], first);
        for (size_t i = 1; i < entries.size(); ++i)
            EXPECT_TRUE(entries[i].isEmpty()) << first.constData() << " slot " << i;
    }
}

TEST_F(SoundListsTest, ExitAfterAFirstStartWritesTheSixFilesByteForByte) {
    startInEmptyDirectory(program);
    SaveSoundLists(ctx());

    // The line order is the file format: congratulations, question, error, correct, info. Nothing
    // in the file labels the lines, so swapping two of them would swap the sounds at the next
    // load.
    EXPECT_EQ(program.readFile("SNDNORND.DAT"),
              "HOORAH.WAV\r\nMESSAGE.WAV\r\nWHYME.WAV\r\nMOVING.WAV\r\nMESSAGE.WAV\r\n");
    // Every slot gets a line even when it is free: one name and nine bare line ends make the ten
    // error slots. The five-slot lists below have one name and four line ends.
    EXPECT_EQ(program.readFile("SNDERR.DAT"), "WHYME.WAV\r\n" + QByteArray("\r\n").repeated(9));
    EXPECT_EQ(program.readFile("SNDCOR.DAT"), "MOVING.WAV\r\n" + QByteArray("\r\n").repeated(9));
    EXPECT_EQ(program.readFile("SNDQUE.DAT"), "MESSAGE.WAV\r\n" + QByteArray("\r\n").repeated(4));
    EXPECT_EQ(program.readFile("SNDCON.DAT"), "HOORAH.WAV\r\n" + QByteArray("\r\n").repeated(4));
    EXPECT_EQ(program.readFile("SNDINF.DAT"), "MESSAGE\r\n" + QByteArray("\r\n").repeated(4));
    // Nothing else is left behind, such as a half-written temporary file.
    EXPECT_EQ(QDir(program.dir()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot),
              QStringList({"SNDCON.DAT", "SNDCOR.DAT", "SNDERR.DAT", "SNDINF.DAT", "SNDNORND.DAT",
                           "SNDQUE.DAT"}));
    // The six messages of the first start were cleared by the helper, so an empty record here
    // means that the save itself was silent.
    EXPECT_TRUE(program.prompts.shown().empty());
}

TEST_F(SoundListsTest, TheStartAfterAnExitShowsNoMessageAndFindsTheSameSounds) {
    startInEmptyDirectory(program);
    SaveSoundLists(ctx());

    // A second program with a state of its own stands for the next start. Making the first
    // program's folder current lets it load the files just saved there, so equal lists can only
    // have come through the files.
    TestProgram later;
    QDir::setCurrent(program.dir());
    LoadSoundLists(*later.ctx);
    EXPECT_TRUE(later.prompts.shown().empty());
    EXPECT_EQ(later.state().ErrorSoundList, program.state().ErrorSoundList);
    EXPECT_EQ(later.state().InfoSoundList, program.state().InfoSoundList);
    EXPECT_EQ(later.state().CongratsSound, "HOORAH.WAV");
    EXPECT_EQ(later.state().InfoSound, "MESSAGE.WAV");
    for (size_t i = 1; i < 10; ++i)
        EXPECT_TRUE(later.state().ErrorSoundList[i].isEmpty());
}

// Names are the file system's bytes: commas, leading blanks, non-UTF-8 bytes
// and the "EMPTY" marker all come back as they were.
TEST_F(SoundListsTest, NamesComeBackUnchangedThroughALoadAndASave) {
    SoundFiles files;
    // These five lines are the current sounds, in the order congratulations, question, error,
    // correct, info. The fifth is the text "EMPTY", which the load must hand to the info sound as
    // it stands instead of turning it into an empty name.
    files.current = {"/snd/ta, da.wav", "  two blanks.wav", "/snd/caf\xe9.wav", "C:\\WIN\\DING.WAV",
                     "EMPTY"};
    // Ten entries fill the ten error slots exactly, with free ones in between, so a load that
    // skipped blank lines would move "last.wav" out of the last slot.
    files.error = {"a,b,c.wav",     "   x.wav",       "", "EMPTY", "\xff\xfe raw.wav",
                   "tab\there.wav", "\"quoted\".wav", "", "",      "last.wav"};
    files.info = {"MESSAGE", "EMPTY", "", "semi;colon.wav", " "};
    files.writeTo(program);
    QMap<QString, QByteArray> before;
    for (const QString& name : kFilesInOrder)
        before[name] = program.readFile(name);

    LoadSoundLists(ctx());
    EXPECT_TRUE(program.prompts.shown().empty());
    EXPECT_EQ(state().CongratsSound, "/snd/ta, da.wav");
    EXPECT_EQ(state().QuestionSound, "  two blanks.wav");
    EXPECT_EQ(state().ErrorSound, "/snd/caf\xe9.wav");
    EXPECT_EQ(state().InfoSound, "EMPTY");
    EXPECT_EQ(state().ErrorSoundList[1], "   x.wav");
    EXPECT_EQ(state().ErrorSoundList[4], "\xff\xfe raw.wav");
    EXPECT_EQ(state().InfoSoundList[4], " ");

    // The files are removed first so that the comparison below sees only what the save wrote. With
    // the old ones still there, a save that did nothing would pass.
    for (const QString& name : kFilesInOrder)
        QFile::remove(program.path(name));
    SaveSoundLists(ctx());
    for (const QString& name : kFilesInOrder)
        EXPECT_EQ(program.readFile(name), before[name]) << name.toStdString();
}

TEST_F(SoundListsTest, LinesBeyondTheSlotsAreIgnoredAndTheNextSaveWritesOnlyTheSlots) {
    SoundFiles files;
    files.current << "SIXTH.WAV";
    // Twelve lines for ten slots, and below seven lines for five. The third argument fills the
    // lines after the first with a name instead of leaving them empty, so the last slot can be
    // seen to hold a real entry.
    files.error = firstThenEmpty("E0.WAV", 12, "MORE.WAV");
    files.question = firstThenEmpty("Q0.WAV", 7, "MORE.WAV");
    files.writeTo(program);

    LoadSoundLists(ctx());
    EXPECT_TRUE(program.prompts.shown().empty());
    // The fifth line, not the sixth: "SIXTH.WAV" must not overwrite the last of the five current
    // sounds.
    EXPECT_EQ(state().InfoSound, "MESSAGE.WAV");
    EXPECT_EQ(state().ErrorSoundList[9], "MORE.WAV");
    EXPECT_EQ(state().QuestionSoundList[4], "MORE.WAV");

    SaveSoundLists(ctx());
    EXPECT_EQ(program.readFile("SNDNORND.DAT").count("\r\n"), 5);
    // The save writes from the slots, so the two surplus lines are gone: 12 lines were read and 10
    // come back. The question list goes from 7 to 5 in the same way.
    EXPECT_EQ(program.readFile("SNDERR.DAT"), crlfLines(firstThenEmpty("E0.WAV", 10, "MORE.WAV")));
    EXPECT_EQ(program.readFile("SNDQUE.DAT"), crlfLines(firstThenEmpty("Q0.WAV", 5, "MORE.WAV")));
}

// A short file (made by hand, or cut off) leaves the entries it does not reach
// free, without a message; the next save writes every slot.
TEST_F(SoundListsTest, AShortFileLeavesTheSlotsItDoesNotReachFreeWithoutAMessage) {
    // Writing a complete set first keeps the files that are not replaced below from adding a
    // missing-file message.
    SoundFiles files;
    files.writeTo(program);
    program.writeFile("SNDNORND.DAT", "C.WAV\r\nQ.WAV");  // last line without its end
    program.writeFile("SNDERR.DAT", "E0.WAV\r\nE1.WAV\r\n");
    program.writeFile("SNDCON.DAT", "");
    program.writeFile("SNDINF.DAT", "I0.WAV\nI1.WAV\n");  // line feeds alone

    LoadSoundLists(ctx());
    EXPECT_TRUE(program.prompts.shown().empty());
    EXPECT_EQ(state().CongratsSound, "C.WAV");
    EXPECT_EQ(state().QuestionSound, "Q.WAV");
    // A free entry stays empty here and does not fall back to "WHYME.WAV"; defaults belong to a
    // file that is missing or unreadable, not to one that is short.
    EXPECT_TRUE(state().ErrorSound.isEmpty());
    EXPECT_TRUE(state().InfoSound.isEmpty());
    EXPECT_EQ(state().ErrorSoundList[1], "E1.WAV");
    for (size_t i = 2; i < 10; ++i)
        EXPECT_TRUE(state().ErrorSoundList[i].isEmpty());
    // The file exists with no bytes in it, which counts as a list with five free slots and not as
    // a missing file.
    for (const SoundName& slot : state().CongratsSoundList)
        EXPECT_TRUE(slot.isEmpty());
    EXPECT_EQ(state().InfoSoundList[1], "I1.WAV");

    SaveSoundLists(ctx());
    // The two names read are followed by three bare line ends for the slots the file did not
    // reach. "Q.WAV" also gains the line end it lacked.
    EXPECT_EQ(program.readFile("SNDNORND.DAT"), "C.WAV\r\nQ.WAV\r\n\r\n\r\n\r\n");
    EXPECT_EQ(program.readFile("SNDERR.DAT"),
              "E0.WAV\r\nE1.WAV\r\n" + QByteArray("\r\n").repeated(8));
    EXPECT_EQ(program.readFile("SNDCON.DAT"), QByteArray("\r\n").repeated(5));
}

TEST_F(SoundListsTest, EachMissingFileAloneGetsItsDefaultsAndItsOwnMessage) {
    for (const QString& missing : kFilesInOrder) {
        // A fresh program per round keeps the state and files of one missing name from hiding the
        // effect of the next.
        TestProgram run;
        SoundFiles files;
        // Single letters differ from every default, so a value in the state shows whether it came
        // from the file or from the fallback.
        files.current = {"C", "Q", "E", "R", "I"};
        files.error = firstThenEmpty("MINE.WAV", 10);
        files.correct = firstThenEmpty("MINE.WAV", 10);
        files.question = firstThenEmpty("MINE.WAV", 5);
        files.congrats = firstThenEmpty("MINE.WAV", 5);
        files.info = firstThenEmpty("MINE.WAV", 5);
        files.writeTo(run);
        QFile::remove(run.path(missing));
        // Letter case counts: a file of the same name in other letters is no match.
        run.writeFile(missing.toLower(), "LOWER.WAV\r\n");

        run.prompts.expectMessage();
        LoadSoundLists(*run.ctx);
        ASSERT_EQ(run.prompts.shown().size(), 1u);
        EXPECT_EQ(run.prompts.shown()[0].text, missingText(missing));

        const ProgramState& s = run.state();
        const bool currentMissing = missing == QLatin1String("SNDNORND.DAT");
        EXPECT_EQ(s.CongratsSound, currentMissing ? "HOORAH.WAV" : "C");
        EXPECT_EQ(s.InfoSound, currentMissing ? "MESSAGE.WAV" : "I");
        // Each list is paired with its file and its fallback, so one loop can check that only the
        // missing file's list took its default while the other four kept "MINE.WAV".
        const std::tuple<QString, std::span<const SoundName>, QByteArray> lists[] = {
            {"SNDERR.DAT", s.ErrorSoundList, "WHYME.WAV"},
            {"SNDCOR.DAT", s.CorrectSoundList, "MOVING.WAV"},
            {"SNDQUE.DAT", s.QuestionSoundList, "MESSAGE.WAV"},
            {"SNDCON.DAT", s.CongratsSoundList, "HOORAH.WAV"},
            {"SNDINF.DAT", s.InfoSoundList, "MESSAGE"},
        };
        for (const auto& [file, entries, fallback] : lists) {
            EXPECT_EQ(entries[0], file == missing ? fallback : QByteArray("MINE.WAV"))
                << missing.toStdString();
            EXPECT_TRUE(entries[1].isEmpty());
        }
    }
}

TEST_F(SoundListsTest, AFilePresentButUnreadableIsToldApartFromAMissingOne) {
    SoundFiles files;
    files.writeTo(program);
    QFile::remove(program.path("SNDCOR.DAT"));
    // A folder under the file's name makes the name present while there is no file content to
    // read, whatever the permissions of the user running the test.
    ASSERT_TRUE(QDir(program.dir()).mkdir("SNDCOR.DAT"));

    program.prompts.expectMessage();
    LoadSoundLists(ctx());
    ASSERT_EQ(program.prompts.shown().size(), 1u);
    EXPECT_EQ(program.prompts.shown()[0].text,
              QStringLiteral("SNDCOR.DAT is a folder, so its default sounds are used. It is left "
                             "as it is."));
    // The exclamation box separates this case from a missing file, which uses the plain OK box.
    EXPECT_EQ(program.prompts.shown()[0].buttons, msgbox::kOkExclamation);
    EXPECT_EQ(state().CorrectSoundList[0], "MOVING.WAV");
}

// A file that cannot be written is named in a message; the other five are
// still written whole.
TEST_F(SoundListsTest, AFileThatCannotBeWrittenIsToldAndTheOthersAreStillWritten) {
    startInEmptyDirectory(program);
    // The old content is 41 bytes and the new file 29, so a save that wrote over the start without
    // cutting the rest would leave a tail, which the exact comparison below would catch.
    program.writeFile("SNDERR.DAT", "OLD CONTENT THAT IS LONGER THAN THE NEW\r\n");
    // The blocked name is third of the six, so the checks on the question, congratulations and
    // info files show that the save goes on after a failure.
    ASSERT_TRUE(QDir(program.dir()).mkdir("SNDCOR.DAT"));

    program.prompts.expectMessage();
    SaveSoundLists(ctx());

    ASSERT_EQ(program.prompts.shown().size(), 1u);
    const PromptRecord& told = program.prompts.shown()[0];
    EXPECT_TRUE(told.text.contains(QLatin1String("SNDCOR.DAT"))) << told.text.toStdString();
    EXPECT_EQ(told.buttons, msgbox::kOkExclamation);
    EXPECT_EQ(told.caption, QStringLiteral("Numerola"));
    EXPECT_EQ(program.readFile("SNDERR.DAT"), "WHYME.WAV\r\n" + QByteArray("\r\n").repeated(9));
    EXPECT_EQ(program.readFile("SNDINF.DAT"), "MESSAGE\r\n" + QByteArray("\r\n").repeated(4));
    EXPECT_FALSE(program.readFile("SNDNORND.DAT").isEmpty());
    EXPECT_FALSE(program.readFile("SNDQUE.DAT").isEmpty());
    EXPECT_FALSE(program.readFile("SNDCON.DAT").isEmpty());
}

class PickRandomSoundTest : public ProgramTest {
protected:
    // The lambda owns its engine and is mutable because each call advances it. A fixed seed
    // repeats the same draws on a given standard library. The distribution excludes 1.0, which
    // keeps the whole part of N x r below N.
    void useRealRandom(unsigned seed) {
        program.random.generator = [engine = std::mt19937(seed)]() mutable {
            return std::uniform_real_distribution<double>(0.0, 1.0)(engine);
        };
    }
};

// The slot index is the whole part of N x r.
TEST_F(PickRandomSoundTest, EachDrawPicksTheSlotWholePartOfNTimesR) {
    for (int i = 0; i < 10; ++i)
        state().ErrorSoundList[i] = "E" + QByteArray::number(i);
    for (int i = 0; i < 5; ++i)
        state().CongratsSoundList[i] = "C" + QByteArray::number(i);
    // Values on both sides of a slot border. With ten slots 0.0999 gives 0.999 and so slot 0,
    // while 0.1 gives slot 1. With five slots 0.79 gives 3.95 and slot 3, and 0.999 gives 4.995
    // and slot 4, the last one.
    const struct {
        SoundKind kind;
        double r;
        QByteArray expected;
    } cases[] = {
        {kErrorSound, 0.0, "E0"},    {kErrorSound, 0.0999, "E0"},  {kErrorSound, 0.1, "E1"},
        {kErrorSound, 0.95, "E9"},   {kErrorSound, 0.99999, "E9"}, {kCongratsSound, 0.0, "C0"},
        {kCongratsSound, 0.2, "C1"}, {kCongratsSound, 0.79, "C3"}, {kCongratsSound, 0.999, "C4"},
    };
    for (const auto& c : cases) {
        program.random.values = {c.r};
        PickRandomSound(ctx(), c.kind);
        EXPECT_EQ(currentSound(state(), c.kind), c.expected) << c.r;
    }
}

TEST_F(PickRandomSoundTest, FreeSlotsAreDrawnAgainAndNeverGiven) {
    state().QuestionSoundList = {"", "EMPTY", "Q2.WAV", "", "EMPTY"};
    // Over five slots these draws give 0, 1, 3, 4 and 2. The first four land on an empty name or
    // the "EMPTY" marker, both of which count as free, and only the fifth reaches "Q2.WAV".
    program.random.values = {0.0, 0.3, 0.7, 0.9, 0.5};
    PickRandomSound(ctx(), kQuestionSound);
    EXPECT_EQ(state().QuestionSound, "Q2.WAV");
    EXPECT_TRUE(program.random.values.empty());  // the four free draws came first

    state().ErrorSoundList = {"A", "", "EMPTY", "B", "", "", "EMPTY", "C", "", ""};
    useRealRandom(7);
    QSet<QByteArray> given;
    // With 500 picks over three used slots, missing one by chance is practically impossible. Equal
    // sets then show two things: no free slot was given, and each used one can be reached.
    for (int i = 0; i < 500; ++i) {
        PickRandomSound(ctx(), kErrorSound);
        given << state().ErrorSound;
    }
    EXPECT_EQ(given, QSet<QByteArray>({"A", "B", "C"}));
}

TEST_F(PickRandomSoundTest, AListWithOneUsedSlotAlwaysGivesIt) {
    useRealRandom(11);
    for (const SoundKind kind :
         {kInfoSound, kErrorSound, kCorrectSound, kQuestionSound, kCongratsSound}) {
        TestProgram run;
        run.random.generator = program.random.generator;
        ProgramState& s = run.state();
        // The array follows the numbering of the kinds, because the kind minus one is the index
        // into it. Reordering the entries would test one kind's pick against another kind's list.
        std::span<SoundName> lists[] = {s.InfoSoundList, s.ErrorSoundList, s.CorrectSoundList,
                                        s.QuestionSoundList, s.CongratsSoundList};
        std::span<SoundName> entries = lists[kind - 1];
        // The last slot, then one in the middle with "EMPTY" around it.
        for (size_t used : {entries.size() - 1, size_t(2)}) {
            // The fill also wipes the name left by the previous round, so exactly one slot is used
            // each time. The first round surrounds it with empty names, the second with the
            // marker.
            std::fill(entries.begin(), entries.end(),
                      used == 2 ? QByteArray("EMPTY") : QByteArray());
            entries[used] = "ONLY.WAV";
            for (int i = 0; i < 50; ++i) {
                // Resetting the current sound before each pick exposes a pick that changes
                // nothing, which would otherwise pass on the result of the one before.
                currentSound(s, kind) = "BEFORE.WAV";
                PickRandomSound(*run.ctx, kind);
                ASSERT_EQ(currentSound(s, kind), "ONLY.WAV") << "kind " << kind << " slot " << used;
            }
        }
    }
}

TEST_F(PickRandomSoundTest, AKindOutsideOneToFiveChangesNothing) {
    // The load gives each kind a current sound that is not empty, so clearing one by mistake would
    // show.
    startInEmptyDirectory(program);
    ProgramState before = state();
    // The direct neighbours of the valid range, a negative number and a large one.
    for (const Integer kind : {Integer(0), Integer(6), Integer(-1), Integer(32767)}) {
        program.random.values = {0.5};
        PickRandomSound(ctx(), kind);
        // The queued draw is still there, so the kind is rejected before a random number is taken.
        EXPECT_EQ(program.random.values.size(), 1u) << kind;
    }
    for (const SoundKind kind :
         {kInfoSound, kErrorSound, kCorrectSound, kQuestionSound, kCongratsSound})
        EXPECT_EQ(currentSound(state(), kind), currentSound(before, kind));
}

// Only a hand-made file can leave a list without a used slot; the pick ends
// and the current sound stays empty, so nothing plays.
TEST_F(PickRandomSoundTest, AListWithNoUsedSlotEndsWithTheCurrentSoundEmpty) {
    SoundFiles files;
    files.congrats = {"EMPTY", "", "EMPTY", "", "EMPTY"};
    files.writeTo(program);
    LoadSoundLists(ctx());
    useRealRandom(3);

    // The load set this sound to "HOORAH.WAV", so finding it empty afterwards shows that the pick
    // cleared it and did not merely leave it alone.
    playSoundCue(ctx(), kCongratsSound);
    EXPECT_TRUE(state().CongratsSound.isEmpty());
    // The cue still reaches the player once, with an empty name.
    ASSERT_EQ(program.sound.played.size(), 1u);
    EXPECT_TRUE(program.sound.played[0].isEmpty());
}

TEST_F(SoundListsTest, ACueWithRandomChoiceOffPlaysTheCurrentSoundUnchanged) {
    startInEmptyDirectory(program);
    state().RandomSoundOn = 0;
    state().CorrectSound = "MINE.WAV";
    // The second cue needs this draw: 10 x 0.0 is slot 0, which holds "MOVING.WAV" after a first
    // start.
    program.random.values = {0.0};
    playSoundCue(ctx(), kCorrectSound);
    EXPECT_EQ(program.sound.played, QByteArrayList{"MINE.WAV"});
    EXPECT_EQ(state().CorrectSound, "MINE.WAV");

    // Random choice on: the pick happens whether or not sound is on.
    state().RandomSoundOn = True;
    state().SoundOn = 0;
    playSoundCue(ctx(), kCorrectSound);
    EXPECT_EQ(state().CorrectSound, "MOVING.WAV");
    // Still the one entry from the first cue: the second changed the current sound but played
    // nothing.
    EXPECT_EQ(program.sound.played.size(), 1u);
}

TEST_F(SoundListsTest, PlaySoundFilePlaysOnlyWhileSoundOnIsMinusOne) {
    // 1 and -2 are not zero and still stay silent, so the switch is compared with -1 and not
    // merely tested for being set.
    for (const Integer soundOn : {Integer(0), Integer(1), Integer(-2)}) {
        state().SoundOn = soundOn;
        PlaySoundFile(ctx(), "WELCOME.WAV");
    }
    EXPECT_TRUE(program.sound.played.isEmpty());
    state().SoundOn = True;
    PlaySoundFile(ctx(), "WELCOME.WAV");
    EXPECT_EQ(program.sound.played, QByteArrayList{"WELCOME.WAV"});
}

}  // namespace
