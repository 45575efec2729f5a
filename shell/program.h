// SPDX-License-Identifier: GPL-3.0-or-later
// Builds the program: tells the window set how to create each window.
#pragma once

class AppContext;

// Gives every window of the program its factory.
void installProgramWindows(AppContext& ctx);

// Starts the program: loads the splash, whose load is the program's start-up.
void startProgram(AppContext& ctx);

// Puts the program's icon on its windows once the first of them has been
// drawn. Loading an icon from a file first looks through Qt's icon and image
// plug-ins, which takes longer than building the splash; a person waits for
// the splash, not for the icon in the task bar.
void putProgramIconOnceDrawn();
