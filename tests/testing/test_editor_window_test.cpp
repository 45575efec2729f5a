// SPDX-License-Identifier: GPL-3.0-or-later
#include "testing/test_editor_window.h"
#include "platform/panel3d.h"
#include "platform/twips.h"
#include "testing/test_file.h"
#include "testing/test_type_chooser.h"
#include "tests/support/test_program.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

// Works the test editor as a teacher would: choose a type in Form9, type pairs of numbers in
// Form5, then save, clear, confirm or cancel. After each step the tests compare the list, the
// counter, the prompts, the shared state and the bytes of the saved file. TestProblems ties these
// together: record 0 holds the type code twice, the problems follow from index 1, and ProblemCount
// is the next free index. The order of calls matters, since a window exists only between its
// opening and closing and prompt answers are queued before the click that needs them.
const QString kDivide = QString(QChar(0x00F7));
// The values double as the index in the button names COMMAND3D3_0 to COMMAND3D3_3, so the order
// must stay. The code kept in the state and the file is one higher: Division is button 3 but code
// 4.
enum Type { Addition, Subtraction, Multiplication, Division };

// Builds the expected content of a test file: each number as two bytes, low byte first, so 12
// becomes 0C 00 and 300 becomes 2C 01. The numbers are given flat, the header pair first and then
// one pair for each problem.
QByteArray le16(std::initializer_list<int> values) {
    QByteArray bytes;
    for (int v : values) {
        bytes.append(char(v & 0xFF));
        bytes.append(char((v >> 8) & 0xFF));
    }
    return bytes;
}

class TestEditor : public ProgramTest {
protected:
    // Gives the information sound a known name, so a refusal can be recognised in the list of
    // played sounds.
    void SetUp() override { state().InfoSound = "INFO.WAV"; }

    // Looked up on every call and null while the window is not loaded, which is how the tests see
    // that it was closed. Don't keep the pointer across a click that may close the window.
    QWidget* form5() { return ctx().windows.find(WindowId::Form5); }
    QWidget* form9() { return ctx().windows.find(WindowId::Form9); }
    QWidget* testMenu() { return ctx().windows.find(WindowId::TESTMENU); }
    QLineEdit* box(const char* name) { return control<QLineEdit>(form5(), QLatin1String(name)); }
    // Returns the rows exactly as shown, leading blanks included, because the alignment is part of
    // what is tested. Without a list it returns no rows.
    QStringList lines() {
        QStringList rows;
        auto* list = control<QListWidget>(form5(), QStringLiteral("PROBLEMS"));
        for (int i = 0; list && i < list->count(); ++i)
            rows << list->item(i)->text();
        return rows;
    }
    QString counter() { return control<Panel3D>(form5(), QStringLiteral("Label6"))->caption(); }

    // Opens the editor for a type as the teacher does: the chooser, then a
    // type button.
    void startTest(Type type) {
        // An editor left from an earlier case is unloaded first, so that its problems and counter
        // do not carry over into the new one.
        if (QWidget* old = form5()) {
            ctx().windows.unload(WindowId::Form5);
            (void)old;
        }
        ctx().windows.show(WindowId::Form9);
        clickOn(control<Panel3D>(form9(), QStringLiteral("COMMAND3D3_%1").arg(int(type))));
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_NE(form5(), nullptr);
    }

    // Types through the keyboard, so the digit filter of the boxes takes part. Both boxes must be
    // empty beforehand, since keys are added to the text already there and a box holds two digits
    // at most. An empty string leaves its box empty.
    void add(const QString& top, const QString& bottom) {
        QTest::keyClicks(box("Text1"), top);
        QTest::keyClicks(box("Text2"), bottom);
        clickOn(control<QPushButton>(form5(), QStringLiteral("Command1")));
    }

    void click(const char* name) { clickOn(control(form5(), QLatin1String(name))); }

    // For a save that raises just the name prompt. Tests that expect a further question or message
    // queue the answers themselves.
    void save(const QString& name) {
        program.prompts.expectInput(name);
        click("Command3d1");
    }
};

