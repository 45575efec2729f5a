// SPDX-License-Identifier: GPL-3.0-or-later
#include "factpractice/fact_summary_window.h"

#include "core/app_context.h"
#include "factpractice/certificate_window.h"
#include "platform/panel3d.h"
#include "platform/twips.h"
#include "platform/way_back.h"
#include "platform/window_style.h"

#include <QLabel>

// Shows the figures of a finished session and leads from them to the certificate or back to the
// menu. The constructor leaves the heading and lines empty and the certificate panel hidden, so
// showSummary() has to fill the window before a child reads it. It keeps a copy of the summary,
// from which showCertificate() works when the panel is clicked later.
FactSummaryWindow::FactSummaryWindow(AppContext& ctx) : ctx_(ctx) {
    setObjectName(QStringLiteral("FactSummary"));
    style::setupWindow(*this, style::Border::FixedDialog);
    setWindowTitle(tr("Practise my facts"));
    twips::resizeWindow(*this, kWidth, kHeight);

    heading_ = makePanel(this, QStringLiteral("Heading"), QString(), Panel3D::Role::Label,
                         {570, 135, 5460, 600}, style::font(style::kTimesNewRoman, 18, true));
    lines_ = new QLabel(this);
    lines_->setObjectName(QStringLiteral("Lines"));
    lines_->setFont(style::font(style::kTimesNewRoman, 14, true));
    lines_->setWordWrap(true);
    lines_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lines_->setTextInteractionFlags(Qt::TextSelectableByKeyboard);
    twips::place(*lines_, 570, 930, 5460, 3120);
    certificate_ =
        makePanel(this, QStringLiteral("Certificate"), tr("My certificate"), Panel3D::Role::Button,
                  {570, 4170, 2655, 555}, style::font(style::kTimesNewRoman, 14, true));
    mainMenu_ = makePanel(this, QStringLiteral("MainMenu"), tr("Main Menu"), Panel3D::Role::Button,
                          {4845, 4830, 1635, 420}, style::font(style::kTimesNewRoman, 12, true));
    certificate_->hide();

    connect(certificate_, &Panel3D::clicked, this, &FactSummaryWindow::showCertificate);
    connect(mainMenu_, &Panel3D::clicked, this, &FactSummaryWindow::mainMenu);
    wayback::install(*this, [this] { mainMenu(); });
    twips::placeWindow(*this, kWidth, kHeight, 2, 4);
}

void FactSummaryWindow::showSummary(const factpractice::SessionSummary& summary) {
    summary_ = summary;
    heading_->setCaption(factpractice::summaryHeading(summary));
    // One list in two forms: line feeds for the eye, spaces for the accessible name, so that a
    // screen reader gets the same words as running text.
    const QStringList lines = factpractice::summaryLines(summary);
    lines_->setText(lines.join(QLatin1Char('\n')));
    lines_->setAccessibleName(lines.join(QLatin1Char(' ')));
    // Set both ways and before the focus: a later summary can hide the panel again, and the focus
    // goes to a panel that is not hidden.
    certificate_->setVisible(summary.allFluent());
    (summary.allFluent() ? certificate_ : mainMenu_)->setFocus(Qt::OtherFocusReason);
}

void FactSummaryWindow::showCertificate() {
    auto& window = ctx_.windows.get<CertificateWindow>();
    // Filled before it is shown. The date is that of the click, not of the session's end; raise()
    // brings forward a certificate already open behind this window.
    window.showCertificate(summary_.student, summary_.operation, summary_.range,
                           ctx_.clock.now().date());
    window.show();
    window.raise();
}

void FactSummaryWindow::mainMenu() {
    // The certificate bears this student's name, so it goes together with the summary.
    ctx_.windows.unload(WindowId::FactCertificate);
    ctx_.windows.unload(Id);
    ctx_.windows.show(WindowId::MENUFORM);
}
