// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/window_style.h"

#include <QFontMetrics>

#include "platform/twips.h"

#include <QEvent>
#include <QPalette>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <vector>

namespace style {

QColor fromBgr(unsigned bgr) {
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

QFont font(const QString& family, double pointSize, bool bold, bool underline) {
    QFont f(family);
    f.setPointSizeF(pointSize);
    f.setBold(bold);
    f.setUnderline(underline);
    return f;
}

bool textFits(const QFont& font, const QString& text, int roomWidth, int roomHeight) {
    const QFontMetrics metrics(font);
    // One line that is no wider than the room fits, even where the room is
    // a pixel or two lower than the font's line (a low panel always drew
    // its caption so).
    if (metrics.horizontalAdvance(text) <= roomWidth && !text.contains(QLatin1Char('\n')))
        return true;
    if (roomHeight <= 0)
        return false;
    const QRect room(0, 0, roomWidth, roomHeight);
    return room.contains(metrics.boundingRect(room, Qt::AlignCenter | Qt::TextWordWrap, text));
}

QFont fontThatFits(QFont font, const QString& text, int roomWidth, Shrink shrink, int roomHeight,
                   double smallestPoints) {
    const auto fits = [&] { return textFits(font, text, roomWidth, roomHeight); };
    if (shrink == Shrink::Size) {
        while (font.pointSizeF() > smallestPoints && !fits())
            font.setPointSizeF(font.pointSizeF() - 0.25);
        return font;
    }
    const int widest = font.stretch() == QFont::AnyStretch ? 100 : font.stretch();
    for (int stretch = widest; stretch >= widest - 25; stretch -= 5) {
        font.setStretch(stretch);
        if (fits())
            break;
    }
    return font;
}

namespace {

// A control takes part in tabbing when the keyboard reaches it by Tab.
bool tabStop(const QWidget* w) {
    return (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy();
}

// What a window needs once it shows. The first time (its controls all
// built), the controls get the reading order for Tab: rows from top to bottom
// (tops within a few pixels count as one row), each row from left to right.
// Each time it shows, once framed and exposed, it is kept whole on the
// screen.
class ShownWindow : public QObject {
public:
    explicit ShownWindow(QWidget& window) : QObject(&window), window_(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &window_ && event->type() == QEvent::Show) {
            if (!done_) {
                done_ = true;
                apply();
            }
            fitPending_ = true;
            if (QWindow* handle = window_.windowHandle(); handle && handle != watching_) {
                watching_ = handle;
                handle->installEventFilter(this);
            }
        } else if (watched == watching_ && event->type() == QEvent::Expose && fitPending_ &&
                   window_.isVisible()) {
            fitPending_ = false;
            // Framed by now: a window that sticks out of the screen (larger
            // desktop text makes every window larger) moves back onto it.
            twips::keepWhole(window_);
        }
        return false;
    }

private:
    void apply() {
        struct Stop {
            QWidget* widget;
            QPoint at;
        };
        std::vector<Stop> stops;
        for (QWidget* w : window_.findChildren<QWidget*>())
            if (tabStop(w) && w->window() == &window_)
                stops.push_back({w, w->mapTo(&window_, QPoint(0, 0))});
        std::stable_sort(stops.begin(), stops.end(),
                         [](const Stop& a, const Stop& b) { return a.at.y() < b.at.y(); });
        constexpr int kRowSlack = 8;
        for (size_t first = 0; first < stops.size();) {
            size_t end = first + 1;
            while (end < stops.size() && stops[end].at.y() - stops[first].at.y() <= kRowSlack)
                ++end;
            std::stable_sort(stops.begin() + first, stops.begin() + end,
                             [](const Stop& a, const Stop& b) { return a.at.x() < b.at.x(); });
            first = end;
        }
        for (size_t i = 1; i < stops.size(); ++i)
            QWidget::setTabOrder(stops[i - 1].widget, stops[i].widget);
    }

    QWidget& window_;
    QPointer<QObject> watching_;
    bool done_ = false;
    bool fitPending_ = false;
};

}  // namespace

QPalette windowPalette() {
    QPalette p;
    const QColor black(Qt::black), white(Qt::white), grey(0x80, 0x80, 0x80);
    const QColor navy(0x00, 0x00, 0x80), dark(0x40, 0x40, 0x40);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const bool off = group == QPalette::Disabled;
        const QColor text = off ? grey : black;
        p.setColor(group, QPalette::WindowText, text);
        p.setColor(group, QPalette::Text, text);
        p.setColor(group, QPalette::ButtonText, text);
        p.setColor(group, QPalette::Window, kGrey);
        p.setColor(group, QPalette::Button, kGrey);
        p.setColor(group, QPalette::Base, off ? kGrey : white);
        p.setColor(group, QPalette::AlternateBase, QColor(0xE0, 0xE0, 0xE0));
        p.setColor(group, QPalette::Light, white);
        p.setColor(group, QPalette::Midlight, QColor(0xE0, 0xE0, 0xE0));
        p.setColor(group, QPalette::Mid, QColor(0xA0, 0xA0, 0xA0));
        p.setColor(group, QPalette::Dark, grey);
        p.setColor(group, QPalette::Shadow, dark);
        p.setColor(group, QPalette::Highlight, off ? grey : navy);
        p.setColor(group, QPalette::HighlightedText, white);
        p.setColor(group, QPalette::BrightText, white);
        p.setColor(group, QPalette::Link, QColor(0x00, 0x00, 0xC0));
        p.setColor(group, QPalette::LinkVisited, QColor(0x80, 0x00, 0x80));
        p.setColor(group, QPalette::ToolTipBase, QColor(0xFF, 0xFF, 0xE1));
        p.setColor(group, QPalette::ToolTipText, black);
        p.setColor(group, QPalette::PlaceholderText, grey);
    }
    return p;
}

void setupWindow(QWidget& window, Border border, bool inTaskBar) {
    Qt::WindowFlags flags = inTaskBar ? Qt::Window : Qt::Tool;
    switch (border) {
        case Border::FixedDialog:
            flags |= Qt::CustomizeWindowHint;
            break;
        case Border::Sizable:
            flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
            break;
        case Border::FixedSingle:
            flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                     Qt::WindowMinimizeButtonHint;
            break;
    }
    window.setWindowFlags(flags);
    window.setPalette(windowPalette());
    window.setAutoFillBackground(true);
    window.installEventFilter(new ShownWindow(window));
}

}  // namespace style
