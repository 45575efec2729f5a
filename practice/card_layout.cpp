// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/card_layout.h"

namespace card_layout {
namespace {

// The ANSWER button sits under the answer box, and Stop exactly on it.
void placeButtons(CardLayout& layout) {
    // Works from where Text3 stands now, so callers move Text3 first. With Text3 at (6555, 1635)
    // the button goes to (6815, 2885).
    layout.COMMAND1.moveTo(layout.Text3.left() + 260, layout.Text3.top() + 1250);
    layout.Command2.moveTo(layout.COMMAND1.topLeft());
}

}  // namespace

CardLayout afterResize(CardLayout layout, int windowWidth, int windowHeight, int toolbarHeight) {
    // A width of 8550 puts the boxes at 6550 and the card's shape at 6490; their heights on the
    // window stay as they were.
    const int left = windowWidth - 2000;
    layout.Text1.moveLeft(left);
    layout.Text2.moveLeft(left);
    layout.Text3.moveLeft(left);
    placeButtons(layout);
    layout.Shape1.moveLeft(layout.Text1.left() - 60);
    layout.Image1 = QRect(0, 0, windowWidth - 1, windowHeight - toolbarHeight);
    // In a window of 8550 by 6795 with a toolbar of 630, OK lands at (7050, 5165).
    layout.Command3.moveTo(windowWidth - 1500, windowHeight - toolbarHeight - 1000);
    return layout;
}

CardLayout afterMove(CardLayout layout, int x, int y) {
    layout.Text1.moveTo(x, y);
    layout.Text2.moveTo(x, y + 700);
    layout.Text3.moveTo(x, y + 1400);
    layout.Shape1.moveTo(x - 60, y - 120);
    placeButtons(layout);
    return layout;
}

}  // namespace card_layout
