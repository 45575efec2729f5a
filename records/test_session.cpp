// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/test_session.h"

namespace records {

// Fills the page by position, so these values must stay in the order in which ResultsPage takes
// them.
ResultsPage resultsPage(const TestSession& session) {
    return {session.student,         session.testFile,       session.scoredAt,
            session.score.rounded,   session.score.problems, session.score.correct,
            session.score.incorrect, session.timeTaken,      session.missed};
}

}  // namespace records
