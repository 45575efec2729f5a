// Plays wave files through the desktop's sound server (PulseAudio's simple
// API, which PipeWire desktops serve too), decoding them with libsndfile.
//
// A name is looked up as given, relative to the current directory. A bare
// name not found there is looked up among the sounds built into the program,
// letter case ignored, with ".WAV" added when it has no extension. A missing
// or unreadable file, an empty name or no reachable sound server returns at
// once, with at most one warning line on stderr per run.
#pragma once

#include "platform/sound_player.h"

#include <QString>

class PulseSoundPlayer : public SoundPlayer {
public:
    void play(const QByteArray& name) override;
    void beep() override;

    // Where a name is found: a file path, a resource path (":/sounds/..."), or
    // empty when there is nothing to play.
    static QString resolve(const QByteArray& name);

private:
    void warnOnce(const QString& message);
    bool warned_ = false;
};
