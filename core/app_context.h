// SPDX-License-Identifier: GPL-3.0-or-later
// What every window is handed: the program-wide state, the windows, and the
// seams to the outside world (prompts, sound, clock, random, printer, exit).
#pragma once

#include "core/state.h"
#include "core/window_set.h"
#include "platform/clock.h"
#include "platform/printer.h"
#include "platform/program_exit.h"
#include "platform/prompts.h"
#include "platform/sound_player.h"

class AppContext {
public:
    AppContext(Prompts& prompts, SoundPlayer& sound, Clock& clock, RandomSource& random,
               Printer& printer, ProgramExit& exit)
        : prompts(prompts),
          sound(sound),
          clock(clock),
          random(random),
          printer(printer),
          exit_(exit) {}
    AppContext(const AppContext&) = delete;
    AppContext& operator=(const AppContext&) = delete;

    ProgramState state;
    Prompts& prompts;
    SoundPlayer& sound;
    Clock& clock;
    RandomSource& random;
    Printer& printer;
    WindowSet windows;

    // Hands control to the event queue and returns after the next event,
    // blocking (never spinning) while there is none. False once the program
    // is ending: the waiting loop then unwinds at once.
    bool yield();

    // Ends the program at once, from anywhere.
    void endProgram();
    bool ending() const { return ending_; }

private:
    ProgramExit& exit_;
    bool ending_ = false;
};
