// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/help_window.h"

#include "core/app_context.h"
#include "platform/panel3d.h"
#include "platform/twips.h"
#include "platform/window_style.h"
#include "shell/help_texts.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTextBrowser>
#include <QUrl>
#include <memory>

namespace {

// Seen by the application before any window: F1 opens the help, whatever
// control has the focus, unless a message box or dialog is waiting for an
// answer.
class HelpKey : public QObject {
public:
    explicit HelpKey(AppContext& ctx) : ctx_(ctx) { qApp->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress ||
            static_cast<QKeyEvent*>(event)->key() != Qt::Key_F1 ||
            QApplication::activeModalWidget() != nullptr)
            return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget)
            return false;
        showHelp(ctx_, windowOf(widget->window()));
        return true;
    }

private:
    WindowId windowOf(QWidget* window) const {
        for (int i = 0; i < static_cast<int>(WindowId::Count); ++i) {
            const auto id = static_cast<WindowId>(i);
            if (ctx_.windows.find(id) == window)
                return id;
        }
        return WindowId::HelpWindow;
    }

    AppContext& ctx_;
};

}  // namespace

HelpWindow::HelpWindow(AppContext& ctx) : ctx_(ctx) {
    setObjectName(QStringLiteral("HelpWindow"));
    style::setupWindow(*this, style::Border::FixedSingle);
    setWindowTitle(tr("Numerola Help"));
    twips::resizeWindow(*this, kWidth, kHeight);

    Title = makePanel(this, QStringLiteral("Title"), tr("Numerola Help"), Panel3D::Role::Label,
                      {240, 150, 6720, 600}, style::font(style::kTimesNewRoman, 18, true));
    Title->setTextColor(style::fromBgr(0x00800000));

    Guide = new QTextBrowser(this);
    Guide->setObjectName(QStringLiteral("Guide"));
    Guide->setFont(style::font(style::kTimesNewRoman, 12));
    Guide->setOpenLinks(false);
    connect(Guide, &QTextBrowser::anchorClicked, this,
            [this](const QUrl& link) { Guide->scrollToAnchor(link.fragment()); });
    Guide->setHtml(helpPageHtml());
    twips::place(*Guide, 240, 900, 6720, 5160);

    CloseButton = makePanel(this, QStringLiteral("CloseButton"), tr("Close"), Panel3D::Role::Button,
                            {5640, 6240, 1320, 450}, style::font(style::kTimesNewRoman, 12, true));
    connect(CloseButton, &Panel3D::clicked, this, [this] { ctx_.windows.hide(Id); });

    // At the right edge of the screen, so the window the learner came from
    // stays in sight.
    twips::moveWindow(*this, twips::screenWidth() - kWidth - 120,
                      twips::centredOffset(twips::screenHeight(), kHeight, 3));
}

void HelpWindow::showTopicFor(WindowId window) {
    anchor_ = helpAnchorFor(window);
    Guide->scrollToAnchor(anchor_);
}

void HelpWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        ctx_.windows.hide(Id);
        return;
    }
    QWidget::keyPressEvent(event);
}

void showHelp(AppContext& ctx, WindowId from) {
    auto* help = static_cast<HelpWindow*>(ctx.windows.load(WindowId::HelpWindow));
    if (!help)
        return;
    help->show();
    help->showTopicFor(from);
    help->raise();
    help->activateWindow();
}

void installHelpWindow(AppContext& ctx) {
    // The key lives exactly as long as this factory, that is as long as the
    // window set of this program.
    auto key = std::make_shared<HelpKey>(ctx);
    ctx.windows.setFactory(WindowId::HelpWindow, [&ctx, key] { return new HelpWindow(ctx); });
}
