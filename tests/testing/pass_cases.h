// SPDX-License-Identifier: GPL-3.0-or-later
// Graded passes and what their score shows: one table for the score's own
// test and for the test that runs the same passes through the card window.
#pragma once

#include <vector>

namespace passcases {

// The captions of the results window's percentages and counts.
struct Shown {
    const char* correctPercent;    // Label1
    const char* incorrectPercent;  // Label2
    const char* problems;          // Label8
    const char* correct;           // Label9
    const char* incorrect;         // Label10
    const char* finished;          // Label11
    const char* notFinished;       // Label12
};

struct PassCase {
    const char* what;
    int problems;            // problems 1 to n
    std::vector<int> wrong;  // answered wrongly, by number
    int stopAt = 0;          // STOP pressed while this problem waits; 0 for none
    Shown shown;
    bool offerRedo;
    bool congratulate;
    std::vector<int> redo;  // the redo list, by number

    int answered() const { return stopAt ? stopAt - 1 : problems; }
};

inline const std::vector<PassCase>& all() {
    static const std::vector<PassCase> cases = {
        {.what = "10 with 2 wrong",
         .problems = 10,
         .wrong = {3, 7},
         .shown = {" 80% CORRECT", " 20% INCORRECT", " 10", " 8", " 2", " 10", " 0"},
         .offerRedo = true,
         .congratulate = false,
         .redo = {3, 7}},
        {.what = "all right",
         .problems = 10,
         .wrong = {},
         .shown = {" 100% CORRECT", " 0% INCORRECT", " 10", " 10", " 0", " 10", " 0"},
         .offerRedo = false,
         .congratulate = true,
         .redo = {}},
        {.what = "STOP at problem 4, 1 wrong",
         .problems = 10,
         .wrong = {2},
         .stopAt = 4,
         .shown = {" 20% CORRECT", " 80% INCORRECT", " 10", " 2", " 8", " 3", " 7"},
         .offerRedo = true,
         .congratulate = false,
         .redo = {2, 4, 5, 6, 7, 8, 9, 10}},
        {.what = "STOP on the last",
         .problems = 5,
         .wrong = {1},
         .stopAt = 5,
         .shown = {" 60% CORRECT", " 40% INCORRECT", " 5", " 3", " 2", " 4", " 1"},
         .offerRedo = true,
         .congratulate = false,
         .redo = {1, 5}},
        {.what = "none right",
         .problems = 4,
         .wrong = {1, 2, 3, 4},
         .shown = {"0% CORRECT", "100% INCORRECT", " 4", " 0", " 4", " 4", " 0"},
         .offerRedo = true,
         .congratulate = false,
         .redo = {1, 2, 3, 4}},
        {.what = "STOP at the first",
         .problems = 3,
         .wrong = {},
         .stopAt = 1,
         .shown = {"0% CORRECT", "100% INCORRECT", " 3", " 0", " 3", " 0", " 3"},
         .offerRedo = true,
         .congratulate = false,
         .redo = {1, 2, 3}},
        {.what = "17 of 19",
         .problems = 19,
         .wrong = {4, 9},
         .shown = {" 89% CORRECT", " 11% INCORRECT", " 19", " 17", " 2", " 19", " 0"},
         .offerRedo = true,
         .congratulate = false,
         .redo = {4, 9}},
        {.what = "26 of 29",
         .problems = 29,
         .wrong = {1, 2, 29},
         .shown = {" 90% CORRECT", " 10% INCORRECT", " 29", " 26", " 3", " 29", " 0"},
         .offerRedo = true,
         .congratulate = true,
         .redo = {1, 2, 29}},
        {.what = "2 of 3",
         .problems = 3,
         .wrong = {3},
         .shown = {" 67% CORRECT", " 33% INCORRECT", " 3", " 2", " 1", " 3", " 0"},
         .offerRedo = true,
         .congratulate = false,
         .redo = {3}},
    };
    return cases;
}

}  // namespace passcases
