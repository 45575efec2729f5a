// SPDX-License-Identifier: GPL-3.0-or-later
#include "factpractice/certificate_window.h"

#include "core/app_context.h"
#include "factpractice/session_summary.h"
#include "platform/language.h"
#include "platform/panel3d.h"
#include "platform/printer.h"
#include "platform/prompts.h"
#include "platform/twips.h"
#include "platform/way_back.h"
#include "platform/window_style.h"

#include <QCoreApplication>
#include <QTextBrowser>
#include <QTextDocument>

// Shows one certificate as HTML and lets it be printed or saved as PDF. showCertificate() stores
// the name, operation, range and date, and html() builds the page from those fields. The view, the
// printer and the PDF each get their text through html(), so the three carry the same content.
// showCertificate() has to run before the buttons are of use, since until then the name and date
// are empty. Close and the way back both hide the window through the window set.
CertificateWindow::CertificateWindow(AppContext& ctx) : ctx_(ctx) {
    setObjectName(QStringLiteral("FactCertificate"));
    style::setupWindow(*this, style::Border::FixedDialog);
    setWindowTitle(tr("Certificate"));
    twips::resizeWindow(*this, kWidth, kHeight);

    text_ = new QTextBrowser(this);
    text_->setObjectName(QStringLiteral("CertificateText"));
    text_->setFrameShape(QFrame::NoFrame);
    // The colours are fixed so that the page stays black on white even when the desktop theme is
    // dark.
    QPalette white = text_->palette();
    white.setColor(QPalette::Base, Qt::white);
    white.setColor(QPalette::Text, Qt::black);
    text_->setPalette(white);
    twips::place(*text_, 240, 240, kWidth - 480, 5220);

    const QFont buttonFont = style::font(style::kTimesNewRoman, 12, true);
    print_ = makePanel(this, QStringLiteral("Print"), tr("Print"), Panel3D::Role::Button,
                       {240, 5820, 1935, 480}, buttonFont);
    pdf_ = makePanel(this, QStringLiteral("SavePdf"), tr("Save as PDF"), Panel3D::Role::Button,
                     {2415, 5820, 1935, 480}, buttonFont);
    // Placed from the right edge: 9000 - 240 - 1935 gives x = 6825, which leaves the same 240
    // margin as on the left.
    close_ = makePanel(this, QStringLiteral("Close"), tr("Close"), Panel3D::Role::Button,
                       {kWidth - 240 - 1935, 5820, 1935, 480}, buttonFont);
    connect(print_, &Panel3D::clicked, this, &CertificateWindow::print);
    connect(pdf_, &Panel3D::clicked, this, &CertificateWindow::saveAsPdf);
    connect(close_, &Panel3D::clicked, this, [this] { ctx_.windows.hide(Id); });
    wayback::install(*this, [this] { ctx_.windows.hide(Id); });
    twips::placeWindow(*this, kWidth, kHeight, 2, 4);
}

void CertificateWindow::showCertificate(const QString& student, Operation operation,
                                        facts::FactRange range, const QDate& date) {
    student_ = student.trimmed();
    operation_ = operation;
    range_ = range;
    date_ = date;
    // html() reads the fields, so they must be set before this call.
    text_->setHtml(html());
    close_->setFocus(Qt::OtherFocusReason);
}

QString CertificateWindow::html() const {
    return factpractice::certificateHtml(student_, operation_, range_,
                                         language::longDateText(date_));
}

QString CertificateWindow::documentName() const {
    return tr("Certificate of %1").arg(student_);
}

void CertificateWindow::print() {
    QTextDocument document;
    document.setHtml(html());
    QString error;
    // A false result with an empty error ends quietly; a message needs both the failure and a text
    // to show.
    if (!ctx_.printer.printDocument(document, documentName(), PageOrientation::Landscape, &error) &&
        !error.isEmpty())
        ctx_.prompts.messageBox(error, msgbox::kOkExclamation);
}

void CertificateWindow::saveAsPdf() {
    const std::optional<QString> path =
        askSavePath(ctx_.prompts, tr("Save the certificate as PDF"), QStringLiteral("PDF|*.pdf"),
                    tr("%1 certificate.pdf").arg(student_));
    // Without a path nothing is built or written.
    if (!path)
        return;
    QTextDocument document;
    document.setHtml(html());
    QString error;
    if (!saveDocumentAsPdf(document, *path, documentName(), &error, PageOrientation::Landscape))
        ctx_.prompts.messageBox(error, msgbox::kOkExclamation);
}
