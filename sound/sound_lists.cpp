// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/sound_lists.h"

#include "core/app_context.h"
#include "platform/data_file.h"
#include "platform/whole_file.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <algorithm>
#include <span>

namespace {

const SoundName kEmptyMarker = QByteArrayLiteral("EMPTY");

struct ListFile {
    const char* name;
    std::span<SoundName> (*entries)(ProgramState&);
    const char* firstDefault;
};

// The five list files, in the order they are loaded and saved.
const ListFile kListFiles[] = {
    {"SNDERR.DAT", [](ProgramState& s) { return std::span<SoundName>(s.ErrorSoundList); },
     "WHYME.WAV"},
    {"SNDCOR.DAT", [](ProgramState& s) { return std::span<SoundName>(s.CorrectSoundList); },
     "MOVING.WAV"},
    {"SNDQUE.DAT", [](ProgramState& s) { return std::span<SoundName>(s.QuestionSoundList); },
     "MESSAGE.WAV"},
    {"SNDCON.DAT", [](ProgramState& s) { return std::span<SoundName>(s.CongratsSoundList); },
     "HOORAH.WAV"},
    {"SNDINF.DAT", [](ProgramState& s) { return std::span<SoundName>(s.InfoSoundList); },
     "MESSAGE"},
};

const char kCurrentSoundsFile[] = "SNDNORND.DAT";

// The current sounds in the line order of SNDNORND.DAT.
std::array<SoundName*, 5> currentSoundsInFileOrder(ProgramState& s) {
    return {&s.CongratsSound, &s.QuestionSound, &s.ErrorSound, &s.CorrectSound, &s.InfoSound};
}

// What reading one of the six files found.
struct ReadResult {
    enum class Status { Read, Missing, Unreadable };
    Status status = Status::Missing;
    QList<QByteArray> lines;  // without their line ends
    QString reason;           // why an unreadable file was not read
};

// A file counts as present when the current directory holds one of exactly
// that name (letter case included). Only a plain file of at most
// kLargestSoundList bytes is read.
ReadResult readLines(const QString& name) {
    const datafile::ReadResult file = datafile::readWhole(name, kLargestSoundList);
    if (file.status == datafile::Status::Missing)
        return {};
    if (file.status != datafile::Status::Read)
        return {ReadResult::Status::Unreadable, {}, datafile::describe(name, file)};
    return {ReadResult::Status::Read, soundFileLines(file.bytes), {}};
}

// A missing file is expected on a first start; one that is there but cannot
// be read is told apart, so the user does not look for a file that exists,
// and it is kept as it is.
void tellNotRead(AppContext& ctx, const QString& name, const ReadResult& file) {
    if (file.status == ReadResult::Status::Missing)
        ctx.prompts.messageBox(QCoreApplication::translate(
                                   "Messages", "%1 wasn't found. It will be created when you exit.")
                                   .arg(name));
    else
        ctx.prompts.messageBox(
            QCoreApplication::translate("Messages",
                                        "%1, so its default sounds are used. It is left as it is.",
                                        "%1: the sound list and what is wrong with it")
                .arg(file.reason),
            msgbox::kOkExclamation);
}

bool writeLines(const QString& name, std::span<const SoundName> lines) {
    // A link, a folder or a device in the file's place, or a file that
    // cannot be read (as at the start), is never replaced.
    if (datafile::replaceProblem(name, kLargestSoundList))
        return false;
    QByteArray bytes;
    for (const SoundName& line : lines)
        bytes += line + "\r\n";
    return saveWholeFile(name, bytes);
}

std::span<SoundName> listOf(ProgramState& s, Integer kind) {
    switch (kind) {
        case kInfoSound:
            return s.InfoSoundList;
        case kErrorSound:
            return s.ErrorSoundList;
        case kCorrectSound:
            return s.CorrectSoundList;
        case kQuestionSound:
            return s.QuestionSoundList;
        case kCongratsSound:
            return s.CongratsSoundList;
        default:
            return {};
    }
}

}  // namespace

QList<QByteArray> soundFileLines(const QByteArray& bytes) {
    QList<QByteArray> lines;
    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', start);
        const qsizetype next = end < 0 ? bytes.size() : end + 1;
        if (end < 0)
            end = bytes.size();
        QByteArray line = bytes.mid(start, end - start);
        if (line.endsWith('\r'))
            line.chop(1);
        lines.append(line);
        start = next;
    }
    return lines;
}

bool refuseUnkeepableSoundName(AppContext& ctx, const QString& path) {
    if (!path.contains(QLatin1Char('\n')) && !path.contains(QLatin1Char('\r')))
        return false;
    ctx.prompts.messageBox(
        QCoreApplication::translate("Messages",
                                    "The name of the sound file %1 has a line break in it, which "
                                    "a sound list cannot keep. Rename the file and choose it "
                                    "again.")
            .arg(path),
        msgbox::kOkExclamation);
    return true;
}

