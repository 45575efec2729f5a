// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/period_chooser.h"

#include "platform/language.h"

#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>

// The signals are connected last, so filling the list and choosing the first period emit no
// periodChanged. `today` is kept as given and does not move on at midnight.
PeriodChooser::PeriodChooser(const QDate& today, QWidget* parent) : QWidget(parent), today_(today) {
    setObjectName(QStringLiteral("periodChooser"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel(tr("P&eriod:"), this);
    layout->addWidget(label);
    choice_ = new QComboBox(this);
    choice_->setObjectName(QStringLiteral("period"));
    for (progress::PeriodKind kind : progress::kPeriodKinds)
        choice_->addItem(progress::periodChoice(kind), int(kind));
    // Found by its data, not its position, so the order of kPeriodKinds can change freely.
    choice_->setCurrentIndex(choice_->findData(int(progress::PeriodKind::All)));
    label->setBuddy(choice_);
    layout->addWidget(choice_);
    // Starts on the school term's first day. Today counts as a day, hence the 1: a term of two
    // weeks would begin 13 days back.
    from_ = new QDateEdit(today.addDays(1 - progress::kTermWeeks * 7), this);
    from_->setObjectName(QStringLiteral("fromDate"));
    from_->setAccessibleName(tr("First day"));
    to_ = new QDateEdit(today, this);
    to_->setObjectName(QStringLiteral("toDate"));
    to_->setAccessibleName(tr("Last day"));
    for (QDateEdit* edit : {from_, to_}) {
        edit->setDisplayFormat(language::dateFormat(QStringLiteral("yyyy-MM-dd")));
        edit->setCalendarPopup(true);
        // Hidden at first because the list starts on "All"; the handler below shows them.
        edit->hide();
    }
    layout->addWidget(from_);
    layout->addWidget(to_);

    // The date fields are shown or hidden before the signal goes out, so a listener finds the
    // widget already settled.
    connect(choice_, &QComboBox::currentIndexChanged, this, [this] {
        const bool dates = period().kind == progress::PeriodKind::Dates;
        from_->setVisible(dates);
        to_->setVisible(dates);
        emit periodChanged();
    });
    for (QDateEdit* edit : {from_, to_})
        connect(edit, &QDateEdit::dateChanged, this, [this] {
            // The dates count for one kind only; under another kind a change to them leaves the
            // period as it was.
            if (period().kind == progress::PeriodKind::Dates)
                emit periodChanged();
        });
}

progress::Period PeriodChooser::period() const {
    const auto kind = progress::PeriodKind(choice_->currentData().toInt());
    // The two dates are passed for every kind; periodOf uses them only for Dates and puts them in
    // order.
    return progress::periodOf(kind, today_, from_->date(), to_->date());
}
