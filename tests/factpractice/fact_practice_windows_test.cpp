// SPDX-License-Identifier: GPL-3.0-or-later
// Fact practice driven as a child drives it: from the practice menu, the
// name and the operation, cards answered with the keyboard on the flash card
// window, Escape, the summary, the answer log's bytes; a log that cannot be
// written; and the certificate, printed and saved.
#include "factpractice/fact_practice_runner.h"
#include "factpractice/session_summary.h"
#include "platform/panel3d.h"
#include "practice/flash_card_window.h"
#include "records/answer_log.h"
#include "tests/support/faults.h"
#include "tests/support/test_program.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTextBrowser>

namespace {

// Fixture for whole sessions: it presses the program's own buttons and keys and reads the result
// from windows, sounds and files. The session runs inside the click on Start, so a test first
// describes its steps in a UiScript, starts the script, and only then calls start(); the checks on
// the summary and the log come after that call returns.
class FactPracticeTest : public ProgramTest {
protected:
    // Right answers, misses and congratulations each get a sound file of their own, with random
    // sounds turned off, so a test can tell from program.sound.played which of them happened and
    // in what order.
    FactPracticeTest() {
        state().RandomSoundOn = 0;
        state().CorrectSound = "MOVING.WAV";
        state().ErrorSound = "WHYME.WAV";
        state().CongratsSound = "HOORAH.WAV";
        card().setPause(10);
    }

    Form1& card() { return ctx().windows.get<Form1>(); }
    QLineEdit* box() { return control<QLineEdit>(&card(), QStringLiteral("Text3")); }
    // Null when the window is not found, which shown() tests before asking whether it is visible.
    // choose(), start() and summaryText() make no such test, so their window has to be there
    // first: openStart() comes before the first two, a finished session before the last.
    QWidget* window(WindowId id) { return ctx().windows.find(id); }
    bool shown(WindowId id) { return window(id) && window(id)->isVisible(); }

    // The practice menu's new button, then the start window.
    QWidget* openStart() {
        ctx().windows.show(WindowId::MENURUN);
        clickOn(control(window(WindowId::MENURUN), QStringLiteral("PractiseMyFacts")));
        // Checked with EXPECT, since GoogleTest's ASSERT macros cannot be used in a function that
        // returns a value. A failure here does not stop the test, and the pointer returned may
        // then be null.
        EXPECT_FALSE(shown(WindowId::MENURUN));
        EXPECT_TRUE(shown(WindowId::FactPractice));
        return window(WindowId::FactPractice);
    }
    // `operation` is the object name of the control to click, such as "Addition". The range is
    // left as the window sets it, which the tests check to be ToTwelve for multiplication and
    // ToTen for addition.
    void choose(const QString& name, const QString& operation) {
        QWidget* start = window(WindowId::FactPractice);
        QTest::keyClicks(control<QLineEdit>(start, QStringLiteral("StudentName")), name);
        clickOn(control(start, operation));
    }
    // Clicks Start: the session runs inside the click, as the script says.
    void start() { clickOn(control(window(WindowId::FactPractice), QStringLiteral("Start"))); }

