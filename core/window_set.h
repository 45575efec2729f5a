// SPDX-License-Identifier: GPL-3.0-or-later
// Every window of the program by its name. A window is created (and its load
// runs) the first time it is needed; one that is unloaded is created and
// placed anew the next time it is shown. Windows reach each other only
// through this set, so a subsystem can show another's window without
// depending on its code.
#pragma once

#include <QPointer>
#include <array>
#include <functional>

class QWidget;

enum class WindowId {
    Form1,       // flash card window
    Form3,       // splash
    MENUFORM,    // main menu
    MENURUN,     // practice menu
    TESTMENU,    // testing menu
    PREFMENU,    // preferences
    LIMITSFORM,  // number limits
    NUMREG7,     // test results and honor roll
    Form2,       // student results
    Form9,       // test type chooser
    Form5,       // test editor
    Form7,       // sound list editor
    Form4,       // default sounds
    FORM6,       // multiplication table
    HelpWindow,  // the program's own help
    Progress,    // one student's progress: mastery grid, chart, reports
    ClassView,   // every student of the folder, one row each
    // Fact practice:
    FactPractice,     // its start: the name, the operation, the range
    FactSummary,      // the end of a session
    FactCertificate,  // every fact of an operation known by heart
    Count
};

class WindowSet {
public:
    using Factory = std::function<QObject*()>;

    WindowSet() = default;
    WindowSet(const WindowSet&) = delete;
    WindowSet& operator=(const WindowSet&) = delete;
    ~WindowSet();

    void setFactory(WindowId id, Factory factory);
    bool isBuilt(WindowId id) const;

    // The window, created when it does not exist; nullptr only for a window
    // that has not been built into the program. (A template so that this
    // header names no widget: W is complete where it is called.)
    template <class W = QWidget>
    W* load(WindowId id) {
        return static_cast<W*>(loadObject(id));
    }
    // The window when it exists, else nullptr.
    template <class W = QWidget>
    W* find(WindowId id) const {
        return static_cast<W*>(findObject(id));
    }
    QObject* loadObject(WindowId id);
    QObject* findObject(WindowId id) const;

    void show(WindowId id);  // load and show; nothing for a window not built
    void hide(WindowId id);  // hide when it exists
    // Hides the window and destroys it once control is back in the event
    // loop, so a window closed from inside its own click handler lives on
    // until that handler returns.
    void unload(WindowId id);
    // Draws every shown window now, with what its controls hold, before the
    // program blocks (a sound plays to its end): the screen shows what the
    // sound is about while it is heard.
    void repaintShown();

    // Typed access for windows that declare `static constexpr WindowId Id`.
    template <class W>
    W& get() {
        return *static_cast<W*>(loadObject(W::Id));
    }
    template <class W>
    W* existing() const {
        return static_cast<W*>(findObject(W::Id));
    }

private:
    struct Slot {
        Factory factory;
        QPointer<QObject> window;  // a QWidget, held as its QObject
    };
    std::array<Slot, static_cast<size_t>(WindowId::Count)> slots_;
    Slot& slot(WindowId id) { return slots_[static_cast<size_t>(id)]; }
    const Slot& slot(WindowId id) const { return slots_[static_cast<size_t>(id)]; }
};
