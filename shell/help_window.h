// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own help window, and the F1 key that opens it from every
// window of the program at the page for that window.
#pragma once

#include "core/window_set.h"

#include <QWidget>

class AppContext;
class Panel3D;
class QTextBrowser;

class HelpWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr WindowId Id = WindowId::HelpWindow;

    static constexpr int kWidth = 7200;
    static constexpr int kHeight = 6900;

    explicit HelpWindow(AppContext& ctx);

    // Scrolls the guide to the page that explains a window.
    void showTopicFor(WindowId window);
    QString currentAnchor() const { return anchor_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    AppContext& ctx_;
    QString anchor_;

    Panel3D* Title = nullptr;
    QTextBrowser* Guide = nullptr;
    Panel3D* CloseButton = nullptr;
};

// Opens the help at the page for `from` and brings it to the front; every
// other window stays as it is.
void showHelp(AppContext& ctx, WindowId from);

// Makes F1 open the help in every window of the program. The key stays
// active as long as the window set keeps the help window's factory.
void installHelpWindow(AppContext& ctx);
