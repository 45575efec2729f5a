// SPDX-License-Identifier: GPL-3.0-or-later
// The class view: every student of the current folder over a period, one
// row each, sorted by name, by need or by any column; the class's weakest
// facts above the table; a row opens that student's progress; the list can
// be saved as CSV and printed.
#pragma once

#include "core/window_set.h"
#include "progress/class_view_data.h"

#include <QWidget>

class AppContext;
class PeriodChooser;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QTableWidget;

class ClassViewWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr WindowId Id = WindowId::ClassView;

    explicit ClassViewWindow(AppContext& ctx);

    // Reads the folder's files again for the chosen period and fills the table.
    void reload();
    const std::vector<progress::StudentRow>& rows() const { return rows_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QHBoxLayout* buildTop();
    void buildTable();
    QHBoxLayout* buildButtons();
    void fill();
    void fitColumns();
    void fitWidth();
    void openRow(int tableRow);
    void exportCsv();
    void print();

    AppContext& ctx_;
    std::vector<progress::StudentRow> rows_;

    PeriodChooser* period_ = nullptr;
    QComboBox* order_ = nullptr;  // "By name", "By need"
    QLabel* weakest_ = nullptr;   // the class's five weakest facts
    QLabel* problems_ = nullptr;  // files that could not be read
    QTableWidget* table_ = nullptr;
    QPushButton* progressButton_ = nullptr;  // the chosen row's progress
    QPushButton* exportButton_ = nullptr;
    QPushButton* printButton_ = nullptr;
    QPushButton* closeButton_ = nullptr;
};
