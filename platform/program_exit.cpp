// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/program_exit.h"

#include <cstdio>
#include <cstdlib>

void ProcessExit::endNow() {
    std::fflush(nullptr);
    // Stack objects below a waiting loop or a modal prompt are never unwound:
    // leave without running any destructors.
    std::_Exit(0);
}
