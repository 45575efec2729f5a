// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/test_program.h"

#include "platform/panel3d.h"
#include "shell/program.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTimer>
#include <QToolButton>

// Sets up and tears down a whole program around the fakes, finds and clicks its controls, and
// drives it from a timer while it waits in its own loops. The constructor moves into the temporary
// directory before the windows are installed, so relative file names land there. A UiScript is
// filled with steps and then started; each timer tick runs at most one step, and only when its
// condition holds.
TestProgram::TestProgram() : previousDir_(QDir::currentPath()) {
    ctx = std::make_unique<AppContext>(prompts, sound, clock, random, printer, exit);
    QDir::setCurrent(dir_.path());
    installProgramWindows(*ctx);
}

TestProgram::~TestProgram() {
    // The context goes first, while the fakes it was built on still exist. The old directory is
    // restored next, because the temporary one is removed when dir_ is destroyed after this body.
    ctx.reset();
    QDir::setCurrent(previousDir_);
    EXPECT_EQ(prompts.pending(), 0u) << "prompts were expected but never shown";
}

void TestProgram::writeFile(const QString& name, const QByteArray& bytes) const {
    QFile f(dir_.filePath(name));
    // A failed ASSERT returns from this function only, so the calling test is marked failed but
    // carries on.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QByteArray TestProgram::readFile(const QString& name) const {
    QFile f(dir_.filePath(name));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

QString captionOf(QWidget* window, const QString& name) {
    const Panel3D* panel = control<Panel3D>(window, name);
    return panel ? panel->caption() : QString();
}

QToolButton* toolbarButton(QWidget* card, int index) {
    return control<QToolButton>(card, QStringLiteral("Toolbar1Button%1").arg(index));
}

void clickOn(QWidget* widget) {
    if (!widget)
        return;
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
}

UiScript::UiScript(AppContext& ctx, int timeoutMs)
    : ctx_(ctx), timer_(new QTimer), timeoutMs_(timeoutMs) {
    timer_->setInterval(1);
    timer_->setTimerType(Qt::PreciseTimer);
    QObject::connect(timer_, &QTimer::timeout, [this] { poll(); });
}

UiScript::~UiScript() {
    // The timer's callback holds `this`, so the timer must not outlive the script.
    delete timer_;
    EXPECT_TRUE(finished()) << "the script stopped at step " << next_ + 1 << " of "
                            << steps_.size();
}

UiScript& UiScript::then(std::function<void()> step) {
    steps_.push_back({[] { return true; }, std::move(step)});
    return *this;
}

UiScript& UiScript::when(std::function<bool()> condition, std::function<void()> step) {
    steps_.push_back({std::move(condition), std::move(step)});
    return *this;
}

void UiScript::start() {
    elapsed_.start();
    timer_->start();
}

void UiScript::runToEnd() {
    // A timed-out script never counts as finished, so the ending() check is what lets this loop
    // stop then.
    while (!finished() && !ctx_.ending())
        ctx_.yield();
}

void UiScript::poll() {
    if (finished()) {
        timer_->stop();
        return;
    }
    // The time runs from start() and covers the whole script, not each step.
    if (elapsed_.elapsed() > timeoutMs_) {
        timer_->stop();
        ADD_FAILURE() << "script timed out at step " << next_ + 1;
        ctx_.endProgram();
        return;
    }
    Step& step = steps_[next_];
    if (!step.condition())
        return;
    ++next_;  // before the action: an action may open a prompt or a nested loop
    step.action();
    if (finished())
        timer_->stop();
}
