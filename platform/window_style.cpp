#include "platform/window_style.h"

#include <QFontMetrics>
#include <QPalette>
#include <QWidget>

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

QFont fontThatFits(QFont font, const QString& text, int roomWidth, Shrink shrink, int roomHeight) {
    const auto fits = [&] {
        const QFontMetrics metrics(font);
        if (roomHeight <= 0)
            return metrics.horizontalAdvance(text) <= roomWidth;
        const QRect room(0, 0, roomWidth, roomHeight);
        return room.contains(metrics.boundingRect(room, Qt::AlignCenter | Qt::TextWordWrap, text));
    };
    if (shrink == Shrink::Size) {
        while (font.pointSizeF() > 6 && !fits())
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
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, kGrey);
    window.setPalette(palette);
    window.setAutoFillBackground(true);
}

}  // namespace style
