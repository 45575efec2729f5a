// SPDX-License-Identifier: GPL-3.0-or-later
// The test clock: the time-limit entry before a test, and the one-second
// tick of the card window's Timer3 that shows the time used, keeps the
// finish time and stops a timed pass when its time is up.
#pragma once

#include <QObject>

class AppContext;

// Asks whether the test is timed and for how long; writes the results
// window's "Test time".
void askTimeLimit(AppContext& ctx);

// The clock runs from now until it is stopped.
void startTestClock(AppContext& ctx);
void stopTestClock(AppContext& ctx);
// The time taken as the clock's last tick since it started showed it in the
// results window; empty before its first tick.
QString timeTakenShown(const AppContext& ctx);

class TestClock : public QObject {
    Q_OBJECT
public:
    // The clock of the card window, made and tied to its Timer3 on first use.
    static TestClock& of(AppContext& ctx);

    // A new test: its time-up is yet to be told. The test before may have
    // ended on its time-up, with no tick after it to clear that.
    void restart() { toldTimeUp_ = false; }
    void tick();

private:
    TestClock(AppContext& ctx, QObject* parent);
    AppContext& ctx_;
    // The time-up is told once per limit reached, however late the tick.
    bool toldTimeUp_ = false;
};
