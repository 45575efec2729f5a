#include "platform/twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cmath>

namespace twips {
namespace {

double dpiX() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInchX() : 96.0;
}

double dpiY() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInchY() : 96.0;
}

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

void moveWindow(QWidget& window, int leftTwips, int topTwips) {
    window.move(toPixelsX(leftTwips), toPixelsY(topTwips));
}

}  // namespace twips
