// SPDX-License-Identifier: GPL-3.0-or-later
// One session of fact practice on the flash card window: the child's log
// read and its facts modelled, one card after another as the scheduler
// picks them, each answer judged on Enter and kept in the log at once, and
// the summary at the end.
#pragma once

#include "core/operation.h"
#include "records/fact_model.h"

#include <QString>

class AppContext;

namespace factpractice {

struct PracticeChoice {
    QString student;  // as typed; already checked with results::studentNameProblem
    Operation operation = Operation::Addition;
    facts::FactRange range = facts::FactRange::ToTen;
};

// Runs a session until its limits, Return to Main Menu or Escape, then shows
// the summary (or the main menu when no card was answered). False, with a
// message, when the child's answer log exists but cannot be read: nothing
// starts then. Returns at once when the program ends meanwhile.
bool runFactPractice(AppContext& ctx, const PracticeChoice& choice);

// The card window's caption on a practice card: "Anna - card 12 of 40".
QString cardCaption(const QString& student, int card, int cards);

}  // namespace factpractice
