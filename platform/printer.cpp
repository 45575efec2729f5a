// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/printer.h"

#include "platform/whole_file.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>
#include <vector>

namespace {

// Where the text may be cut between pages: the bottom of each of its lines,
// in the document's own coordinates, in order.
std::vector<qreal> lineBottoms(QTextDocument& document) {
    std::vector<qreal> bottoms;
    QAbstractTextDocumentLayout* layout = document.documentLayout();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextLayout* lines = block.layout();
        if (!lines)
            continue;
        // Line rectangles are relative to their block, so the block's top is added: a block at 40
        // with line bottoms at 15 and 30 gives 55 and 70.
        const qreal top = layout->blockBoundingRect(block).top();
        for (int i = 0; i < lines->lineCount(); ++i)
            bottoms.push_back(top + lines->lineAt(i).rect().bottom());
    }
    // Blocks of neighbouring table cells lie side by side, so their bottoms can come out of order,
    // and the binary search in paintPage() needs them ascending.
    std::sort(bottoms.begin(), bottoms.end());
    return bottoms;
}

// Writes the PDF into memory, then into the file whole (saveWholeFile), so
// a full disk or a killed program never leaves half a PDF in its place.
template <typename Write>
bool writePdf(const QString& path, const QString& documentName, QString* error, Write write,
              PageOrientation orientation = PageOrientation::Portrait) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    bool ok = false;
    {
        // The inner scope destroys the writer before the buffer is read, so the bytes are complete
        // by then.
        QPdfWriter writer(&buffer);
        writer.setTitle(documentName);
        writer.setCreator(QStringLiteral("Numerola"));
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
        writer.setPageOrientation(orientation == PageOrientation::Landscape
                                      ? QPageLayout::Landscape
                                      : QPageLayout::Portrait);
        ok = write(writer);
    }
    QString reason;
    // The order matters: when drawing failed or produced no bytes, saveWholeFile() is not reached
    // and a file already at the path stays as it was.
    ok = ok && !buffer.data().isEmpty() && saveWholeFile(path, buffer.data(), &reason);
    // An empty reason means the failure came before saving or was not explained, and the shorter
    // message is used. Callers may pass a null error.
    if (!ok && error)
        *error = reason.isEmpty() ? QCoreApplication::translate(
                                        "Printing", "The PDF file %1 could not be written.")
                                        .arg(QDir::toNativeSeparators(path))
                                  : QCoreApplication::translate(
                                        "Printing", "The PDF file %1 could not be written: %2")
                                        .arg(QDir::toNativeSeparators(path), reason);
    return ok;
}

}  // namespace

bool paintPage(QPagedPaintDevice& device, const QImage& image, QTextDocument* textBelow) {
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const QRect page = painter.viewport();
    // The image across the page, or less when the text needs room.
    QSize size = image.size();
    // The image grows or shrinks to the largest size that keeps its shape. On a 1000 by 1500 page
    // with text the limit is 1000 by 1000, so an 800 by 400 image becomes 1000 by 500, and a 500
    // by 1000 one keeps its size.
    size.scale(page.width(), textBelow ? page.height() * 2 / 3 : page.height(),
               Qt::KeepAspectRatio);
    painter.drawImage(QRect(page.topLeft(), size), image);
    if (!textBelow)
        return painter.end();

    // The text in the printer's own resolution, a line's height under the
    // image, cut between lines where a page ends.
    textBelow->documentLayout()->setPaintDevice(&device);
    // The paint device is set first so that lines are measured at its resolution and wrapped to
    // the page width in the same units. Both must come before lineBottoms(), whose positions hold
    // for this layout only. The caller's document keeps this width afterwards.
    textBelow->setTextWidth(page.width());
    const std::vector<qreal> bottoms = lineBottoms(*textBelow);
    const qreal end = textBelow->size().height();
    qreal top = 0;
    // A sixth of an inch is left under the image: 200 units on a 1200 dpi device.
    qreal pageTop = page.top() + size.height() + device.logicalDpiY() / 6;
    while (top < end) {
        const qreal room = page.bottom() - pageTop;
        // top and cut are positions in the document, while pageTop and room belong to the page.
        // This first cut takes all the room, or stops at the end of the text.
        qreal cut = std::min(end, top + room);
        if (cut < end) {
            // Finds the first line that ends below the cut; the one before it is the last that
            // fits whole. With top 0, room 100 and bottoms 30, 60, 90 and 120, the cut moves from
            // 100 to 90 and the next page starts at 90.
            const auto fits = std::upper_bound(bottoms.begin(), bottoms.end(), cut);
            // When no line ends between top and the cut, as with a line taller than the room, the
            // cut stays where it is. The line is then split across pages, but top still advances
            // and the loop ends.
            if (fits != bottoms.begin() && *std::prev(fits) > top)
                cut = *std::prev(fits);
        }
        painter.save();
        // Moves document position top onto pageTop: a second page that starts at 90 is shifted up
        // by 90. The save and restore around it keep the shifts from adding up.
        painter.translate(page.left(), pageTop - top);
        textBelow->drawContents(&painter, QRectF(0, top, page.width(), cut - top));
        painter.restore();
        top = cut;
        // A new page is begun only while text remains, so no blank page follows the last slice.
        // Later pages have no image and use the full height.
        if (top < end) {
            device.newPage();
            pageTop = page.top();
        }
    }
    return painter.end();
}

