// SPDX-License-Identifier: GPL-3.0-or-later
// The progress window, opened from the student results viewer as a teacher
// does: its summary, its chart and the colours of its mastery grid.
#include "progress/progress_window.h"
#include "platform/panel3d.h"
#include "progress/chart_widget.h"
#include "records/answer_log.h"
#include "records/result_record.h"
#include "records/student_results_window.h"
#include "tests/support/test_program.h"

#include <gtest/gtest.h>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QSet>
#include <QTabWidget>
#include <QTableWidget>

namespace {

const QString kTimes = QStringLiteral("x");

class ProgressWindowTest : public ProgramTest {
protected:
    // A results file of `percents` on the first days of December.
    void writeResults(const QString& name, const std::vector<int>& percents) {
        QByteArray bytes;
        for (size_t i = 0; i < percents.size(); ++i)
            bytes += results::recordBytes(results::buildRecord(
                Single(percents[i]), QDate(2026, 12, int(i) + 1), QStringLiteral("TIMES.TST")));
        program.writeFile(name + QStringLiteral(".RLT"), bytes);
    }
    void log(const QString& name, int day, int top, int bottom, bool right, double seconds) {
        const answerlog::Answer a{QDateTime(QDate(2026, 12, day), QTime(9, top, bottom)),
                                  QStringLiteral("TIMES.TST"),
                                  answerlog::Pass::First,
                                  kTimes,
                                  top,
                                  bottom,
                                  double(top * bottom),
                                  QString::number(right ? top * bottom : 0),
                                  right,
                                  seconds};
        QString error;
        ASSERT_TRUE(answerlog::appendAnswer(answerlog::logPathForStudent(name, QDir(program.dir())),
                                            a, &error));
    }
    // Opens the viewer on the student's file and clicks its Progress button.
    ProgressWindow* openFromViewer(const QString& name) {
        program.prompts.expectOpenFile(program.path(name + QStringLiteral(".RLT")));
        ShowStudentResults(ctx());
        Form2* viewer = ctx().windows.existing<Form2>();
        if (!viewer || !viewer->isVisible()) {
            ADD_FAILURE() << "the viewer is not shown";
            return nullptr;
        }
        clickOn(viewer->ProgressButton);
        return ctx().windows.existing<ProgressWindow>();
    }
};

}  // namespace

TEST_F(ProgressWindowTest, TheViewersButtonShowsTheStudentsGridSummaryAndChart) {
    writeResults(QStringLiteral("Mary"), {50, 75});
    // Day 1 (50%): 7 x 8 wrong, 6 x 6 right but slow, 2 x 3 right, 9 x 9
    // wrong. Day 2 (75%): 7 x 8 wrong again, 2 x 3 right, 6 x 6 right and slow
    // again, 8 x 7 right.
    log(QStringLiteral("Mary"), 1, 7, 8, false, 3);
    log(QStringLiteral("Mary"), 1, 6, 6, true, 9);
    log(QStringLiteral("Mary"), 1, 2, 3, true, 1);
    log(QStringLiteral("Mary"), 1, 9, 9, false, 4);
    log(QStringLiteral("Mary"), 2, 7, 8, false, 3);
    log(QStringLiteral("Mary"), 2, 2, 3, true, 2);
    log(QStringLiteral("Mary"), 2, 6, 6, true, 7);
    log(QStringLiteral("Mary"), 2, 8, 7, true, 2);

    ProgressWindow* window = openFromViewer(QStringLiteral("Mary"));
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->heading->text(), QStringLiteral("Progress of Mary"));
    EXPECT_EQ(window->summary->text(),
              QStringLiteral("Tests taken: 2 (8 answers kept).\n"
                             "Average per operation: Multiplication 63%.\n"
                             "Missed most: 7 x 8 (missed 2 of 2), 9 x 9 (missed 1 of 1)."));

    QTableWidget* grid = window->gridFor(kTimes);
    ASSERT_TRUE(grid);
    ASSERT_EQ(grid->rowCount(), 13);
    ASSERT_EQ(grid->columnCount(), 13);
    struct Cell {
        int top, bottom;
        progress::Mastery mastery;
        QString tip;
    };
    const std::vector<Cell> cells = {
        {7, 8, progress::Mastery::MostlyWrong,
         "7 x 8: mostly wrong, right 0 of 2 times, 0.0 s on average"},
        {6, 6, progress::Mastery::Slow,
         "6 x 6: right but slow, right 2 of 2 times, 8.0 s on average"},
        {2, 3, progress::Mastery::Mastered,
         "2 x 3: mastered, right 2 of 2 times, 1.5 s on average"},
        {8, 7, progress::Mastery::Mastered,
         "8 x 7: mastered, right 1 of 1 times, 2.0 s on average"},
        {0, 12, progress::Mastery::NeverTried, "0 x 12: never tried"},
    };
    for (const Cell& c : cells) {
        const QTableWidgetItem* item = grid->item(c.top, c.bottom);
        ASSERT_TRUE(item);
        EXPECT_EQ(item->background().color(), QColor(masteryColor(c.mastery)))
            << c.tip.toStdString();
        EXPECT_EQ(item->toolTip(), c.tip);
        EXPECT_EQ(item->data(Qt::AccessibleDescriptionRole).toString(), c.tip);
    }
    // Colours that a reader tells apart, and a legend naming each.
    const QStringList colours = {
        masteryColor(progress::Mastery::NeverTried), masteryColor(progress::Mastery::MostlyWrong),
        masteryColor(progress::Mastery::Slow), masteryColor(progress::Mastery::Mastered)};
    EXPECT_EQ(QSet<QString>(colours.begin(), colours.end()).size(), 4);
    for (const char* word : {"never tried", "mostly wrong", "right but slow", "mastered"})
        EXPECT_TRUE(window->legend->text().contains(QLatin1String(word))) << word;

    const auto& series = window->chart->input().series;
    ASSERT_EQ(series.size(), 2u);  // multiplication and the honor roll's line
    const progress::ChartSeries& times = series[0];
    EXPECT_EQ(times.name, QStringLiteral("Multiplication"));
    ASSERT_EQ(times.points.size(), 2u);
    EXPECT_DOUBLE_EQ(times.points[0].percent, 50.0);
    EXPECT_DOUBLE_EQ(times.points[1].percent, 75.0);
    EXPECT_TRUE(series[1].dashed);
    EXPECT_EQ(series[1].points[0].percent, 90.0);
    EXPECT_EQ(series[1].points[1].percent, 90.0);

    // The viewer stays; the progress window closes on its own.
    clickOn(window->closeButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(ctx().windows.existing<ProgressWindow>());
    EXPECT_TRUE(ctx().windows.existing<Form2>()->isVisible());
}

