// SPDX-License-Identifier: GPL-3.0-or-later
// The progress window, opened from the student results viewer as a teacher
// does: its summary and grid over a period, logs that are damaged or not a
// file, the reports on paper and in PDF, the CSV files and a test of the
// facts to practise.
#include "progress/progress_window.h"
#include "platform/panel3d.h"
#include "progress/chart_widget.h"
#include "progress/fact_look.h"
#include "records/answer_log.h"
#include "records/result_record.h"
#include "records/student_results_window.h"
#include "testing/test_file.h"
#include "tests/support/test_program.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>

namespace {

constexpr Operation kTimes = Operation::Multiplication;

// Gives the tool's standard output. A tool that can't be started, or runs past 20 seconds, gives
// an empty string, so a caller sees missing text and not an error. The exit code and the error
// output are not looked at.
QString runTool(const QString& tool, const QStringList& arguments) {
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(20000))
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The text of a PDF, page by page, each table row on a line of its own,
// blanks run together and the letters of ligatures ("ﬂ") apart.
QStringList pdfPages(const QString& pdf) {
    const QString info = runTool(QStringLiteral("pdfinfo"), {pdf});
    // When pdfinfo gives nothing, the match fails, the captured text is empty and toInt() gives 0.
    // The loop then never runs and the list comes back empty, which is why callers check the
    // number of pages before they index it.
    const QRegularExpressionMatch pages =
        QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    // Giving the same number to -f and -l takes out one page, counted from 1, and "-" sends it to
    // standard output. Line breaks become blanks too, so the cells of a row can be matched as one
    // phrase, such as "Multiplication 3 58% flat 1 of 169".
    QStringList texts;
    for (int page = 1; page <= pages.captured(1).toInt(); ++page)
        texts << runTool(QStringLiteral("pdftotext"),
                         {QStringLiteral("-layout"), QStringLiteral("-f"), QString::number(page),
                          QStringLiteral("-l"), QString::number(page), pdf, QStringLiteral("-")})
                     .normalized(QString::NormalizationForm_KC)
                     .simplified();
    return texts;
}

// Writes a student's results and answer log into the program's folder, then reaches the progress
// window through the viewer. The tests write a student's files before that student is shown, and
// look controls up by object name.
class ProgressWindowTest : public ProgramTest {
protected:
    // A results file with one result a day from 1 December.
    void writeResults(const QString& name, const std::vector<int>& percents,
                      const QString& test = QStringLiteral("TIMES.TST"), int firstDay = 1) {
        // Result i falls on December firstDay + i: {50, 75} gives the 1st and the 2nd. The days
        // can't have gaps, so a later result has to be added on its own, as writeMary() does.
        QByteArray bytes;
        for (size_t i = 0; i < percents.size(); ++i)
            bytes += results::recordBytes(results::buildRecord(
                Single(percents[i]), QDate(2026, 12, firstDay + int(i)), test));
        program.writeFile(name + QStringLiteral(".RLT"), bytes);
    }
    void log(const QString& name, int day, int top, int bottom, bool right, double seconds,
             Operation operation = kTimes, const QString& test = QStringLiteral("TIMES.TST")) {
        // The time is made from the fact: 7 x 8 is logged at 09:07:08, so the rows of a day need
        // not be in order of time. A top number over 59 makes no valid time, and QDateTime then
        // takes midnight.
        const answerlog::Answer a{QDateTime(QDate(2026, 12, day), QTime(9, top, bottom % 60)),
                                  test,
                                  answerlog::Pass::First,
                                  operation,
                                  top,
                                  bottom,
                                  double(top * bottom),
                                  QString::number(right ? top * bottom : 0),
                                  right,
                                  seconds};
        QString error;
        // ASSERT_TRUE leaves only this helper. The test is marked as failed but runs on without
        // the row.
        ASSERT_TRUE(answerlog::appendAnswer(answerlog::logPathForStudent(name, QDir(program.dir())),
                                            a, &error));
    }
    // Mary's December: day 1 (50%) 7 x 8 wrong, 6 x 6 right but slow, 2 x 3
    // right, 9 x 9 wrong; day 2 (75%) 7 x 8 wrong again, 2 x 3 right, 6 x 6
    // right and slow, 8 x 7 right; day 9 (50%) 7 x 8 right, 9 x 9 wrong.
    void writeMary() {
        // The stored percents agree with the rows logged below: 2 of 4 right on day 1, 3 of 4 on
        // day 2 and 1 of 2 on day 9. Change one and the other must follow, or the figures for
        // tests and for answers no longer describe the same work.
        writeResults(QStringLiteral("Mary"), {50, 75});
        // The third result is a week later, so its record is put after the bytes of the first two
        // and the whole file is written again.
        QByteArray more = program.readFile(QStringLiteral("Mary.RLT"));
        more += results::recordBytes(
            results::buildRecord(50, QDate(2026, 12, 9), QStringLiteral("TIMES.TST")));
        program.writeFile(QStringLiteral("Mary.RLT"), more);
        log(QStringLiteral("Mary"), 1, 7, 8, false, 3);
        log(QStringLiteral("Mary"), 1, 6, 6, true, 9);
        log(QStringLiteral("Mary"), 1, 2, 3, true, 1);
        log(QStringLiteral("Mary"), 1, 9, 9, false, 4);
        log(QStringLiteral("Mary"), 2, 7, 8, false, 3);
        log(QStringLiteral("Mary"), 2, 2, 3, true, 2);
        log(QStringLiteral("Mary"), 2, 6, 6, true, 7);
        // Turned round on purpose in the data: 8 x 7 is a fact apart from 7 x 8, with a cell and a
        // tip of its own.
        log(QStringLiteral("Mary"), 2, 8, 7, true, 2);
        log(QStringLiteral("Mary"), 9, 7, 8, true, 3);
        log(QStringLiteral("Mary"), 9, 9, 9, false, 4);
    }
    // Opens the viewer on the student's file and clicks its Progress button.
    ProgressWindow* openFromViewer(const QString& name) {
        // The answer to the file dialog has to be queued first, because ShowStudentResults() asks
        // for the file before it shows the viewer.
        program.prompts.expectOpenFile(program.path(name + QStringLiteral(".RLT")));
        ctx().windows.get<Form2>().ShowStudentResults();
        Form2* viewer = ctx().windows.existing<Form2>();
        if (!viewer || !viewer->isVisible()) {
            // ASSERT macros can't be used in a function that returns a value, so the failure is
            // recorded by hand and null is returned. Callers check the pointer before using it.
            ADD_FAILURE() << "the viewer is not shown";
            return nullptr;
        }
        clickOn(control<Panel3D>(viewer, QStringLiteral("ProgressButton")));
        return ctx().windows.existing<ProgressWindow>();
    }
    QString summary(ProgressWindow* window) {
        return control<QLabel>(window, QStringLiteral("summary"))->text();
    }
    void choosePeriod(ProgressWindow* window, const QString& choice) {
        auto* period = control<QComboBox>(window, QStringLiteral("period"));
        // findText() gives -1 for a choice that isn't in the list, which leaves the box with
        // nothing chosen, so the words passed in must match the list's exactly.
        period->setCurrentIndex(period->findText(choice));
    }
};

}  // namespace