bool DefaultPrinter::available() const {
    return !QPrinterInfo::defaultPrinter().isNull();
}

bool DefaultPrinter::printPage(const QImage& image, QTextDocument* textBelow,
                               const QString& documentName, QString* error) {
    // Looked up afresh, so printing does not depend on an earlier available() call whose answer
    // may have changed.
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) {
        if (error)
            *error = QCoreApplication::translate(
                "Printing", "No printer is set up on this computer, so nothing was printed.");
        return false;
    }
    QPrinter printer(info, QPrinter::HighResolution);
    printer.setDocName(documentName);
    if (!paintPage(printer, image, textBelow)) {
        if (error)
            *error = QCoreApplication::translate("Printing", "The printer could not be started.");
        return false;
    }
    return true;
}

bool PdfFilePrinter::printPage(const QImage& image, QTextDocument* textBelow,
                               const QString& documentName, QString* error) {
    return savePageAsPdf(image, textBelow, path_, documentName, error);
}

bool savePageAsPdf(const QImage& image, QTextDocument* textBelow, const QString& path,
                   const QString& documentName, QString* error) {
    // Capturing by reference is enough because writePdf() runs the callback before it returns. No
    // orientation is passed, so the page is upright.
    return writePdf(path, documentName, error,
                    [&](QPdfWriter& writer) { return paintPage(writer, image, textBelow); });
}

bool DefaultPrinter::printDocument(QTextDocument& document, const QString& documentName,
                                   PageOrientation orientation, QString* error) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(documentName);
    // Set before the dialog is built on this printer, so the dialog starts from the orientation
    // asked for.
    printer.setPageOrientation(orientation == PageOrientation::Landscape ? QPageLayout::Landscape
                                                                         : QPageLayout::Portrait);
    QPrintDialog dialog(&printer);
    dialog.setWindowTitle(QCoreApplication::translate("Printing", "Print %1").arg(documentName));
    // Cancelling leaves the error untouched, so a caller who must tell it from a failure has to
    // pass in an empty string.
    if (dialog.exec() != QDialog::Accepted)
        return false;
    document.print(&printer);
    // print() returns nothing, so the printer's state is the only sign of failure here.
    if (printer.printerState() == QPrinter::Error) {
        if (error)
            *error = QCoreApplication::translate("Printing", "The report could not be printed.");
        return false;
    }
    return true;
}

bool PdfFilePrinter::printDocument(QTextDocument& document, const QString& documentName,
                                   PageOrientation orientation, QString* error) {
    return saveDocumentAsPdf(document, path_, documentName, error, orientation);
}

bool saveDocumentAsPdf(QTextDocument& document, const QString& path, const QString& documentName,
                       QString* error, PageOrientation orientation) {
    return writePdf(
        path, documentName, error,
        [&](QPdfWriter& writer) {
            // The document splits itself into pages here, without paintPage(). As print() reports
            // no result, the callback returns true and writePdf() catches failure by an empty
            // buffer or a failed save.
            document.print(&writer);
            return true;
        },
        orientation);
}
