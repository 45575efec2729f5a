// SPDX-License-Identifier: GPL-3.0-or-later
// The window set is QtCore only: it shows, hides and repaints its windows
// through their slots and reads their "visible" property, so the libraries
// that hold the program's context link no widgets.
#include "core/window_set.h"

#include <QMetaObject>
#include <QVariant>

namespace {
void call(QObject* window, const char* slot) {
    if (window)
        QMetaObject::invokeMethod(window, slot, Qt::DirectConnection);
}
}  // namespace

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

QObject* WindowSet::loadObject(WindowId id) {
    Slot& s = slot(id);
    if (!s.window && s.factory)
        s.window = s.factory();
    return s.window.data();
}

QObject* WindowSet::findObject(WindowId id) const {
    return slot(id).window.data();
}

void WindowSet::show(WindowId id) {
    call(loadObject(id), "show");
}

void WindowSet::hide(WindowId id) {
    call(findObject(id), "hide");
}

void WindowSet::repaintShown() {
    for (const Slot& s : slots_)
        if (QObject* w = s.window.data(); w && w->property("visible").toBool())
            call(w, "repaint");
}

void WindowSet::unload(WindowId id) {
    Slot& s = slot(id);
    if (QObject* w = s.window.data()) {
        s.window.clear();
        call(w, "hide");
        w->deleteLater();
    }
}
