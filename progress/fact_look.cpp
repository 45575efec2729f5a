// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/fact_look.h"

#include "progress/progress_data.h"

namespace progress {

namespace {

// Colours are plain ASCII; the mark is UTF-16 because the check mark and the star are not in
// Latin-1.
struct Look {
    const char* colour;
    const char* text;
    const char16_t* mark;
};

// By FactState: not seen, needs practice, learning, fluent, kept.
constexpr Look kLooks[] = {{"#eeeeee", "#000000", u""},
                           {"#e69f00", "#000000", u"!"},
                           {"#f0e442", "#000000", u"?"},
                           {"#56b4e9", "#000000", u"\u2713"},
                           {"#0072b2", "#ffffff", u"\u2605"}};

// The state's number is the index, so kLooks must keep FactState's order and have an entry for
// each state.
const Look& lookOf(facts::FactState state) {
    return kLooks[int(state)];
}

}  // namespace

QString stateColour(facts::FactState state) {
    return QLatin1String(lookOf(state).colour);
}

QString stateTextColour(facts::FactState state) {
    return QLatin1String(lookOf(state).text);
}

QString stateMark(facts::FactState state) {
    return QString::fromUtf16(lookOf(state).mark);
}

QString cellText(const facts::FactModel& model, const facts::Fact& fact) {
    const facts::FactRecord* record = model.find(fact);
    // A fact without recent tries has no share to show, so its cell stays empty.
    if (!record || record->recentTries() == 0)
        return QString();
    // A share of 0.4 with the state "needs practice" gives "40!".
    return QString::number(qRound(100 * record->recentShareRight())) + stateMark(record->state());
}

facts::FactState percentBand(double percent) {
    // Tested from the top down, each line belonging to the band above it: exactly 50 is already
    // "learning".
    if (percent >= kHonorRollPercent)
        return facts::FactState::Fluent;
    if (percent >= 50)
        return facts::FactState::Learning;
    return facts::FactState::NeedsPractice;
}

}  // namespace progress
