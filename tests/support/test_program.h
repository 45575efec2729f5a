// SPDX-License-Identifier: GPL-3.0-or-later
// A whole program for a test: a fresh context with scripted prompts, a
// recording sound player, a fixed clock and random source, every window
// installed, and its own empty current directory.
#pragma once

#include "core/app_context.h"
#include "tests/support/fakes.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <memory>

class QToolButton;

class TestProgram {
public:
    TestProgram();
    ~TestProgram();

    ScriptedPrompts prompts;
    FakeSoundPlayer sound;
    FixedClock clock;
    ScriptedRandom random;
    FakePrinter printer;
    FakeExit exit;
    std::unique_ptr<AppContext> ctx;

    ProgramState& state() { return ctx->state; }
    QString dir() const { return dir_.path(); }
    QString path(const QString& name) const { return dir_.filePath(name); }

    // Writes a file into the program's directory.
    void writeFile(const QString& name, const QByteArray& bytes) const;
    QByteArray readFile(const QString& name) const;

private:
    QTemporaryDir dir_;
    QString previousDir_;
};

// Test fixture with a fresh program for each test.
class ProgramTest : public ::testing::Test {
protected:
    TestProgram program;
    AppContext& ctx() { return *program.ctx; }
    ProgramState& state() { return program.ctx->state; }
};

// A control of a window by its objectName; fails the test when missing.
template <class T = QWidget>
T* control(QWidget* window, const QString& name) {
    if (!window) {
        ADD_FAILURE() << "no window to look for " << name.toStdString();
        return nullptr;
    }
    T* found = window->objectName() == name ? qobject_cast<T*>(window) : nullptr;
    if (!found)
        found = window->findChild<T*>(name);
    if (!found)
        ADD_FAILURE() << "no control " << name.toStdString() << " in "
                      << window->objectName().toStdString();
    return found;
}

// One control of a window's control array, whose members share one
// objectName and tell their place by the property "index".
template <class T = QWidget>
T* controlAt(QWidget* window, const QString& name, int index) {
    if (window)
        for (T* found : window->findChildren<T*>(name))
            if (found->property("index").toInt() == index)
                return found;
    ADD_FAILURE() << "no control " << name.toStdString() << "(" << index << ")";
    return nullptr;
}

// The caption of a window's 3-D panel, found by its objectName.
QString captionOf(QWidget* window, const QString& name);

// The card window's toolbar button with an index 1 to 16.
QToolButton* toolbarButton(QWidget* card, int index);

// Clicks a control with the mouse, in its middle.
void clickOn(QWidget* widget);

// Runs steps one at a time while the program waits in its own loops (a drill,
// a test pass, a pause). Each step runs on the event queue once its condition
// holds and after the step before it. A script that has not finished after
// `timeoutMs` ends the program, so the waiting loops unwind and the test fails
// instead of hanging.
class UiScript {
public:
    explicit UiScript(AppContext& ctx, int timeoutMs = 20000);
    ~UiScript();

    UiScript& then(std::function<void()> step);
    UiScript& when(std::function<bool()> condition, std::function<void()> step);

    // Arms the script; its first step runs at the next turn of the event queue.
    void start();
    bool finished() const { return next_ >= steps_.size(); }
    // Runs the event queue until the script has finished (for scripts whose
    // last step does not end a loop of the program).
    void runToEnd();

private:
    void poll();
    struct Step {
        std::function<bool()> condition;
        std::function<void()> action;
    };
    AppContext& ctx_;
    std::vector<Step> steps_;
    size_t next_ = 0;
    QTimer* timer_;
    QElapsedTimer elapsed_;
    int timeoutMs_;
};
