// SPDX-License-Identifier: GPL-3.0-or-later
// The main menu: its load, its place, where each button leads, and the exit.
#include "platform/panel3d.h"
#include "platform/twips.h"
#include "shell/program.h"
#include "tests/support/test_program.h"

#include <QFontMetrics>

namespace {

// Checks the main menu from loading to exit by clicking its panels and reading the outcome from
// the windows, the shared state and the files written. Where a button leads to another window, a
// factory supplies a plain widget and notes whether the menu was still visible at that moment,
// which tells showing first from hiding first. Positions are given in twips and compared in
// pixels. Some tests start the whole program, while the others open the menu directly.
class MainMenuTest : public ProgramTest {
protected:
    QWidget* menu() { return ctx().windows.find(WindowId::MENUFORM); }

    QWidget* openMenu() {
        ctx().windows.show(WindowId::MENUFORM);
        return menu();
    }

    // A plain window standing in for one the menu leads to; records whether
    // the menu was on screen when it was created.
    void standIn(WindowId id, const char* name, std::optional<bool>* menuShownAtLoad) {
        // The factory runs later, when the window is loaded, and writes through the pointer it
        // captured, so the optional must still be alive then. A menu that is already unloaded
        // counts as not shown.
        ctx().windows.setFactory(id, [this, name, menuShownAtLoad] {
            QWidget* m = menu();
            *menuShownAtLoad = m && m->isVisible();
            auto* w = new QWidget;
            w->setObjectName(QLatin1String(name));
            return w;
        });
    }
};

TEST_F(MainMenuTest, LoadHidesTheCardWindowPlacesItselfAndSetsLayoutPending) {
    // The pixel size below holds only at 15 twips to a pixel: 6135 / 15 = 409 and 6570 / 15 = 438.
    ASSERT_EQ(twips::toPixelsX(1440), 96);
    QWidget* card = ctx().windows.load(WindowId::Form1);
    ASSERT_NE(card, nullptr);
    card->show();
    // Cleared first, so that the -1 found afterwards must come from loading the menu.
    state().LayoutPending = 0;

    QWidget* m = openMenu();

    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(m->isVisible());
    EXPECT_EQ(state().LayoutPending, -1);
    EXPECT_FALSE(card->isVisible());
    EXPECT_EQ(m->size(), QSize(409, 438));
    // Centred across the screen, with a third of the spare height above. On a screen 1080 pixels
    // high that is (16200 - 6570) / 3 = 3210 twips, or 214 pixels from the top.
    EXPECT_EQ(m->pos(),
              twips::point((twips::screenWidth() - 6135) / 2, (twips::screenHeight() - 6570) / 3));
    EXPECT_FALSE(m->windowFlags() & Qt::WindowTitleHint);
    // The whole type mask is compared because Qt::Dialog and Qt::Tool contain the Qt::Window bit
    // too, and a plain bit test would accept them.
    EXPECT_TRUE((m->windowFlags() & Qt::WindowType_Mask) == Qt::Window)
        << "the main menu, a main window of the program, has a task bar entry";
}

TEST_F(MainMenuTest, ButtonsAreAtTheirPlacesWithTheirCaptions) {
    QWidget* m = openMenu();
    struct Place {
        const char* name;
        // Holds left, top, width and height in twips. At 15 twips to a pixel, SSPanel1 comes out
        // at 96, 96 with a size of 219 by 37.
        QRect twipsRect;
        const char* caption;
        bool button;
    } const places[] = {
        {"SSPanel8", {795, 285, 4455, 705}, "Numerola Main Menu", false},
        {"SSPanel1", {1440, 1440, 3285, 555}, "Practice Flash Cards", true},
        {"SSPanel2", {1440, 2085, 3285, 510}, "Preferences", true},
        {"SSPanel3", {1425, 2685, 3285, 510}, "Limits", true},
        {"SSPanel4", {1425, 3285, 3285, 570}, "Testing", true},
        {"SSPanel6", {1425, 3960, 3285, 570}, "Help", true},
        {"SSPanel7", {1425, 5385, 3300, 630}, "Exit Numerola", true},
    };
    for (const Place& p : places) {
        SCOPED_TRACE(p.name);
        auto* panel = control<Panel3D>(m, p.name);
        ASSERT_NE(panel, nullptr);
        const QRect& t = p.twipsRect;
        EXPECT_EQ(panel->geometry(), twips::rect(t.x(), t.y(), t.width(), t.height()));
        EXPECT_EQ(panel->caption(), p.caption);
        EXPECT_EQ(panel->isButton(), p.button);
    }
}

TEST_F(MainMenuTest, EveryCaptionOfSplashAndMenuFitsItsPanel) {
    for (int i = 0; i < 6; ++i)
        program.prompts.expectMessage();
    startProgram(ctx());
    // The menu is opened directly, without a click on the splash window, so both windows can be
    // measured together.
    QWidget* windows[] = {ctx().windows.find(WindowId::Form3), openMenu()};
    for (QWidget* w : windows) {
        ASSERT_NE(w, nullptr);
        for (Panel3D* panel : w->findChildren<Panel3D*>()) {
            SCOPED_TRACE(panel->objectName().toStdString());
            // Inside the bevel; a caption may wrap between words, never
            // within one.
            const QRect inside = panel->rect().adjusted(3, 2, -3, -2);
            // The rectangle grows past the given one when a word is too wide or the wrapped lines
            // are too tall, and that makes the contains check fail. A panel of 219 by 37 leaves
            // 213 by 33 for its text.
            const QRect text =
                QFontMetrics(panel->font())
                    .boundingRect(inside, Qt::AlignCenter | Qt::TextWordWrap, panel->caption());
            EXPECT_TRUE(inside.contains(text)) << text.width() << "x" << text.height();
        }
    }
    // The buttons' captions stay on one line.
    for (Panel3D* panel : ctx().windows.find(WindowId::MENUFORM)->findChildren<Panel3D*>()) {
        SCOPED_TRACE(panel->objectName().toStdString());
        // Measures the caption unwrapped, so one that passed above only by wrapping fails here.
        // The title panel is held to this as well.
        EXPECT_LE(QFontMetrics(panel->font()).horizontalAdvance(panel->caption()),
                  panel->width() - 6);
    }
}

TEST_F(MainMenuTest, EachButtonLeadsToItsWindowInItsOrder) {
    struct Case {
        const char* button;
        WindowId target;
        const char* targetName;
        bool menuShownWhenTargetLoads;  // show first, or hide first
        // True when the menu is gone from the registry afterwards, false when it is merely hidden
        // and can be shown again without a new load.
        bool menuUnloaded;
    } const cases[] = {
        {"SSPanel1", WindowId::MENURUN, "MENURUN", false, true},
        {"SSPanel2", WindowId::PREFMENU, "PREFMENU", true, false},
        {"SSPanel3", WindowId::LIMITSFORM, "LIMITSFORM", true, false},
        {"SSPanel4", WindowId::TESTMENU, "TESTMENU", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // Empty at the start of each round, so a value later on proves that this click made the
        // factory run.
        std::optional<bool> menuShownAtLoad;
        standIn(c.target, c.targetName, &menuShownAtLoad);
        QWidget* m = openMenu();
        ASSERT_NE(m, nullptr);

        clickOn(control(m, c.button));

        QWidget* target = ctx().windows.find(c.target);
        ASSERT_NE(target, nullptr);
        EXPECT_TRUE(target->isVisible());
        ASSERT_TRUE(menuShownAtLoad.has_value());
        EXPECT_EQ(*menuShownAtLoad, c.menuShownWhenTargetLoads);
        EXPECT_FALSE(m->isVisible());
        EXPECT_EQ(menu() == nullptr, c.menuUnloaded);
        ctx().windows.unload(c.target);
    }
}

TEST_F(MainMenuTest, ReturningAfterPracticeLoadsTheMenuAgain) {
    std::optional<bool> unused;
    standIn(WindowId::MENURUN, "MENURUN", &unused);
    clickOn(control(openMenu(), "SSPanel1"));
    ASSERT_EQ(menu(), nullptr);
    // The first load left -1 here; clearing it shows that the second opening runs the load steps
    // again.
    state().LayoutPending = 0;

    ctx().windows.hide(WindowId::MENURUN);
    QWidget* m = openMenu();

    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(m->isVisible());
    EXPECT_EQ(state().LayoutPending, -1);
}

TEST_F(MainMenuTest, AButtonWhoseWindowIsMissingLeavesTheMenuShown) {
    const struct {
        const char* button;
        WindowId target;
    } cases[] = {{"SSPanel1", WindowId::MENURUN},
                 {"SSPanel2", WindowId::PREFMENU},
                 {"SSPanel3", WindowId::LIMITSFORM},
                 {"SSPanel4", WindowId::TESTMENU}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        // With a null factory there is nothing to create the target from. SSPanel1 and SSPanel4
        // hide the menu before their target loads, so for them a failed load must still end with
        // the menu on screen.
        ctx().windows.setFactory(c.target, nullptr);
        QWidget* m = openMenu();
        clickOn(control(m, c.button));
        // The same pointer means the menu was kept, not unloaded and built anew.
        EXPECT_EQ(menu(), m);
        EXPECT_TRUE(m->isVisible());
    }
}

TEST_F(MainMenuTest, ExitSavesTheSoundListsByteForByteAndEndsTheProgram) {
    for (int i = 0; i < 6; ++i)
        program.prompts.expectMessage();
    startProgram(ctx());
    clickOn(control(ctx().windows.find(WindowId::Form3), "SSPanel5"));
    QWidget* m = menu();
    ASSERT_NE(m, nullptr);

    clickOn(control(m, "SSPanel7"));

    EXPECT_EQ(program.exit.ended, 1);
    EXPECT_TRUE(ctx().ending());
    EXPECT_FALSE(m->isVisible());
    // An empty slot is written as a bare line end, so each list keeps its full length: ten lines
    // for SNDERR.DAT and SNDCOR.DAT, five for the others. SNDERR.DAT is thus 11 + 9 * 2 = 29
    // bytes.
    const QByteArray blank = "\r\n";
    EXPECT_EQ(program.readFile("SNDNORND.DAT"),
              "HOORAH.WAV\r\nMESSAGE.WAV\r\nWHYME.WAV\r\nMOVING.WAV\r\nMESSAGE.WAV\r\n");
    EXPECT_EQ(program.readFile("SNDERR.DAT"), "WHYME.WAV\r\n" + blank.repeated(9));
    EXPECT_EQ(program.readFile("SNDCOR.DAT"), "MOVING.WAV\r\n" + blank.repeated(9));
    EXPECT_EQ(program.readFile("SNDQUE.DAT"), "MESSAGE.WAV\r\n" + blank.repeated(4));
    EXPECT_EQ(program.readFile("SNDCON.DAT"), "HOORAH.WAV\r\n" + blank.repeated(4));
    EXPECT_EQ(program.readFile("SNDINF.DAT"), "MESSAGE\r\n" + blank.repeated(4));
}

TEST_F(MainMenuTest, ExitStillEndsWhenASoundListCannotBeWritten) {
    // A folder in the way of SNDCOR.DAT: that file cannot be written.
    ASSERT_TRUE(QDir(program.dir()).mkdir("SNDCOR.DAT"));
    program.prompts.expectMessage();
    QWidget* m = openMenu();

    clickOn(control(m, "SSPanel7"));

    // One failed file gives one message, and the exit still goes through.
    ASSERT_EQ(program.prompts.shown().size(), 1u);
    EXPECT_TRUE(program.prompts.shown()[0].text.contains("SNDCOR.DAT"));
    EXPECT_EQ(program.exit.ended, 1);
    // Lists other than the blocked one must still reach the disk, so a failure may not cut the
    // saving short.
    EXPECT_FALSE(program.readFile("SNDERR.DAT").isEmpty());
    EXPECT_FALSE(program.readFile("SNDINF.DAT").isEmpty());
}

}  // namespace
