// SPDX-License-Identifier: GPL-3.0-or-later
// Where the flash card window's controls stand, in twips, and the two rules
// that rearrange them: the layout after the window is resized, and moving the
// card to a point the learner picked. Kept apart from the window so the
// figures are exact twips, never pixels rounded back and forth.
#pragma once

#include <QRect>

struct CardLayout {
    QRect Image1{-15, 15, 8580, 6795};
    QRect Shape1{6435, 240, 1725, 2445};
    QRect Text1{6540, 435, 1272, 672};
    QRect Text2{6555, 1050, 1272, 672};
    QRect Text3{6555, 1635, 1272, 552};
    QRect COMMAND1{6795, 2775, 1092, 492};
    QRect Command2{6780, 2820, 1095, 450};
    QRect Command3{7230, 5460, 1215, 495};
};

namespace card_layout {

constexpr int kWindowWidth = 8550;
constexpr int kWindowHeight = 6795;
constexpr int kToolbarHeight = 630;

// The card pinned 2000 twips left of the window's right edge at its own
// height; the picture stretched over the window above the toolbar. Width and
// height are the window's size as twips::resizeWindow gives it.
CardLayout afterResize(CardLayout layout, int windowWidth, int windowHeight, int toolbarHeight);

// The card moved so that its top box stands at (x, y).
CardLayout afterMove(CardLayout layout, int x, int y);

}  // namespace card_layout
