// SPDX-License-Identifier: GPL-3.0-or-later
// Sizes and places are given in twips (1/1440 inch) and turned into pixels by
// the screen's logical DPI. Also the rule by which a window places itself.
#pragma once

#include <QPoint>
#include <QRect>

class QWidget;

namespace twips {

constexpr int kPerInch = 1440;

int toPixelsX(int twips);
int toPixelsY(int twips);
int fromPixelsX(int pixels);
int fromPixelsY(int pixels);

// A rectangle given in twips, in pixels.
QRect rect(int left, int top, int width, int height);
QPoint point(int left, int top);

// Puts a child control at its place and size in twips.
void place(QWidget& control, int left, int top, int width, int height);
// Sizes a window (its outer size) in twips.
void resizeWindow(QWidget& window, int width, int height);

// The screen's width and height in twips.
int screenWidth();
int screenHeight();

// The placement rule: (screen - window) div divisor, where div drops the
// fraction toward zero, so a window larger than the screen gets a small
// negative offset (-101 div 2 is -50).
constexpr int centredOffset(int screen, int window, int divisor) {
    return (screen - window) / divisor;
}

// A window's left edge at (SW - W) div leftDivisor, and its top edge at
// (SH - H) div topDivisor, or at SH div topDivisor when the window's height is
// not subtracted.
enum class Top { Centred, FromScreenOnly };
QPoint placement(int screenW, int screenH, int windowW, int windowH, int leftDivisor,
                 int topDivisor, Top top = Top::Centred);

// Moves a window to its place by the rule above, on the current screen.
void placeWindow(QWidget& window, int widthTwips, int heightTwips, int leftDivisor, int topDivisor,
                 Top top = Top::Centred);

// Moves a window to a place given in twips, kept whole on the screen (see
// keptWhole).
void moveWindow(QWidget& window, int leftTwips, int topTwips);

// Where a window (its frame, in pixels) goes when it is placed at `wanted`:
// a window that fits the screen's available area but would stick out of it
// moves back just enough to lie whole inside; one larger than the area keeps
// the place the rule gave it, edge by edge.
QRect keptWhole(const QRect& wanted, const QRect& available);
// Moves a shown window back onto the screen's available area when its frame
// sticks out (the frame is known only once the window manager has framed it).
void keepWhole(QWidget& window);

}  // namespace twips
