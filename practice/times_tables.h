// SPDX-License-Identifier: GPL-3.0-or-later
// Times-table practice: the learner picks a multiplier and runs through
// 1 x m up to 12 x m and round again, each card moving on the moment the
// answer box holds the product, until the card window's Stop button.
#pragma once

#include <QString>

class AppContext;

// Runs the whole practice from the testing menu and shows the testing menu
// again when it ends. Returns at once when the program ends meanwhile.
void runTimesTablePractice(AppContext& ctx);

// The expected answer of the card n x m: the product in digits, its sign
// kept, never cut short.
QString timesTableAnswer(int n, double multiplier);
