// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace twips {
namespace {

// Converts between twips and pixels at the primary screen's logical DPI, separately for each axis,
// and places windows with the result. placeWindow() works out a position in twips through
// placement(), and moveWindow() turns it into pixels and lets keptWhole() pull it back onto the
// screen. keepWhole() applies the same correction to a window where it already stands. Without a
// screen the DPI counts as 96.
double dpiX() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInchX() : 96.0;
}

double dpiY() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInchY() : 96.0;
}

// Rounds to the nearest whole number, so a round trip can drift: at 96 DPI, 100 twips become 7
// pixels, and 7 pixels become 105 twips.
int scale(int value, double from, double to) {
    return static_cast<int>(std::lround(value * to / from));
}

}  // namespace

int toPixelsX(int t) {
    return scale(t, kPerInch, dpiX());
}
int toPixelsY(int t) {
    return scale(t, kPerInch, dpiY());
}
int fromPixelsX(int p) {
    return scale(p, dpiX(), kPerInch);
}
int fromPixelsY(int p) {
    return scale(p, dpiY(), kPerInch);
}

// Position and size are rounded separately, so the right edge can differ by a pixel from a rounded
// left + width.
QRect rect(int left, int top, int width, int height) {
    return QRect(toPixelsX(left), toPixelsY(top), toPixelsX(width), toPixelsY(height));
}

QPoint point(int left, int top) {
    return QPoint(toPixelsX(left), toPixelsY(top));
}

void place(QWidget& control, int left, int top, int width, int height) {
    control.setGeometry(rect(left, top, width, height));
}

void resizeWindow(QWidget& window, int width, int height) {
    window.resize(toPixelsX(width), toPixelsY(height));
}

int screenWidth() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return fromPixelsX(screen ? screen->geometry().width() : 1024);
}

int screenHeight() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return fromPixelsY(screen ? screen->geometry().height() : 768);
}

// Both divisors must be nonzero. With a screen 11520 high, a window 5760 high and a divisor of 2,
// Centred gives a top of 2880 and FromScreenOnly gives 5760.
QPoint placement(int screenW, int screenH, int windowW, int windowH, int leftDivisor,
                 int topDivisor, Top top) {
    const int left = centredOffset(screenW, windowW, leftDivisor);
    const int y =
        top == Top::Centred ? centredOffset(screenH, windowH, topDivisor) : screenH / topDivisor;
    return QPoint(left, y);
}

void placeWindow(QWidget& window, int widthTwips, int heightTwips, int leftDivisor, int topDivisor,
                 Top top) {
    const QPoint at = placement(screenWidth(), screenHeight(), widthTwips, heightTwips, leftDivisor,
                                topDivisor, top);
    moveWindow(window, at.x(), at.y());
}

QRect keptWhole(const QRect& wanted, const QRect& available) {
    // The size test must come first, since std::clamp needs its lower bound no greater than its
    // upper. A size of 300 wanted at 900 in a room of 1000 starting at 0 moves to 700.
    const auto fit = [](int at, int size, int start, int room) {
        if (size > room)
            return at;
        return std::clamp(at, start, start + room - size);
    };
    return QRect(QPoint(fit(wanted.x(), wanted.width(), available.x(), available.width()),
                        fit(wanted.y(), wanted.height(), available.y(), available.height())),
                 wanted.size());
}

void keepWhole(QWidget& window) {
    // The window's own screen, not the primary one, so a window on a second monitor is kept whole
    // there.
    const QScreen* screen = window.screen();
    if (!screen)
        return;
    const QRect frame = window.frameGeometry();
    const QRect whole = keptWhole(frame, screen->availableGeometry());
    // Shifts the position by the frame's correction, and leaves a window that already fits
    // unmoved.
    if (whole != frame)
        window.move(window.pos() + (whole.topLeft() - frame.topLeft()));
}

void moveWindow(QWidget& window, int leftTwips, int topTwips) {
    const QPoint wanted(toPixelsX(leftTwips), toPixelsY(topTwips));
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) {
        window.move(wanted);
        return;
    }
    // The frame the window manager adds (known once the window has shown)
    // counts as part of the window.
    const QRect frame = window.frameGeometry();
    const QRect whole(wanted, frame.size());
    window.move(keptWhole(whole, screen->availableGeometry()).topLeft());
}

}  // namespace twips
