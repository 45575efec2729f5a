// SPDX-License-Identifier: GPL-3.0-or-later
// The end of a fact practice session, for the child to read: cards, right
// answers, facts learned by heart today and of all, days in a row; and the
// certificate once every fact of the operation is known by heart.
#pragma once

#include "core/window_set.h"
#include "factpractice/session_summary.h"

#include <QWidget>

class AppContext;
class Panel3D;
class QLabel;

class FactSummaryWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr WindowId Id = WindowId::FactSummary;
    static constexpr int kWidth = 6600;
    static constexpr int kHeight = 5400;

    explicit FactSummaryWindow(AppContext& ctx);

    void showSummary(const factpractice::SessionSummary& summary);

private:
    void showCertificate();
    void mainMenu();

    AppContext& ctx_;
    factpractice::SessionSummary summary_;
    Panel3D* heading_ = nullptr;
    QLabel* lines_ = nullptr;
    Panel3D* certificate_ = nullptr;
    Panel3D* mainMenu_ = nullptr;
};
