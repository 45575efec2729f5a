// SPDX-License-Identifier: GPL-3.0-or-later
// Running tests on the card window: the open step, Run Test, Run
// Continuous, and the pass that poses the problems one card at a time.
#pragma once

class AppContext;

// Asks for a test or error file and reads it. Afterwards TestFilePath is not
// empty exactly when a test is ready to run; the card window is then shown.
void OpenTestFile(AppContext& ctx);

// A test file once, for a named student, ending in the results window; an
// error file without name or results, every wrong answer to be corrected.
void runTest(AppContext& ctx);

// A test over and over, wrong answers to be corrected, until STOP.
void runContinuous(AppContext& ctx);

// One pass over problems 1 to ProblemCount of TestProblems.
void RunTestPass(AppContext& ctx);

// Empties the card and leaves the practice pause at 2 seconds.
void ClearCardAfterPass(AppContext& ctx);
