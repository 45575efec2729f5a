// SPDX-License-Identifier: GPL-3.0-or-later
// The program on today's desktops: everything by keyboard, the screen drawn
// before a sound blocks, the windows' own colours under a dark theme, windows
// kept whole on the screen, and names for screen readers.
#include "platform/panel3d.h"
#include "platform/twips.h"
#include "practice/flash_card_window.h"
#include "settings/limit_text_box.h"
#include "settings/limits_window.h"
#include "tests/support/test_program.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QScreen>
#include <QTextEdit>
#include <QToolButton>
#include <cmath>
#include <set>

namespace {

class KeyboardTest : public ProgramTest {
protected:
    // The names of the controls the focus visits, pressing Tab from `first`.
    QStringList tabWalk(QWidget* window, const QString& first, int presses) {
        window->show();
        // Focus and key events go to the active window, so the walk waits for activation before it
        // sets the first focus.
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
        control(window, first)->setFocus();
        QStringList visited{QApplication::focusWidget()->objectName()};
        for (int i = 0; i < presses; ++i) {
            // The key goes to whichever control has the focus now, so one step starts where the
            // last one ended. The result holds presses + 1 names, the starting control included.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget()->objectName();
        }
        return visited;
    }
};

TEST_F(KeyboardTest, TabFollowsTheReadingOrderOfTheWindow) {
    ctx().windows.show(WindowId::MENUFORM);
    // Six presses visit seven names: the sixth wraps round from SSPanel7 to the first button.
    EXPECT_EQ(tabWalk(ctx().windows.find(WindowId::MENUFORM), QStringLiteral("SSPanel1"), 6),
              QStringList({"SSPanel1", "SSPanel2", "SSPanel3", "SSPanel4", "SSPanel6", "SSPanel7",
                           "SSPanel1"}));

    ctx().windows.hide(WindowId::MENUFORM);
    ctx().windows.show(WindowId::PREFMENU);
    // Row by row: each box, then the button beside it.
    EXPECT_EQ(tabWalk(ctx().windows.find(WindowId::PREFMENU), QStringLiteral("Check1"), 11),
              QStringList({"Check1", "SSPanel4", "Check4", "SSPanel5", "Check2", "SSPanel7",
                           "Check3", "SSPanel8", "Check5", "SSPanel12", "SSPanel14", "SSPanel17"}));
}

// A one-digit number, Tab, the other number and Enter: one problem.
TEST_F(KeyboardTest, TabInTheTestEditorGoesFromTheUpperBoxToTheLowerOne) {
    ctx().windows.show(WindowId::Form9);
    // Choosing a type is what opens the test editor, so the editor is looked up after this click
    // and not before.
    clickOn(control(ctx().windows.find(WindowId::Form9), QStringLiteral("COMMAND3D3_0")));
    QWidget* editor = ctx().windows.find(WindowId::Form5);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(tabWalk(editor, QStringLiteral("Text1"), 1), QStringList({"Text1", "Text2"}));
    // The walk above left the focus on Text2; typing has to start in the upper box.
    control(editor, QStringLiteral("Text1"))->setFocus();
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("7"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("5"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(control<QListWidget>(editor, QStringLiteral("PROBLEMS"))->count(), 1);
}

// Covers both Enter keys and both boxes: Return from the lower box for the first problem, the
// keypad's Enter from the upper box for the second.
TEST_F(KeyboardTest, EnterInTheTestEditorAddsTheTypedProblem) {
    ctx().windows.show(WindowId::Form9);
    clickOn(control(ctx().windows.find(WindowId::Form9), QStringLiteral("COMMAND3D3_0")));
    QWidget* editor = ctx().windows.find(WindowId::Form5);
    ASSERT_NE(editor, nullptr);
    auto* list = control<QListWidget>(editor, QStringLiteral("PROBLEMS"));
    QTest::keyClicks(control(editor, QStringLiteral("Text1")), QStringLiteral("3"));
    QTest::keyClicks(control(editor, QStringLiteral("Text2")), QStringLiteral("4"));
    QTest::keyClick(control(editor, QStringLiteral("Text2")), Qt::Key_Return);
    ASSERT_EQ(list->count(), 1);
    QTest::keyClicks(control(editor, QStringLiteral("Text1")), QStringLiteral("5"));
    QTest::keyClicks(control(editor, QStringLiteral("Text2")), QStringLiteral("6"));
    QTest::keyClick(control(editor, QStringLiteral("Text1")), Qt::Key_Enter);
    EXPECT_EQ(list->count(), 2);
    // ProblemCount runs one ahead of the list while a test is built: two problems listed, count 3.
    EXPECT_EQ(state().ProblemCount, 3);
}

// What the card window shows on screen (its pixels as last drawn) against what
// its answer box holds now: the number of dark pixels in the box.
int darkPixels(const QImage& image, const QRect& area) {
    int dark = 0;
    // QRect's bottom and right are the last row and column inside the area, hence <= in both
    // loops.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(image.pixel(x, y)) < 96)
                ++dark;
    return dark;
}

// Compares two pictures of the answer box taken from inside the sound callback. A program that
// played its sound before repainting would still show the old box on screen, and the two counts of
// dark pixels would differ.
class SoundAfterDrawingTest : public ProgramTest {
protected:
    void SetUp() override {
        // A blinking caret could be present in one picture and absent in the other, which would
        // change the count. The setting belongs to the whole application, so TearDown puts a
        // blinking one back.
        QApplication::setCursorFlashTime(0);  // a caret that never blinks
        state().SoundOn = -1;
        state().RandomSoundOn = 0;
        program.random.fallback = 0.3;
    }
    void TearDown() override { QApplication::setCursorFlashTime(1000); }

    // During the sound: the box as drawn on screen and as it holds now.
    void look(Form1& card) {
        const QImage onScreen =
            card.screen()->grabWindow(card.winId()).toImage().convertToFormat(QImage::Format_RGB32);
        // The box's place within the card, since both pictures are taken of the whole card.
        const QRect box(
            control<QLineEdit>(&card, QStringLiteral("Text3"))->mapTo(&card, QPoint(0, 0)),
            control<QLineEdit>(&card, QStringLiteral("Text3"))->size());
        // grab() renders the widget afresh from its present contents, whether or not the screen
        // has caught up.
        const QImage now = card.grab().toImage().convertToFormat(QImage::Format_RGB32);
        shown.push_back(darkPixels(onScreen, box));
        held.push_back(darkPixels(now, box));
    }

    std::vector<int> shown;
    std::vector<int> held;
};

TEST_F(SoundAfterDrawingTest, TheDigitThatCompletesARightAnswerIsOnScreenDuringItsSound) {
    // Without the Enter key the answer is judged as its last digit is typed, so that key press
    // leads straight to the sound.
    state().EnterKeyOn = 0;
    ctx().windows.show(WindowId::MENURUN);
    Form1& card = ctx().windows.get<Form1>();
    program.sound.onPlay = [&](const QByteArray&) {
        look(card);
        // Leaves the drill from within its first sound. Otherwise it would go on to another
        // problem and the click below would not return.
        card.toolbarClick(Form1::kReturnToMenu);
    };
    UiScript script(ctx());
    // Waits until the card is up and a problem is on it, because AnswerText belongs to the problem
    // being shown.
    script.when(
        [&] {
            return card.isVisible() &&
                   !control<QLineEdit>(&card, QStringLiteral("Text1"))->text().isEmpty();
        },
        [&] {
            QTest::keyClicks(control<QLineEdit>(&card, QStringLiteral("Text3")),
                             state().AnswerText.trimmed());
        });
    // Has to be started before the click, which runs the whole drill before it returns.
    script.start();
    clickOn(control(ctx().windows.find(WindowId::MENURUN), QStringLiteral("SSPanel3")));
    ASSERT_EQ(program.sound.played.size(), 1u);
    ASSERT_EQ(shown.size(), 1u);
    // Guards the comparison that follows: two empty boxes would also agree with each other.
    EXPECT_GT(held[0], 40) << "the answer's digits are in the box";
    EXPECT_NEAR(shown[0], held[0], 12) << "the screen shows the box as it is";
}

TEST_F(SoundAfterDrawingTest, AWrongAnswerLeavesTheBoxBeforeTheErrorSound) {
    // With the Enter key on, the digits stay in the box until Return, which gives the test time to
    // get them drawn first.
    state().EnterKeyOn = -1;
    ctx().windows.show(WindowId::MENURUN);
    Form1& card = ctx().windows.get<Form1>();
    program.sound.onPlay = [&](const QByteArray&) {
        look(card);
        card.toolbarClick(Form1::kReturnToMenu);
    };
    UiScript script(ctx());
    script.when(
        [&] {
            return card.isVisible() &&
                   !control<QLineEdit>(&card, QStringLiteral("Text1"))->text().isEmpty();
        },
        [&] {
            // The wrong digits are forced on to the screen before Return. If they had never been
            // drawn, the screen would match the empty box anyway and the test would prove nothing.
            QTest::keyClicks(control<QLineEdit>(&card, QStringLiteral("Text3")),
                             QStringLiteral("9999"));
            control<QLineEdit>(&card, QStringLiteral("Text3"))
                ->repaint();  // the wrong digits are on screen
            QTest::keyClick(control<QLineEdit>(&card, QStringLiteral("Text3")), Qt::Key_Return);
        });
    script.start();
    clickOn(control(ctx().windows.find(WindowId::MENURUN), QStringLiteral("SSPanel3")));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_LT(held[0], 60) << "the box is empty (a caret at most)";
    EXPECT_NEAR(shown[0], held[0], 12) << "the wrong digits are gone from the screen";
}

// WCAG's contrast ratio of two colours.
double contrast(const QColor& a, const QColor& b) {
    const auto lum = [](const QColor& c) {
        const auto channel = [](double v) {
            v /= 255.0;
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
    };
    // The 0.05 keeps the division defined for black. White on black gives 1.05 / 0.05 = 21, two
    // equal colours give 1, and the order of the arguments does not matter.
    const double la = lum(a) + 0.05, lb = lum(b) + 0.05;
    return la > lb ? la / lb : lb / la;
}

QPalette darkDesktop() {
    // Qt derives the remaining roles from these two, the button and the window colour. The window
    // colour 0x20 also serves below as the mark of a control that took the desktop's palette.
    QPalette p(QColor(0x35, 0x35, 0x35), QColor(0x20, 0x20, 0x20));
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(role, QColor(0xEE, 0xEE, 0xEE));
    p.setColor(QPalette::Base, QColor(0x1E, 0x1E, 0x1E));
    p.setColor(QPalette::Highlight, QColor(0x3D, 0xAE, 0xE9));
    return p;
}

// The dark palette is in place before the program is built, so whatever its windows take over from
// the application at creation is dark. The program goes before the old palette comes back, so no
// window of it sees the change.
class DarkDesktopTest : public ::testing::Test {
protected:
    void SetUp() override {
        before_ = QApplication::palette();
        QApplication::setPalette(darkDesktop());
        program_ = std::make_unique<TestProgram>();
    }
    void TearDown() override {
        program_.reset();
        QApplication::setPalette(before_);
    }
    std::unique_ptr<TestProgram> program_;

private:
    QPalette before_;
};

TEST_F(DarkDesktopTest, EveryWindowsTextStandsOutFromItsOwnBackground) {
    TestProgram& p = *program_;
    for (int i = 0; i < 6; ++i)
        p.prompts.expectMessage();  // the splash: no sound list files yet
    p.prompts.expectMessage();      // the results: no honor roll yet
    // Runs over the ids up to Count, so a window added to the enumeration is covered without a
    // change here.
    for (int i = 0; i < static_cast<int>(WindowId::Count); ++i) {
        QWidget* window = p.ctx->windows.load(static_cast<WindowId>(i));
        ASSERT_NE(window, nullptr) << i;
        SCOPED_TRACE(window->objectName().toStdString());
        const QPalette own = window->palette();
        EXPECT_GE(contrast(own.color(QPalette::WindowText), own.color(QPalette::Window)), 4.5);
        // findChildren goes down through all levels but leaves out the window itself, which is
        // therefore put in front.
        QList<QWidget*> controls = window->findChildren<QWidget*>();
        controls.prepend(window);
        int looked = 0;
        for (QWidget* w : controls) {
            if (!w->styleSheet().isEmpty() && w->styleSheet().contains(QLatin1String("color")))
                continue;                            // colours of its own
            const bool greyedOut = !w->isEnabled();  // the greyed look of every desktop
            const QPalette& pal = w->palette();
            const std::string what =
                w->objectName().toStdString() + " (" + w->metaObject()->className() + ")";
            double ratio = 0;
            // Asked first, because a panel is judged by its own two colours and not by its
            // palette. Without a caption it has no text to read.
            if (auto* panel = qobject_cast<Panel3D*>(w)) {
                if (panel->caption().isEmpty())
                    continue;
                ratio = contrast(panel->textColor(), panel->backColor());
            } else if (qobject_cast<QLineEdit*>(w) || qobject_cast<QTextEdit*>(w) ||
                       qobject_cast<QAbstractItemView*>(w)) {
                ratio = contrast(pal.color(QPalette::Text), pal.color(QPalette::Base));
            } else if (qobject_cast<QToolButton*>(w) || qobject_cast<QAbstractButton*>(w) ||
                       qobject_cast<QGroupBox*>(w) || qobject_cast<QLabel*>(w)) {
                // The worse of the two pairs counts, since a style may draw a caption with either
                // one.
                ratio = std::min(
                    contrast(pal.color(QPalette::WindowText), pal.color(QPalette::Window)),
                    contrast(pal.color(QPalette::ButtonText), pal.color(QPalette::Button)));
                // Buttons are held to the text-on-base pair as well, the colours in which check
                // marks and radio dots are drawn.
                if (!qobject_cast<QLabel*>(w) && !qobject_cast<QGroupBox*>(w))
                    ratio = std::min(
                        ratio, contrast(pal.color(QPalette::Text), pal.color(QPalette::Base)));
            } else {
                continue;
            }
            ++looked;
            if (!greyedOut) {
                EXPECT_GE(ratio, 4.5) << what;
            }
            // Applies to greyed controls too: they are let off the contrast, but may not show the
            // desktop's window colour.
            EXPECT_NE(pal.color(QPalette::Window), darkDesktop().color(QPalette::Window)) << what;
        }
        // Fails if the skips above left nothing to judge, which would otherwise pass unnoticed.
        EXPECT_GT(looked, 0);
    }
    EXPECT_EQ(p.prompts.pending(), 0u);
}

// A drawn check: the limits window's values and frame titles are dark on its
// light background under a dark desktop.
TEST_F(DarkDesktopTest, TheLimitValuesAndFrameTitlesAreDrawnDark) {
    TestProgram& p = *program_;
    p.ctx->windows.show(WindowId::LIMITSFORM);
    auto* form = p.ctx->windows.existing<LIMITSFORM>();
    ASSERT_NE(form, nullptr);
    control<QRadioButton>(form, QStringLiteral("Option1_0"))
        ->setChecked(true);  // its dot is drawn in the text colour
    for (QWidget* w :
         {static_cast<QWidget*>(control<LimitTextBox>(form, QStringLiteral("Text1"))),
          static_cast<QWidget*>(control<QGroupBox>(form, QStringLiteral("Frame2"))),
          static_cast<QWidget*>(control<QRadioButton>(form, QStringLiteral("Option1_0")))}) {
        SCOPED_TRACE(w->objectName().toStdString());
        const QImage image = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
        int dark = 0, light = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                // Greys from 80 to 170 count as neither, so the smoothed edges of letters do not
                // tip the result.
                const int g = qGray(image.pixel(x, y));
                dark += g < 80;
                light += g > 170;
            }
        EXPECT_GT(dark, 4) << "dark text or marks";
        EXPECT_GT(light, dark) << "on a light ground";
    }
}

TEST(ScreenFitTest, AWindowThatWouldStickOutMovesJustEnoughToLieWhole) {
    const QRect screen(0, 0, 1024, 738);  // a 1024 x 768 screen less a 30-pixel panel
    const struct {
        QRect wanted;
        QPoint placed;
    } cases[] = {
        {{227, 69, 855, 704}, {169, 34}},    // the card window at 144 dpi, with its frame
        {{100, 100, 400, 300}, {100, 100}},  // whole already: stays
        {{-20, -5, 400, 300}, {0, 0}},       // off the top left
        {{900, 600, 200, 200}, {824, 538}},  // off the bottom right
        {{-50, 10, 1100, 300}, {-50, 10}},   // wider than the screen: keeps its place
    };
    for (const auto& c : cases) {
        // First case: 227 + 855 = 1082 is 58 past the right edge, so x becomes 169; 69 + 704 = 773
        // is 35 past the bottom, so y becomes 34. The size must come back unchanged in all the
        // cases.
        const QRect kept = twips::keptWhole(c.wanted, screen);
        EXPECT_EQ(kept.topLeft(), c.placed) << c.wanted.x() << "," << c.wanted.y();
        EXPECT_EQ(kept.size(), c.wanted.size());
    }
}

class ScreenReaderTest : public ProgramTest {
protected:
    static QString nameOf(QObject* o) {
        // A null interface turns into an empty name, or into NoRole below, so a control unknown to
        // accessibility fails an expectation and does not crash the test.
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(o);
        return a ? a->text(QAccessible::Name) : QString();
    }
    static QAccessible::Role roleOf(QObject* o) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(o);
        return a ? a->role() : QAccessible::NoRole;
    }
};

TEST_F(ScreenReaderTest, TheCardReadsAsTheProblemAndItsGapsAreNoButtons) {
    Form1& card = ctx().windows.get<Form1>();
    const struct {
        const char* top;
        const char* bottom;
        const char* spoken;
    } cards[] = {{"  7", "+5", "7 plus 5"},
                 {"12", "-3", "12 minus 3"},
                 {"6", "x7", "6 times 7"},
                 {"56", "\u00F78", "56 divided by 8"}};
    for (const auto& c : cards) {
        card.showProblem(QString::fromUtf8(c.top), QString::fromUtf8(c.bottom));
        EXPECT_EQ(nameOf(control<QLineEdit>(&card, QStringLiteral("Text1"))),
                  QStringLiteral("Problem: ") + QString::fromUtf8(c.spoken));
        // mid(1) cuts off the operator, so "+5" must end in "5". The text is decoded first because
        // the division sign takes two bytes in UTF-8 and would be cut in half.
        EXPECT_TRUE(nameOf(control<QLineEdit>(&card, QStringLiteral("Text2")))
                        .endsWith(QString::fromUtf8(c.bottom).mid(1)));
    }
    EXPECT_EQ(nameOf(control<QLineEdit>(&card, QStringLiteral("Text3"))), QStringLiteral("Answer"));
    for (int i = 1; i <= Form1::kButtonCount; ++i) {
        const bool gap = i == 11 || i == 15;
        // Comparing with gap checks both directions: positions 11 and 15 must be separators, and
        // no other position may be one.
        EXPECT_EQ(roleOf(toolbarButton(&card, i)) == QAccessible::Separator, gap) << i;
        if (!gap) {
            EXPECT_FALSE(nameOf(toolbarButton(&card, i)).isEmpty()) << i;
        }
    }
}

TEST_F(ScreenReaderTest, EveryControlOfTheLimitsWindowHasANameOfItsOwn) {
    auto& form = ctx().windows.get<LIMITSFORM>();
    std::set<QString> names;
    for (QWidget* w : form.findChildren<QWidget*>()) {
        // Looks at what Tab can reach, plus the group boxes, whose titles tell apart the controls
        // inside them. Panels are passed over.
        if (qobject_cast<Panel3D*>(w) ||
            !(w->focusPolicy() & Qt::TabFocus || qobject_cast<QGroupBox*>(w)))
            continue;
        const QString name = nameOf(w);
        EXPECT_FALSE(name.isEmpty()) << w->objectName().toStdString();
        // insert() reports false in second when the name is already in the set.
        EXPECT_TRUE(names.insert(name).second) << "two controls named " << name.toStdString();
    }
    EXPECT_NE(nameOf(control<QGroupBox>(&form, QStringLiteral("Frame3"))),
              nameOf(control<QGroupBox>(&form, QStringLiteral("Frame5"))));
}

TEST_F(ScreenReaderTest, WindowsWithoutACaptionHaveANameAllTheSame) {
    // Announced before the loop, because loading the results window raises the message.
    program.prompts.expectMessage();  // no honor roll yet
    for (WindowId id : {WindowId::TESTMENU, WindowId::NUMREG7}) {
        QWidget* w = ctx().windows.load(id);
        ASSERT_NE(w, nullptr);
        // With the title empty, the accessible name has to be given separately; both halves are
        // checked so that one is not gained by losing the other.
        EXPECT_TRUE(w->windowTitle().isEmpty()) << "no caption is added";
        EXPECT_FALSE(nameOf(w).isEmpty()) << w->objectName().toStdString();
    }
}

}  // namespace
