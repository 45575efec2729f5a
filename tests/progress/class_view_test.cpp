// SPDX-License-Identifier: GPL-3.0-or-later
// The class view, opened from the testing menu: one row per student of the
// folder over a period, its orders and sortable columns, the class's
// weakest facts, files it cannot read, its CSV and its printout.
#include "platform/panel3d.h"
#include "platform/printer.h"
#include "platform/report_document.h"
#include "progress/class_view_window.h"
#include "progress/fact_look.h"
#include "progress/progress_report.h"
#include "progress/progress_window.h"
#include "records/answer_log.h"
#include "records/result_record.h"
#include "testing/testing_menu.h"
#include "tests/support/test_program.h"

#include <gtest/gtest.h>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTableWidget>
#include <QTextDocument>

namespace {

// Each test fills the program's folder with result files (.RLT) and answer logs (.LOG), opens the
// window on that folder, and reads the table back as plain text to compare whole rows at once.
class ClassViewTest : public ProgramTest {
protected:
    // Results on the first days of November, tests "WEEK 1", "WEEK 2", ...
    void writeResults(const QString& fileName, const std::vector<int>& percents) {
        // Each percent becomes one stored result on the next day: {90, 70, 50} gives 90 on 1
        // November under "WEEK 1.TST", then 70 on the 2nd and 50 on the 3rd. The list must not be
        // longer than November's 30 days.
        QByteArray bytes;
        for (size_t i = 0; i < percents.size(); ++i)
            bytes += results::recordBytes(
                results::buildRecord(Single(percents[i]), QDate(2026, 11, int(i) + 1),
                                     QStringLiteral("WEEK %1.TST").arg(i + 1)));
        program.writeFile(fileName, bytes);
    }
    // An answer in that day's test, or in fact practice.
    void log(const QString& fileName, const QDate& date, Operation operation, int top, int bottom,
             bool right, answerlog::Pass pass = answerlog::Pass::First) {
        // The test name is built from the day in the same way as in writeResults, because an
        // answer is matched to its result by file name and date. Practice answers carry an empty
        // name. The operands double as minutes and seconds, so 7 x 8 is answered at 09:07:08 and
        // both must stay below 60.
        const bool test = answerlog::isTestPass(pass);
        const answerlog::Answer a{QDateTime(date, QTime(9, top, bottom)),
                                  test ? QStringLiteral("WEEK %1.TST").arg(date.day()) : QString(),
                                  pass,
                                  operation,
                                  top,
                                  bottom,
                                  0,
                                  QString(),
                                  right,
                                  2};
        ASSERT_TRUE(answerlog::appendAnswer(program.path(fileName), a, nullptr));
    }
    // Mary: addition on day 1, multiplication on days 2 to 5 (rising), with
    // 6 x 7 missed twice; lee without a log; Zoë; Pat, who has only
    // practised (6 x 7 missed twice, 3 x 4 fluent); Kim, whose log is a folder.
    void writeClass() {
        // The average over all five tests is 80. Day 1 belongs to addition because of its one
        // logged answer, leaving 70, 80, 90 and 100 to multiplication: an average of 85, going up.
        writeResults(QStringLiteral("Mary.RLT"), {60, 70, 80, 90, 100});
        log(QStringLiteral("Mary.LOG"), QDate(2026, 11, 1), Operation::Addition, 3, 4, false);
        for (int day = 2; day <= 5; ++day)
            log(QStringLiteral("Mary.LOG"), QDate(2026, 11, day), Operation::Multiplication, 7, 8,
                true);
        for (int day = 2; day <= 3; ++day)
            log(QStringLiteral("Mary.LOG"), QDate(2026, 11, day), Operation::Multiplication, 6, 7,
                false);
        // The lower-case name and extension check that the file is still recognised and that
        // sorting by name ignores case, with lee between Kim and Mary.
        writeResults(QStringLiteral("lee.rlt"), {90, 70, 50});
        writeResults(QStringLiteral("Zoë.RLT"), {55, 55});
        // Two answers to each fact are enough to make 3 x 4 fluent and 6 x 7 weak. The December
        // date matters too: it is the one part of the class that remains when the period is "This
        // month".
        for (int i = 0; i < 2; ++i) {
            log(QStringLiteral("Pat.LOG"), QDate(2026, 12, 10), Operation::Multiplication, 6, 7,
                false, answerlog::Pass::Practice);
            log(QStringLiteral("Pat.LOG"), QDate(2026, 12, 10), Operation::Multiplication, 3, 4,
                true, answerlog::Pass::Practice);
        }
        writeResults(QStringLiteral("Kim.RLT"), {50});
        // A folder where the log is expected cannot be read as a file, yet Kim's stored result
        // must still show.
        ASSERT_TRUE(QDir(program.dir()).mkdir(QStringLiteral("Kim.LOG")));
        // It has neither a result nor a log extension, so it must not add a row.
        program.writeFile(QStringLiteral("NOTES.TXT"), "not a student");
    }
    // Goes through the menu's button as a user would. The result is null when the click opened no
    // window, so callers assert it before use.
    ClassViewWindow* openFromMenu() {
        ctx().windows.show(WindowId::TESTMENU);
        clickOn(control<Panel3D>(&ctx().windows.get<TESTMENU>(),
                                 QStringLiteral("ClassProgressButton")));
        return ctx().windows.existing<ClassViewWindow>();
    }
    // Joins the cells of a row with "|", so an empty cell shows as two bars in a row. Every cell
    // needs an item, even a blank one, because item() returns null where none was set.
    QStringList rowTexts(ClassViewWindow* view) {
        auto* table = control<QTableWidget>(view, QStringLiteral("table"));
        QStringList rows;
        for (int r = 0; r < table->rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < table->columnCount(); ++c)
                cells << table->item(r, c)->text();
            rows << cells.join(QLatin1Char('|'));
        }
        return rows;
    }
    QStringList names(ClassViewWindow* view) {
        auto* table = control<QTableWidget>(view, QStringLiteral("table"));
        QStringList column;
        for (int r = 0; r < table->rowCount(); ++r)
            column << table->item(r, 0)->text();
        return column;
    }
};

}  // namespace