TEST_F(TestEditor, TypeButtonsSetTheTestTypeAndOpenTheEditor) {
    const struct {
        Type type;
        QString sign;
        QString title;
        Integer code;
    } cases[] = {
        {Addition, QStringLiteral("+"), QStringLiteral("Test for Addition"), 1},
        {Subtraction, QStringLiteral("-"), QStringLiteral("Test for Subtraction"), 2},
        {Multiplication, QStringLiteral("x"), QStringLiteral("Test for Multiplication"), 3},
        {Division, kDivide, QStringLiteral("Test for Division"), 4},
    };
    for (const auto& c : cases) {
        ctx().windows.show(WindowId::Form9);
        // 51 records are one header and room for 50 problems.
        EXPECT_EQ(state().TestProblems.size(), 51u);
        EXPECT_EQ(state().MissedProblems.size(), 51u);
        clickOn(control<Panel3D>(form9(), QStringLiteral("COMMAND3D3_%1").arg(int(c.type))));

        EXPECT_EQ(form9(), nullptr);
        ASSERT_NE(form5(), nullptr);
        EXPECT_TRUE(form5()->isVisible());
        EXPECT_EQ(state().TestOperator, c.sign);
        EXPECT_EQ(state().TestType, c.code);
        // The count starts at 1, not 0, because record 0 is taken by the header.
        EXPECT_EQ(state().ProblemCount, 1);
        EXPECT_EQ(state().TestProblems[0], (ProblemRecord{c.code, c.code}));
        EXPECT_EQ(control<Panel3D>(form5(), QStringLiteral("Panel3d8"))->caption(), c.title);
        EXPECT_EQ(counter(), QString());
        // Cancel closes the editor without a question, so the next round can begin at the chooser
        // again.
        click("Command2");
    }
}

TEST_F(TestEditor, ChooserExitGoesBackToTheTestingMenu) {
    ctx().windows.show(WindowId::Form9);
    clickOn(control<Panel3D>(form9(), QStringLiteral("Command3d2")));
    EXPECT_EQ(form9(), nullptr);
    EXPECT_EQ(form5(), nullptr);
    EXPECT_TRUE(testMenu()->isVisible());
}

