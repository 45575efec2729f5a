// SPDX-License-Identifier: GPL-3.0-or-later
// The sound player: plays a sound file and returns when it has ended.
#pragma once

#include <QByteArray>

class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    // Plays the named sound synchronously. A name that cannot be played is
    // passed over silently.
    virtual void play(const QByteArray& name) = 0;
    // The system beep.
    virtual void beep() = 0;
};
