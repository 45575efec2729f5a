// SPDX-License-Identifier: GPL-3.0-or-later
// The processor time a run takes, for benches with or without windows.
#pragma once

#include <ctime>

namespace bench {

// The processor time this thread has used, in milliseconds: what a run costs
// whatever else the machine is doing.
inline double cpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

}  // namespace bench
