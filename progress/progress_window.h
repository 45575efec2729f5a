// SPDX-License-Identifier: GPL-3.0-or-later
// One student's progress: the summary in words, the percent of each test
// over time (one line per operation, with the honor roll's line), and a
// mastery grid per operation, all read from the student's answer log and
// results file when the window is shown for the student.
#pragma once

#include "core/window_set.h"
#include "progress/chart_data.h"
#include "progress/progress_data.h"
#include "records/student_progress_view.h"

#include <QWidget>

class AppContext;
class QLabel;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QVBoxLayout;
namespace progress {
class ChartWidget;
}

class ProgressWindow : public QWidget, public StudentProgressView {
    Q_OBJECT
public:
    static constexpr WindowId Id = WindowId::Progress;

    explicit ProgressWindow(AppContext& ctx);

    void showStudent(const QString& resultsPath) override;
    // Reads the student's files and fills the window without showing it.
    void load(const QString& resultsPath);

    const progress::StudentProgress& data() const { return data_; }
    QString studentName() const { return name_; }

    QLabel* heading = nullptr;
    QLabel* summary = nullptr;
    QWidget* chartPlace = nullptr;  // holds the chart once it is drawn
    progress::ChartWidget* chart = nullptr;
    QTabWidget* grids = nullptr;  // one mastery grid per operation
    QLabel* legend = nullptr;
    QPushButton* printButton = nullptr;  // the report through the print dialog
    QPushButton* pdfButton = nullptr;    // the report as a PDF file
    QPushButton* csvButton = nullptr;    // the answer log and the tests as CSV
    QPushButton* closeButton = nullptr;

    // The report of what the window shows, as HTML for a text document.
    QString reportHtml() const;

    // The grid of an operation's sign, or nullptr.
    QTableWidget* gridFor(const QString& sign) const;

private:
    progress::ChartInput chartInput() const;
    void buildChart();
    void buildGrids();
    QString summaryText() const;
    void printReport();
    void saveReportAsPdf();
    void exportCsv();

    AppContext& ctx_;
    QString name_;
    QString resultsPath_;
    bool hasLog_ = false;
    std::vector<std::pair<QDate, double>> storedResults_;  // from the results file
    progress::StudentProgress data_;
    QVBoxLayout* chartLayout_ = nullptr;
};
