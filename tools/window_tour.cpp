// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/window_tour.h"

#include "factpractice/certificate_window.h"
#include "factpractice/fact_practice_runner.h"
#include "factpractice/fact_summary_window.h"
#include "platform/panel3d.h"
#include "practice/answer_pause.h"
#include "practice/flash_card_window.h"
#include "records/answer_log.h"
#include "records/result_record.h"
#include "records/student_progress_view.h"
#include "records/student_results_window.h"
#include "shell/program.h"
#include "testing/clock_text.h"
#include "tools/quiet_program.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <algorithm>
#include <vector>

namespace tour {
namespace {

// Fills the current folder with the files of a made-up class and walks a program through its
// windows, handing each visible one to a callback under a fixed name. writeSampleFiles has to run
// first, in the same folder, since the names are relative and several windows show what those
// files hold. The students' rows come from plain arithmetic and not from a random source, so each
// run gives the same ones. In visitEveryWindow, shown opens a window by its id, while opened picks
// up one that another function has opened.
void writeFile(const QString& name, const QByteArray& bytes) {
    QFile file(name);
    // Without the Text flag the bytes go out unchanged, so the CR LF pairs and the result records
    // are the same on each platform. A file of that name is replaced, which the second write of
    // ANNA.RLT relies on.
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

void caption(QWidget* window, const char* name, const QString& text) {
    // Panels are found by object name; a name the window does not have is passed over.
    if (auto* panel = window->findChild<Panel3D*>(QLatin1String(name)))
        panel->setCaption(text);
}

// Anna's three stored results, as the results viewer shows them.
QByteArray storedResults() {
    QByteArray results;
    const std::pair<float, const char*> stored[] = {
        {100, "ADDITION 1.TST"}, {85, "SUBTRACTION.TST"}, {7, "TIMES TABLES.TST"}};
    for (const auto& [percent, test] : stored)
        results += results::recordBytes(
            results::buildRecord(percent, QDate(2024, 3, 5), QString::fromLatin1(test)));
    return results;
}

// A student's six weeks of school days from 22 January 2024: a test a day
// of 20 cards, addition on Monday, Wednesday and Friday and multiplication
// on Tuesday and Thursday, right more often (or less) as the weeks go, and
// on Fridays a few cards of fact practice. Writes the answer log and
// returns the results file's records.
QByteArray writeStudent(const char* name, int percentRight, int gainPerWeek, bool practises) {
    QByteArray log = answerlog::headerLine(), records;
    const QDate monday(2024, 1, 22);
    // Day 0 is a Monday, so 42 days give 30 school days, the last on Friday 1 March.
    for (int day = 0; day < 42; ++day) {
        const QDate date = monday.addDays(day);
        if (date.dayOfWeek() > 5)
            continue;
        // dayOfWeek() counts from 1 for Monday, so the odd school days are Monday, Wednesday and
        // Friday.
        const bool adding = date.dayOfWeek() % 2 == 1;
        const Operation operation = adding ? Operation::Addition : Operation::Multiplication;
        const QString test =
            adding ? QStringLiteral("ADDITION 1.TST") : QStringLiteral("TIMES TABLES.TST");
        // Multiplying before the whole-number division lets the gain grow within a week as well.
        // Anna, at 55 with a gain of 6, starts at 55 + 0 + 8 = 63 and on the last Friday, day 39,
        // has 55 + 33 + 8 = 96. The clamp acts on Eva's first day, where 92 + 8 is cut to 98.
        const int chance =
            std::clamp(percentRight + gainPerWeek * day / 7 + (adding ? 8 : -4), 5, 98);
        int right = 0;
        for (int card = 0; card < 20; ++card) {
            // The remainders keep addition within 0 to 10 and multiplication within 0 to 12. The
            // length of the name shifts the top number, so names of equal length get the same
            // problems.
            const int top = (card * 5 + day * 3 + int(qstrlen(name))) % (adding ? 11 : 13);
            const int bottom = (card * 7 + day) % (adding ? 11 : 13);
            const bool hard = top * bottom > 30;
            // Compares a number from 0 to 99 with the chance, less 15 points for a hard card.
            // Anna's card 1 on day 0 is 9 + 7: the product 63 makes it hard, and (37 + 0 + 9) = 46
            // is below 63 - 15 = 48, so it is right. It takes 1.5 + 3.5 + 0.5 = 5.5 seconds.
            const bool ok = (card * 37 + day * 11 + top) % 100 < chance - (hard ? 15 : 0);
            right += ok ? 1 : 0;
            log += answerlog::rowBytes({QDateTime(date, QTime(9, 0).addSecs(card * 6)), test,
                                        answerlog::Pass::First, operation, top, bottom, 0,
                                        QString(), ok, 1.5 + (hard ? 3.5 : 0) + card % 3 * 0.5});
        }
        // Each of the 20 cards is worth 5 percent, so 17 right are stored as 85.
        records += results::recordBytes(results::buildRecord(right * 5, date, test));
        // Practice comes after the day's record is made and goes into the log alone. Cards 0 and 4
        // are missed, which are 7 x 8 and 7 x 7.
        if (practises && date.dayOfWeek() == 5)
            for (int card = 0; card < 8; ++card)
                log += answerlog::rowBytes({QDateTime(date, QTime(15, card)), QString(),
                                            answerlog::Pass::Practice, Operation::Multiplication,
                                            7 + card % 2, 8 - card % 3, 0, QString(), card % 4 != 0,
                                            2.5});
    }
    writeFile(QString::fromLatin1(name) + QStringLiteral(".LOG"), log);
    return records;
}

}  // namespace

void writeSampleFiles() {
    writeFile("SNDNORND.DAT",
              "HOORAH.WAV\r\nMESSAGE.WAV\r\nWHYME.WAV\r\nMOVING.WAV\r\nMESSAGE.WAV\r\n");
    // Blank lines fill the list up: ten lines here and in SNDCOR.DAT, five in the other sound
    // files.
    writeFile("SNDERR.DAT", "WHYME.WAV\r\n" + QByteArray("\r\n").repeated(9));
    writeFile("SNDCOR.DAT", "MOVING.WAV\r\n" + QByteArray("\r\n").repeated(9));
    writeFile("SNDQUE.DAT", "MESSAGE.WAV\r\n" + QByteArray("\r\n").repeated(4));
    writeFile("SNDCON.DAT", "HOORAH.WAV\r\n" + QByteArray("\r\n").repeated(4));
    writeFile("SNDINF.DAT", "MESSAGE\r\n" + QByteArray("\r\n").repeated(4));
    writeFile("HROLL.DAT", "Anna 100%\r\nBen 95%\r\nCarla 92%\r\n");
    writeFile("ANNA.RLT", storedResults());
    // Six weeks of school days for the progress window and the class view:
    // Anna's (her results file gets them once the results viewer is shown)
    // and five more students'.
    writeStudent("ANNA", 55, 6, true);
    // Each pair is the starting percentage and the gain per week: Ben falls by 4 points a week,
    // Daniel stays level and the others rise.
    const std::pair<const char*, std::pair<int, int>> others[] = {{"BEN", {88, -4}},
                                                                  {"CARLA", {60, 5}},
                                                                  {"DANIEL", {75, 0}},
                                                                  {"EVA", {92, 1}},
                                                                  {"FINN", {50, 3}}};
    // One call serves both files: writeStudent writes the .LOG itself and returns the records for
    // the .RLT.
    for (const auto& [name, skill] : others)
        writeFile(QString::fromLatin1(name) + QStringLiteral(".RLT"),
                  writeStudent(name, skill.first, skill.second, false));
}

// The order of the visits matters, because later ones build on files and windows left by earlier
// ones. The window given to visit is good only during the call, as most are unloaded right after
// it.
void visitEveryWindow(QuietProgram& program,
                      const std::function<void(const QString& name, QWidget* window)>& visit) {
    AppContext& ctx = program.ctx();
    const auto done = [&](WindowId id) {
        // Form1 stays loaded after its picture, and the fact practice card below uses it again.
        if (id != WindowId::Form1)
            ctx.windows.unload(id);
        // Objects handed to deleteLater wait for an event loop, so they are deleted here, before
        // the next window opens.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    const auto shown = [&](WindowId id, const char* name,
                           const std::function<void(QWidget*)>& prepare = {}) {
        ctx.windows.show(id);
        QWidget* window = ctx.windows.find(id);
        // A window that did not come up is left out without a visit.
        if (!window || !window->isVisible())
            return;
        // Runs after the window has been shown, so the sample values replace what showing it
        // filled in. The events processed next let the changes be laid out and painted before the
        // visit.
        if (prepare)
            prepare(window);
        QApplication::processEvents();
        visit(QString::fromLatin1(name), window);
        done(id);
    };
    // A window that its own function opens, found once it has.
    const auto opened = [&](WindowId id, const char* name) {
        if (QWidget* window = ctx.windows.find(id); window && window->isVisible()) {
            QApplication::processEvents();
            visit(QString::fromLatin1(name), window);
            done(id);
        }
    };

    shown(WindowId::Form3, "splash");
    shown(WindowId::MENUFORM, "main_menu");
    shown(WindowId::MENURUN, "practice_menu");
    shown(WindowId::Form1, "flash_card", [&](QWidget* window) {
        // The cast is not checked, so the id and the class must belong together; the same goes for
        // the casts further down.
        auto* card = static_cast<Form1*>(window);
        // A copy, so the sample counts do not get into the program's own state.
        ProgramState score = ctx.state;
        score.CorrectCount = 4;
        score.IncorrectCount = 1;
        card->showCaption(scoreCaption(score, Operation::Addition));
        card->showProblem(QStringLiteral(" 27"), QStringLiteral("+ 15"));
        // Presses the digits 4 and 2, the answer to 27 + 15.
        card->toolbarClick(Form1::kFirstDigit + 4);
        card->toolbarClick(Form1::kFirstDigit + 2);
    });
    // Fact practice: its start, a card of a session, the summary and the
    // certificate.
    shown(WindowId::FactPractice, "fact_practice", [](QWidget* window) {
        if (auto* name = window->findChild<QLineEdit*>(QStringLiteral("StudentName")))
            name->setText(QStringLiteral("Anna"));
        // click() also emits clicked, which setChecked() would not, so code tied to that signal
        // runs as for a user.
        if (auto* times = window->findChild<QRadioButton*>(QStringLiteral("Multiplication")))
            times->click();
    });
    // A missed card shows its right answer, under the caption that counts
    // the session's cards.
    if (auto* card = static_cast<Form1*>(ctx.windows.load(WindowId::Form1))) {
        card->show();
        card->showCaption(factpractice::cardCaption(QStringLiteral("Anna"), 12, 40));
        card->showProblem(QStringLiteral(" 7"), QStringLiteral("x 8"));
        card->showAnswer(QStringLiteral("56"));
        // The picture has to be taken between the start and the end of the pause; afterwards the
        // card is cleared, so nothing of this problem stays on it.
        card->beginAnswerPause();
        QApplication::processEvents();
        visit(QStringLiteral("fact_practice_card"), card);
        card->endAnswerPause();
        card->clearCard();
    }
    ctx.windows.hide(WindowId::Form1);
    shown(WindowId::FactSummary, "fact_practice_summary", [](QWidget* window) {
        factpractice::SessionSummary summary;
        summary.student = QStringLiteral("Anna");
        summary.operation = Operation::Multiplication;
        summary.range = facts::FactRange::ToTwelve;
        summary.cards = 40;
        summary.right = 36;
        summary.newlyFluent = 5;
        summary.fluent = 57;
        // The numbers 0 to 12 give 13 * 13 = 169 facts.
        summary.total = 169;
        summary.daysInARow = 4;
        static_cast<FactSummaryWindow*>(window)->showSummary(summary);
    });
    shown(WindowId::FactCertificate, "fact_practice_certificate", [](QWidget* window) {
        static_cast<CertificateWindow*>(window)->showCertificate(
            QStringLiteral("Anna"), Operation::Multiplication, facts::FactRange::ToTwelve,
            QDate(2026, 12, 14));
    });
    shown(WindowId::FORM6, "multiplication_table");
    shown(WindowId::PREFMENU, "preferences");
    shown(WindowId::LIMITSFORM, "limits");
    shown(WindowId::TESTMENU, "testing_menu");
    shown(WindowId::Form9, "test_type_chooser");
    shown(WindowId::Form5, "test_editor");
    shown(WindowId::NUMREG7, "results", [](QWidget* window) {
        caption(window, "Label18", QStringLiteral("Anna"));
        caption(window, "Label1", QStringLiteral(" 95% CORRECT"));
        caption(window, "Label2", QStringLiteral(" 5% INCORRECT"));
        // The two arrays go by position, and the loop's 5 is their length. The figures agree with
        // the captions above: 19 of 20 is 95 percent and 1 of 20 is 5, so they have to change
        // together.
        const char* counts[] = {"Label8", "Label9", "Label10", "Label11", "Label12"};
        const char* values[] = {" 20", " 19", " 1", " 20", " 0"};
        for (int i = 0; i < 5; ++i)
            caption(window, counts[i], QString::fromLatin1(values[i]));
        caption(window, "Label15", testclock::testTimeText(QStringLiteral("00:05:00")));
        caption(window, "Label17", testclock::finishTimeText(2, 31));
        // No pass has run to bring up the congratulation (Label13 and Image1) or the offer to redo
        // (Check1), so they are shown by hand.
        for (const char* shown : {"Label13", "Image1", "Check1"})
            if (auto* w = window->findChild<QWidget*>(QLatin1String(shown)))
                w->show();
        if (auto* list = window->findChild<QListWidget*>(QStringLiteral("List1")))
            list->addItem(QStringLiteral("Anna 95%"));
    });
    // Has to come before ShowStudentResults, which asks for a file; a cancelled dialog would give
    // the viewer no results to show. The answer stays in force for the rest of the tour.
    program.answerFileDialogsWith(QDir::current().filePath(QStringLiteral("ANNA.RLT")));
    ctx.windows.get<Form2>().ShowStudentResults();
    opened(WindowId::Form2, "student_results");
    // The progress shows her six weeks alone: the three results above share
    // one day of another year.
    writeFile("ANNA.RLT", writeStudent("ANNA", 55, 6, true));
    // The viewer above and this window read the same file name, so the rewrite has to stand
    // between the two.
    ShowStudentProgress(ctx, QDir::current().filePath(QStringLiteral("ANNA.RLT")));
    opened(WindowId::Progress, "progress");
    // Comes after the rewrite, so Anna's results file holds six weeks like those of the other
    // five.
    shown(WindowId::ClassView, "class_progress");
    shown(WindowId::Form7, "sound_list_editor");
    shown(WindowId::Form4, "default_sounds");
    shown(WindowId::HelpWindow, "help");
}

}  // namespace tour
