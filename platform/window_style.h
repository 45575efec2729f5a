// SPDX-License-Identifier: GPL-3.0-or-later
// The look shared by every window: the grey background, the fonts, and the
// kinds of window border.
#pragma once

#include "platform/program_title.h"

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QString>

class QWidget;

namespace style {

inline const QColor kGrey(0xC0, 0xC0, 0xC0);  // &H00C0C0C0&
inline const QString kTimesNewRoman = QStringLiteral("Times New Roman");
inline const QString kMsSansSerif = QStringLiteral("MS Sans Serif");

// A colour written &H00BBGGRR&.
QColor fromBgr(unsigned bgr);

QFont font(const QString& family, double pointSize, bool bold = false, bool underline = false);

enum class Border {
    FixedDialog,  // no title bar, no control box
    Sizable,      // title bar without control box, resizable
    FixedSingle,  // title bar with a close and a minimise box
};

// What a font gives up so that a caption fits its room.
enum class Shrink {
    Size,     // a quarter point at a time, down to 6 points (or the size given)
    Stretch,  // 5 percent narrower at a time, at most 25 percent below the font's own
};

// `font`, shrunk step by step until `text` fits in `roomWidth` pixels on one
// line (however low the room) or, when `roomHeight` is given, wrapped at
// word breaks within roomWidth x roomHeight. A text that fits keeps the font;
// one that never fits gets the last step. Shrink::Size goes no lower than
// `smallestPoints`.
QFont fontThatFits(QFont font, const QString& text, int roomWidth, Shrink shrink = Shrink::Size,
                   int roomHeight = 0, double smallestPoints = 6);

// Whether `text` fits in `font` as fontThatFits measures it.
bool textFits(const QFont& font, const QString& text, int roomWidth, int roomHeight = 0);

// The program's own colours: black text on the grey window, white boxes,
// navy selection. Every role of every colour group is set, so nothing of a
// desktop theme (a dark one, say) mixes in.
QPalette windowPalette();

// Gives a top-level window its border, its own palette (grey background),
// whether it shows in the task bar, and a tab order that follows the
// window's reading order (top to bottom, then left to right) when it is first
// shown.
void setupWindow(QWidget& window, Border border, bool inTaskBar = true);

}  // namespace style
