// SPDX-License-Identifier: GPL-3.0-or-later
// Ending the program at once, from anywhere: also from inside a loop that
// waits for the learner or from an open prompt.
#pragma once

class ProgramExit {
public:
    virtual ~ProgramExit() = default;
    virtual void endNow() = 0;
};

// Ends the process outright: nothing more is saved on this path.
class ProcessExit : public ProgramExit {
public:
    void endNow() override;
};
