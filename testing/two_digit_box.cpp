// SPDX-License-Identifier: GPL-3.0-or-later
#include "testing/two_digit_box.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace editor {
namespace {

// Key presses are judged before the box sees them, exactly by the key rule;
// a validator would judge the box's text after the key and let a digit
// replace a selection in a full box.
class TwoDigitKeys : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        if (text.size() != 1 || !text[0].isPrint() ||
            (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
            return false;  // Backspace, Delete, arrows, Tab, shortcuts: the box's own
        const auto* box = static_cast<QLineEdit*>(watched);
        const QChar c = text[0];
        const bool digit = c >= QLatin1Char('0') && c <= QLatin1Char('9');
        return !(digit && box->text().size() < 2);
    }
};

}  // namespace

void keepToTwoDigits(QLineEdit& box) {
    box.setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,2}")), &box));
    box.installEventFilter(new TwoDigitKeys(&box));
}

}  // namespace editor
