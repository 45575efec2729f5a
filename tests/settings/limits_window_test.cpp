// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/limits_window.h"
#include "platform/panel3d.h"
#include "platform/twips.h"
#include "settings/limit_text_box.h"
#include "tests/support/test_program.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPointer>
#include <QRadioButton>

namespace {

// Expected on both kinds of refusal: a value outside its box's range, checked by expectOops(), and
// settings that would leave a drill without a card, checked in the conflict test.
const QString kOops = QStringLiteral("Oops!");

// Drives the limits window through its controls and checks three things: the boxes, the recorded
// prompts and the program state. An accepted OK closes the window, so a LIMITSFORM pointer serves
// only up to that point and open() must be called again for the next visit. After a refused OK the
// same pointer stays good.
class LimitsWindowTest : public ProgramTest {
protected:
    // Opens the window as the main menu's "Limits" does.
    LIMITSFORM* open() {
        // The window is looked up after show(), because existing() gives null while no such window
        // is open, which is what isOpen() builds on.
        ctx().windows.show(WindowId::LIMITSFORM);
        return ctx().windows.existing<LIMITSFORM>();
    }
    // Builds the control's object name, so number 9 finds "Text9". The numbers do not follow the
    // layout: Text9 is the addition number and Text4 the multiplier.
    LimitTextBox* box(LIMITSFORM* form, int number) {
        return control<LimitTextBox>(form, QStringLiteral("Text%1").arg(number));
    }
    // Replaces a box's text by typing, as a user would after selecting it.
    void type(LIMITSFORM* form, int number, const QString& text) {
        LimitTextBox* b = box(form, number);
        // A fatal assertion leaves only this helper, not the test that called it. After a failure
        // here the test goes on with the old text still in the box, so later failures may be mere
        // consequences of this one.
        ASSERT_TRUE(b->isEnabled()) << "Text" << number << " is disabled";
        b->setFocus();
        // The box takes four characters. Over a preset of " 15" there is room for just one more,
        // so "20" could not be typed in full unless the old text is selected and replaced.
        b->selectAll();
        // Typing an empty string sends no key at all and would leave the selected text standing,
        // so emptying a box needs a real Delete.
        if (text.isEmpty())
            QTest::keyClick(b, Qt::Key_Delete);
        else
            QTest::keyClicks(b, text);
    }
    // The click runs the whole OK handling, including a message box if a value is refused. Tests
    // that count on a refusal must therefore announce it with expectMessage() before calling this.
    void pressOk(LIMITSFORM* form) { clickOn(control(form, QStringLiteral("SSPanel17"))); }
    // Turns false as soon as an accepted OK has closed the window, even though the object itself
    // is destroyed only later in the event loop.
    bool isOpen() { return ctx().windows.existing<LIMITSFORM>() != nullptr; }
    // The last prompt must be an "Oops!" message box with only an OK button.
    void expectOops(const std::string& text) {
        // Taking back() of an empty list is undefined, so a missing prompt has to end the helper
        // here. Only the newest prompt is looked at; tests that care about the number of prompts
        // compare the size themselves.
        ASSERT_FALSE(program.prompts.shown().empty());
        const PromptRecord& shown = program.prompts.shown().back();
        EXPECT_EQ(shown.kind, PromptRecord::Kind::Message);
        EXPECT_EQ(shown.text.toStdString(), text);
        EXPECT_EQ(shown.caption, kOops);
        EXPECT_EQ(shown.buttons, msgbox::kOkOnly);
    }
};

}  // namespace

