// SPDX-License-Identifier: GPL-3.0-or-later
// The class view: every student with a results file in the current folder,
// one row each, sorted by name or by need; a row opens that student's
// progress; the list can be saved as CSV and printed.
#pragma once

#include "core/window_set.h"
#include "progress/class_view_data.h"

#include <QWidget>

class AppContext;
class QComboBox;
class QPushButton;
class QTableWidget;

class ClassViewWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr WindowId Id = WindowId::ClassView;

    explicit ClassViewWindow(AppContext& ctx);

    // Reads the folder's files again and fills the table.
    void reload();
    const std::vector<progress::StudentRow>& rows() const { return rows_; }

    QComboBox* order = nullptr;  // "By name", "By need"
    QTableWidget* table = nullptr;
    QPushButton* progressButton = nullptr;  // the chosen row's progress
    QPushButton* exportButton = nullptr;
    QPushButton* printButton = nullptr;
    QPushButton* closeButton = nullptr;

    // The table as an HTML page for printing.
    QString reportHtml() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void fill();
    void openRow(int row);
    void exportCsv();
    void print();

    AppContext& ctx_;
    std::vector<progress::StudentRow> rows_;
};
