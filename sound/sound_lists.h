// SPDX-License-Identifier: GPL-3.0-or-later
// The five sound lists and current sounds: their six files, the random pick
// and playback.
#pragma once

#include "core/state.h"

#include <QString>
#include <QStringList>

class AppContext;

// The kinds of sound cue, as the random pick numbers them.
enum SoundKind : Integer {
    kInfoSound = 1,
    kErrorSound = 2,
    kCorrectSound = 3,
    kQuestionSound = 4,
    kCongratsSound = 5,
};

// Reads the six files from the current directory; a missing file gets its
// defaults and a message, in the order SNDNORND.DAT, SNDERR.DAT, SNDCOR.DAT,
// SNDQUE.DAT, SNDCON.DAT, SNDINF.DAT.
void LoadSoundLists(AppContext& ctx);

// Writes the six files, each whole. A file that cannot be written is told in
// a message naming it; the others are still written.
void SaveSoundLists(AppContext& ctx);

// Replaces the current sound of a kind by a random used slot of its list;
// a kind outside 1 to 5 changes nothing, and a list with no used slot leaves
// the current sound empty.
void PickRandomSound(AppContext& ctx, Integer kind);

// Plays a sound while SoundOn is -1 and returns when it has ended.
void PlaySoundFile(AppContext& ctx, const SoundName& name);

// The usual cue: a random pick of the kind when RandomSoundOn is -1, then the
// current sound of the kind.
void playSoundCue(AppContext& ctx, SoundKind kind);

// The current sound of a kind.
SoundName& currentSound(ProgramState& state, SoundKind kind);

// The lines of a sound list file's bytes, each without its line end (LF, or
// CR LF); text after the last line end is a last line of its own.
QList<QByteArray> soundFileLines(const QByteArray& bytes);

// The largest sound list file read: ten names take a few hundred bytes.
constexpr qint64 kLargestSoundList = 1024 * 1024;

// Whether a chosen sound file's name cannot be kept in a list, whose file
// holds one name a line: a name with a line break in it is told in a message
// and refused.
bool refuseUnkeepableSoundName(AppContext& ctx, const QString& path);

// A slot holding "" or "EMPTY" is free.
bool isFreeSlot(const SoundName& slot);
