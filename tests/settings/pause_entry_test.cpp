// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/pause_entry.h"

#include <gtest/gtest.h>

namespace {

using Outcome = PauseEntry::Outcome;

// The milliseconds count only for Outcome::Set. The 0 in the other rows is a filler that the loop
// does not compare.
struct EntryCase {
    const char* typed;
    Outcome outcome;
    int milliseconds;
};

// Seconds are turned into milliseconds and rounded before the range 1 to 65535 is checked. So
// 65.5354 becomes 65535 and is set, while .0004 rounds to 0 and is refused. A typed zero is
// different: it counts as no entry and keeps the pause.
TEST(PauseEntry, TypedSecondsBecomeWholeMillisecondsWithinTheTimersRange) {
    const EntryCase cases[] = {
        {".1", Outcome::Set, 100},
        {"2", Outcome::Set, 2000},
        {"1.5", Outcome::Set, 1500},
        {" 1 . 5", Outcome::Set, 1500},  // blanks among the digits are skipped
        {"3 seconds", Outcome::Set, 3000},
        {".001", Outcome::Set, 1},
        {".0006", Outcome::Set, 1},
        {".0025", Outcome::Set, 2},  // a half goes to the even millisecond
        {"65.535", Outcome::Set, 65535},
        {"65.5354", Outcome::Set, 65535},
        // Nothing usable: the pause stays without a word.
        {"", Outcome::Keep, 0},
        {"abc", Outcome::Keep, 0},
        {"0", Outcome::Keep, 0},
        {"-0", Outcome::Keep, 0},
        {".", Outcome::Keep, 0},
        // Numbers the timer cannot keep.
        {"-1", Outcome::Refuse, 0},
        {"-.1", Outcome::Refuse, 0},
        {"65.536", Outcome::Refuse, 0},
        {"100000", Outcome::Refuse, 0},
        {"1e400", Outcome::Refuse, 0},
        {".0004", Outcome::Refuse, 0},
        {".00001", Outcome::Refuse, 0},
    };
    for (const EntryCase& c : cases) {
        const PauseEntry entry = readPauseEntry(QString::fromLatin1(c.typed));
        EXPECT_EQ(entry.outcome, c.outcome) << "typed \"" << c.typed << '"';
        if (c.outcome == Outcome::Set) {
            EXPECT_EQ(entry.milliseconds, c.milliseconds) << "typed \"" << c.typed << '"';
        }
    }
}

TEST(PauseEntry, PresetShowsSecondsWithALeadingBlankAndNoZeroBeforeThePoint) {
    const struct {
        int milliseconds;
        const char* preset;
    } cases[] = {{500, " .5"}, {100, " .1"},       {2000, " 2"}, {1500, " 1.5"},
                 {1, " .001"}, {65535, " 65.535"}, {250, " .25"}};
    for (const auto& c : cases)
        EXPECT_EQ(pausePreset(c.milliseconds), QString::fromLatin1(c.preset)) << c.milliseconds;
}

// The preset is what the user sees when asked, so accepting it unchanged must not alter the pause:
// 333 is shown as " .333" and has to come back as 333. Both ends of the range are included.
TEST(PauseEntry, EveryPresetReadsBackAsTheSamePause) {
    for (int ms : {1, 7, 99, 100, 333, 500, 1001, 1500, 2000, 12345, 65535}) {
        const PauseEntry entry = readPauseEntry(pausePreset(ms));
        EXPECT_EQ(entry.outcome, Outcome::Set) << ms;
        EXPECT_EQ(entry.milliseconds, ms) << ms;
    }
}

// The range in the message has to agree with the limits tested above.
TEST(PauseEntry, RefusalNamesTheAcceptedRange) {
    EXPECT_TRUE(refusedPauseMessage().contains(QLatin1String(".001 to 65.535 seconds")));
}

}  // namespace
