/*
 * Builds each window on first use from its registered factory and keeps it in a slot until it is
 * unloaded, so showing may construct a window while hiding and finding never do.
 */
#include "shell/window_set.h"

WindowSet::~WindowSet() {
    for (Slot& s : slots_)
        delete s.window.data();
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
    return s.window.data();
}

QWidget* WindowSet::find(WindowId id) const {
    return slot(id).window.data();
}

void WindowSet::show(WindowId id) {
    if (QWidget* w = load(id))
        w->show();
}

void WindowSet::hide(WindowId id) {
    if (QWidget* w = find(id))
        w->hide();
}

void WindowSet::unload(WindowId id) {
    Slot& s = slot(id);
    if (QWidget* w = s.window.data()) {
        // Emptied first, so a later load builds a fresh window while the old one awaits its
        // deferred deletion.
        s.window.clear();
        w->hide();
        w->deleteLater();
    }
}
