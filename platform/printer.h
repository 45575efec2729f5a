// SPDX-License-Identifier: GPL-3.0-or-later
// The printer: prints a window's image as a page, with text under it, and
// documents of text and tables.
#pragma once

#include <QString>

class QImage;

// How a document's pages lie: upright, or on their side for a wide table.
enum class PageOrientation { Portrait, Landscape };
class QPagedPaintDevice;
class QTextDocument;

class Printer {
public:
    virtual ~Printer() = default;
    // Whether there is a printer to print on.
    virtual bool available() const = 0;
    // Prints the image scaled to the page's width and, when given, the text
    // under it as real text, going on to further pages when it does not fit
    // on the first; false with a message for the user when it could not be
    // printed.
    virtual bool printPage(const QImage& image, QTextDocument* textBelow,
                           const QString& documentName, QString* error) = 0;
    // Prints a document of text and tables through the print dialog, where
    // the user chooses a printer or a PDF file, on pages that lie as asked.
    // False when the user cancelled (the error left empty) or the document
    // could not be printed.
    virtual bool printDocument(QTextDocument& document, const QString& documentName,
                               PageOrientation orientation, QString* error) = 0;
};

// Paints the page that printPage prints on any paged device (a printer, a
// PDF writer); false when the device could not be painted on.
bool paintPage(QPagedPaintDevice& device, const QImage& image, QTextDocument* textBelow);

// Writes a document as a PDF file of real text; false with a message.
bool saveDocumentAsPdf(QTextDocument& document, const QString& path, const QString& documentName,
                       QString* error, PageOrientation orientation = PageOrientation::Portrait);
// Writes the page that printPage prints as a PDF file; false with a message.
bool savePageAsPdf(const QImage& image, QTextDocument* textBelow, const QString& path,
                   const QString& documentName, QString* error);

// The default printer of the desktop (CUPS).
class DefaultPrinter : public Printer {
public:
    bool available() const override;
    bool printPage(const QImage& image, QTextDocument* textBelow, const QString& documentName,
                   QString* error) override;
    bool printDocument(QTextDocument& document, const QString& documentName,
                       PageOrientation orientation, QString* error) override;
};

// Prints into a PDF file instead of a printer.
class PdfFilePrinter : public Printer {
public:
    explicit PdfFilePrinter(QString path) : path_(std::move(path)) {}
    bool available() const override { return true; }
    bool printPage(const QImage& image, QTextDocument* textBelow, const QString& documentName,
                   QString* error) override;
    bool printDocument(QTextDocument& document, const QString& documentName,
                       PageOrientation orientation, QString* error) override;

private:
    QString path_;
};
