// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own help: opened by the main menu's Help button and by F1 in
// any window, at the page for that window, leaving every other window as it
// was.
#include "shell/help_texts.h"
#include "shell/help_window.h"
#include "shell/program.h"
#include "tests/support/test_program.h"

#include <QApplication>
#include <QTextBrowser>

namespace {

// Drives the main menu and other windows with simulated clicks and key presses, and checks that
// the help opens at the expected anchor while nothing else on screen changes. That second check
// compares snapshots of name, visibility and geometry, taken once the setup is done and again when
// the help is up. The last test needs no window: it ties window ids to help topics, and topics to
// anchors in the page text.
struct WindowLook {
    QString name;
    bool visible;
    QRect geometry;
    friend bool operator==(const WindowLook&, const WindowLook&) = default;
};

// Every window of the program but the help, as the learner sees it.
std::vector<WindowLook> lookOfWindows() {
    std::vector<WindowLook> looks;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        // Unnamed top-level widgets are left out, so a window needs an object name to be covered
        // by the comparison.
        if (w->objectName() != QLatin1String("HelpWindow") && !w->objectName().isEmpty())
            looks.push_back({w->objectName(), w->isVisible(), w->geometry()});
    }
    // Qt lists top-level widgets in no set order; sorting by name is what lets two snapshots be
    // compared with ==.
    std::sort(looks.begin(), looks.end(),
              [](const WindowLook& a, const WindowLook& b) { return a.name < b.name; });
    return looks;
}

class HelpTest : public ProgramTest {
protected:
    HelpWindow* help() { return ctx().windows.existing<HelpWindow>(); }

    QWidget* startAtMainMenu() {
        // The messages are announced before startProgram, which brings them up as it runs; the
        // click on SSPanel5 then leads on to the menu.
        for (int i = 0; i < 6; ++i)
            program.prompts.expectMessage();
        startProgram(ctx());
        clickOn(control(ctx().windows.find(WindowId::Form3), "SSPanel5"));
        return ctx().windows.find(WindowId::MENUFORM);
    }
};

TEST_F(HelpTest, HelpButtonOpensTheMainMenuPageAndLeavesTheWindowsAsTheyWere) {
    QWidget* menu = startAtMainMenu();
    ASSERT_NE(menu, nullptr);
    const auto before = lookOfWindows();
    const Integer layoutPending = state().LayoutPending;

    clickOn(control(menu, "SSPanel6"));

    ASSERT_NE(help(), nullptr);
    EXPECT_TRUE(help()->isVisible());
    EXPECT_EQ(help()->currentAnchor(), "menu");
    EXPECT_EQ(lookOfWindows(), before);
    EXPECT_TRUE(menu->isVisible());
    EXPECT_EQ(state().LayoutPending, layoutPending);
    // The count covers the whole test: one sound was already played on the way to the menu, and
    // the click adds none.
    EXPECT_TRUE(program.sound.played.size() == 1) << "help makes no sound";

    clickOn(control(help(), "CloseButton"));
    EXPECT_FALSE(help()->isVisible());
    EXPECT_EQ(lookOfWindows(), before);
}

TEST_F(HelpTest, F1OpensThePageOfTheWindowItWasPressedIn) {
    QWidget* menu = startAtMainMenu();
    struct Case {
        WindowId window;
        const char* anchor;
    } const cases[] = {
        {WindowId::MENUFORM, "menu"},
        {WindowId::PREFMENU, "preferences"},
        {WindowId::NUMREG7, "results"},
        {WindowId::Form5, "editor"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.anchor);
        if (c.window != WindowId::MENUFORM) {
            ctx().windows.setFactory(c.window, [] {
                auto* w = new QWidget;
                w->setObjectName("StandIn");
                return w;
            });
        }
        ctx().windows.show(c.window);
        QWidget* w = ctx().windows.find(c.window);
        ASSERT_NE(w, nullptr);
        const auto before = lookOfWindows();

        QTest::keyClick(w, Qt::Key_F1);

        ASSERT_NE(help(), nullptr);
        EXPECT_TRUE(help()->isVisible());
        EXPECT_EQ(help()->currentAnchor(), c.anchor);
        EXPECT_EQ(lookOfWindows(), before);
        // Hidden again, so that the visibility check of the next round proves a new F1 press and
        // not the last one.
        ctx().windows.hide(WindowId::HelpWindow);
        // The menu stays loaded because its pointer is read again after the loop.
        if (c.window != WindowId::MENUFORM)
            ctx().windows.unload(c.window);
    }
    EXPECT_TRUE(menu->isVisible());
}

TEST_F(HelpTest, F1ReachesTheHelpFromAControlInsideAWindow) {
    QWidget* menu = startAtMainMenu();
    QWidget* practice = control(menu, "SSPanel1");
    practice->setFocus();

    // The key goes to the button itself, so the help must also answer keys that arrive at a child
    // control.
    QTest::keyClick(practice, Qt::Key_F1);

    ASSERT_NE(help(), nullptr);
    EXPECT_TRUE(help()->isVisible());
    EXPECT_EQ(help()->currentAnchor(), "menu");
    EXPECT_TRUE(menu->isVisible()) << "F1 on a button must not press it";
}

TEST_F(HelpTest, EscapeClosesTheHelp) {
    showHelp(ctx(), WindowId::MENUFORM);
    ASSERT_NE(help(), nullptr);
    QTest::keyClick(help(), Qt::Key_Escape);
    EXPECT_FALSE(help()->isVisible());
}

TEST(HelpTexts, EveryWindowOfTheProgramHasItsOwnPage) {
    // Relies on the ids running without gaps from 0 to Count - 1. A topic may list several
    // windows; an id passes when at least one topic has it.
    for (int i = 0; i < static_cast<int>(WindowId::Count); ++i) {
        const auto id = static_cast<WindowId>(i);
        bool named = false;
        for (const HelpTopic& topic : helpTopics())
            named = named || std::count(topic.windows.begin(), topic.windows.end(), id) > 0;
        EXPECT_TRUE(named) << "window " << i << " has no help page";
    }
    QStringList anchors;
    for (const HelpTopic& topic : helpTopics()) {
        EXPECT_FALSE(anchors.contains(topic.anchor)) << topic.anchor.toStdString();
        anchors << topic.anchor;
        EXPECT_TRUE(helpPageHtml().contains("<a name=\"" + topic.anchor + "\">"));
    }
}

}  // namespace
