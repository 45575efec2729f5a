// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/printer.h"

#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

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
