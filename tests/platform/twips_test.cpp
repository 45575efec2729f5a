// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/twips.h"

#include <gtest/gtest.h>

// Checks window placement in twips and the pixel conversions. Left is (15360 - 6135) / 2 = 4612.5,
// cut to 4612; top is (11520 - 6570) / 3 = 1650.
TEST(Placement, CentresByDivisorsDroppingTheFractionTowardZero) {
    // 1024 x 768 pixels at 96 dpi is 15360 x 11520 twips.
    EXPECT_EQ(twips::placement(15360, 11520, 6135, 6570, 2, 3), QPoint(4612, 1650));
    // The window's height is left out of the top here: 11520 / 9 = 1280.
    EXPECT_EQ(twips::placement(15360, 11520, 8145, 4290, 2, 9, twips::Top::FromScreenOnly),
              QPoint(3607, 1280));
    // -101 / 2 is -50.5 and becomes -50; rounding down would give -51.
    EXPECT_EQ(twips::centredOffset(1000, 1101, 2), -50);
    EXPECT_EQ(twips::placement(5000, 5000, 5101, 5400, 2, 3), QPoint(-50, -133));
}

TEST(Twips, FifteenToAPixelAtNinetySixDpi) {
    EXPECT_EQ(twips::toPixelsX(1440), 96);
    EXPECT_EQ(twips::toPixelsY(6795), 453);
    EXPECT_EQ(twips::fromPixelsX(96), 1440);
}
