// SPDX-License-Identifier: GPL-3.0-or-later
// The class view, opened from the testing menu: one row per student of the
// folder, its two orders, its CSV and the way into a student's progress.
#include "platform/panel3d.h"
#include "progress/class_view_window.h"
#include "progress/progress_window.h"
#include "records/answer_log.h"
#include "records/result_record.h"
#include "testing/testing_menu.h"
#include "tests/support/test_program.h"

#include <gtest/gtest.h>
#include <QComboBox>
#include <QPushButton>
#include <QTableWidget>

namespace {

class ClassViewTest : public ProgramTest {
protected:
    void writeResults(const QString& fileName, const std::vector<int>& percents) {
        QByteArray bytes;
        for (size_t i = 0; i < percents.size(); ++i)
            bytes += results::recordBytes(
                results::buildRecord(Single(percents[i]), QDate(2026, 11, int(i) + 1),
                                     QStringLiteral("WEEK %1.TST").arg(i + 1)));
        program.writeFile(fileName, bytes);
    }
    void log(const QString& fileName, int day, const QString& sign, bool right) {
        const answerlog::Answer a{QDateTime(QDate(2026, 11, day), QTime(9, 0)),
                                  QStringLiteral("T%1.TST").arg(day),
                                  answerlog::Pass::First,
                                  sign,
                                  day,
                                  2,
                                  0,
                                  QString(),
                                  right,
                                  1};
        ASSERT_TRUE(answerlog::appendAnswer(program.path(fileName), a, nullptr));
    }
    QStringList rowTexts(const QTableWidget* table) {
        QStringList rows;
        for (int r = 0; r < table->rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < table->columnCount(); ++c)
                cells << table->item(r, c)->text();
            rows << cells.join(QLatin1Char('|'));
        }
        return rows;
    }
};

}  // namespace

TEST_F(ClassViewTest, EveryStudentOfTheFolderInOneRowByNameOrByNeed) {
    writeResults(QStringLiteral("Mary.RLT"), {60, 70, 80, 90, 100});
    log(QStringLiteral("Mary.LOG"), 1, QStringLiteral("+"), true);
    log(QStringLiteral("Mary.LOG"), 2, QStringLiteral("x"), true);
    log(QStringLiteral("Mary.LOG"), 2, QStringLiteral("x"), false);
    writeResults(QStringLiteral("lee.rlt"), {90, 70, 50});
    writeResults(QStringLiteral("Zoë.RLT"), {55, 55});
    program.writeFile(QStringLiteral("NOTES.TXT"), "not a student");

    TESTMENU& menu = ctx().windows.get<TESTMENU>();
    ctx().windows.show(WindowId::TESTMENU);
    clickOn(menu.ClassProgressButton);
    ClassViewWindow* view = ctx().windows.existing<ClassViewWindow>();
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->isVisible());
    EXPECT_EQ(rowTexts(view->table), (QStringList{"lee|3|WEEK 3|2026-11-03|70%|||||down",
                                                  "Mary|5|WEEK 5|2026-11-05|80%|100%||50%||up",
                                                  "Zoë|2|WEEK 2|2026-11-02|55%|||||flat"}));

    view->order->setCurrentIndex(1);  // by need: the lowest average first
    EXPECT_EQ(view->table->item(0, 0)->text(), QStringLiteral("Zoë"));
    EXPECT_EQ(view->table->item(1, 0)->text(), QStringLiteral("lee"));
    EXPECT_EQ(view->table->item(2, 0)->text(), QStringLiteral("Mary"));

    program.prompts.expectOpenFile(program.path(QStringLiteral("CLASS.CSV")));
    view->exportButton->click();
    EXPECT_EQ(program.readFile(QStringLiteral("CLASS.CSV")),
              QByteArray("student,tests taken,last test,last date,average,addition,subtraction,"
                         "multiplication,division,trend\n"
                         "Zoë,2,WEEK 2,2026-11-02,55,,,,,flat\n"
                         "lee,3,WEEK 3,2026-11-03,70,,,,,down\n"
                         "Mary,5,WEEK 5,2026-11-05,80,100,,50,,up\n"));

    // The list on paper: a document of the same rows.
    view->printButton->click();
    ASSERT_EQ(program.printer.documents.size(), 1u);
    EXPECT_TRUE(program.printer.documents[0].contains(QStringLiteral("Class progress")));
    EXPECT_TRUE(program.printer.documents[0].contains(QStringLiteral("WEEK 5")));

    // A row leads to that student's progress.
    view->table->selectRow(2);
    view->progressButton->click();
    ProgressWindow* progress = ctx().windows.existing<ProgressWindow>();
    ASSERT_TRUE(progress);
    EXPECT_TRUE(progress->isVisible());
    EXPECT_EQ(progress->studentName(), QStringLiteral("Mary"));
}

TEST_F(ClassViewTest, AnExportOverAnExistingFileAsksFirst) {
    writeResults(QStringLiteral("Mary.RLT"), {60});
    program.writeFile(QStringLiteral("CLASS.CSV"), "kept");
    ctx().windows.show(WindowId::ClassView);
    ClassViewWindow* view = ctx().windows.existing<ClassViewWindow>();
    ASSERT_TRUE(view);
    program.prompts.expectOpenFile(program.path(QStringLiteral("CLASS.CSV")))
        .expectMessage(msgbox::kNo);
    view->exportButton->click();
    EXPECT_EQ(program.readFile(QStringLiteral("CLASS.CSV")), QByteArray("kept"));
    EXPECT_TRUE(program.prompts.shown().back().text.contains(QStringLiteral("Replace it?")));
}
