// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/window_set.h"

#include <QWidget>

namespace {
QWidget* widget(const QPointer<QObject>& window) {
    return static_cast<QWidget*>(window.data());
}
}  // namespace

WindowSet::~WindowSet() {
    for (Slot& s : slots_)
        delete widget(s.window);
}

void WindowSet::setFactory(WindowId id, Factory factory) {
    slot(id).factory = std::move(factory);
}

bool WindowSet::isBuilt(WindowId id) const {
    return static_cast<bool>(slot(id).factory);
}

QWidget* WindowSet::load(WindowId id) {
    Slot& s = slot(id);
    if (!s.window && s.factory)
        s.window = s.factory();
    return widget(s.window);
}

QWidget* WindowSet::find(WindowId id) const {
    return widget(slot(id).window);
}

void WindowSet::show(WindowId id) {
    if (QWidget* w = load(id))
        w->show();
}

void WindowSet::hide(WindowId id) {
    if (QWidget* w = find(id))
        w->hide();
}

void WindowSet::repaintShown() {
    for (const Slot& s : slots_)
        if (QWidget* w = widget(s.window); w && w->isVisible())
            w->repaint();
}

void WindowSet::unload(WindowId id) {
    Slot& s = slot(id);
    if (QWidget* w = widget(s.window)) {
        s.window.clear();
        w->hide();
        w->deleteLater();
    }
}
