// SPDX-License-Identifier: GPL-3.0-or-later
// The six sound list files as a start finds them: the same bytes in each.
// Loading fills every slot from its line or leaves it free, an exit writes
// exactly 5 or 10 lines per file, and the next start reads back the very
// same lists and current sounds.
#include "fuzz/fuzz_support.h"
#include "sound/sound_lists.h"

#include <cstdint>

namespace {

// Sends one input through a round trip: the bytes go into six files, are loaded into one program
// context, saved from it and loaded into a second, which sameSounds compares with the first. The
// file names are relative, so the scratch directory has to be entered before the first write.
// Saving replaces the input files, so the expected slots are worked out from the bytes in memory.
const char* const kFiles[] = {"SNDNORND.DAT", "SNDERR.DAT", "SNDCOR.DAT",
                              "SNDQUE.DAT",   "SNDCON.DAT", "SNDINF.DAT"};
// Matched with kFiles by index, so both arrays have to change together: index 1 is SNDERR.DAT with
// 10 lines.
const int kLines[] = {5, 10, 10, 5, 5, 5};

// This form of std::equal reads as many elements from b as a has, so the lists of both states must
// be equally long.
bool sameSounds(const ProgramState& a, const ProgramState& b) {
    return a.InfoSound == b.InfoSound && a.ErrorSound == b.ErrorSound &&
           a.CorrectSound == b.CorrectSound && a.QuestionSound == b.QuestionSound &&
           a.CongratsSound == b.CongratsSound &&
           std::equal(std::begin(a.ErrorSoundList), std::end(a.ErrorSoundList),
                      std::begin(b.ErrorSoundList)) &&
           std::equal(std::begin(a.CorrectSoundList), std::end(a.CorrectSoundList),
                      std::begin(b.CorrectSoundList)) &&
           std::equal(std::begin(a.QuestionSoundList), std::end(a.QuestionSoundList),
                      std::begin(b.QuestionSoundList)) &&
           std::equal(std::begin(a.CongratsSoundList), std::end(a.CongratsSoundList),
                      std::begin(b.CongratsSoundList)) &&
           std::equal(std::begin(a.InfoSoundList), std::end(a.InfoSoundList),
                      std::begin(b.InfoSoundList));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    // Being static, the directory is made for the first input only, and later inputs overwrite the
    // same six files.
    static const QString dir = fuzz::enterScratchDirectory();
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    for (const char* name : kFiles)
        fuzz::writeFile(QString::fromLatin1(name), bytes);

    const QList<QByteArray> lines = soundFileLines(bytes);
    fuzz::QuietProgram first;
    LoadSoundLists(first.ctx());
    const ProgramState& s = first.ctx().state;
    for (int i = 0; i < 10; ++i) {
        // A slot past the last line is expected to be empty: with 3 lines, slots 3 to 9 are.
        const QByteArray expected = i < lines.size() ? lines[i] : QByteArray();
        fuzz::check(s.ErrorSoundList[i] == expected, "a slot differs from its line");
        fuzz::check(!s.ErrorSoundList[i].contains('\n'), "a slot holds a line end");
    }
    fuzz::check(s.CongratsSound == (lines.isEmpty() ? QByteArray() : lines[0]),
                "the first current sound differs from line 1");

    // Done before the save, so whatever it leaves in the state has to survive the round trip too.
    PickRandomSound(first.ctx(), kErrorSound);
    SaveSoundLists(first.ctx());
    for (int f = 0; f < 6; ++f) {
        const QByteArray written = fuzz::readFile(QString::fromLatin1(kFiles[f]));
        // The count alone would let text after the last line end pass, so the ending is tested as
        // well.
        fuzz::check(written.count("\r\n") == kLines[f] && written.endsWith("\r\n"),
                    "a file was written with the wrong number of lines");
    }

    // A separate context makes the comparison go through the files instead of the state already in
    // memory.
    fuzz::QuietProgram next;
    LoadSoundLists(next.ctx());
    fuzz::check(sameSounds(first.ctx().state, next.ctx().state),
                "the next start reads back other sounds");
    return 0;
}
