// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/panel3d.h"

#include "platform/twips.h"
#include "platform/window_style.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {

// Paints a bevelled panel that serves as a label or a button, and describes it to screen readers.
// Mouse, keyboard and accessibility actions all end in click(), the one place that emits
// clicked(). A new caption, font or size leads to fitCaption(), which works out from caption_ and
// ownFont_ the text in drawn_ and the font that paintEvent() uses. Since fitting itself sets a
// font, fitting_ tells changeEvent() which font changes come from the panel and which from
// outside.
class PanelAccessible : public QAccessibleWidget {
public:
    explicit PanelAccessible(Panel3D* panel)
        : QAccessibleWidget(panel,
                            panel->isButton() ? QAccessible::Button : QAccessible::StaticText) {
        if (panel->isButton())
            addControllingSignal(QStringLiteral("clicked()"));
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            return panel()->caption();
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override {
        return panel()->isButton() ? QStringList{pressAction()} : QStringList{};
    }

    void doAction(const QString& name) override {
        if (name == pressAction() && panel()->isButton())
            panel()->click();
    }

private:
    Panel3D* panel() const { return static_cast<Panel3D*>(widget()); }
};

// Qt tries the class names up an object's inheritance, so a subclass of Panel3D is served here
// too. Null leaves the object to other factories.
QAccessibleInterface* panelAccessibleFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("Panel3D") && object && object->isWidgetType())
        return new PanelAccessible(static_cast<Panel3D*>(object));
    return nullptr;
}

}  // namespace

Panel3D::Panel3D(QWidget* parent, const QString& caption, Role role)
    : QWidget(parent), caption_(caption), drawn_(caption), role_(role), backColor_(style::kGrey) {
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(panelAccessibleFactory);
        return true;
    }();
    (void)factoryInstalled;
    setFont(style::font(style::kTimesNewRoman, 9.75, true));
    setAccessibleName(caption);
    if (isButton()) {
        setFocusPolicy(Qt::StrongFocus);
        setCursor(Qt::PointingHandCursor);
    }
}

void Panel3D::setCaption(const QString& caption) {
    if (caption == caption_)
        return;
    caption_ = caption;
    // The whole caption stands in until a fit is possible, as fitCaption() returns early for a
    // panel without a size.
    drawn_ = caption;
    setAccessibleName(caption);
    fitCaption();
    update();
}

void Panel3D::fitCaption() {
    // Until the window gives the panel its place, its size is Qt's default
    // and a fit there would only measure the caption in fonts it never uses.
    const QRect room = captionRoom();
    if (fitting_ || !testAttribute(Qt::WA_Resized) || room.width() <= 0 || room.height() <= 0)
        return;
    // Starts from ownFont_, not the current font, so a shorter caption or a larger panel gets its
    // full size back.
    QFont fitted = ownFont_;
    const bool fits =
        caption_.isEmpty() || style::textFits(ownFont_, caption_, room.width(), room.height());
    // With a 9.75 point font the limit is 7.8: the size drops by 0.25 while it is above that, so
    // the last one tried is 7.75.
    if (!fits)
        fitted = style::fontThatFits(ownFont_, caption_, room.width(), style::Shrink::Size,
                                     room.height(), ownFont_.pointSizeF() * kSmallestFontShare);
    // Drawn past the bevel otherwise; the whole caption stays the panel's
    // name for screen readers.
    drawn_ = fits || style::textFits(fitted, caption_, room.width(), room.height())
                 ? caption_
                 : QFontMetrics(fitted).elidedText(caption_, Qt::ElideRight, room.width());
    if (fitted == font())
        return;
    // setFont() calls changeEvent() before it returns. Without the flag the shrunken font would be
    // stored as ownFont_, and each later fit would shrink it further.
    fitting_ = true;
    setFont(fitted);
    fitting_ = false;
}

void Panel3D::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange && !fitting_) {
        ownFont_ = font();
        fitCaption();
    }
}

