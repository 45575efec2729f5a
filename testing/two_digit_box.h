// SPDX-License-Identifier: GPL-3.0-or-later
// The input boxes of the test editor take a number of two digits at most.
#pragma once

class QLineEdit;

namespace editor {

// Holds a box to the key rule: Backspace always works, and only a digit
// typed into a box of fewer than two characters gets in. Text that arrives
// otherwise (pasted, dropped) gets in only when the box then holds at most
// two digits.
void keepToTwoDigits(QLineEdit& box);

}  // namespace editor
