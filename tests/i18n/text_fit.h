// SPDX-License-Identifier: GPL-3.0-or-later
// Measures the texts of a window against the room their controls give them:
// a caption that needs more room than its control has is cut on screen (or
// runs over its neighbours). And the controls its layouts place: none less
// than its least size, none over another, no table scrolling sideways while
// its window could be wider on its screen.
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace textfit {

// One line per text of `window` that does not fit, naming the control, the
// text and the room it needs and has: "SSPanel1 "Karteikarten üben": needs
// 231 x 20, has 215 x 33". Looks at the shown controls whose text is drawn
// by the control itself: panels, labels, buttons, check boxes, radio buttons,
// group boxes, tabs, combo boxes, table headers and cells, and list items.
// A control a layout squeezes or lays over another, or a table that scrolls
// sideways, gives a line too: "grids "(squeezed)": needs 735 x 423, has 735 x
// 318".
QStringList cutTexts(QWidget* window);

}  // namespace textfit