void Panel3D::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    fitCaption();
}

void Panel3D::setTextColor(const QColor& color) {
    textColor_ = color;
    update();
}

void Panel3D::setBackColor(const QColor& color) {
    backColor_ = color;
    update();
}

// The enabled check matters for direct callers such as doAction(), which bypass Qt's own blocking
// of input to disabled widgets.
void Panel3D::click() {
    if (isEnabled())
        emit clicked();
}

QSize Panel3D::sizeHint() const {
    return fontMetrics().size(Qt::TextShowMnemonic, caption_) + QSize(16, 8);
}

void Panel3D::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect r = rect();
    p.fillRect(r, backColor_);
    const QColor light = Qt::white;
    const QColor dark(0x80, 0x80, 0x80);
    const QColor& topLeft = pressed_ ? dark : light;
    const QColor& bottomRight = pressed_ ? light : dark;
    for (int i = 0; i < 2; ++i) {
        const QRect b = r.adjusted(i, i, -1 - i, -1 - i);
        p.setPen(topLeft);
        p.drawLine(b.topLeft(), b.topRight());
        p.drawLine(b.topLeft(), b.bottomLeft());
        p.setPen(bottomRight);
        p.drawLine(b.bottomLeft(), b.bottomRight());
        p.drawLine(b.topRight(), b.bottomRight());
    }
    p.setPen(isEnabled() ? textColor_ : dark);
    p.setFont(font());
    const QRect textArea = captionRoom().translated(pressed_ ? QPoint(1, 1) : QPoint());
    // These flags match those textFits() measures with; change both together, or a caption judged
    // to fit may wrap differently here.
    p.drawText(textArea, Qt::AlignCenter | Qt::TextWordWrap, drawn_);
    if (hasFocus() && isButton()) {
        p.setPen(QPen(Qt::black, 1, Qt::DotLine));
        // drawRect() paints one pixel beyond the rectangle's width and height, hence 5 against 4:
        // on a panel 100 wide the outline runs from 4 to 95, four pixels from either edge.
        p.drawRect(r.adjusted(4, 4, -5, -5));
    }
}

void Panel3D::mousePressEvent(QMouseEvent* event) {
    if (isButton() && event->button() == Qt::LeftButton) {
        pressed_ = true;
        update();
    }
    QWidget::mousePressEvent(event);
}

void Panel3D::mouseReleaseEvent(QMouseEvent* event) {
    if (isButton() && event->button() == Qt::LeftButton && pressed_) {
        // Cleared before click(), because a slot may open a modal prompt and the panel would stay
        // drawn as pressed behind it.
        pressed_ = false;
        update();
        // Letting go outside the panel cancels the press.
        if (rect().contains(event->position().toPoint()))
            click();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

void Panel3D::keyPressEvent(QKeyEvent* event) {
    if (isButton() && (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return ||
                       event->key() == Qt::Key_Enter)) {
        click();
        return;
    }
    QWidget::keyPressEvent(event);
}

// Runs outside the fitting_ guard, so the smaller font becomes ownFont_ and later fits never go
// back above it.
void Panel3D::shrinkFontToFitCaption() {
    const QRect room = captionRoom();
    setFont(
        style::fontThatFits(font(), caption_, room.width(), style::Shrink::Size, room.height()));
}

Panel3D* makePanel(QWidget* parent, const QString& objectName, const QString& caption,
                   Panel3D::Role role, const QRect& twipsPlace, const QFont& font) {
    auto* panel = new Panel3D(parent, caption, role);
    panel->setObjectName(objectName);
    // Replaces the constructor's font as ownFont_. The panel has no place yet, so the fit waits
    // for the resize that follows.
    panel->setFont(font);
    twips::place(*panel, twipsPlace.x(), twipsPlace.y(), twipsPlace.width(), twipsPlace.height());
    return panel;
}