TEST_F(ProgressWindowTest, TheGridShowsEachFactsStateWithItsPercentAndATip) {
    writeMary();
    ProgressWindow* window = openFromViewer(QStringLiteral("Mary"));
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(control<QLabel>(window, QStringLiteral("heading"))->text(),
              QStringLiteral("Progress of Mary"));
    // The average is (50 + 75 + 50) / 3 = 58.3, shown as 58%. Only 2 x 3 is fluent, out of 13 x 13
    // = 169 facts. The facts to practise run from the lowest percent up; 6 x 6 is among them
    // although always right, with a median of 8 seconds, while 8 x 7, right in its single try, is
    // not.
    EXPECT_EQ(summary(window),
              QStringLiteral("Tests taken in this period: 3; answers kept: 10.\n"
                             "Average per operation: Multiplication 58% (flat).\n"
                             "Facts fluent: Multiplication 1 of 169.\n"
                             "Facts to practise: 9 x 9 (0% right), 7 x 8 (33% right), 6 x 6 "
                             "(100% right)."));

    auto* grid = control<QTableWidget>(window, QStringLiteral("grid x"));
    ASSERT_TRUE(grid);
    // The numbers run from 0 to 12, so a row or column index is the number itself and item(7, 8)
    // is the cell of 7 x 8.
    ASSERT_EQ(grid->rowCount(), 13);
    ASSERT_EQ(grid->columnCount(), 13);
    struct Cell {
        int top, bottom;
        facts::FactState state;
        QString text, tip;
    };
    // One or more facts for each state. The percent ends in a mark for the state: "!" for needs
    // practice, "?" for learning, a tick for fluent; a fact not seen has no text. With two tries
    // the median is the mean of both: 9 and 7 seconds give 8.0 for 6 x 6, and 1 and 2 give 1.5 for
    // 2 x 3.
    const std::vector<Cell> cells = {
        {7, 8, facts::FactState::NeedsPractice, "33!",
         "7 x 8: needs practice, right 1 of the last 3 tries, median 3.0 s"},
        {6, 6, facts::FactState::Learning, "100?",
         "6 x 6: learning, right 2 of the last 2 tries, median 8.0 s"},
        {2, 3, facts::FactState::Fluent, QString::fromUtf8("100\u2713"),
         "2 x 3: fluent, right 2 of the last 2 tries, median 1.5 s"},
        {8, 7, facts::FactState::Learning, "100?",
         "8 x 7: learning, right 1 of 1 try, median 2.0 s"},
        {0, 12, facts::FactState::NotSeen, "", "0 x 12: not yet seen"},
    };
    for (const Cell& c : cells) {
        const QTableWidgetItem* item = grid->item(c.top, c.bottom);
        ASSERT_TRUE(item);
        EXPECT_EQ(item->text(), c.text) << c.tip.toStdString();
        EXPECT_EQ(item->background().color(), QColor(progress::stateColour(c.state)))
            << c.tip.toStdString();
        EXPECT_EQ(item->toolTip(), c.tip);
        // The tip is also held as the accessible description, so that assistive tools can give the
        // words that a sighted user gets by pointing at the cell.
        EXPECT_EQ(item->data(Qt::AccessibleDescriptionRole).toString(), c.tip);
    }
    // The chart: a line per operation with a tip on each test, and the honor
    // roll's line.
    const progress::ChartInput& chart =
        control<progress::ChartWidget>(window, QStringLiteral("chart"))->input();
    // Mary has worked in one operation, so there is one line for it and the dashed one after it.
    // Point 1 is the second test, of 2 December.
    ASSERT_EQ(chart.series.size(), 2u);
    EXPECT_EQ(chart.series[0].name, QStringLiteral("Multiplication"));
    ASSERT_EQ(chart.series[0].points.size(), 3u);
    EXPECT_EQ(chart.series[0].points[1].percent, 75);
    // The date is formatted with the locale of the machine, as the tip's is, so that the check
    // holds under other regional settings.
    EXPECT_EQ(chart.series[0].points[1].tip,
              QStringLiteral("%1, TIMES: 75%")
                  .arg(QLocale().toString(QDate(2026, 12, 2), QLocale::ShortFormat)));
    EXPECT_TRUE(chart.series[1].dashed);

    const QString legend = control<QLabel>(window, QStringLiteral("legend"))->text();
    for (const char* words : {"not yet seen", "needs practice", "learning", "fluent", "kept",
                              "Rows: the top number; columns: the bottom number."})
        EXPECT_TRUE(legend.contains(QLatin1String(words))) << words;

    // The viewer stays; the progress window closes on its own.
    clickOn(control<QPushButton>(window, QStringLiteral("closeButton")));
    // Closing leaves the deletion to a posted event. The test doesn't return to an event loop, so
    // it has to deliver that event itself before the window can be found gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(ctx().windows.existing<ProgressWindow>());
    EXPECT_TRUE(ctx().windows.existing<Form2>()->isVisible());
}