// The state is changed before open(), because the boxes are filled when the window loads. The test
// then follows one visit without any change, from the shown values through OK and back into the
// state.
TEST_F(LimitsWindowTest, OpensShowingEveryValueWithTheModeBoxesDisabledAndSwitchesCleared) {
    // Modes on from earlier are not shown as such: the switches open cleared.
    state().MulSpecificOn = true;
    // The number is carried into the window although its mode is not: Text4 is expected to show
    // this value as " 7" while Check1 opens cleared.
    state().MulSpecificMultiplier = 7;
    state().AddSameOn = True;
    LIMITSFORM* form = open();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->isVisible());

    // Entry i - 1 belongs to Text i. Each number has a blank in front, which the reading side has
    // to skip: further down, OK must turn the untouched " 15" back into 15.
    const char* texts[] = {" 15", " 144", " 12", " 7", " 12", " 3", " 15", " 10", " 2"};
    for (int i = 1; i <= 9; ++i) {
        EXPECT_EQ(box(form, i)->text().toStdString(), texts[i - 1]) << "Text" << i;
        // Boxes 4, 6, 8 and 9 hold the specific multiplier, divisor, subtractor and addition
        // number. They start disabled because the switches that enable them start cleared.
        const bool modeBox = i == 4 || i == 6 || i == 8 || i == 9;
        EXPECT_EQ(box(form, i)->isEnabled(), !modeBox) << "Text" << i;
    }
    for (const char* name : {"Option1_0", "Option1_1", "Option1_2"})
        EXPECT_FALSE(control<QRadioButton>(form, QLatin1String(name))->isChecked()) << name;
    for (const char* name : {"Check1", "Check2", "Check3"})
        EXPECT_FALSE(control<QCheckBox>(form, QLatin1String(name))->isChecked()) << name;
    // Clearing the check boxes while loading must not count as a click by the user. If it did,
    // merely opening the window would switch this mode off.
    EXPECT_TRUE(state().MulSpecificOn);

    // The expected position is worked out from the screen the test runs on, so no pixel position
    // is fixed here.
    const QPoint at =
        twips::placement(twips::screenWidth(), twips::screenHeight(), 5940, 6975, 2, 3);
    EXPECT_EQ(form->pos(), twips::point(at.x(), at.y()));
    EXPECT_EQ(form->size(), QSize(twips::toPixelsX(5940), twips::toPixelsY(6975)));
    EXPECT_EQ(form->windowTitle(), QString());

    // OK without changes is accepted and closes the window.
    pressOk(form);
    EXPECT_TRUE(program.prompts.shown().empty());
    EXPECT_FALSE(isOpen());
    // An untouched visit has to be neutral: the texts are read and stored again, and the same
    // numbers must come out, including the 7 in the disabled Text4.
    EXPECT_EQ(state().AddHighestTotal, 15);
    EXPECT_EQ(state().MulSpecificMultiplier, 7);
}

