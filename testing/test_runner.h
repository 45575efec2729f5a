// SPDX-License-Identifier: GPL-3.0-or-later
// Running tests on the card window: the open step, Run Test, Run
// Continuous, the pass that poses the problems one card at a time, and the
// results window's Continue. A run is held in a records::TestSession that
// the runner owns: the windows only show it.
#pragma once

#include <memory>

class AppContext;

namespace records {
struct TestSession;
}

// Asks for a test or error file and reads it. Afterwards TestFilePath is not
// empty exactly when a test is ready to run; the card window is then shown.
void OpenTestFile(AppContext& ctx);

// A test file once, for a named student, ending in the results window; an
// error file without name or results, every wrong answer to be corrected.
void runTest(AppContext& ctx);

// A test over and over, wrong answers to be corrected, until STOP.
void runContinuous(AppContext& ctx);

// One pass over problems 1 to ProblemCount of TestProblems, for the run in
// `session`: every answer of its student is logged, and a first pass keeps
// its misses and its score there.
void RunTestPass(AppContext& ctx, records::TestSession& session);

// Hands a run to the results window, which shows it and prints it. Its
// Continue then stores the result, runs the redo of the missed problems when
// it is asked for and goes back to the testing menu.
void showSessionInResults(AppContext& ctx, std::shared_ptr<records::TestSession> session);

// Empties the card and leaves the practice pause at 2 seconds.
void ClearCardAfterPass(AppContext& ctx);
