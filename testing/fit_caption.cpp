/*
 * Tries the caption at ever smaller sizes on a local copy of the font and gives the panel the
 * result once, at the end.
 */
#include "testing/fit_caption.h"

#include "platform/panel3d.h"

#include <QFontMetrics>

namespace editor {

void fitCaption(Panel3D& panel) {
    // The room Panel3D leaves inside its bevel.
    const QRect room = panel.rect().adjusted(3, 2, -3, -2);
    QFont font = panel.font();
    const auto fits = [&] {
        const QRect needed = QFontMetrics(font).boundingRect(
            room, Qt::AlignCenter | Qt::TextWordWrap, panel.caption());
        return room.contains(needed);
    };
    // A font sized in pixels reports -1 points, so it is left unchanged.
    while (font.pointSizeF() > 6 && !fits())
        font.setPointSizeF(font.pointSizeF() - 0.25);
    panel.setFont(font);
}

}  // namespace editor
