// The four practice drills: one card after another on the flash card window
// until the learner returns to the main menu.
#pragma once

#include "core/state.h"

class AppContext;

// Runs the drill of a kind 1 to 4 from the practice menu: closes the menu,
// drills, and shows the main menu when the learner leaves. Returns at once
// when the program ends meanwhile.
void runDrill(AppContext& ctx, Integer kind);
