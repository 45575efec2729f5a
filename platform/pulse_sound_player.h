// SPDX-License-Identifier: GPL-3.0-or-later
// Plays wave files through the desktop's sound server (PulseAudio's simple
// API, which PipeWire desktops serve too), decoding them with libsndfile.
//
// A name is looked up as given, relative to the current directory. A bare
// name not found there is looked up among the sounds built into the program,
// letter case ignored, with ".WAV" added when it has no extension. A missing
// or unreadable file, an empty name or no reachable sound server returns at
// once, with at most one warning line on stderr per run.
//
// The player keeps one connection to the server for the whole program,
// opened by the first sound. It is opened anew when a sound has another
// sample rate or channel count than the one before (every built-in sound has
// the same), and when the server has gone away since the last sound.
#pragma once

#include "platform/sound_player.h"

#include <QString>

struct pa_simple;

class PulseSoundPlayer : public SoundPlayer {
public:
    PulseSoundPlayer() = default;
    PulseSoundPlayer(const PulseSoundPlayer&) = delete;
    PulseSoundPlayer& operator=(const PulseSoundPlayer&) = delete;
    ~PulseSoundPlayer() override;

    void play(const QByteArray& name) override;
    void beep() override;

    // Where a name is found: a file path, a resource path (":/sounds/..."), or
    // empty when there is nothing to play.
    static QString resolve(const QByteArray& name);

private:
    struct Format {
        int rate = 0;
        int channels = 0;
        bool operator==(const Format&) const = default;
    };
    // True when a stream for this format is open, reusing the open one.
    bool connect(Format format);
    void disconnect();
    void warnOnce(const QString& message);
    bool warned_ = false;
    pa_simple* stream_ = nullptr;
    Format format_;
};
