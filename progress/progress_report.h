// SPDX-License-Identifier: GPL-3.0-or-later
// The reports a teacher hands over, as data for the one report builder
// (platform/report_document): a page for parents (the child, the period, the
// headline, the chart, up to five facts to practise with a line on how to
// practise each at home), the teacher's report (the same, then each grid on
// a page of its own, then the table of tests) and the class list.
#pragma once

#include "platform/report.h"
#include "progress/class_view_data.h"
#include "progress/progress_data.h"

#include <QDate>
#include <functional>

namespace progress {

struct ReportInput {
    const StudentFiles* student = nullptr;
    const Progress* progress = nullptr;
    QDate printedOn;
    // Draws the chart where it stands; none leaves it out.
    std::function<void(QTextCursor&)> chart;
};

// Facts the parents' page lists.
constexpr int kParentsFacts = 5;

report::Document parentsPage(const ReportInput& input);
report::Document teachersReport(const ReportInput& input);
report::Document classList(const std::vector<StudentRow>& rows, const Period& period,
                           const QDate& printedOn);

// A line on how to practise a fact at home: a way to work it out from a
// fact that is easier, in the fact's own numbers.
QString homeTip(const facts::Fact& fact);

// The headline of a period: per operation its tests, average, trend and
// facts fluent out of all, and the tests of every operation together.
report::Table headlineTable(const Progress& progress);
// One operation's grid: its rows and columns, each cell coloured by the
// fact's state with its percent and mark.
report::Table gridTable(const facts::FactModel& model, const Grid& grid);
// The legend of the grid's colours and marks, in words.
QString gridLegend();

// Seconds as minutes and seconds, "12:05".
QString minutesText(double seconds);

}  // namespace progress
