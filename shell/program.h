// SPDX-License-Identifier: GPL-3.0-or-later
// Builds the program: tells the window set how to create each window.
#pragma once

class AppContext;

// Gives every window of the program its factory.
void installProgramWindows(AppContext& ctx);

// Starts the program: loads the splash, whose load is the program's start-up.
void startProgram(AppContext& ctx);