TEST_F(ClassViewTest, EveryStudentOfTheFolderInOneRowWithFluencyPracticeAndProblems) {
    writeClass();
    ClassViewWindow* view = openFromMenu();
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->isVisible());
    // After the name, number of tests, last test, its date and the average come four columns of
    // averages with trends, four of fluent facts, and the last practice. Mary's "0/121" is
    // addition, where her one answer was wrong; Pat has no tests, but his practice still counts
    // towards "1/169".
    EXPECT_EQ(
        rowTexts(view),
        (QStringList{"Kim (!)|1|WEEK 1|2026-11-01|50%|||||||||",
                     "lee|3|WEEK 3|2026-11-03|70%|||||||||",
                     "Mary|5|WEEK 5|2026-11-05|80%|60%||85% up||0/121||1/169||",
                     "Pat|0||||||||||1/169||2026-12-10", "Zoë|2|WEEK 2|2026-11-02|55%|||||||||"}));
    // Row 2 is Mary and column 7 her multiplication average, "85% up", which takes the colour of
    // the learning state.
    auto* table = control<QTableWidget>(view, QStringLiteral("table"));
    // The percent cells carry the grid's colours.
    EXPECT_EQ(table->item(2, 7)->background().color(),
              QColor(progress::stateColour(facts::FactState::Learning)));
    EXPECT_EQ(table->item(0, 0)->toolTip(), QStringLiteral("Kim.LOG is a folder."));
    EXPECT_EQ(control<QLabel>(view, QStringLiteral("problems"))->text(),
              QStringLiteral("Kim.LOG is a folder."));
    // Mary missed 6 x 7 in tests and Pat in practice. Both count, and each student counts once
    // although each missed it twice.
    EXPECT_EQ(control<QLabel>(view, QStringLiteral("weakest"))->text(),
              QStringLiteral("The class's weakest facts: 6 x 7 (2 students)."));

    // By need: the lowest average first, students without a test last.
    control<QComboBox>(view, QStringLiteral("order"))->setCurrentIndex(1);
    // The averages run 50, 55, 70 and 80; Pat has none, and a missing average must not be taken
    // for zero, which would put him first.
    EXPECT_EQ(names(view), (QStringList{"Kim (!)", "Zoë", "lee", "Mary", "Pat"}));

    // A column's header sorts by its values; a row still opens its student.
    QHeaderView* header = table->horizontalHeader();
    // The click goes to the header's viewport, the child widget that receives mouse events in Qt's
    // item views. Section 1 is the number of tests, so the rows follow 0, 1, 2, 3 and 5.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(1) + 5, header->height() / 2));
    EXPECT_EQ(names(view), (QStringList{"Pat", "Kim (!)", "Zoë", "lee", "Mary"}));
    // Row 4 is Mary only after the sort; in the order by need she was row 3, and Pat was last. The
    // button must therefore go by the row as shown, not by its place in an earlier order.
    table->selectRow(4);
    clickOn(control<QPushButton>(view, QStringLiteral("progressButton")));
    ProgressWindow* progress = ctx().windows.existing<ProgressWindow>();
    ASSERT_TRUE(progress);
    EXPECT_TRUE(progress->isVisible());
    EXPECT_EQ(progress->studentName(), QStringLiteral("Mary"));
}

