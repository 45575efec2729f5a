// SPDX-License-Identifier: GPL-3.0-or-later
// One operation's grid of facts on screen: a table whose cells carry the
// state's colour, the percent right with the state's mark, and the fact's
// state, right answers and median time in their tooltip.
#pragma once

#include "progress/progress_data.h"

class QTableWidget;
class QWidget;

namespace progress {

// The table, named "grid" and the operation's sign, opened on the first
// fact answered.
QTableWidget* makeGridTable(const facts::FactModel& model, const Grid& grid, QWidget* parent);

}  // namespace progress
