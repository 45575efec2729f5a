// SPDX-License-Identifier: GPL-3.0-or-later
// The period both progress windows look at: a list of periods (this week,
// this month, this school term, this year, all, between two dates) and the
// two dates, shown for the last.
#pragma once

#include "progress/progress_data.h"

#include <QWidget>

class QComboBox;
class QDateEdit;

class PeriodChooser : public QWidget {
    Q_OBJECT
public:
    // `today` ends every period but the one between two dates.
    PeriodChooser(const QDate& today, QWidget* parent);

    progress::Period period() const;

signals:
    void periodChanged();

private:
    QDate today_;
    QComboBox* choice_ = nullptr;
    QDateEdit* from_ = nullptr;
    QDateEdit* to_ = nullptr;
};