TEST_F(ClassViewTest, ThePeriodLimitsTheTestsAndTheCsvAndPrintoutCarryIt) {
    writeClass();
    ClassViewWindow* view = openFromMenu();
    ASSERT_TRUE(view);
    auto* period = control<QComboBox>(view, QStringLiteral("period"));
    // The program's date in this test is 13 December 2026, as the printout below confirms, so
    // "This month" leaves out all the November results.
    period->setCurrentIndex(period->findText(QStringLiteral("This month")));
    // Mary keeps her row with zero tests. Her fluent counts become blank as well, because the log
    // is cut to the same period as the results.
    EXPECT_EQ(rowTexts(view).filter(QStringLiteral("Mary")), QStringList{"Mary|0||||||||||||"});
    EXPECT_EQ(control<QLabel>(view, QStringLiteral("weakest"))->text(),
              QStringLiteral("The class's weakest facts: 6 x 7 (1 student)."));

    // The answer to the file dialog is queued before the click that opens it. CLASS.CSV does not
    // exist yet, so no question about replacing it is expected.
    program.prompts.expectSaveFile(program.path(QStringLiteral("CLASS.CSV")));
    clickOn(control<QPushButton>(view, QStringLiteral("exportButton")));
    const QList<QByteArray> csv = program.readFile(QStringLiteral("CLASS.CSV")).split('\n');
    // Average and trend share a cell on screen but have a column each here. The totals are the
    // sizes of the grids: division has 12 divisors by 13 quotients, 156 facts, since nothing is
    // divided by 0.
    EXPECT_EQ(csv[0], QByteArray("student,tests,last test,last date,average,addition,addition "
                                 "trend,addition fluent of 121,subtraction,subtraction "
                                 "trend,subtraction fluent of 121,multiplication,multiplication "
                                 "trend,multiplication fluent of 169,division,division "
                                 "trend,division fluent of 156,last practice,note"));
    EXPECT_TRUE(csv.contains("Pat,0,,,,,,,,,,,,1,,,,2026-12-10,")) << csv.join('\n').data();
    // The name is written without the "(!)" it has on screen, and the problem goes into the note
    // column instead.
    EXPECT_TRUE(csv.contains("Kim,0,,,,,,,,,,,,,,,,,Kim.LOG is a folder."))
        << csv.join('\n').data();

    clickOn(control<QPushButton>(view, QStringLiteral("printButton")));
    // Asserted rather than expected, because the checks below index the first document.
    ASSERT_EQ(program.printer.documents.size(), 1u);
    EXPECT_EQ(program.printer.orientations[0], PageOrientation::Landscape);
    for (const char* part :
         {"Class progress",
          "Period: this month (1 December 2026 to 13 December 2026). Printed on 13 "
          "December 2026.",
          "The class's weakest facts: 6 x 7 (1 student).", "Kim.LOG is a folder."})
        EXPECT_TRUE(program.printer.documents[0].contains(QString::fromUtf8(part)))
            << part << "\n"
            << program.printer.documents[0].toStdString();
}

