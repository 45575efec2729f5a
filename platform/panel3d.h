// SPDX-License-Identifier: GPL-3.0-or-later
// The 3-D panel: a grey rectangle with a bevelled border and a centred
// caption. Nearly every button and label of the program is one. A panel that
// reacts to clicks takes the keyboard focus, is pressed with Space or Enter,
// and tells screen readers it is a button named by its caption.
#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <QWidget>

class Panel3D : public QWidget {
    Q_OBJECT
public:
    enum class Role { Label, Button };

    explicit Panel3D(QWidget* parent, const QString& caption = QString(), Role role = Role::Label);

    QString caption() const { return caption_; }
    void setCaption(const QString& caption);
    // The caption as drawn: cut short with "…" when it does not fit its room
    // even in the smallest font (a long name someone typed), else whole.
    QString drawnCaption() const { return drawn_; }

    Role role() const { return role_; }
    bool isButton() const { return role_ == Role::Button; }

    QColor textColor() const { return textColor_; }
    void setTextColor(const QColor& color);
    QColor backColor() const { return backColor_; }
    void setBackColor(const QColor& color);

    // The room inside the bevel where the caption is drawn, wrapped at word
    // breaks and centred.
    QRect captionRoom() const { return rect().adjusted(3, 2, -3, -2); }
    // Lowers the font size until the caption shows whole in that room; a
    // caption that fits keeps its font.
    void shrinkFontToFitCaption();

    // A caption longer than its room was made for (another language's) is
    // drawn a quarter point smaller at a time, down to this share of the
    // font the window gave the panel; a caption that fits keeps that font.
    static constexpr double kSmallestFontShare = 0.8;

    // Presses the panel as a click would.
    void click();

    QSize sizeHint() const override;

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void fitCaption();

    QString caption_;
    QString drawn_;
    Role role_;
    QColor textColor_ = Qt::black;
    QColor backColor_;
    bool pressed_ = false;
    QFont ownFont_;  // the font the window gave the panel
    bool fitting_ = false;
};

// A panel named `objectName`, with its caption, role and font, at its place
// given in twips (left, top, width, height) on `parent`.
Panel3D* makePanel(QWidget* parent, const QString& objectName, const QString& caption,
                   Panel3D::Role role, const QRect& twipsPlace, const QFont& font);