// A window that grows while it is open (another child with a larger grid,
// from the class view) keeps its frame on the screen, and so its row of
// buttons within reach, wherever the teacher had put it.
TEST_F(ProgressWindowTest, AWindowThatGrowsWhileOpenStaysOnTheScreen) {
    // The font belongs to the whole application, so it is kept here and put back at the end; later
    // tests would otherwise lay out their windows in the large one.
    const QFont usual = QApplication::font();
    QFont large = usual;
    large.setPointSizeF(usual.pointSizeF() * 1.5);
    QApplication::setFont(large);
    writeResults(QStringLiteral("Ben"), {60});
    // Ben's single answer is an addition, whose grid has 121 facts, against the 169 of Mary's
    // multiplication. Going from Ben to Mary therefore needs a taller window.
    log(QStringLiteral("Ben"), 1, 3, 4, true, 2, Operation::Addition);
    writeMary();
    ProgressWindow* window = openFromViewer(QStringLiteral("Ben"));
    ASSERT_TRUE(window);
    const QRect screen = window->screen()->availableGeometry();
    // QRect::bottom() is the last row inside the rectangle, hence the + 1. On a screen of rows 0
    // to 1079 a frame 400 high goes to 1080 - 400 = 680 and ends exactly at 1079, so growth
    // without a move would run off the screen.
    window->move(window->x(), screen.bottom() + 1 - window->frameGeometry().height());
    const int before = window->height();

    window->showStudent(program.path(QStringLiteral("Mary.RLT")));

    // Without real growth the two checks below would pass and prove nothing.
    EXPECT_GT(window->height(), before);
    EXPECT_GE(window->frameGeometry().top(), screen.top());
    EXPECT_LE(window->frameGeometry().bottom(), screen.bottom());
    QApplication::setFont(usual);
}