// Pins the layout in twips and converts it with the same functions for each control, so the
// comparison does not depend on the screen's resolution. A control that is moved or renamed in the
// window has to be changed in these tables too.
TEST_F(LimitsWindowTest, ControlsSitAtTheirPlacesWithTheirCaptions) {
    LIMITSFORM* form = open();
    const struct {
        const char* name;
        const char* caption;
        int left, top, width, height;
    } frames[] = {
        {"Frame2", "Addition", 795, 525, 1680, 1590},
        {"Frame3", "Multiplication", 795, 2130, 1680, 1710},
        {"Frame4", "Division", 795, 3855, 1680, 1200},
        {"Frame7", "Subtraction", 795, 5070, 1680, 1200},
        {"Frame1", "Addition", 2550, 525, 2550, 1590},
        {"Frame5", "Multiplication", 2565, 2130, 2550, 1710},
        {"Frame6", "Division", 2580, 3855, 2550, 1200},
        {"Frame8", "Subtraction", 2565, 5070, 2550, 1200},
    };
    for (const auto& f : frames) {
        auto* frame = control<QGroupBox>(form, QLatin1String(f.name));
        EXPECT_EQ(frame->title().toStdString(), f.caption);
        EXPECT_EQ(frame->geometry(), twips::rect(f.left, f.top, f.width, f.height)) << f.name;
        EXPECT_EQ(frame->font().family(), QStringLiteral("Times New Roman"));
        EXPECT_DOUBLE_EQ(frame->font().pointSizeF(), 9.75);
        EXPECT_TRUE(frame->font().bold());
    }
    // Positions are relative to the frame, not to the window. That is why the loop checks the
    // parent along with the position: the same left and top in another frame would be another
    // place.
    const struct {
        const char* name;
        const char* frame;
        int left, top;
    } boxes[] = {
        {"Text1", "Frame2", 405, 555},  {"Text2", "Frame3", 420, 465},
        {"Text3", "Frame3", 420, 1170}, {"Text5", "Frame4", 420, 555},
        {"Text7", "Frame7", 420, 555},  {"Text9", "Frame1", 945, 1140},
        {"Text4", "Frame5", 930, 780},  {"Text6", "Frame6", 930, 645},
        {"Text8", "Frame8", 930, 630},
    };
    for (const auto& b : boxes) {
        auto* textBox = control<LimitTextBox>(form, QLatin1String(b.name));
        EXPECT_EQ(textBox->parentWidget()->objectName().toStdString(), b.frame);
        EXPECT_EQ(textBox->pos(), twips::point(b.left, b.top)) << b.name;
        // Four characters are just enough for the largest accepted value with its leading blank, "
        // 999".
        EXPECT_EQ(textBox->maxLength(), 4);
        EXPECT_EQ(textBox->font().family(), QStringLiteral("Times New Roman"));
        EXPECT_DOUBLE_EQ(textBox->font().pointSizeF(), 9.75);
        EXPECT_FALSE(textBox->font().bold());
    }
    const struct {
        const char* name;
        const char* caption;
    } panels[] = {
        {"SSPanel12", "Limits Entry"},          {"SSPanel17", "OK"},
        {"SSPanel5", "Highest total"},          {"SSPanel3", "Highest total"},
        {"SSPanel4", "Highest multiiplier"},    {"SSPanel10", "Highest divsor"},
        {"SSPanel13", "Highest subtractor"},    {"SSPanel6", "Add same number"},
        {"SSPanel7", "Add same number plus 1"}, {"SSPanel8", "Add specific number"},
        {"SSPanel14", "Specific multiplier"},   {"SSPanel11", "Specific divisor"},
        {"SSPanel16", "Specific subtractor"},
    };
    for (const auto& p : panels) {
        auto* panel = control<Panel3D>(form, QLatin1String(p.name));
        EXPECT_EQ(panel->caption().toStdString(), p.caption);
        // Every caption fits inside the bevel of its panel, in the font the
        // window gave it: none is shrunk, low as the panels under the frames'
        // titles are.
        EXPECT_LE(QFontMetrics(panel->font()).horizontalAdvance(panel->caption()),
                  panel->width() - 6)
            << p.name;
        // The names are wrapped in std::string because comparing two const char pointers with ==
        // would compare addresses instead of letters. Only the heading SSPanel12 has the larger
        // font.
        EXPECT_DOUBLE_EQ(panel->font().pointSizeF(), std::string(p.name) == "SSPanel12" ? 12 : 9.75)
            << p.name;
        // The other panels are plain labels; SSPanel17 alone reacts as a button, and it is the one
        // pressOk() clicks.
        EXPECT_EQ(panel->isButton(), std::string(p.name) == "SSPanel17") << p.name;
    }
    EXPECT_EQ(control<Panel3D>(form, QStringLiteral("SSPanel12"))->geometry(),
              twips::rect(1080, 0, 3720, 480));
    EXPECT_EQ(control<Panel3D>(form, QStringLiteral("SSPanel17"))->geometry(),
              twips::rect(4170, 6300, 945, 420));
}