TEST_F(ClassViewTest, ThirtyRowsShowOnAScreenOf1024By768) {
    // One student more than the 30 rows that must be visible. The numbers are padded to two
    // digits, from "Student 00" to "Student 30".
    for (int s = 0; s < 31; ++s)
        writeResults(QStringLiteral("Student %1.RLT").arg(s, 2, 10, QLatin1Char('0')), {70, 80});
    ClassViewWindow* view = openFromMenu();
    ASSERT_TRUE(view);
    EXPECT_LE(view->width(), 1024);
    EXPECT_LE(view->frameGeometry().height(), 768 - 30);  // below a title bar
    auto* table = control<QTableWidget>(view, QStringLiteral("table"));
    // The viewport excludes the header and any horizontal scroll bar, so this measures the space
    // left for the rows themselves. They are taken to be all as high as the first.
    EXPECT_GE(table->viewport()->height(), 30 * table->rowHeight(0));
    // The window may be made smaller or larger.
    view->resize(800, 500);
    EXPECT_EQ(view->size(), QSize(800, 500));
}

TEST_F(ClassViewTest, ThePrintoutNeverBreaksAWordOrADateAcrossLines) {
    progress::StudentRow row;
    // Long single words are the hard case: a column narrower than one of them would have to split
    // it.
    row.name = QStringLiteral("Maximiliana Wolfeschlegelsteinhausen");
    row.tests = 12;
    row.lastTest = QStringLiteral("MULTIPLICATION AND DIVISION");
    row.lastDate = QDate(2026, 12, 11);
    row.average = 81;
    row.lastPractice = QDate(2026, 12, 12);
    for (Operation operation : kOperations) {
        progress::OperationFigures f;
        f.operation = operation;
        f.tests = 3;
        f.average = 81;
        f.trend = progress::Trend::Down;
        f.fluent = 100;
        f.facts = 169;
        // The figures are placed by the operation's index, so the order of kOperations does not
        // matter here.
        row.operations[size_t(indexOf(operation))] = f;
    }
    // Three identical rows make the check below simple: each text must be found on three lines.
    const std::vector<progress::StudentRow> rows(3, row);
    QTextDocument document;
    const report::Document list = progress::classList(
        rows, progress::periodOf(progress::PeriodKind::Term, QDate(2026, 12, 13)),
        QDate(2026, 12, 13));
    report::build(list, document);
    const QString pdf = program.path(QStringLiteral("class.pdf"));
    QString error;
    // The orientation comes from the report itself, so the page has the width that the list was
    // laid out for.
    ASSERT_TRUE(saveDocumentAsPdf(document, pdf, list.title, &error, list.orientation))
        << error.toStdString();
    QProcess pdftotext;
    // The -layout option keeps the cells of one printed line together on one line of text. The
    // program is required here: if it cannot start, waitForFinished returns false and the test
    // ends.
    pdftotext.start(QStringLiteral("pdftotext"),
                    {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(pdftotext.waitForFinished(20000));
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
    const QStringList lines = text.split(QLatin1Char('\n'));
    // A word split over two lines is whole on neither, so its count drops below 3. Lines are
    // counted, not occurrences: "81% down" stands four times in a row of the table, once per
    // operation, but on one line.
    for (const char* whole : {"Maximiliana", "Wolfeschlegelsteinhausen", "MULTIPLICATION",
                              "DIVISION", "2026-12-11", "2026-12-12", "81% down", "100/169"})
        EXPECT_EQ(lines.filter(QString::fromUtf8(whole)).size(), 3) << whole << "\n"
                                                                    << text.toStdString();
}

TEST_F(ClassViewTest, AnExportOverAnExistingFileAsksFirst) {
    writeResults(QStringLiteral("Mary.RLT"), {60});
    program.writeFile(QStringLiteral("CLASS.CSV"), "kept");
    // Opens the window by its id, without the menu, since this test is about the export alone.
    ctx().windows.show(WindowId::ClassView);
    ClassViewWindow* view = ctx().windows.existing<ClassViewWindow>();
    ASSERT_TRUE(view);
    // The prompts are answered in this order: first the file to save to, then No to the question
    // whether to replace it.
    program.prompts.expectSaveFile(program.path(QStringLiteral("CLASS.CSV")))
        .expectMessage(msgbox::kNo);
    clickOn(control<QPushButton>(view, QStringLiteral("exportButton")));
    EXPECT_EQ(program.readFile(QStringLiteral("CLASS.CSV")), QByteArray("kept"));
    EXPECT_TRUE(program.prompts.shown().back().text.contains(QStringLiteral("Replace it?")));
}