TEST_F(ProgressWindowTest, ThePeriodChangesTheFiguresTheGridAndTheFactsToPractise) {
    writeMary();
    ProgressWindow* window = openFromViewer(QStringLiteral("Mary"));
    ASSERT_TRUE(window);
    choosePeriod(window, QStringLiteral("This week"));  // 7 to 13 December: day 9 only
    // Only the answers of day 9 count now. A single miss of 9 x 9 doesn't yet make it a fact to
    // practise, and a single test gives no trend.
    EXPECT_EQ(summary(window),
              QStringLiteral("Tests taken in this period: 1; answers kept: 2.\n"
                             "Average per operation: Multiplication 50% (too few tests).\n"
                             "Facts fluent: Multiplication 0 of 169.\n"
                             "No fact needs practice in this period."));
    auto* grid = control<QTableWidget>(window, QStringLiteral("grid x"));
    ASSERT_TRUE(grid);
    // The two misses of 7 x 8 lie before the week, so its one right answer makes 100%. 6 x 6 has
    // no answer in the week and goes blank.
    EXPECT_EQ(grid->item(7, 8)->text(), QStringLiteral("100?"));
    EXPECT_EQ(grid->item(6, 6)->text(), QString());
    // The chart's axis spans the week.
    const progress::ChartInput& chart =
        control<progress::ChartWidget>(window, QStringLiteral("chart"))->input();
    // The axis starts with the period, not with its first test on the 9th. The milliseconds are
    // taken in UTC, so the time zone of the machine doesn't shift them.
    EXPECT_EQ(chart.fromMs, QDate(2026, 12, 7).startOfDay(Qt::UTC).toMSecsSinceEpoch());
    ASSERT_EQ(chart.series.size(), 2u);
    EXPECT_EQ(chart.series[0].points.size(), 1u);

    choosePeriod(window, QStringLiteral("Between two dates"));
    auto* from = control<QWidget>(window, QStringLiteral("fromDate"));
    EXPECT_TRUE(from->isVisible());
}

TEST_F(ProgressWindowTest, ALogOfHugeAndUnreadableRowsOpensAtOnceAndSaysWhatWasLeftOut) {
    writeResults(QStringLiteral("Anna"), {90});
    for (int i = 0; i < 10; ++i)
        log(QStringLiteral("Anna"), 1, i, 3, true, 2);
    // A row that can be read but has no cell in the grid. It must be told apart from the
    // unreadable rows added below: it is named under the grid and isn't counted among the lines
    // left out.
    log(QStringLiteral("Anna"), 1, 9999, 9999, false, 2);
    QByteArray bytes = program.readFile(QStringLiteral("Anna.LOG"));
    // Three ways for a row to be unreadable: an operation that isn't known, seconds that aren't a
    // number, and a last row cut off in the middle of a word with no line end.
    bytes +=
        "2026-12-01T09:30:00,TIMES.TST,first,modulo,7,3,1,1,right,1.0\n"
        "2026-12-01T09:31:00,TIMES.TST,first,multiplication,7,3,21,21,right,NaN\n"
        "2026-12-01T09:32:00,TIMES.TST,first,multiplicat";
    program.writeFile(QStringLiteral("Anna.LOG"), bytes);

    ProgressWindow* window = openFromViewer(QStringLiteral("Anna"));
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(summary(window).startsWith(
        QStringLiteral("3 lines of Anna.LOG could not be read and were left out.\n")))
        << summary(window).toStdString();
    auto* grid = control<QTableWidget>(window, QStringLiteral("grid x"));
    ASSERT_TRUE(grid);
    // The grid keeps its size whatever the log holds. Stretched to reach 9999 x 9999 it would need
    // 10,000 x 10,000 cells, a hundred million.
    EXPECT_EQ(grid->rowCount(), 13);
    EXPECT_EQ(grid->columnCount(), 13);
    EXPECT_EQ(control<QLabel>(window, QStringLiteral("outside"))->text(),
              QStringLiteral("1 problem (1 answer) lies outside the grid and is not drawn: "
                             "9999 x 9999."));
}