TEST_F(ProgressWindowTest, AStudentWithoutALogGetsTheStoredResultsAndAPlainWord) {
    writeResults(QStringLiteral("Lee"), {40, 60, 95});
    ProgressWindow* window = openFromViewer(QStringLiteral("Lee"));
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->summary->text().startsWith(
        QStringLiteral("No answers have been kept for Lee yet, so there is no grid of facts.")));
    EXPECT_TRUE(window->summary->text().contains(QStringLiteral("Tests taken: 3.")));
    EXPECT_FALSE(window->gridFor(kTimes));
    const progress::ChartSeries& stored = window->chart->input().series.at(0);
    ASSERT_EQ(stored.points.size(), 3u);
    EXPECT_EQ(stored.points[2].percent, 95.0);
    EXPECT_EQ(QDateTime::fromMSecsSinceEpoch(stored.points[2].ms, Qt::UTC).date(),
              QDate(2026, 12, 3));
}

TEST_F(ProgressWindowTest, TheReportIsRealTextInAPdfOnPaperAndInCsv) {
    writeResults(QStringLiteral("Mary"), {50, 75});
    log(QStringLiteral("Mary"), 1, 7, 8, false, 3);
    log(QStringLiteral("Mary"), 1, 6, 6, true, 9);
    log(QStringLiteral("Mary"), 2, 7, 8, false, 4);
    log(QStringLiteral("Mary"), 2, 2, 3, true, 2);
    ProgressWindow* window = openFromViewer(QStringLiteral("Mary"));
    ASSERT_TRUE(window);

    program.prompts.expectOpenFile(program.path(QStringLiteral("mary.pdf")));
    window->pdfButton->click();
    const QString pdf = program.path(QStringLiteral("mary.pdf"));
    ASSERT_TRUE(QFileInfo::exists(pdf));
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    ASSERT_TRUE(pdftotext.waitForFinished(20000));
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput()).simplified();
    for (const QString& expected :
         {QStringLiteral("Progress report: Mary"),
          QStringLiteral("Period: 2026-12-01 to 2026-12-02"), QStringLiteral("2026-12-01 09:07"),
          QStringLiteral("2026-12-02 09:07"), QStringLiteral("TIMES.TST"),
          QStringLiteral("Multiplication: 50%"), QStringLiteral("Multiplication facts"),
          QStringLiteral("Facts to practise"), QStringLiteral("7 x 8 = 56 (missed 2 of 2)")})
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << "\n"
                                             << text.toStdString();

    // Print goes to the printer as a document of the same text.
    window->printButton->click();
    ASSERT_EQ(program.printer.documents.size(), 1u);
    EXPECT_TRUE(
        program.printer.documents[0].contains(QStringLiteral("7 x 8 = 56 (missed 2 of 2)")));

    program.prompts.expectOpenFile(program.path(QStringLiteral("mary.csv")));
    window->csvButton->click();
    EXPECT_EQ(program.readFile(QStringLiteral("mary.csv")),
              program.readFile(QStringLiteral("Mary.LOG")));
    EXPECT_EQ(program.readFile(QStringLiteral("mary tests.csv")),
              QByteArray("time,test,operation,answered,right,percent,seconds\n"
                         "2026-12-01T09:07:08,TIMES.TST,multiplication,2,1,50,12.0\n"
                         "2026-12-02T09:07:08,TIMES.TST,multiplication,2,1,50,6.0\n"));
}
