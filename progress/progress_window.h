// SPDX-License-Identifier: GPL-3.0-or-later
// One student's progress over a period: what is wrong with the student's
// files, the headline in words, the percent of each test over time (one
// line per operation, with the honor roll's line), the grid of each
// operation's facts in the fact model's states, and the facts to practise;
// the page for parents and the teacher's report on paper and as PDF, the
// answers and tests as CSV, and a test of the facts to practise.
#pragma once

#include "core/window_set.h"
#include "progress/chart_data.h"
#include "progress/progress_data.h"
#include "records/student_progress_view.h"

#include <QWidget>

class AppContext;
class PeriodChooser;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QTabWidget;
class QVBoxLayout;

namespace progress {
class ChartWidget;
}

namespace report {
struct Document;
}

class ProgressWindow : public QWidget, public StudentProgressView {
    Q_OBJECT
public:
    static constexpr WindowId Id = WindowId::Progress;

    explicit ProgressWindow(AppContext& ctx);

    void showStudent(const QString& resultsPath) override;
    // Reads the student's files and fills the window without showing it.
    void load(const QString& resultsPath);

    QString studentName() const { return student_.name; }
    const progress::StudentFiles& student() const { return student_; }
    const progress::Progress& progress() const { return progress_; }

    enum class ReportKind { ForParents, ForTeacher };
    report::Document reportOf(ReportKind kind) const;

private:
    QHBoxLayout* buildTop();
    QHBoxLayout* buildMiddle();
    QHBoxLayout* buildButtons();
    void fill();
    progress::ChartInput chartInput() const;
    void buildGrids();
    void fitHeight();
    void showGridNotes();
    QString summaryText() const;
    ReportKind chosenReport() const;
    void printReport();
    void saveReportAsPdf();
    void exportCsv();
    void makeTest();

    AppContext& ctx_;
    progress::StudentFiles student_;
    progress::Progress progress_;

    QLabel* heading_ = nullptr;
    PeriodChooser* period_ = nullptr;
    QLabel* summary_ = nullptr;
    progress::ChartWidget* chart_ = nullptr;
    QVBoxLayout* gridColumn_ = nullptr;  // the grids, their legend and the note below
    QTabWidget* grids_ = nullptr;        // one grid of facts per operation answered
    QLabel* legend_ = nullptr;
    QLabel* outside_ = nullptr;  // the facts of the shown grid that lie outside it
    QComboBox* reportKind_ = nullptr;
    QPushButton* printButton_ = nullptr;  // the report through the print dialog
    QPushButton* pdfButton_ = nullptr;    // the report as a PDF file
    QPushButton* csvButton_ = nullptr;    // the period's answers and tests as CSV
    QPushButton* testButton_ = nullptr;   // a test file of the shown grid's facts to practise
    QPushButton* closeButton_ = nullptr;
};
