// SPDX-License-Identifier: GPL-3.0-or-later
// The printer: prints one image as one page, one job.
#pragma once

#include <QString>

class QImage;

class Printer {
public:
    virtual ~Printer() = default;
    // Prints the image scaled to the page; false with a message for the user
    // when it could not be printed.
    virtual bool printImage(const QImage& image, const QString& documentName, QString* error) = 0;
};

// The default printer of the desktop (CUPS).
class DefaultPrinter : public Printer {
public:
    bool printImage(const QImage& image, const QString& documentName, QString* error) override;
};

// Prints into a PDF file instead of a printer.
class PdfFilePrinter : public Printer {
public:
    explicit PdfFilePrinter(QString path) : path_(std::move(path)) {}
    bool printImage(const QImage& image, const QString& documentName, QString* error) override;

private:
    QString path_;
};
