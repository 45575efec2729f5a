// SPDX-License-Identifier: GPL-3.0-or-later
// The testing menu: its buttons at their places and where each one leads.
#include "testing/testing_menu.h"

#include "platform/panel3d.h"
#include "platform/twips.h"
#include "tests/support/test_program.h"

#include <QGroupBox>

namespace {

// Clicks the panels of the testing menu and checks which window is up afterwards, along with the
// layout of the panels. menu() shows the window and hands out a reference that lasts until the
// window is unloaded, as Exit does. Dialogs are answered from a queue in program.prompts, which
// has to be filled before the click that opens them; shown() lists them in the order they came.
class TestingMenuTest : public ProgramTest {
protected:
    TESTMENU& menu() {
        ctx().windows.show(WindowId::TESTMENU);
        return ctx().windows.get<TESTMENU>();
    }
};

}  // namespace

TEST_F(TestingMenuTest, ButtonsSitAtTheirPlacesAndTheirCaptionsFit) {
    TESTMENU& m = menu();
    const struct {
        Panel3D* panel;
        const char* caption;
        QRect place;
    } buttons[] = {
        {control<Panel3D>(&m, QStringLiteral("SSPanel6")), "Testing Window",
         twips::rect(735, 120, 4230, 495)},
        {control<Panel3D>(&m, QStringLiteral("SSPanel1")), "Run Test",
         twips::rect(210, 480, 2130, 420)},
        {control<Panel3D>(&m, QStringLiteral("SSPanel2")), "Run Continuous",
         twips::rect(225, 975, 2145, 420)},
        {control<Panel3D>(&m, QStringLiteral("SSPanel3")), "Create Test",
         twips::rect(2475, 465, 1995, 420)},
        {control<Panel3D>(&m, QStringLiteral("SSPanel4")), "Student Results",
         twips::rect(2475, 975, 1995, 420)},
        {control<Panel3D>(&m, QStringLiteral("SSPanel5")), "Multiplication Practice",
         twips::rect(225, 1530, 4275, 450)},
        {control<Panel3D>(&m, QStringLiteral("SSPanel17")), "Exit",
         twips::rect(4290, 3345, 945, 420)},
    };
    for (const auto& b : buttons) {
        SCOPED_TRACE(b.caption);
        EXPECT_EQ(b.panel->caption().toStdString(), b.caption);
        EXPECT_EQ(b.panel->geometry(), b.place);
        // The caption is measured in the panel's own font and must leave room at the edges: a
        // panel 100 pixels wide takes a caption of at most 95.
        EXPECT_LT(QFontMetrics(b.panel->font()).horizontalAdvance(b.panel->caption()),
                  b.panel->width() - 4);
    }
    // geometry() counts from the parent widget, so the places above are right on screen only with
    // the right parents: Frame1 for Run Test, the window itself for Exit.
    EXPECT_EQ(control<Panel3D>(&m, QStringLiteral("SSPanel1"))->parentWidget(),
              control<QGroupBox>(&m, QStringLiteral("Frame1")));
    EXPECT_EQ(control<Panel3D>(&m, QStringLiteral("SSPanel17"))->parentWidget(), &m);
    EXPECT_EQ(control<QGroupBox>(&m, QStringLiteral("Frame1"))->geometry(),
              twips::rect(450, 675, 4770, 2430));
    EXPECT_TRUE(m.windowTitle().isEmpty());
}

TEST_F(TestingMenuTest, ExitGoesBackToTheMainMenu) {
    clickOn(control<Panel3D>(&menu(), QStringLiteral("SSPanel17")));
    // A deletion put off with deleteLater waits for the event loop, which does not run between
    // these lines, so it is carried out here before the menu is looked up.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(ctx().windows.find(WindowId::TESTMENU));
    ASSERT_TRUE(ctx().windows.find(WindowId::MENUFORM));
    EXPECT_TRUE(ctx().windows.find(WindowId::MENUFORM)->isVisible());
}

TEST_F(TestingMenuTest, CreateTestOpensTheTypeChooser) {
    clickOn(control<Panel3D>(&menu(), QStringLiteral("SSPanel3")));
    // Unlike Exit, this way out only hides the menu: it is still found, but not visible.
    EXPECT_FALSE(ctx().windows.find(WindowId::TESTMENU)->isVisible());
    ASSERT_TRUE(ctx().windows.find(WindowId::Form9));
    EXPECT_TRUE(ctx().windows.find(WindowId::Form9)->isVisible());
}

TEST_F(TestingMenuTest, StudentResultsAndRunsCancelledComeBackToTheMenu) {
    TESTMENU& m = menu();
    // The answers are used up in this order, which gives the indexes into shown(): 0 for Student
    // Results, 1 for Run Continuous, 2 for the message and 3 for Run Test.
    program.prompts.expectOpenFile(std::nullopt)
        .expectOpenFile(std::nullopt)
        .expectMessage()  // no honor roll in this directory
        .expectOpenFile(std::nullopt);
    clickOn(control<Panel3D>(&m, QStringLiteral("SSPanel4")));
    EXPECT_EQ(program.prompts.shown().at(0).text, QStringLiteral("Open test results file"));
    EXPECT_TRUE(m.isVisible());
    clickOn(control<Panel3D>(&m, QStringLiteral("SSPanel2")));
    EXPECT_EQ(program.prompts.shown().at(1).text, QStringLiteral("Open test file"));
    EXPECT_TRUE(m.isVisible());
    clickOn(control<Panel3D>(&m, QStringLiteral("SSPanel1")));
    EXPECT_EQ(program.prompts.shown().at(3).text, QStringLiteral("Open test file"));
    EXPECT_TRUE(m.isVisible());
    EXPECT_EQ(state().TestInProgress, False);
}

TEST_F(TestingMenuTest, MultiplicationPracticeLeavesTheMenuAndComesBack) {
    TESTMENU& m = menu();
    // The menu can only be seen hidden while the input box is open, so that check runs from inside
    // it. The caption check below proves that the box did open.
    program.prompts.expectInput(QString()).whileOpen([&] { EXPECT_FALSE(m.isVisible()); });
    clickOn(control<Panel3D>(&m, QStringLiteral("SSPanel5")));
    EXPECT_EQ(program.prompts.shown().at(0).caption, QStringLiteral("Multiplier"));
    EXPECT_TRUE(m.isVisible());
}
