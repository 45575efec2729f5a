// SPDX-License-Identifier: GPL-3.0-or-later
// What the timing benches share: the middle and the slowest of their runs.
#pragma once

#include <algorithm>
#include <vector>

namespace bench {

inline double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

inline double slowest(const std::vector<double>& values) {
    return *std::max_element(values.begin(), values.end());
}

}  // namespace bench