bool isFreeSlot(const SoundName& slot) {
    return slot.isEmpty() || slot == kEmptyMarker;
}

SoundName& currentSound(ProgramState& state, SoundKind kind) {
    switch (kind) {
        case kInfoSound:
            return state.InfoSound;
        case kErrorSound:
            return state.ErrorSound;
        case kCorrectSound:
            return state.CorrectSound;
        case kQuestionSound:
            return state.QuestionSound;
        case kCongratsSound:
            break;
    }
    return state.CongratsSound;
}

void LoadSoundLists(AppContext& ctx) {
    ProgramState& s = ctx.state;
    const auto current = currentSoundsInFileOrder(s);
    const ReadResult currentFile = readLines(QString::fromLatin1(kCurrentSoundsFile));
    if (currentFile.status == ReadResult::Status::Read) {
        // A short file leaves the sounds it does not reach empty.
        for (size_t i = 0; i < current.size(); ++i)
            *current[i] = i < static_cast<size_t>(currentFile.lines.size()) ? currentFile.lines[i]
                                                                            : SoundName();
    } else {
        const char* defaults[] = {"HOORAH.WAV", "MESSAGE.WAV", "WHYME.WAV", "MOVING.WAV",
                                  "MESSAGE.WAV"};
        for (size_t i = 0; i < current.size(); ++i)
            *current[i] = defaults[i];
        tellNotRead(ctx, QString::fromLatin1(kCurrentSoundsFile), currentFile);
    }

    for (const ListFile& list : kListFiles) {
        std::span<SoundName> entries = list.entries(s);
        const ReadResult file = readLines(QString::fromLatin1(list.name));
        // A short file leaves the slots it does not reach free.
        for (size_t i = 0; i < entries.size(); ++i)
            entries[i] = i < static_cast<size_t>(file.lines.size()) ? file.lines[i] : SoundName();
        if (file.status != ReadResult::Status::Read) {
            entries[0] = list.firstDefault;
            tellNotRead(ctx, QString::fromLatin1(list.name), file);
        }
    }
}

void SaveSoundLists(AppContext& ctx) {
    ProgramState& s = ctx.state;
    QStringList failed;
    std::array<SoundName, 5> current;
    const auto currentPointers = currentSoundsInFileOrder(s);
    for (size_t i = 0; i < current.size(); ++i)
        current[i] = *currentPointers[i];
    if (!writeLines(QString::fromLatin1(kCurrentSoundsFile), current))
        failed << QString::fromLatin1(kCurrentSoundsFile);
    for (const ListFile& list : kListFiles) {
        if (!writeLines(QString::fromLatin1(list.name), list.entries(s)))
            failed << QString::fromLatin1(list.name);
    }
    for (const QString& name : failed) {
        if (const std::optional<QString> problem =
                datafile::replaceProblem(name, kLargestSoundList)) {
            ctx.prompts.messageBox(
                QCoreApplication::translate(
                    "Messages",
                    "The sound list %1 %2, so it is not replaced and changes to it "
                    "are lost.",
                    "%1: the file's name; %2: what is wrong with it")
                    .arg(name, *problem),
                msgbox::kOkExclamation);
            continue;
        }
        ctx.prompts.messageBox(
            QCoreApplication::translate(
                "Messages",
                "The sound list %1 could not be saved, so changes to it are lost. "
                "Check that the folder can be written to.")
                .arg(name),
            msgbox::kOkExclamation);
    }
}

void PickRandomSound(AppContext& ctx, Integer kind) {
    const std::span<SoundName> entries = listOf(ctx.state, kind);
    if (entries.empty())
        return;
    SoundName& sound = currentSound(ctx.state, static_cast<SoundKind>(kind));
    sound.clear();
    // Only a hand-made file can hold a list without a used slot; drawing would
    // then never end, so the sound stays empty and nothing plays.
    if (std::all_of(entries.begin(), entries.end(), isFreeSlot))
        return;
    while (isFreeSlot(sound)) {
        const auto index =
            static_cast<size_t>(ctx.random.next() * static_cast<double>(entries.size()));
        sound = entries[std::min(index, entries.size() - 1)];
    }
}

void PlaySoundFile(AppContext& ctx, const SoundName& name) {
    if (ctx.state.SoundOn != -1)
        return;
    // The sound blocks until it ends; what caused it is drawn first.
    ctx.windows.repaintShown();
    ctx.sound.play(name);
}

void playSoundCue(AppContext& ctx, SoundKind kind) {
    if (ctx.state.RandomSoundOn == -1)
        PickRandomSound(ctx, kind);
    PlaySoundFile(ctx, currentSound(ctx.state, kind));
}