TEST_F(ProgressWindowTest, ALogThatIsAFolderIsNamedAndTheStoredResultsStillShow) {
    writeResults(QStringLiteral("Lee"), {40, 60, 95});
    // A folder of the log's name exists but can't be read as a file, so this is a different case
    // from a student who has no log.
    ASSERT_TRUE(QDir(program.dir()).mkdir(QStringLiteral("Lee.LOG")));
    ProgressWindow* window = openFromViewer(QStringLiteral("Lee"));
    ASSERT_TRUE(window);
    // The count of tests comes from the results file and outlives the loss of the log. With no
    // answers there are no lines on averages or facts, and no grid is made.
    EXPECT_EQ(summary(window), QStringLiteral("Lee.LOG is a folder.\n"
                                              "Tests taken in this period: 3; answers kept: 0."));
    EXPECT_FALSE(window->findChild<QTableWidget*>(QStringLiteral("grid x")));
    EXPECT_EQ(window->progress().tests.size(), 3u);
}

TEST_F(ProgressWindowTest, TheParentsPageIsOnePageAndTheTeachersReportPutsEachGridOnAPage) {
    writeMary();
    // Logged twice because one miss is not enough to make a fact one to practise. No result is
    // stored for ADD.TST, so the page shows Addition with 0 tests and no average.
    log(QStringLiteral("Mary"), 9, 3, 4, false, 2, Operation::Addition, QStringLiteral("ADD.TST"));
    log(QStringLiteral("Mary"), 9, 3, 4, false, 2, Operation::Addition, QStringLiteral("ADD.TST"));
    ProgressWindow* window = openFromViewer(QStringLiteral("Mary"));
    ASSERT_TRUE(window);

    // The page for parents, through a save dialog that asks before replacing.
    const QString parents = program.path(QStringLiteral("mary.pdf"));
    // A file already there brings up the question about replacing it. Its text is no PDF, so the
    // page count further down also shows that it was really replaced.
    program.writeFile(QStringLiteral("mary.pdf"), "old");
    program.prompts.expectSaveFile(parents).expectMessage(msgbox::kYes);
    clickOn(control<QPushButton>(window, QStringLiteral("pdfButton")));
    const auto& shown = program.prompts.shown();
    // The list also holds the prompts from opening the viewer, so the newest are counted from its
    // end. This check keeps size() - 2 from going below zero.
    ASSERT_GE(shown.size(), 2u);
    EXPECT_EQ(shown[shown.size() - 2].kind, PromptRecord::Kind::SaveFile);
    EXPECT_EQ(shown[shown.size() - 2].preset, QStringLiteral("Mary progress for parents.pdf"));
    EXPECT_TRUE(shown.back().text.contains(QStringLiteral("Replace it?")));
    const QStringList page = pdfPages(parents);
    ASSERT_EQ(page.size(), 1);
    for (const QString& expected :
         {QStringLiteral("Progress of Mary"),
          QStringLiteral("Period: every test and answer kept. Printed on 13 December 2026."),
          QStringLiteral("Multiplication 3 58% flat 1 of 169"),
          QStringLiteral("Addition 0 0 of 121"), QStringLiteral("All tests 3 58%"),
          QStringLiteral("Facts to practise at home"), QStringLiteral("Percent correct per test"),
          QStringLiteral("3 + 4 = 7: 0% right of the last 2 tries. A near double: one more than "
                         "3 + 3 = 6."),
          QStringLiteral("9 x 9 = 81: 0% right of the last 2 tries. Times 9 is times 10 less one "
                         "9: 90 - 9."),
          QStringLiteral("7 x 8 = 56: 33% right of the last 3 tries. Times 8 is times 4 doubled: "
                         "7 x 4 = 28, doubled is 56.")})
        EXPECT_TRUE(page[0].contains(expected)) << expected.toStdString() << "\n"
                                                << page[0].toStdString();

    // The teacher's report: the same page, a page per grid, then the tests.
    control<QComboBox>(window, QStringLiteral("reportKind"))->setCurrentIndex(1);
    const QString teacher = program.path(QStringLiteral("teacher.pdf"));
    // No answer to a question is queued, as this file doesn't exist yet.
    program.prompts.expectSaveFile(teacher);
    clickOn(control<QPushButton>(window, QStringLiteral("pdfButton")));
    const QStringList pages = pdfPages(teacher);
    // The parents' page, the addition grid, the multiplication grid and the list of tests, in that
    // order.
    ASSERT_EQ(pages.size(), 4);
    EXPECT_TRUE(pages[0].startsWith(QStringLiteral("Progress of Mary")));
    EXPECT_TRUE(
        pages[1].startsWith(QStringLiteral("Addition facts Rows: the top number; "
                                           "columns: the bottom number.")))
        << pages[1].toStdString();
    EXPECT_TRUE(pages[2].startsWith(QStringLiteral("Multiplication facts")));
    EXPECT_TRUE(pages[2].contains(QStringLiteral("33!")));
    // In the row checked next, 0:17 is the sum of the day's four answers, 3 + 9 + 1 + 4 seconds,
    // and 09:07 is the time of the first row logged that day, 7 x 8, although 2 x 3 carries an
    // earlier one.
    EXPECT_TRUE(pages[3].startsWith(QStringLiteral("Tests Date Test Operation Score Right Time")));
    EXPECT_TRUE(
        pages[3].contains(QStringLiteral("2026-12-01 09:07 TIMES Multiplication 50% 2 of 4 0:17")))
        << pages[3].toStdString();

    // Print goes to the printer as a document of the same text.
    clickOn(control<QPushButton>(window, QStringLiteral("printButton")));
    // The choice of report is still the teacher's, so the printed document has the grids too.
    ASSERT_EQ(program.printer.documents.size(), 1u);
    EXPECT_TRUE(program.printer.documents[0].contains(QStringLiteral("Multiplication facts")));
}

