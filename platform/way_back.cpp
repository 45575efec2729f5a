// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/way_back.h"

#include <QCloseEvent>
#include <QKeySequence>
#include <QShortcut>
#include <QWidget>

namespace wayback {
namespace {

// Catches the window's close events: the window stays as the action leaves it.
class CloseFilter : public QObject {
public:
    // The window is the filter's parent, so the filter and its action live exactly as long as the
    // window needs them.
    CloseFilter(QWidget& window, std::function<void()> action)
        : QObject(&window), action_(std::move(action)) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::Close)
            return false;
        // Ignoring the event refuses the close, and returning true keeps it from the window's own
        // handler. An action that calls close() on this window therefore won't close it.
        event->ignore();
        action_();
        return true;
    }

private:
    std::function<void()> action_;
};

}  // namespace

void install(QWidget& window, std::function<void()> action, Keys keys) {
    if (keys == Keys::CloseAndEscape) {
        auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), &window);
        escape->setContext(Qt::WindowShortcut);
        // The shortcut gets a copy of the action, so this must come before the move below.
        QObject::connect(escape, &QShortcut::activated, &window, action);
    }
    window.installEventFilter(new CloseFilter(window, std::move(action)));
}

}  // namespace wayback
