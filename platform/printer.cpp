// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/printer.h"

#include <QDir>
#include <QFile>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextDocument>
#include <cstdio>

namespace {

bool paintPage(QPrinter& printer, const QImage& image, QString* error) {
    QPainter painter;
    if (!painter.begin(&printer)) {
        if (error)
            *error = QStringLiteral("The printer could not be started.");
        return false;
    }
    const QRect page = painter.viewport();
    QSize size = image.size();
    size.scale(page.size(), Qt::KeepAspectRatio);
    painter.setViewport(page.x(), page.y(), size.width(), size.height());
    painter.setWindow(image.rect());
    painter.drawImage(0, 0, image);
    return painter.end();
}

}  // namespace

bool DefaultPrinter::printImage(const QImage& image, const QString& documentName, QString* error) {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) {
        if (error)
            *error =
                QStringLiteral("No printer is set up on this computer, so nothing was printed.");
        return false;
    }
    QPrinter printer(info, QPrinter::HighResolution);
    printer.setDocName(documentName);
    return paintPage(printer, image, error);
}

bool PdfFilePrinter::printImage(const QImage& image, const QString& documentName, QString* error) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path_);
    printer.setDocName(documentName);
    return paintPage(printer, image, error);
}

bool Printer::printDocument(QTextDocument& document, const QString& documentName, QString* error) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(documentName);
    QPrintDialog dialog(&printer);
    dialog.setWindowTitle(QStringLiteral("Print %1").arg(documentName));
    if (dialog.exec() != QDialog::Accepted)
        return false;
    document.print(&printer);
    if (printer.printerState() == QPrinter::Error) {
        if (error)
            *error = QStringLiteral("The report could not be printed.");
        return false;
    }
    return true;
}

bool PdfFilePrinter::printDocument(QTextDocument& document, const QString& documentName,
                                   QString* error) {
    return saveDocumentAsPdf(document, path_, documentName, error);
}

bool saveDocumentAsPdf(QTextDocument& document, const QString& path, const QString& documentName,
                       QString* error) {
    // Written beside the file and renamed over it only when whole.
    const QString partial = path + QStringLiteral(".part");
    bool ok = false;
    {
        QPdfWriter writer(partial);
        writer.setTitle(documentName);
        writer.setCreator(QStringLiteral("Numerola"));
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
        document.print(&writer);
    }
    QFile written(partial);
    ok = written.exists() && written.size() > 0;
    if (ok) {
        // Replaces the old file in one step.
        ok = std::rename(QFile::encodeName(partial).constData(),
                         QFile::encodeName(path).constData()) == 0;
        if (!ok)
            written.remove();
    } else {
        written.remove();
    }
    if (!ok && error)
        *error = QStringLiteral("The PDF file %1 could not be written.")
                     .arg(QDir::toNativeSeparators(path));
    return ok;
}