TEST_F(ProgressWindowTest, ExportCsvSaysWhichFilesItWrote) {
    writeMary();
    ProgressWindow* window = openFromViewer(QStringLiteral("Mary"));
    ASSERT_TRUE(window);
    // The dialog asks for one name; the name of the tests' file is made from it, "mary.csv" giving
    // "mary tests.csv". The message expected after it is the one that names both.
    program.prompts.expectSaveFile(program.path(QStringLiteral("mary.csv"))).expectMessage();
    clickOn(control<QPushButton>(window, QStringLiteral("csvButton")));
    // Both paths go into one arg() call, so a "%1" or "%2" inside the first path would not be
    // filled in by the second.
    EXPECT_EQ(program.prompts.shown().back().text,
              QStringLiteral("The answers were written to %1 and the tests to %2.")
                  .arg(QDir::toNativeSeparators(program.path(QStringLiteral("mary.csv"))),
                       QDir::toNativeSeparators(program.path(QStringLiteral("mary tests.csv")))));
    // With the whole period shown and no damaged line, the answers come out as the log's own
    // bytes, header included.
    EXPECT_EQ(program.readFile(QStringLiteral("mary.csv")),
              program.readFile(QStringLiteral("Mary.LOG")));
    EXPECT_EQ(program.readFile(QStringLiteral("mary tests.csv")),
              QByteArray("date,time,test,operation,answered,right,percent,seconds\n"
                         "2026-12-01,09:07:08,TIMES,multiplication,4,2,50,17.0\n"
                         "2026-12-02,09:07:08,TIMES,multiplication,4,3,75,14.0\n"
                         "2026-12-09,09:07:08,TIMES,multiplication,2,1,50,7.0\n"));
}

