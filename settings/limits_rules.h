// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of the number limits window, apart from the window: which values
// each of the nine boxes accepts and what it says when one is out of range,
// how the addition modes are switched on, and which combinations of limits
// and modes would leave a drill no card to draw.
#pragma once

#include "core/state.h"

#include <QString>
#include <array>
#include <optional>

namespace limits {

// One box of the window: the variable it fills, the values it accepts and
// the message shown when it holds anything else.
struct LimitBox {
    Integer ProgramState::*variable;
    Integer lowest;
    Integer highest;
    const char* message;  // in English; the window shows it in its language (LIMITSFORM)
};

constexpr size_t kBoxCount = 9;

// The boxes Text1 to Text9, in the order OK checks them.
const std::array<LimitBox, kBoxCount>& limitBoxes();

// A typed text as a whole number: its number value rounded with halves to the
// even integer. Nothing when the value lies beyond the 16-bit range ("9e99"):
// such a value is refused rather than wrapped into range.
std::optional<Integer> readBoxValue(const QString& text);

// Reads the texts of Text1 to Text9 in turn, storing each value into its
// variable as it is read, and stops at the first that is refused. Gives the
// index of that box (0 for Text1), or nothing when all nine were accepted.
// A refused value that lies within 16 bits stays stored, as the window keeps
// it until corrected; one beyond 16 bits leaves the variable as it was.
std::optional<size_t> storeBoxTexts(ProgramState& state,
                                    const std::array<QString, kBoxCount>& texts);

// The addition mode an OK switches on, by the selected option button.
enum class AdditionChoice { None, SameNumber, SamePlusOne, SpecificNumber };

// Switches the chosen mode on; no mode is ever switched off.
void switchOnAdditionMode(ProgramState& state, AdditionChoice choice);

// Why a drill could draw no card under these limits and modes, as a message
// for the user; nothing when every drill can draw. Addition and
// multiplication draw again while a card breaks its highest total, so a
// setting under which every card breaks it would keep a drill drawing for
// ever.
std::optional<QString> noCardReason(const ProgramState& state);

}  // namespace limits
