// SPDX-License-Identifier: GPL-3.0-or-later
// A short multi-line text box: it holds at most a few characters, Enter
// breaks the line inside the box instead of acting on the window, Tab moves
// on to the next control, and the text is centred on a grey ground.
#pragma once

#include <QTextEdit>

class LimitTextBox : public QTextEdit {
    Q_OBJECT
public:
    explicit LimitTextBox(QWidget* parent, int maxLength = 4);

    int maxLength() const { return maxLength_; }

    // Replaces the text, cut to the box's length.
    void setText(const QString& text);
    QString text() const { return toPlainText(); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
    bool canInsertFromMimeData(const QMimeData* source) const override;

private:
    // How many more characters fit when the selection is replaced.
    int room() const;
    int maxLength_;
};