// The tests' file beside the one chosen is replaced only when the user says
// so; when not, neither file is written.
TEST_F(ProgressWindowTest, ExportCsvAsksBeforeReplacingTheTestsFile) {
    writeMary();
    program.writeFile(QStringLiteral("mary tests.csv"), "kept");
    ProgressWindow* window = openFromViewer(QStringLiteral("Mary"));
    ASSERT_TRUE(window);
    const QString question =
        QStringLiteral("The file %1 exists already.  Replace it?")
            .arg(QDir::toNativeSeparators(program.path(QStringLiteral("mary tests.csv"))));
    // The dialog can only ask about the file chosen in it, so the question about the second file
    // comes as a message afterwards.
    program.prompts.expectSaveFile(program.path(QStringLiteral("mary.csv")))
        .expectMessage(msgbox::kNo);
    clickOn(control<QPushButton>(window, QStringLiteral("csvButton")));
    EXPECT_EQ(program.prompts.shown().back().text, question);
    EXPECT_EQ(program.readFile(QStringLiteral("mary tests.csv")), QByteArray("kept"));
    // Shows that the question is put before anything is written: after No there isn't even the
    // answers' file.
    EXPECT_FALSE(QFile::exists(program.path(QStringLiteral("mary.csv"))));

    // The second try needs three replies: the dialog, Yes to the tests' file left from before, and
    // the closing message. mary.csv isn't asked about, since the first try didn't make it.
    program.prompts.expectSaveFile(program.path(QStringLiteral("mary.csv")))
        .expectMessage(msgbox::kYes)
        .expectMessage();
    clickOn(control<QPushButton>(window, QStringLiteral("csvButton")));
    EXPECT_TRUE(program.readFile(QStringLiteral("mary tests.csv")).startsWith("date,time,test"));
    EXPECT_TRUE(QFile::exists(program.path(QStringLiteral("mary.csv"))));
}

TEST_F(ProgressWindowTest, MakeATestWritesATestFileOfTheShownGridsFactsToPractise) {
    writeMary();
    ProgressWindow* window = openFromViewer(QStringLiteral("Mary"));
    ASSERT_TRUE(window);
    const QString path = program.path(QStringLiteral("MARY X.TST"));
    program.prompts.expectSaveFile(path).expectMessage();
    clickOn(control<QPushButton>(window, QStringLiteral("testButton")));
    const auto& shown = program.prompts.shown();
    // The suggested name comes from the student and the operation of the shown grid; the name
    // typed in the dialog is the one used.
    EXPECT_EQ(shown[shown.size() - 2].preset, QStringLiteral("Mary multiplication.TST"));
    EXPECT_EQ(shown.back().text,
              QStringLiteral("The test MARY X.TST holds 3 facts: 9 x 9, 7 x 8, 6 x 6."));
    const std::vector<ProblemRecord> records =
        testfile::decode(program.readFile(QStringLiteral("MARY X.TST")));
    // The record {3, 3} comes first and is not one of the facts. The three named in the message
    // follow it in the same order, lowest percent first.
    EXPECT_EQ(records, (std::vector<ProblemRecord>{{3, 3}, {9, 9}, {7, 8}, {6, 6}}));
    EXPECT_FALSE(testfile::problemWith(records, QStringLiteral("MARY X.TST")));
}

// A link where the test would go, to a file outside the folder, is named
// even after Yes to replacing it, and the file it points to is kept.
TEST_F(ProgressWindowTest, MakeATestDoesNotWriteThroughALink) {
    writeMary();
    ProgressWindow* window = openFromViewer(QStringLiteral("Mary"));
    ASSERT_TRUE(window);
    QTemporaryDir outside;
    ASSERT_TRUE(outside.isValid());
    const QString target = outside.filePath(QStringLiteral("notes.txt"));
    {
        // The inner scope closes the file, so its bytes are on disk before the program is asked to
        // save.
        QFile file(target);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a test");
    }
    const QString path = program.path(QStringLiteral("MARY X.TST"));
    ASSERT_TRUE(QFile::link(target, path));
    // Three prompts in order: the dialog, Yes to replacing, since the link's name is taken, and
    // then the refusal.
    program.prompts.expectSaveFile(path).expectMessage(msgbox::kYes).expectMessage();
    clickOn(control<QPushButton>(window, QStringLiteral("testButton")));
    EXPECT_EQ(program.prompts.shown().back().text,
              QStringLiteral("The test could not be saved: %1 is a link, so it is left as it is.")
                  .arg(path));
    EXPECT_EQ(program.prompts.shown().back().buttons, msgbox::kOkExclamation);
    // Read through its own path and not through the link, so the check looks at the file outside
    // itself.
    QFile file(target);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("not a test"));
    // Needed besides the check of the content: a save that put a new file in place of the link
    // would leave the file outside unchanged and still lose the link.
    EXPECT_TRUE(QFileInfo(path).isSymLink());
}
