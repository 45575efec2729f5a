// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/limit_text_box.h"

#include "platform/window_style.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>

LimitTextBox::LimitTextBox(QWidget* parent, int maxLength)
    : QTextEdit(parent), maxLength_(maxLength) {
    setAcceptRichText(false);
    setTabChangesFocus(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QTextEdit::NoWrap);
    // The box is only a line high: a small margin keeps that line in view.
    document()->setDocumentMargin(2);
    QTextOption option = document()->defaultTextOption();
    option.setAlignment(Qt::AlignHCenter);
    document()->setDefaultTextOption(option);
    QPalette p = palette();
    p.setColor(QPalette::Base, style::kGrey);
    p.setColor(QPalette::Disabled, QPalette::Base, style::kGrey);
    // A disabled box still shows its value, greyed.
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(0x80, 0x80, 0x80));
    setPalette(p);
}

void LimitTextBox::setText(const QString& text) {
    setPlainText(text.left(maxLength_));
}

int LimitTextBox::room() const {
    const QTextCursor cursor = textCursor();
    const int selected = static_cast<int>(cursor.selectedText().size());
    return maxLength_ - (static_cast<int>(toPlainText().size()) - selected);
}

void LimitTextBox::keyPressEvent(QKeyEvent* event) {
    const bool lineBreak = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const QString typed = event->text();
    const bool inserts =
        lineBreak || (!typed.isEmpty() && typed.at(0).isPrint() &&
                      !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)));
    if (inserts && room() < (lineBreak ? 1 : static_cast<int>(typed.size()))) {
        event->accept();  // a full box takes no more, as a box with a length limit does
        return;
    }
    QTextEdit::keyPressEvent(event);
    // Enter belongs to the box: it never reaches the window.
    if (lineBreak)
        event->accept();
}

bool LimitTextBox::canInsertFromMimeData(const QMimeData* source) const {
    return source->hasText();
}

void LimitTextBox::insertFromMimeData(const QMimeData* source) {
    if (!source->hasText())
        return;
    const int fits = room();
    if (fits <= 0)
        return;
    textCursor().insertText(source->text().left(fits));
}
