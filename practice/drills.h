// SPDX-License-Identifier: GPL-3.0-or-later
// The four practice drills: one card after another on the flash card window
// until the learner returns to the main menu.
#pragma once

#include "core/operation.h"

class AppContext;

// Runs the drill of an operation from the practice menu: closes the menu,
// drills, and shows the main menu when the learner leaves. Returns at once
// when the program ends meanwhile.
void runDrill(AppContext& ctx, Operation operation);