// Tries each box just outside and exactly on both ends of its range. For Text1 that means 1 and
// 1000 refused, then 2 and 999 accepted. No mode is on, so the drill conflicts tested further down
// stay out of it: a multiplication total of 1 passes although the specific multiplier stands at 3.
TEST_F(LimitsWindowTest, EachBoxAcceptsItsRangeAndRefusesOneBeyondWithItsMessage) {
    const struct {
        int box;
        // A pointer to member lets one loop read a different variable for each row, as
        // state().*b.variable.
        Integer ProgramState::*variable;
        int lowest, highest;
        const char* message;
    } boxes[] = {
        {1, &ProgramState::AddHighestTotal, 2, 999,
         "You have entered an incorrect value for Addition(Highest Total)."},
        {2, &ProgramState::MulHighestTotal, 1, 144,
         "You have entered an incorrect value for Multiplication(Highest Total)."},
        {3, &ProgramState::MulHighestMultiplier, 1, 12,
         "You have entered an incorrect value for Multiplication(Highest Multiplier)"},
        {4, &ProgramState::MulSpecificMultiplier, 1, 12,
         "You have entered an incorrect value for Multiplication(Specific Multiplier)"},
        {5, &ProgramState::DivHighestDivisor, 1, 12,
         "You have entered an incorrect value for Division(Highest Divisor)"},
        {6, &ProgramState::DivSpecificDivisor, 1, 12,
         "You have entered an incorrect value for Division(Specific Divisor)"},
        {7, &ProgramState::SubHighestSubtractor, 1, 144,
         "You have entered an incorrect value for Subtraction(Highest Subtractor)"},
        {8, &ProgramState::SubSpecificSubtractor, 1, 144,
         "You have entered an incorrect value for Subtraction(Specific Subtractor)"},
        {9, &ProgramState::AddSpecificNumber, 1, 144,
         "You have entered an incorrect value for Addition(Specific Number)"},
    };
    for (const auto& b : boxes) {
        SCOPED_TRACE("Text" + std::to_string(b.box));
        LIMITSFORM* form = open();
        // The mode boxes are set as the program would write them; the user's
        // way in through the switches is tested on its own.
        for (int refused : {b.lowest - 1, b.highest + 1}) {
            // Set directly because type() insists on an enabled box, and boxes 4, 6, 8 and 9 are
            // disabled here.
            box(form, b.box)->setText(QString::number(refused));
            program.prompts.expectMessage();
            pressOk(form);
            expectOops(b.message);
            EXPECT_EQ(box(form, b.box)->text(), QString());
            EXPECT_EQ(state().*b.variable, refused);  // kept until corrected
            // The second refused value goes into this same form, so the loop must not go on with a
            // window that has closed.
            ASSERT_TRUE(isOpen());
        }
        for (int accepted : {b.lowest, b.highest}) {
            // Each accepted value closes the window, so each one needs a window of its own.
            form = open();
            box(form, b.box)->setText(QString::number(accepted));
            // The refusals stay in the record over the whole test. With Text1 done, two messages
            // are already there, so only an unchanged count shows that this OK brought no new one.
            const size_t before = program.prompts.shown().size();
            pressOk(form);
            EXPECT_EQ(program.prompts.shown().size(), before) << accepted;
            EXPECT_FALSE(isOpen()) << accepted;
            EXPECT_EQ(state().*b.variable, accepted);
        }
        // Back to the start values for the next box.
        ctx().state = ProgramState();
    }
}

// OK works through the boxes in order, storing each value before it checks it, and stops at the
// first bad one. With 20, 145 and 0 typed, 20 is stored and passes, 145 is stored and refused, and
// the 0 in Text7 is neither read nor cleared.
TEST_F(LimitsWindowTest, OnlyTheFirstFaultyBoxIsReportedAndTheNextOkReportsTheNext) {
    LIMITSFORM* form = open();
    type(form, 1, QStringLiteral("20"));
    type(form, 2, QStringLiteral("145"));
    type(form, 7, QStringLiteral("0"));
    program.prompts.expectMessage();
    pressOk(form);
    expectOops("You have entered an incorrect value for Multiplication(Highest Total).");
    // A single message although two boxes are wrong: the second fault must wait for the next OK.
    EXPECT_EQ(program.prompts.shown().size(), 1u);
    EXPECT_EQ(box(form, 2)->text(), QString());
    EXPECT_EQ(box(form, 7)->text(), QStringLiteral("0"));
    EXPECT_EQ(state().AddHighestTotal, 20);       // stored before the faulty box
    EXPECT_EQ(state().MulHighestTotal, 145);      // the faulty one too
    EXPECT_EQ(state().SubHighestSubtractor, 15);  // not reached

    // Only the reported box is corrected. The 0 typed earlier is still in Text7 and now becomes
    // the first fault.
    type(form, 2, QStringLiteral("100"));
    program.prompts.expectMessage();
    pressOk(form);
    expectOops("You have entered an incorrect value for Subtraction(Highest Subtractor)");
    EXPECT_EQ(box(form, 7)->text(), QString());
    EXPECT_EQ(state().MulHighestTotal, 100);

    type(form, 7, QStringLiteral("99"));
    pressOk(form);
    // The count stays at the two earlier refusals, so the third OK went through without a word.
    EXPECT_EQ(program.prompts.shown().size(), 2u);
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(state().SubHighestSubtractor, 99);
}

