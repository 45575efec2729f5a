// SPDX-License-Identifier: GPL-3.0-or-later
// Shared by the sound tests: the files of a first start, and lines as the
// sound list files hold them.
#pragma once

#include "sound/sound_lists.h"
#include "tests/support/test_program.h"

#include <QByteArrayList>

// Each line followed by CR LF, as the sound list files are written.
inline QByteArray crlfLines(const QByteArrayList& lines) {
    QByteArray bytes;
    for (const QByteArray& line : lines)
        bytes += line + "\r\n";
    return bytes;
}

// `count` lines: `first` and then empty ones.
inline QByteArrayList firstThenEmpty(const QByteArray& first, int count,
                                     const QByteArray& rest = QByteArray()) {
    QByteArrayList lines{first};
    while (lines.size() < count)
        lines << rest;
    return lines;
}

// Starts a program in its empty directory: the six files are missing, so six
// messages are answered and the defaults are in place. The record of prompts
// is cleared afterwards.
inline void startInEmptyDirectory(TestProgram& program) {
    for (int i = 0; i < 6; ++i)
        program.prompts.expectMessage();
    LoadSoundLists(*program.ctx);
    program.prompts.clear();
}

// Writes all six files, so a start shows no message.
struct SoundFiles {
    QByteArrayList current{"HOORAH.WAV", "MESSAGE.WAV", "WHYME.WAV", "MOVING.WAV", "MESSAGE.WAV"};
    QByteArrayList error = firstThenEmpty("WHYME.WAV", 10);
    QByteArrayList correct = firstThenEmpty("MOVING.WAV", 10);
    QByteArrayList question = firstThenEmpty("MESSAGE.WAV", 5);
    QByteArrayList congrats = firstThenEmpty("HOORAH.WAV", 5);
    QByteArrayList info = firstThenEmpty("MESSAGE", 5);

    void writeTo(const TestProgram& program) const {
        program.writeFile(QStringLiteral("SNDNORND.DAT"), crlfLines(current));
        program.writeFile(QStringLiteral("SNDERR.DAT"), crlfLines(error));
        program.writeFile(QStringLiteral("SNDCOR.DAT"), crlfLines(correct));
        program.writeFile(QStringLiteral("SNDQUE.DAT"), crlfLines(question));
        program.writeFile(QStringLiteral("SNDCON.DAT"), crlfLines(congrats));
        program.writeFile(QStringLiteral("SNDINF.DAT"), crlfLines(info));
    }
};
