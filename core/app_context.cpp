// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/app_context.h"

#include <QCoreApplication>
#include <QEventLoop>

bool AppContext::yield() {
    if (!ending_)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    // Read again after the wait, because an event handled there may have called endProgram().
    return !ending_;
}

void AppContext::endProgram() {
    ending_ = true;
    exit_.endNow();
}