    // The card numbered `n` waits for its answer.
    std::function<bool()> waitingOn(int n) {
        // The title alone is not enough: after a miss the box shows the right answer while Timer2
        // runs, and keys typed then would not answer the new card. `n` is captured by value
        // because the script calls this long after waitingOn has returned. The title is matched by
        // its beginning, so "card 1" is also found in "card 12"; steps are therefore written in
        // card order.
        return [this, n] {
            return card().isVisible() &&
                   card().windowTitle().contains(QStringLiteral("card %1").arg(n)) &&
                   box()->text().isEmpty() &&
                   !control<QTimer>(&card(), QStringLiteral("Timer2"))->isActive();
        };
    }
    // The right answer of the card on show, typed after `seconds`.
    void answerRight(int seconds = 1) {
        // Works out the answer from what the card shows, for tests that cannot know which fact
        // comes. The lower box holds the sign and then the number: "+ 10" gives '+' and " 10", and
        // toInt() ignores the leading space. With "10" above it the answer typed is 20. The sign
        // must be one that operationOfSign knows, as its result is used unchecked.
        const QString bottom = control<QLineEdit>(&card(), QStringLiteral("Text2"))->text();
        const facts::Fact fact{*operationOfSign(bottom.left(1)),
                               control<QLineEdit>(&card(), QStringLiteral("Text1"))->text().toInt(),
                               bottom.mid(1).toInt()};
        answer(QString::number(facts::rightAnswerOf(fact)), seconds);
    }
    // Takes `seconds` over the card, then types the answer and Enter.
    void answer(const QString& text, int seconds = 2) {
        // The test clock moves before the keys are sent, so the time passes while the card is on
        // show and no real waiting is needed. With the default of 2 s, a first card shown at
        // 10:00:00 is logged at 10:00:02 as taking 2.0 s.
        program.clock.time = program.clock.time.addSecs(seconds);
        QTest::keyClicks(box(), text);
        QTest::keyClick(box(), Qt::Key_Return);
    }
    // Joins the heading and the lines below it, so one comparison covers the whole summary. It
    // takes the heading's full caption, even where the panel draws it cut short.
    QString summaryText() {
        QWidget* summary = window(WindowId::FactSummary);
        return control<Panel3D>(summary, QStringLiteral("Heading"))->caption() + QLatin1Char('\n') +
               control<QLabel>(summary, QStringLiteral("Lines"))->text();
    }
};

TEST_F(FactPracticeTest, APlacementFromTheMenuToTheSummaryKeepsEveryAnswerInTheLog) {
    state().EnterKeyOn = False;  // a preference that fact practice leaves as it was
    QWidget* startWindow = openStart();
    choose(QStringLiteral("Anna"), QStringLiteral("Multiplication"));
    EXPECT_TRUE(control<QRadioButton>(startWindow, QStringLiteral("ToTwelve"))->isChecked());
    QString shownWhileMissed;
    UiScript script(ctx());
    script.when(waitingOn(1), [&] {
        EXPECT_EQ(control<QLineEdit>(&card(), QStringLiteral("Text1"))->text(), " 0");
        EXPECT_EQ(control<QLineEdit>(&card(), QStringLiteral("Text2"))->text(), "x 0");
        EXPECT_EQ(card().windowTitle(), "Anna - finding out what you know - card 1");
        answer(QStringLiteral("0"));
    });
    // Enter on an empty box is no answer.
    script.when(waitingOn(2), [&] { QTest::keyClick(box(), Qt::Key_Return); })
        .then([&] { answer(QStringLiteral("5"), 3); })
        .when([&] { return control<QTimer>(&card(), QStringLiteral("Timer2"))->isActive(); },
              [&] { shownWhileMissed = box()->text(); })
        .when(waitingOn(3), [&] { answer(QStringLiteral("0")); })
        .when(waitingOn(4), [&] {
            // Escape leaves the fourth card unanswered, which is why the summary counts three
            // cards and the log has three rows.
            card().activateWindow();
            QTest::keyClick(box(), Qt::Key_Escape);
        });
    // The script has to be running before Start is clicked, because start() does not return until
    // the session is over.
    script.start();
    start();

    EXPECT_TRUE(script.finished());
    EXPECT_EQ(shownWhileMissed, QStringLiteral("0"));  // 0 x 1's right answer
    // Right, wrong, right: the Enter on the empty box played nothing.
    EXPECT_EQ(program.sound.played, QByteArrayList({"MOVING.WAV", "WHYME.WAV", "MOVING.WAV"}));
    // Fact practice borrows the flash card window, so it must hand it back hidden, with its usual
    // title and with the user's Enter key preference untouched.
    EXPECT_FALSE(card().isVisible());
    EXPECT_EQ(card().windowTitle(), QStringLiteral("Numerola for Windows"));
    EXPECT_EQ(state().EnterKeyOn, False);
    ASSERT_TRUE(shown(WindowId::FactSummary));
    // 169 is 13 x 13, the facts from 0 x 0 to 12 x 12. One right answer to a fact does not yet
    // make it known by heart, hence the 0 beside two right answers.
    EXPECT_EQ(summaryText(), QStringLiteral("Well done, Anna!\n"
                                            "Multiplication to 12\n"
                                            "Today Numerola found out which facts you know "
                                            "already.\n"
                                            "Cards you answered: 3\n"
                                            "Right answers: 2\n"
                                            "Facts you learned by heart today: 0\n"
                                            "Facts you know by heart: 0 of 169\n"
                                            "Days in a row you practised: 1"));
    // The times add up the seconds taken: 2, then 3, then 2 give 10:00:02, :05 and :07. The four
    // numbers are top, bottom, right answer and answer given, so the miss reads 0,1,0,5. The Enter
    // on the empty box left no row.
    EXPECT_EQ(program.readFile(QStringLiteral("Anna.LOG")),
              answerlog::headerLine() +
                  "2026-12-13T10:00:02,,placement,multiplication,0,0,0,0,right,2.0\n"
                  "2026-12-13T10:00:05,,placement,multiplication,0,1,0,5,wrong,3.0\n"
                  "2026-12-13T10:00:07,,placement,multiplication,1,0,0,0,right,2.0\n");
    EXPECT_TRUE(program.readFile(QStringLiteral("Anna.RLT")).isEmpty());
    EXPECT_FALSE(QFile::exists(program.path(QStringLiteral("HROLL.DAT"))));

    clickOn(control(window(WindowId::FactSummary), QStringLiteral("MainMenu")));
    EXPECT_TRUE(shown(WindowId::MENUFORM));
}

// "%2" in the name is a trap for QString::arg(): with chained calls, a name put in first would
// have its own "%2" replaced by the next value.
TEST(FactPracticeCaption, ANameShowsAsTypedWhateverItHolds) {
    EXPECT_EQ(factpractice::cardCaption(QStringLiteral("Al%2"), 3, 40),
              QStringLiteral("Al%2 - card 3 of 40"));
}

TEST_F(FactPracticeTest, ASessionLeftJustAfterMidnightCountsTheDayItsAnswersCameOn) {
    // The answer comes at 23:59:52, and the 20 seconds added on the second card move the clock to
    // 00:00:12 the next day. A count of days that began at the time of leaving would find no
    // practice on the new day.
    program.clock.time = QDateTime(QDate(2026, 12, 13), QTime(23, 59, 50));
    openStart();
    choose(QStringLiteral("Anna"), QStringLiteral("Multiplication"));
    UiScript script(ctx());
    script.when(waitingOn(1), [&] { answer(QStringLiteral("0")); }).when(waitingOn(2), [&] {
        program.clock.time = program.clock.time.addSecs(20);
        card().toolbarClick(Form1::kReturnToMenu);
    });
    script.start();
    start();
    EXPECT_TRUE(script.finished());
    EXPECT_TRUE(summaryText().endsWith(QStringLiteral("Days in a row you practised: 1")))
        << summaryText().toStdString();
}

TEST_F(FactPracticeTest, TheSameStudentGoesOnFromTheLogWhateverTheLetterCase) {
    // Anna's placement of addition is over; "anna" practises it now.
    program.writeFile(QStringLiteral("ANNA.RLT"), QByteArray());
    // Six wrong answers in a row meet the rule that ends a placement, four of the last six wrong
    // or slow, so the session opens with practice cards.
    QByteArray log = answerlog::headerLine();
    for (int i = 0; i < 6; ++i)
        log += "2026-12-12T09:00:0" + QByteArray::number(i) +
               ",,placement,addition,9,9,18,1,wrong,4.0\n";
    program.writeFile(QStringLiteral("ANNA.LOG"), log);
    openStart();
    choose(QStringLiteral("anna"), QStringLiteral("Addition"));
    EXPECT_TRUE(control<QRadioButton>(window(WindowId::FactPractice), QStringLiteral("ToTen"))
                    ->isChecked());
    UiScript script(ctx());
    script
        .when(waitingOn(1),
              [&] {
                  // Only a practice session counts "of 40"; a placement's title says "finding out
                  // what you know" instead.
                  EXPECT_EQ(card().windowTitle(), QStringLiteral("anna - card 1 of 40"));
                  answer(QStringLiteral("18"));  // 9 + 9 needs practice: it comes first
              })
        .when(waitingOn(2), [&] { card().toolbarClick(Form1::kReturnToMenu); });
    script.start();
    start();
    EXPECT_TRUE(script.finished());
    // Comparing with the old log plus one row shows both that the earlier bytes are unchanged and
    // that the answer was added to the file already there, as practice and not placement.
    EXPECT_TRUE(
        program.readFile(QStringLiteral("ANNA.LOG"))
            .endsWith(log + "2026-12-13T10:00:02,,practice,addition,9,9,18,18,right,2.0\n"));
    EXPECT_FALSE(QFile::exists(program.path(QStringLiteral("anna.LOG"))));
}

TEST_F(FactPracticeTest, ALogThatCannotBeWrittenIsToldOnceAndPracticeGoesOn) {
    // The header is written beforehand so that the size limit below is reached exactly: the file
    // cannot grow by even one byte, and the first answer already fails to be saved.
    program.writeFile(QStringLiteral("Ben.LOG"), answerlog::headerLine());
    program.prompts.expectMessage();
    openStart();
    choose(QStringLiteral("Ben"), QStringLiteral("Addition"));
    UiScript script(ctx());
    script.when(waitingOn(1), [&] { answer(QStringLiteral("0")); })
        .when(waitingOn(2), [&] { answer(QStringLiteral("1")); })
        .when(waitingOn(3), [&] { card().toolbarClick(Form1::kReturnToMenu); });
    script.start();
    {
        // The limit lasts for this block only, so it covers the session and is lifted before the
        // checks.
        FileSizeLimit diskFull(answerlog::headerLine().size());
        start();
    }
    EXPECT_TRUE(script.finished());
    EXPECT_EQ(program.readFile(QStringLiteral("Ben.LOG")), answerlog::headerLine());
    // Two answers could not be written, yet only one message was shown.
    ASSERT_EQ(program.prompts.shown().size(), 1u);
    EXPECT_TRUE(program.prompts.shown()[0].text.contains(QStringLiteral("Ben.LOG")));
    EXPECT_TRUE(program.prompts.shown()[0].text.endsWith(QStringLiteral("go on practising.")));
    EXPECT_TRUE(summaryText().contains(QStringLiteral("Cards you answered: 2")));
}

// Another copy of the program holds the shared folder's lock while Ben
// answers his first two cards: the answers wait, nothing is said, and they
// are in the log once he leaves.
TEST_F(FactPracticeTest, AnswersTheBusyFolderKeptOutAreInTheLogWhenTheSessionEnds) {
    // Held in an optional so that the script can release the lock in the middle of the session
    // with reset().
    std::optional<datafile::FolderLock> held(std::in_place, program.dir());
    ASSERT_TRUE(held->locked());
    openStart();
    choose(QStringLiteral("Ben"), QStringLiteral("Addition"));
    UiScript script(ctx());
    script.when(waitingOn(1), [&] { answer(QStringLiteral("0")); })
        .when(waitingOn(2), [&] { answer(QStringLiteral("1")); })
        .when(waitingOn(3), [&] {
            EXPECT_FALSE(QFile::exists(program.path(QStringLiteral("Ben.LOG"))));
            // Released before leaving, so that the folder is free when the session ends and the
            // waiting answers are written.
            held.reset();
            card().toolbarClick(Form1::kReturnToMenu);
        });
    script.start();
    start();
    EXPECT_TRUE(script.finished());
    EXPECT_TRUE(program.prompts.shown().empty());
    // Each row keeps the time of its answer: the first says 10:00:02, though it was written only
    // after the second answer at 10:00:04.
    EXPECT_EQ(program.readFile(QStringLiteral("Ben.LOG")),
              answerlog::headerLine() +
                  "2026-12-13T10:00:02,,placement,addition,0,0,0,0,right,2.0\n"
                  "2026-12-13T10:00:04,,placement,addition,0,1,1,1,right,2.0\n");
}

// The name box takes a name as long as a test's name prompt does, so that a
// child's practice goes into the same log as its tests; a greeting too long
// for its panel is drawn cut short with "…".
TEST_F(FactPracticeTest, ALongNamePractisesIntoTheLogOfItsTestsAndItsGreetingFits) {
    const QString name = QStringLiteral("Maximilian-Alexander von Hohenzollern-Sigmaringen");
    openStart();
    choose(name, QStringLiteral("Addition"));
    UiScript script(ctx());
    script.when(waitingOn(1), [&] { answer(QStringLiteral("0")); }).when(waitingOn(2), [&] {
        card().activateWindow();
        QTest::keyClick(box(), Qt::Key_Escape);
    });
    script.start();
    start();

    EXPECT_TRUE(script.finished());
    // The path is worked out from the full name, so a name box that cut the name short would have
    // led to a different log.
    EXPECT_TRUE(QFile::exists(answerlog::logPathForStudent(name, QDir(program.dir()))));
    ASSERT_TRUE(shown(WindowId::FactSummary));
    const auto* heading =
        control<Panel3D>(window(WindowId::FactSummary), QStringLiteral("Heading"));
    // caption() keeps the whole greeting; drawnCaption() is what the panel has room for, and its
    // width is measured in the panel's own font.
    EXPECT_EQ(heading->caption(), QStringLiteral("Well done, ") + name + QStringLiteral("!"));
    EXPECT_TRUE(heading->drawnCaption().endsWith(QChar(0x2026)))
        << heading->drawnCaption().toStdString();
    EXPECT_LE(heading->fontMetrics().horizontalAdvance(heading->drawnCaption()),
              heading->captionRoom().width());
}

TEST_F(FactPracticeTest, ANameIsNeededAndAnUnreadableLogStartsNothing) {
    openStart();
    program.prompts.expectMessage();
    // No script is needed in this test, as start() returns without a session. The expected message
    // is announced before each click because the prompt comes up during it.
    start();  // no name typed
    EXPECT_EQ(program.prompts.shown().back().text, QStringLiteral("Please type your name first."));
    // A folder under the log's name exists but cannot be read as a file, which brings about the
    // failure without changing permissions.
    QDir(program.dir()).mkdir(QStringLiteral("Carla.LOG"));  // a folder where the log should be
    choose(QStringLiteral("Carla"), QStringLiteral("Division"));
    program.prompts.expectMessage();
    start();
    EXPECT_EQ(program.prompts.shown().back().text,
              QStringLiteral("The answer log %1 is a folder, so fact practice cannot start. Ask "
                             "your teacher to look at it.")
                  .arg(QDir::toNativeSeparators(program.path(QStringLiteral("Carla.LOG")))));
    // After the refusal the start window stays open, so the child can try again.
    EXPECT_TRUE(shown(WindowId::FactPractice));
    EXPECT_FALSE(card().isVisible());
}

TEST_F(FactPracticeTest, EveryFactFluentEarnsACertificateShownPrintedAndSavedAsPdf) {
    // Dan knows every addition fact to 10 by heart but 10 + 10, which he
    // has answered once; it comes as his new fact after two known ones.
    QByteArray log =
        answerlog::headerLine() + "2026-12-01T09:00:00,,placement,addition,0,0,0,0,right,300.0\n";
    // The placement row above took 300 s, which uses up the placement's time, so this session goes
    // straight to practice. The range holds 11 x 11 = 121 facts, and 120 of them get two fast
    // right answers.
    for (const facts::Fact& f :
         facts::factsInTeachingOrder(Operation::Addition, facts::FactRange::ToTen)) {
        const bool last = f.top == 10 && f.bottom == 10;
        // Character 15 of the time is the last digit of the minutes, '0' in 09:00 and '1' in
        // 09:01. For 10 + 10 only the 09:01 row is written, leaving it one fluent answer short of
        // known.
        for (const char* time : {"2026-12-13T09:00:00", "2026-12-13T09:01:00"})
            if (!last || time[15] == '1')
                log += QByteArray(time) + ",,practice,addition," + QByteArray::number(f.top) + ',' +
                       QByteArray::number(f.bottom) + ',' + QByteArray::number(f.top + f.bottom) +
                       ",1,right,1.0\n";
    }
    program.writeFile(QStringLiteral("Dan.LOG"), log);
    openStart();
    choose(QStringLiteral("Dan"), QStringLiteral("Addition"));
    UiScript script(ctx());
    // Which known facts come first is up to the scheduler, so the answers are read off the card.
    // The third card is 10 + 10, and one second is fast enough to make it the 121st fact known.
    script.when(waitingOn(1), [&] { answerRight(); })
        .when(waitingOn(2), [&] { answerRight(); })
        .when(waitingOn(3),
              [&] {
                  EXPECT_EQ(control<QLineEdit>(&card(), QStringLiteral("Text2"))->text(), "+ 10");
                  answer(QStringLiteral("20"), 1);
              })
        .when(waitingOn(4), [&] { card().toolbarClick(Form1::kReturnToMenu); });
    script.start();
    start();
    EXPECT_TRUE(script.finished());
    EXPECT_TRUE(summaryText().contains(QStringLiteral("Facts you know by heart: 121 of 121")));
    EXPECT_TRUE(program.sound.played.contains("HOORAH.WAV"));

    clickOn(control(window(WindowId::FactSummary), QStringLiteral("Certificate")));
    QWidget* certificate = window(WindowId::FactCertificate);
    ASSERT_TRUE(shown(WindowId::FactCertificate));
    const QString text =
        control<QTextBrowser>(certificate, QStringLiteral("CertificateText"))->toPlainText();
    EXPECT_TRUE(
        text.contains(QStringLiteral("Dan knows every addition fact up to 10 + 10 by "
                                     "heart.")));
    // The date comes from the test clock, not from the day the test is run.
    EXPECT_TRUE(text.contains(QStringLiteral("13 December 2026")));

    clickOn(control(certificate, QStringLiteral("Print")));
    ASSERT_EQ(program.printer.documents.size(), 1u);
    EXPECT_EQ(program.printer.documents[0], text);

    const QString pdf = program.path(QStringLiteral("Dan certificate.pdf"));
    // An older file at the chosen path makes the program ask before replacing it, so two prompts
    // are expected, in this order: the save dialog, then the question answered with Yes.
    program.writeFile(QStringLiteral("Dan certificate.pdf"), "old");
    program.prompts.expectSaveFile(pdf).expectMessage(msgbox::kYes);
    clickOn(control(certificate, QStringLiteral("SavePdf")));
    EXPECT_EQ(program.prompts.shown()[0].kind, PromptRecord::Kind::SaveFile);
    EXPECT_TRUE(program.prompts.shown()[1].text.contains(QStringLiteral("exists already")));
    // A PDF file begins with "%PDF", so this shows that the "old" contents were replaced.
    EXPECT_TRUE(program.readFile(QStringLiteral("Dan certificate.pdf")).startsWith("%PDF"));
}

}  // namespace
