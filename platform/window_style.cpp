#include "platform/window_style.h"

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
