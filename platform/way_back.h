// SPDX-License-Identifier: GPL-3.0-or-later
// A window's way back. The desktop may ask any window to close (Alt+F4, the
// title bar, a task bar menu) whatever buttons the window has, and Escape is
// the key a user presses to leave. Both do what the window's own way back
// does (its Return, OK, Close or Cancel, with the same checks), so the
// program is never left running without a window.
#pragma once

#include <functional>

class QWidget;

namespace wayback {

enum class Keys {
    CloseAndEscape,  // a close request and the Escape key
    CloseOnly,       // a close request only: Escape has no meaning here
};

// From now on a close request to `window` runs `action` instead of closing
// it (the action hides, unloads or keeps the window as its button would).
void install(QWidget& window, std::function<void()> action, Keys keys = Keys::CloseAndEscape);

}  // namespace wayback