TEST_F(LimitsWindowTest, ValuesAreNumberValuesRoundedHalfToEven) {
    const struct {
        const char* typed;
        // Separates two kinds of refusal. A value such as 13 or -3 is stored and then refused,
        // while 9e99 and 4e4 never reach the variable.
        std::optional<Integer> stored;  // nothing: the variable keeps its value
        bool accepted;
    } cases[] = {
        {"12.5", 12, true},
        {"11.5", 12, true},
        {"0.6", 1, true},
        {"1 2", 12, true},
        {"12a", 12, true},
        {"012", 12, true},
        {"1e1", 10, true},
        {"", 0, false},
        {"abc", 0, false},
        {"a5", 0, false},
        {"0.5", 0, false},
        {"-3", -3, false},
        {"12.6", 13, false},
        {"9e99", std::nullopt, false},
        {"4e4", std::nullopt, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // None of the cases stores a 7, so finding 7 afterwards proves that the variable was left
        // alone.
        state().MulHighestMultiplier = 7;
        LIMITSFORM* form = open();
        type(form, 3, QString::fromUtf8(c.typed));
        if (!c.accepted)
            program.prompts.expectMessage();
        pressOk(form);
        EXPECT_EQ(isOpen(), !c.accepted);
        EXPECT_EQ(state().MulHighestMultiplier, c.stored.value_or(7));
        if (!c.accepted) {
            expectOops(
                "You have entered an incorrect value for Multiplication(Highest Multiplier)");
            // A refusal leaves the window open with its box cleared. Unloading it makes the next
            // case start from a freshly loaded window.
            ctx().windows.unload(WindowId::LIMITSFORM);
        }
    }
}

// Covers what the keyboard can put into a box: the fifth character is dropped, and Return becomes
// part of the text instead of pressing OK.
TEST_F(LimitsWindowTest, BoxHoldsFourCharactersAndEnterBreaksTheLineInsideIt) {
    LIMITSFORM* form = open();
    type(form, 1, QStringLiteral("12345"));
    EXPECT_EQ(box(form, 1)->text(), QStringLiteral("1234"));

    type(form, 1, QStringLiteral("1"));
    QTest::keyClick(box(form, 1), Qt::Key_Return);
    QTest::keyClicks(box(form, 1), QStringLiteral("2"));
    EXPECT_EQ(box(form, 1)->text(), QStringLiteral("1\n2"));
    EXPECT_TRUE(isOpen());
    EXPECT_TRUE(program.prompts.shown().empty());

    // The line break is skipped like a blank when the value is read.
    pressOk(form);
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(state().AddHighestTotal, 12);
}

// A disabled box is checked like the others, so a bad number left behind by a switched-off mode
// still blocks OK. The way out leads through the check box: tick it, type a valid number, press
// OK.
TEST_F(LimitsWindowTest, AFaultyDisabledBoxIsRefusedAndCorrectedThroughItsCheckBox) {
    LIMITSFORM* form = open();
    auto* check = control<QCheckBox>(form, QStringLiteral("Check1"));
    clickOn(check);
    ASSERT_TRUE(box(form, 4)->isEnabled());
    type(form, 4, QStringLiteral("13"));
    // The second click turns the mode off and disables the box, but it must not touch the text, or
    // the bad 13 would vanish before OK sees it.
    clickOn(check);
    EXPECT_FALSE(box(form, 4)->isEnabled());
    EXPECT_EQ(box(form, 4)->text(), QStringLiteral("13"));

    program.prompts.expectMessage();
    pressOk(form);
    expectOops("You have entered an incorrect value for Multiplication(Specific Multiplier)");
    // The refusal empties the box without enabling it, so the user cannot type a correction until
    // the check box is ticked again.
    EXPECT_EQ(box(form, 4)->text(), QString());
    EXPECT_FALSE(box(form, 4)->isEnabled());
    EXPECT_EQ(state().MulSpecificMultiplier, 13);
    EXPECT_FALSE(state().MulSpecificOn);

    // The third click turns the mode on again. It has to come before type(), which asserts that
    // the box is enabled.
    clickOn(check);
    type(form, 4, QStringLiteral("4"));
    pressOk(form);
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(state().MulSpecificMultiplier, 4);
    EXPECT_TRUE(state().MulSpecificOn);
}

// The addition options differ from the check boxes in two ways: their modes reach the state only
// with OK, and moving to another option does not disable the box that Option1_2 enabled.
TEST_F(LimitsWindowTest, SpecificNumberOptionEnablesItsBoxAndModesWaitForOk) {
    LIMITSFORM* form = open();
    clickOn(control(form, QStringLiteral("Option1_1")));
    EXPECT_FALSE(box(form, 9)->isEnabled());
    clickOn(control(form, QStringLiteral("Option1_2")));
    EXPECT_TRUE(box(form, 9)->isEnabled());
    // Choosing another option leaves the box enabled.
    clickOn(control(form, QStringLiteral("Option1_0")));
    EXPECT_TRUE(box(form, 9)->isEnabled());
    EXPECT_FALSE(control<QRadioButton>(form, QStringLiteral("Option1_2"))->isChecked());
    // AddSameOn and AddSpecificOn hold the constants True and False and are compared with them,
    // while AddSamePlusOneOn is tested as a plain flag.
    EXPECT_EQ(state().AddSameOn, False);
    EXPECT_EQ(state().AddSpecificOn, False);
    EXPECT_FALSE(state().AddSamePlusOneOn);

    pressOk(form);
    EXPECT_FALSE(isOpen());
    // Three options were clicked, but only the one selected at the time of OK, Option1_0, switches
    // its mode on.
    EXPECT_EQ(state().AddSameOn, True);
    EXPECT_EQ(state().AddSpecificOn, False);
    EXPECT_FALSE(state().AddSamePlusOneOn);
}

// OK switches on the mode of the chosen option and leaves the other two as they are, so two visits
// with different options end with both modes on.
TEST_F(LimitsWindowTest, AdditionModesAddUpOverVisits) {
    LIMITSFORM* form = open();
    clickOn(control(form, QStringLiteral("Option1_0")));
    pressOk(form);
    form = open();
    EXPECT_FALSE(control<QRadioButton>(form, QStringLiteral("Option1_0"))->isChecked());
    clickOn(control(form, QStringLiteral("Option1_2")));
    // With both modes on, the smallest card is 5 + 5 = 10. That stays within the highest total of
    // 15, so OK is not refused for a conflict.
    type(form, 9, QStringLiteral("5"));
    pressOk(form);
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(state().AddSameOn, True);
    EXPECT_EQ(state().AddSpecificOn, True);
    EXPECT_EQ(state().AddSpecificNumber, 5);
    EXPECT_FALSE(state().AddSamePlusOneOn);

    // A visit that chooses nothing switches nothing off.
    form = open();
    pressOk(form);
    EXPECT_EQ(state().AddSameOn, True);
    EXPECT_EQ(state().AddSpecificOn, True);
}

// Check boxes write their mode at each click, and OK leaves it alone. Because the boxes open
// cleared, an OK that copied them into the state would switch off a mode kept from an earlier
// visit.
TEST_F(LimitsWindowTest, CheckBoxModesFollowEachClickAndOutliveTheirClearedBox) {
    LIMITSFORM* form = open();
    auto* divisor = control<QCheckBox>(form, QStringLiteral("Check2"));
    clickOn(divisor);
    EXPECT_TRUE(state().DivSpecificOn);  // at the click, before OK
    EXPECT_TRUE(box(form, 6)->isEnabled());
    clickOn(divisor);
    EXPECT_FALSE(state().DivSpecificOn);
    EXPECT_FALSE(box(form, 6)->isEnabled());

    clickOn(control(form, QStringLiteral("Check3")));
    type(form, 8, QStringLiteral("20"));
    pressOk(form);
    EXPECT_FALSE(state().DivSpecificOn);
    EXPECT_TRUE(state().SubSpecificOn);
    EXPECT_EQ(state().SubSpecificSubtractor, 20);

    // The subtractor mode stays on though its box shows cleared next time.
    form = open();
    EXPECT_FALSE(control<QCheckBox>(form, QStringLiteral("Check3"))->isChecked());
    EXPECT_FALSE(box(form, 8)->isEnabled());
    // The number comes back from the state even though the mode is not shown: the preset is " 20"
    // in a disabled box.
    EXPECT_EQ(box(form, 8)->text(), QStringLiteral(" 20"));
    pressOk(form);
    EXPECT_TRUE(state().SubSpecificOn);
}

// The window is fetched with get(), which is expected not to show it, and cleared while hidden.
TEST_F(LimitsWindowTest, StartUpClearsTheOptionsOfAHiddenWindow) {
    auto& form = ctx().windows.get<LIMITSFORM>();
    control<QRadioButton>(&form, QStringLiteral("Option1_1"))->setChecked(true);
    // Qt does not let the checked button of an exclusive group be unchecked on its own, so
    // clearing all three takes more than setChecked(false). The clicks at the end make sure that
    // exclusiveness still works afterwards.
    form.clearAdditionOptions();
    for (const char* name : {"Option1_0", "Option1_1", "Option1_2"})
        EXPECT_FALSE(control<QRadioButton>(&form, QLatin1String(name))->isChecked()) << name;
    EXPECT_FALSE(form.isVisible());
    // The group stays one-of-three after clearing.
    clickOn(control<QRadioButton>(&form, QStringLiteral("Option1_0")));
    clickOn(control<QRadioButton>(&form, QStringLiteral("Option1_2")));
    EXPECT_FALSE(control<QRadioButton>(&form, QStringLiteral("Option1_0"))->isChecked());
    EXPECT_TRUE(control<QRadioButton>(&form, QStringLiteral("Option1_2"))->isChecked());
}

// Values that are each in range can still exclude every card. OK works out the smallest possible
// card from the modes and refuses if it is above the highest total. With a specific number n that
// card is 1 + n, with the same-number mode as well n + n, with the plus 1 mode as well (n + 1) +
// n, and with a specific multiplier 1 x n.
TEST_F(LimitsWindowTest, SettingsUnderWhichADrillCouldDrawNoCardAreRefused) {
    const struct {
        const char* what;
        std::function<void(ProgramState&)> before;  // modes left on from earlier visits
        const char* option;                         // chosen on this visit, if any
        const char* check;
        // Box number and text, typed in this order after the option and the check box have been
        // clicked.
        std::vector<std::pair<int, QString>> typed;
        const char* mention;  // part of the message naming the conflict
        // One box and the value that just settles the conflict, such as 14 in Text9, since 1 + 14
        // = 15 equals the highest total.
        std::pair<int, QString> mend;
    } cases[] = {
        {"specific number not below the highest total",
         nullptr,
         "Option1_2",
         nullptr,
         {{1, "15"}, {9, "15"}},
         "\"Add specific number\" on, the smallest card would be 1 + 15 = 16",
         {9, "14"}},
        {"same number left on, with a specific number",
         [](ProgramState& s) { s.AddSameOn = True; },
         "Option1_2",
         nullptr,
         {{1, "15"}, {9, "8"}},
         "\"Add same number\" and \"Add specific number\" on, the smallest card would be 8 + 8 = "
         "16",
         {1, "16"}},
        {"same plus 1 chosen, specific number left on",
         [](ProgramState& s) {
             s.AddSpecificOn = True;
             // Together with "plus 1" the smallest card is 8 + 7 = 15, one above the total of 14
             // typed below. Text9 is not typed here: the 7 comes from the state.
             s.AddSpecificNumber = 7;
         },
         "Option1_1",
         nullptr,
         {{1, "14"}},
         "\"Add same number plus 1\" and \"Add specific number\" on, the smallest card would be 8 "
         "+ 7 = 15",
         {1, "15"}},
        {"same plus 1 with the highest total 2",
         nullptr,
         "Option1_1",
         nullptr,
         {{1, "2"}},
         "\"Add same number plus 1\" on, the smallest card would be 2 + 1 = 3",
         {1, "3"}},
        {"same plus 1 left on, highest total lowered to 2",
         [](ProgramState& s) { s.AddSamePlusOneOn = true; },
         nullptr,
         nullptr,
         {{1, "2"}},
         "the smallest card would be 2 + 1 = 3",
         {1, "3"}},
        {"specific multiplier above the highest total",
         nullptr,
         nullptr,
         "Check1",
         {{2, "4"}, {4, "5"}},
         "\"Specific multiplier\" on, the smallest card would be 1 x 5 = 5",
         {4, "4"}},
        {"specific multiplier left on, highest total lowered",
         [](ProgramState& s) { s.MulSpecificOn = true; },
         nullptr,
         nullptr,
         {{2, "2"}},
         "the smallest card would be 1 x 3 = 3",
         {2, "3"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ctx().state = ProgramState();
        if (c.before)
            c.before(state());
        // Copied after the case's own setup, so the modes left on from earlier visits are part of
        // what must stay unchanged.
        const ProgramState modesBefore = state();
        LIMITSFORM* form = open();
        // The switches come before the typing because Text9 and Text4 are disabled until Option1_2
        // or Check1 has been clicked.
        if (c.option)
            clickOn(control(form, QLatin1String(c.option)));
        if (c.check)
            clickOn(control(form, QLatin1String(c.check)));
        for (const auto& [number, text] : c.typed)
            type(form, number, text);

        program.prompts.expectMessage();
        pressOk(form);
        ASSERT_TRUE(isOpen());
        ASSERT_FALSE(program.prompts.shown().empty());
        const PromptRecord& shown = program.prompts.shown().back();
        EXPECT_EQ(shown.caption, kOops);
        EXPECT_TRUE(shown.text.contains(QLatin1String(c.mention))) << shown.text.toStdString();
        // Nothing is lost: every box keeps what was typed, no addition mode
        // has been switched on yet.
        for (const auto& [number, text] : c.typed)
            EXPECT_EQ(box(form, number)->text(), text) << "Text" << number;
        // Only the addition modes are compared. MulSpecificOn may already differ, since a click on
        // Check1 writes it at once.
        EXPECT_EQ(state().AddSameOn, modesBefore.AddSameOn);
        EXPECT_EQ(state().AddSamePlusOneOn, modesBefore.AddSamePlusOneOn);
        EXPECT_EQ(state().AddSpecificOn, modesBefore.AddSpecificOn);

        // Mending the conflicting value lets OK through.
        type(form, c.mend.first, c.mend.second);
        const size_t before = program.prompts.shown().size();
        pressOk(form);
        EXPECT_EQ(program.prompts.shown().size(), before);
        EXPECT_FALSE(isOpen());
        // The expectations above do not end the test, so a window that failed to close could still
        // be open. It must not be carried into the next case.
        ctx().windows.unload(WindowId::LIMITSFORM);
    }
}

// Goes there and back by clicks alone and checks that the menu and this window take turns on the
// screen.
TEST_F(LimitsWindowTest, MainMenuLeadsHereAndOkLeadsBack) {
    ctx().windows.show(WindowId::MENUFORM);
    QWidget* menu = ctx().windows.find(WindowId::MENUFORM);
    ASSERT_NE(menu, nullptr);
    // The name is looked up inside the menu. The limits window has an SSPanel3 of its own, which
    // is only a label.
    clickOn(control(menu, QStringLiteral("SSPanel3")));
    LIMITSFORM* form = ctx().windows.existing<LIMITSFORM>();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(menu->isVisible());

    // A QPointer turns null when its object is destroyed, so it can be asked about the window
    // after the plain pointer has become invalid.
    const QPointer<LIMITSFORM> closed(form);
    pressOk(form);
    EXPECT_FALSE(isOpen());
    QWidget* menuAgain = ctx().windows.find(WindowId::MENUFORM);
    ASSERT_NE(menuAgain, nullptr);
    EXPECT_TRUE(menuAgain->isVisible());
    // The window is destroyed once control is back in the event loop, and
    // the next opening creates it anew.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(closed.isNull());
}