TEST_F(TestEditor, ChecksRefuseWithTheInformationSoundAndTheirMessage) {
    const QString notEven =
        QStringLiteral("The numbers cannot be divided evenly.Please enter again");
    const QString higher =
        QStringLiteral("The top Input Box must have a higher number. Please enter again.");
    // The cases sit on the edges of the checks. Equal numbers may be subtracted, and an empty top
    // box counts as lower than 5. Zero divides evenly by 7, while a divisor of zero gets the
    // message about uneven division. Addition accepts a smaller top number.
    const struct {
        Type type;
        QString top;
        QString bottom;
        QString refusal;  // empty: accepted
    } cases[] = {
        {Subtraction, QStringLiteral("5"), QStringLiteral("5"), QString()},
        {Subtraction, QStringLiteral("5"), QStringLiteral("6"), higher},
        {Subtraction, QString(), QStringLiteral("5"), higher},
        {Division, QStringLiteral("7"), QStringLiteral("2"), notEven},
        {Division, QStringLiteral("0"), QStringLiteral("7"), QString()},
        {Division, QStringLiteral("7"), QStringLiteral("0"), notEven},
        {Addition, QStringLiteral("9"), QStringLiteral("99"), QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((c.top + " " + c.bottom).toStdString());
        startTest(c.type);
        // Cleared after the editor has opened, so that only what this one problem causes is
        // counted.
        program.sound.played.clear();
        program.prompts.clear();
        if (!c.refusal.isEmpty())
            program.prompts.expectMessage();
        add(c.top, c.bottom);

        // The boxes are emptied whether the problem was accepted or refused by a check, ready for
        // the next pair.
        EXPECT_TRUE(box("Text1")->text().isEmpty());
        EXPECT_TRUE(box("Text2")->text().isEmpty());
        if (c.refusal.isEmpty()) {
            EXPECT_TRUE(program.sound.played.isEmpty());
            EXPECT_TRUE(program.prompts.shown().empty());
            EXPECT_EQ(lines().size(), 1);
            EXPECT_EQ(counter(), QStringLiteral(" 1 Problem"));
        } else {
            EXPECT_EQ(program.sound.played, QByteArrayList{"INFO.WAV"});
            ASSERT_EQ(program.prompts.shown().size(), 1u);
            const PromptRecord& message = program.prompts.shown()[0];
            EXPECT_EQ(message.text, c.refusal);
            EXPECT_EQ(message.caption, QStringLiteral("Message"));
            EXPECT_EQ(message.buttons, msgbox::kOkOnly);
            EXPECT_TRUE(lines().isEmpty());
            // A refusal also refreshes the counter, which was blank until then, while ProblemCount
            // keeps pointing at the first free record.
            EXPECT_EQ(counter(), QStringLiteral(" 0 Problems"));
            EXPECT_EQ(state().ProblemCount, 1);
        }
    }
}

TEST_F(TestEditor, InputBoxesTakeTwoDigitsAtMost) {
    startTest(Addition);
    QLineEdit* top = box("Text1");
    QTest::keyClicks(top, QStringLiteral("123"));
    EXPECT_EQ(top->text(), QStringLiteral("12"));
    // A full box refuses a digit even in place of a selection.
    top->selectAll();
    QTest::keyClick(top, Qt::Key_7);
    EXPECT_EQ(top->text(), QStringLiteral("12"));
    QTest::keyClick(top, Qt::Key_End);
    QTest::keyClick(top, Qt::Key_Backspace);
    EXPECT_EQ(top->text(), QStringLiteral("1"));
    // Letters, blanks, signs and points are all dropped, though the box still has room for one
    // more character.
    QTest::keyClicks(top, QStringLiteral("a -.+"));
    EXPECT_EQ(top->text(), QStringLiteral("1"));
    QTest::keyClick(top, Qt::Key_Backspace);
    // The second Backspace meets an empty box and must change nothing.
    QTest::keyClick(top, Qt::Key_Backspace);
    EXPECT_EQ(top->text(), QString());
    // A leading zero is kept as typed; the box holds text, not a number.
    QTest::keyClicks(top, QStringLiteral("05"));
    EXPECT_EQ(top->text(), QStringLiteral("05"));

    // Pasted text obeys the same rule.
    QLineEdit* bottom = box("Text2");
    // A paste is taken whole or not at all. "123" is not cut to "12", and "23" after "4" is
    // refused because the result would have three digits.
    const struct {
        QString before;
        QString clipboard;
        QString after;
    } pastes[] = {
        {QString(), QStringLiteral("123"), QString()},
        {QString(), QStringLiteral("4a"), QString()},
        {QString(), QStringLiteral(" 4"), QString()},
        {QString(), QStringLiteral("42"), QStringLiteral("42")},
        {QStringLiteral("4"), QStringLiteral("2"), QStringLiteral("42")},
        {QStringLiteral("4"), QStringLiteral("23"), QStringLiteral("4")},
    };
    for (const auto& p : pastes) {
        bottom->setText(p.before);
        // Puts the cursor at the end without selecting, so the paste is added to the text: "4" and
        // "2" give "42".
        bottom->end(false);
        QApplication::clipboard()->setText(p.clipboard);
        QTest::keyClick(bottom, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(bottom->text(), p.after) << p.clipboard.toStdString();
    }
}

TEST_F(TestEditor, ListLinesAndCounterForEachOperation) {
    // Addition and multiplication list the lower box first, subtraction and division the upper
    // one. A first number below 10 gets two leading blanks, and the test is on its value: "09" is
    // padded although it has two digits. So 12 and 5 become "  5 + 12" when added but "12 - 5"
    // when subtracted.
    const struct {
        Type type;
        std::vector<std::pair<QString, QString>> problems;
        QStringList lines;
    } cases[] = {
        {Addition,
         {{"12", "5"}, {"3", "12"}},
         {QStringLiteral("  5 + 12"), QStringLiteral("12 + 3")}},
        {Multiplication,
         {{"7", "10"}, {"12", "09"}},
         {QStringLiteral("10 x 7"), QStringLiteral("  09 x 12")}},
        {Subtraction,
         {{"12", "5"}, {"5", "5"}},
         {QStringLiteral("12 - 5"), QStringLiteral("  5 - 5")}},
        {Division,
         {{"8", "2"}, {"81", "9"}},
         {QStringLiteral("  8 ") + kDivide + " 2", QStringLiteral("81 ") + kDivide + " 9"}},
    };
    for (const auto& c : cases) {
        startTest(c.type);
        // Both boxes are empty, so nothing is added, but the blank counter now shows its zero.
        // Only a count of one uses the singular.
        click("Command1");
        EXPECT_EQ(counter(), QStringLiteral(" 0 Problems"));
        add(c.problems[0].first, c.problems[0].second);
        EXPECT_EQ(counter(), QStringLiteral(" 1 Problem"));
        add(c.problems[1].first, c.problems[1].second);
        EXPECT_EQ(counter(), QStringLiteral(" 2 Problems"));
        // One box empty adds nothing and only refreshes the counter.
        add(QStringLiteral("3"), QString());
        EXPECT_EQ(counter(), QStringLiteral(" 2 Problems"));
        EXPECT_EQ(lines(), c.lines);
        // Two problems occupy records 1 and 2, so the next free one is 3.
        EXPECT_EQ(state().ProblemCount, 3);
        // The file always keeps the upper box as the top number.
        EXPECT_EQ(state().TestProblems[1], (ProblemRecord{Integer(c.problems[0].first.toInt()),
                                                          Integer(c.problems[0].second.toInt())}));
        // Each click brings the focus back to the upper box, so the teacher can type one pair
        // after another without the mouse.
        EXPECT_EQ(form5()->focusWidget(), box("Text1"));
    }
}

TEST_F(TestEditor, SaveWritesTheTestFileAndStartsAFreshList) {
    startTest(Addition);
    add("12", "5");
    add("7", "8");
    add("20", "30");
    save(QStringLiteral("SUMS"));

    const PromptRecord& prompt = program.prompts.shown().back();
    EXPECT_EQ(prompt.kind, PromptRecord::Kind::Input);
    EXPECT_EQ(prompt.text, QStringLiteral("Enter a name for this test."));
    EXPECT_EQ(prompt.caption, QStringLiteral("Save file"));
    EXPECT_EQ(prompt.preset, QString());
    // The name was typed without an ending; the editor adds .TST. The eight numbers are the header
    // 1, 1 and three problems, upper box first, unlike the order in the list.
    EXPECT_EQ(program.readFile(QStringLiteral("SUMS.TST")), le16({1, 1, 12, 5, 7, 8, 20, 30}));
    EXPECT_TRUE(lines().isEmpty());
    EXPECT_EQ(counter(), QString());
    // After a save the list starts again at record 1. Record 0 is not touched, and that is why the
    // next file gets its header.
    EXPECT_EQ(state().ProblemCount, 1);
    EXPECT_EQ(control<Panel3D>(form5(), QStringLiteral("Panel3d8"))->caption(),
              QStringLiteral("Test for Addition"));

    // Further problems without choosing the type again: the same header.
    add("3", "4");
    save(QStringLiteral("MORE"));
    EXPECT_EQ(program.readFile(QStringLiteral("MORE.TST")), le16({1, 1, 3, 4}));
    // Decoding gives the header back as the first record, so a reader has to skip it to reach the
    // problems.
    EXPECT_EQ(testfile::decode(program.readFile(QStringLiteral("MORE.TST"))),
              (std::vector<ProblemRecord>{{1, 1}, {3, 4}}));
}

TEST_F(TestEditor, ClearListKeepsTheTypeForTheNextSave) {
    startTest(Division);
    add("8", "2");
    add("9", "3");
    click("Panel3d7");
    EXPECT_TRUE(lines().isEmpty());
    EXPECT_EQ(counter(), QString());
    EXPECT_EQ(state().ProblemCount, 1);
    // Clearing also zeroes the used records, not just the count, while the header in record 0
    // remains for the next save.
    EXPECT_EQ(state().TestProblems[1], ProblemRecord{});
    EXPECT_EQ(state().TestProblems[2], ProblemRecord{});
    EXPECT_TRUE(program.prompts.shown().empty());

    add("6", "3");
    save(QStringLiteral("DIV"));
    EXPECT_EQ(program.readFile(QStringLiteral("DIV.TST")), le16({4, 4, 6, 3}));
}

TEST_F(TestEditor, OverwriteQuestion) {
    program.writeFile(QStringLiteral("OLD.TST"), le16({2, 2, 9, 1}));
    startTest(Subtraction);
    add("8", "3");

    // The name is asked first, and the question about overwriting comes only because OLD.TST
    // already exists.
    program.prompts.expectInput(QStringLiteral("OLD")).expectMessage(msgbox::kNo);
    click("Command3d1");
    const PromptRecord& question = program.prompts.shown().back();
    EXPECT_EQ(
        question.text,
        QStringLiteral("A test file is already using that name. Do you want to overwrite it?"));
    EXPECT_EQ(question.caption, QStringLiteral("Message"));
    EXPECT_EQ(question.buttons, msgbox::kYesNoQuestion);
    // After No both sides are unchanged: the old file keeps its problem and the editor keeps its
    // list, so the teacher can try again.
    EXPECT_EQ(program.readFile(QStringLiteral("OLD.TST")), le16({2, 2, 9, 1}));
    EXPECT_EQ(lines(), QStringList{QStringLiteral("  8 - 3")});
    EXPECT_EQ(counter(), QStringLiteral(" 1 Problem"));

    program.prompts.expectInput(QStringLiteral("OLD")).expectMessage(msgbox::kYes);
    click("Command3d1");
    // The new test replaces the old content completely; 9, 1 is gone and nothing is appended.
    EXPECT_EQ(program.readFile(QStringLiteral("OLD.TST")), le16({2, 2, 8, 3}));
    EXPECT_TRUE(lines().isEmpty());
}

TEST_F(TestEditor, AnEmptyNameSavesNothing) {
    startTest(Multiplication);
    add("3", "4");
    save(QString());
    // The whole folder is checked, so a file with nothing but an ending for a name would be
    // noticed too.
    EXPECT_TRUE(QDir(program.dir()).entryList(QDir::Files).isEmpty());
    EXPECT_EQ(lines().size(), 1);
    EXPECT_EQ(counter(), QStringLiteral(" 1 Problem"));
}

TEST_F(TestEditor, AFailingSaveSaysWhichFileAndKeepsTheList) {
    startTest(Addition);
    add("3", "4");
    // The folder in the name does not exist, so the file cannot be created. The second queued
    // answer is for the message that reports it.
    program.prompts.expectInput(QStringLiteral("no such folder/T")).expectMessage();
    click("Command3d1");
    const PromptRecord& message = program.prompts.shown().back();
    EXPECT_TRUE(message.text.contains(QStringLiteral("no such folder/T.TST")))
        << message.text.toStdString();
    EXPECT_EQ(lines().size(), 1);
    EXPECT_EQ(state().ProblemCount, 2);

    // OK that fails to save keeps the editor open with its list.
    program.prompts.expectMessage(msgbox::kYes)
        .expectInput(QStringLiteral("no such folder/T"))
        .expectMessage();
    click("Command3d2");
    ASSERT_NE(form5(), nullptr);
    EXPECT_EQ(lines().size(), 1);
}

// A link where the test would go, to a test outside the folder: the teacher
// is told which file and why, and neither the link nor the test it points to
// changes, even had the editor asked whether to overwrite and been told Yes.
// The list stays, for OK too, and is saved under another name.
TEST_F(TestEditor, ALinkInTheTestFilesPlaceIsNamedAndNotWrittenThrough) {
    QTemporaryDir outside;
    ASSERT_TRUE(outside.isValid());
    const QString target = outside.filePath(QStringLiteral("OTHER.TST"));
    const QByteArray other = le16({3, 3, 6, 7});
    {
        QFile file(target);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(other), other.size());
    }
    ASSERT_TRUE(QFile::link(target, program.path(QStringLiteral("LINKED.TST"))));
    // Opens the target anew each time to see what is on disk now. If it cannot be read the result
    // is empty and differs from the expected bytes, so a vanished target fails the test.
    const auto targetBytes = [&] {
        QFile file(target);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QString told = QStringLiteral(
        "The test could not be saved: LINKED.TST is a link, so it is left as it is.\n"
        "The list is kept: you can save it again.");
    startTest(Addition);
    add("12", "5");
    add("7", "8");

    program.prompts.expectInput(QStringLiteral("LINKED")).expectMessage(msgbox::kYes);
    click("Command3d1");
    // The name prompt and the refusal are the only two, which shows that no question about
    // overwriting came in between.
    ASSERT_EQ(program.prompts.shown().size(), 2u);
    const PromptRecord& message = program.prompts.shown().back();
    EXPECT_EQ(message.text, told);
    EXPECT_EQ(message.buttons, msgbox::kOkExclamation);
    EXPECT_EQ(message.caption, QStringLiteral("Message"));
    EXPECT_EQ(targetBytes(), other);
    // The contents alone would not show a link replaced by an ordinary file, so the link itself is
    // checked as well.
    EXPECT_TRUE(QFileInfo(program.path(QStringLiteral("LINKED.TST"))).isSymLink());
    EXPECT_EQ(lines().size(), 2);
    EXPECT_EQ(counter(), QStringLiteral(" 2 Problems"));
    EXPECT_EQ(state().ProblemCount, 3);

    program.prompts.clear();
    program.prompts.expectMessage(msgbox::kYes)
        .expectInput(QStringLiteral("LINKED"))
        .expectMessage();
    click("Command3d2");
    ASSERT_NE(form5(), nullptr);
    EXPECT_EQ(program.prompts.shown().back().text, told);
    EXPECT_EQ(targetBytes(), other);
    EXPECT_EQ(lines().size(), 2);

    // Saving under a free name proves that both problems and the header survived the two refusals.
    save(QStringLiteral("SUMS"));
    EXPECT_EQ(program.readFile(QStringLiteral("SUMS.TST")), le16({1, 1, 12, 5, 7, 8}));
    EXPECT_EQ(targetBytes(), other);
}

// A folder where the test would go is named, not asked about as a test to
// overwrite; it and what it holds stay, and so does the list.
TEST_F(TestEditor, AFolderInTheTestFilesPlaceIsNamedAndLeftAsItIs) {
    ASSERT_TRUE(QDir(program.dir()).mkdir(QStringLiteral("SUMS.TST")));
    // The file inside gives the test something that would be lost if the folder were removed or
    // replaced.
    program.writeFile(QStringLiteral("SUMS.TST/NOTES.TXT"), "kept");
    startTest(Subtraction);
    add("8", "3");

    program.prompts.expectInput(QStringLiteral("SUMS")).expectMessage(msgbox::kYes);
    click("Command3d1");
    ASSERT_EQ(program.prompts.shown().size(), 2u);
    const PromptRecord& message = program.prompts.shown().back();
    EXPECT_EQ(message.text,
              QStringLiteral("The test could not be saved: SUMS.TST is a folder, so it is left as "
                             "it is.\nThe list is kept: you can save it again."));
    EXPECT_EQ(message.buttons, msgbox::kOkExclamation);
    // Created after the attempt to save, so it describes the folder as that attempt left it.
    const QFileInfo place(program.path(QStringLiteral("SUMS.TST")));
    EXPECT_TRUE(place.isDir() && !place.isSymLink());
    EXPECT_EQ(QDir(place.filePath()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("NOTES.TXT")});
    EXPECT_EQ(program.readFile(QStringLiteral("SUMS.TST/NOTES.TXT")), QByteArray("kept"));
    EXPECT_EQ(lines(), QStringList{QStringLiteral("  8 - 3")});
    EXPECT_EQ(state().ProblemCount, 2);
}

// Yes to "save it now?" and then no name, or no to replacing a test of that
// name, saves nothing: the editor stays open with its list for another name.
// (No to the question leaves without saving: OkAsksOnlyWhenTheListHoldsProblems.)
TEST_F(TestEditor, OkThatSavesNothingAfterYesKeepsTheList) {
    program.writeFile(QStringLiteral("OLD.TST"), le16({2, 2, 9, 1}));
    startTest(Addition);
    add("3", "4");
    add("5", "6");

    // The empty input is the missing name. The save counts as not done, so the window must not
    // close.
    program.prompts.expectMessage(msgbox::kYes).expectInput(QString());
    click("Command3d2");
    ASSERT_NE(form5(), nullptr);
    EXPECT_EQ(lines().size(), 2);

    program.prompts.expectMessage(msgbox::kYes)
        .expectInput(QStringLiteral("OLD"))
        .expectMessage(msgbox::kNo);
    click("Command3d2");
    ASSERT_NE(form5(), nullptr);
    EXPECT_EQ(lines().size(), 2);
    EXPECT_EQ(state().ProblemCount, 3);
    EXPECT_EQ(program.readFile(QStringLiteral("OLD.TST")), le16({2, 2, 9, 1}));

    // The third attempt succeeds, and only then does OK close the editor and return to the menu.
    // The file holds both problems, so the earlier attempts lost nothing.
    program.prompts.expectMessage(msgbox::kYes).expectInput(QStringLiteral("NEW"));
    click("Command3d2");
    EXPECT_EQ(program.readFile(QStringLiteral("NEW.TST")), le16({1, 1, 3, 4, 5, 6}));
    EXPECT_EQ(form5(), nullptr);
    EXPECT_TRUE(testMenu()->isVisible());
}

TEST_F(TestEditor, TheFiftyFirstProblemIsRefused) {
    startTest(Addition);
    // Fills records 1 to 50, the last index in a table of 51 records.
    for (int i = 1; i <= 50; ++i)
        add(QString::number(i), QStringLiteral("1"));
    EXPECT_EQ(counter(), QStringLiteral(" 50 Problems"));

    program.sound.played.clear();
    program.prompts.expectMessage();
    add(QStringLiteral("51"), QStringLiteral("2"));
    EXPECT_EQ(program.sound.played, QByteArrayList{"INFO.WAV"});
    EXPECT_TRUE(program.prompts.shown().back().text.contains(QStringLiteral("50 problems")));
    EXPECT_EQ(lines().size(), 50);
    // The count stands at 51, one past the last record, so another problem would have no place to
    // go.
    EXPECT_EQ(state().ProblemCount, 51);
    // Unlike a refusal by the number checks, this one leaves the numbers in the boxes, so they
    // need not be typed again.
    EXPECT_EQ(box("Text1")->text(), QStringLiteral("51"));

    save(QStringLiteral("FIFTY"));
    const QByteArray bytes = program.readFile(QStringLiteral("FIFTY.TST"));
    // A record is two numbers of two bytes, so the header and 50 problems take 51 * 4 = 204 bytes.
    EXPECT_EQ(bytes.size(), 51 * 4);
    EXPECT_EQ(bytes.right(4), le16({50, 1}));
    // The refused problem goes into the next test.
    clickOn(control<QPushButton>(form5(), QStringLiteral("Command1")));
    EXPECT_EQ(lines(), QStringList{QStringLiteral("  2 + 51")});
}

TEST_F(TestEditor, OkAsksOnlyWhenTheListHoldsProblems) {
    startTest(Addition);
    click("Command3d2");
    EXPECT_TRUE(program.prompts.shown().empty());
    EXPECT_EQ(form5(), nullptr);
    EXPECT_TRUE(testMenu()->isVisible());
    // Leaving the editor shrinks both tables from 51 records to 2; the chooser makes them large
    // again the next time.
    EXPECT_EQ(state().TestProblems.size(), 2u);
    EXPECT_EQ(state().MissedProblems.size(), 2u);

    startTest(Addition);
    add("1", "2");
    // No means leave without saving: the editor closes and the folder holds no file.
    program.prompts.expectMessage(msgbox::kNo);
    click("Command3d2");
    const PromptRecord& question = program.prompts.shown().back();
    EXPECT_EQ(question.text,
              QStringLiteral("You have not saved the test yet.  Do you want to save it now?"));
    EXPECT_EQ(question.caption, QStringLiteral("Message"));
    EXPECT_EQ(question.buttons, msgbox::kYesNoQuestion);
    EXPECT_EQ(form5(), nullptr);
    EXPECT_TRUE(QDir(program.dir()).entryList(QDir::Files).isEmpty());

    startTest(Addition);
    add("1", "2");
    program.prompts.expectMessage(msgbox::kYes).expectInput(QStringLiteral("LAST"));
    click("Command3d2");
    EXPECT_EQ(program.readFile(QStringLiteral("LAST.TST")), le16({1, 1, 1, 2}));
    EXPECT_EQ(form5(), nullptr);
    EXPECT_TRUE(testMenu()->isVisible());
}

TEST_F(TestEditor, CancelClosesWithoutAQuestion) {
    startTest(Subtraction);
    add("9", "1");
    click("Command2");
    EXPECT_TRUE(program.prompts.shown().empty());
    EXPECT_EQ(form5(), nullptr);
    EXPECT_TRUE(testMenu()->isVisible());
    // Cancel drops the list and also the header, so no type is left over; both remaining records
    // are zero.
    EXPECT_EQ(state().TestProblems, std::vector<ProblemRecord>(2));
}

TEST_F(TestEditor, TheListPassesTheFocusToTheUpperBox) {
    startTest(Addition);
    // QApplication::focusWidget looks at the active window only, so the editor has to be made
    // active before the focus can be checked.
    QApplication::setActiveWindow(form5());
    EXPECT_EQ(QApplication::focusWidget(), box("Text1"));
    // Moves the focus away first; otherwise the last check would hold even if the list did
    // nothing.
    box("Text2")->setFocus();
    control(form5(), QStringLiteral("PROBLEMS"))->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(QApplication::focusWidget(), box("Text1"));
}

// Every caption shows whole inside its panel, wrapped where it is long.
void expectCaptionsFit(QWidget* window) {
    // findChildren searches all levels, so panels inside other panels are measured too.
    for (Panel3D* panel : window->findChildren<Panel3D*>()) {
        // Leaves a margin of 3 pixels at the sides and 2 at top and bottom: a panel of 100 by 25
        // has 94 by 21 for its caption.
        const QRect room = panel->rect().adjusted(3, 2, -3, -2);
        // Uses the panel's own font and wraps at the width of the room. A text that is too long
        // then gives a rectangle reaching beyond the room, which the check below catches.
        const QRect needed =
            QFontMetrics(panel->font())
                .boundingRect(room, Qt::AlignCenter | Qt::TextWordWrap, panel->caption());
        EXPECT_TRUE(room.contains(needed))
            << panel->objectName().toStdString() << " needs " << needed.width() << "x"
            << needed.height() << " in " << room.width() << "x" << room.height();
    }
}

TEST_F(TestEditor, CaptionsFit) {
    ctx().windows.show(WindowId::Form9);
    expectCaptionsFit(form9());
    startTest(Multiplication);
    // Fills the list so that the counter shows a two-digit number, a longer caption than it has at
    // the start.
    for (int i = 0; i < 50; ++i)
        add(QString::number(i + 50), QStringLiteral("99"));
    expectCaptionsFit(form5());
}

TEST_F(TestEditor, EveryControlSitsAtItsPlace) {
    ctx().windows.show(WindowId::Form9);
    // The places are in twips and are converted by the same functions for the expected values, so
    // the table does not depend on the pixel size of a twip.
    const struct {
        const char* name;
        int left, top, width, height;
    } chooser[] = {
        {"SSPanel2", 840, 45, 3195, 660},        {"COMMAND3D3_0", 1305, 930, 2370, 585},
        {"COMMAND3D3_1", 1305, 1545, 2370, 585}, {"COMMAND3D3_2", 1305, 2190, 2370, 585},
        {"COMMAND3D3_3", 1305, 2820, 2370, 585}, {"SSPanel1", 735, 3570, 3450, 375},
        {"Command3d2", 3405, 4080, 1005, 420},
    };
    for (const auto& p : chooser) {
        QWidget* widget = control(form9(), QLatin1String(p.name));
        ASSERT_NE(widget, nullptr);
        // geometry() is relative to the parent widget, so an entry is to be read against the
        // control's parent and not always against the window.
        EXPECT_EQ(widget->geometry(), twips::rect(p.left, p.top, p.width, p.height)) << p.name;
    }
    EXPECT_EQ(form9()->size(), QSize(twips::toPixelsX(4650), twips::toPixelsY(4725)));
    // The position depends on the size of the screen, so it is worked out here instead of being a
    // fixed number. placement gives twips, which twips::point turns into pixels.
    const QPoint chooserAt =
        twips::placement(twips::screenWidth(), twips::screenHeight(), 4650, 4725, 2, 3);
    EXPECT_EQ(form9()->pos(), twips::point(chooserAt.x(), chooserAt.y()));

    // This click closes the chooser and opens the editor, so all checks on Form9 have to come
    // before it.
    clickOn(control<Panel3D>(form9(), QStringLiteral("COMMAND3D3_0")));
    const struct {
        const char* name;
        int left, top, width, height;
    } editorPlaces[] = {
        {"Panel3d1", 255, 135, 4605, 810},    {"Panel3d6", 225, 1125, 1770, 3045},
        {"PROBLEMS", 45, 30, 1665, 2985},     {"Panel3d4", 2280, 1170, 975, 690},
        {"Text1", 45, 120, 870, 450},         {"SSPanel1", 2235, 1935, 990, 255},
        {"Panel3d5", 2280, 2280, 975, 690},   {"Text2", 30, 120, 900, 450},
        {"SSPanel2", 2250, 3015, 990, 255},   {"Command1", 2160, 3300, 1275, 420},
        {"Command3d2", 4005, 1110, 870, 570}, {"Command2", 4005, 1740, 870, 450},
        {"Command3d1", 3930, 3330, 975, 435}, {"Panel3d7", 3930, 3840, 975, 435},
        {"Label6", 420, 4260, 1380, 270},     {"Panel3d8", 1125, 4710, 3000, 345},
    };
    for (const auto& p : editorPlaces) {
        QWidget* widget = control(form5(), QLatin1String(p.name));
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->geometry(), twips::rect(p.left, p.top, p.width, p.height)) << p.name;
    }
    EXPECT_EQ(form5()->windowTitle(), QStringLiteral("Create a test"));
    EXPECT_EQ(form5()->size(), QSize(twips::toPixelsX(4965), twips::toPixelsY(5235)));
    const QPoint editorAt =
        twips::placement(twips::screenWidth(), twips::screenHeight(), 4965, 5235, 2, 3);
    EXPECT_EQ(form5()->pos(), twips::point(editorAt.x(), editorAt.y()));
}

}  // namespace
