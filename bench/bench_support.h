// SPDX-License-Identifier: GPL-3.0-or-later
// What the timing benches with windows share: their application, the
// processor time a run takes, and the middle and the slowest of their runs.
#pragma once

#include "bench/processor_time.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <algorithm>
#include <vector>

namespace bench {

// Sets the offscreen platform unless one is named, before the application
// exists.
struct OffscreenUnlessNamed {
    OffscreenUnlessNamed() {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
    }
};

// The bench's application, with GoogleTest set up for the checks of the
// test program it builds its windows in.
struct Application : OffscreenUnlessNamed {
    Application(int& argc, char** argv) : app(argc, argv) {
        ::testing::InitGoogleTest(&argc, argv);
    }
    QApplication app;
};

inline double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

inline double slowest(const std::vector<double>& values) {
    return *std::max_element(values.begin(), values.end());
}

}  // namespace bench
