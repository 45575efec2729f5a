// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/picture_file.h"

#include "platform/data_file.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>

// Loads a picture in two steps, first the raw bytes through datafile::readWhole and then the
// decoding from memory by QImageReader. Either step can fail, and the single switch at the end
// turns both kinds of failure into one message.
std::optional<QPixmap> readPicture(const QString& path, QString* whyNot) {
    // A picture is read whole first, and only from a plain file (a link to
    // one is followed): a named pipe would block for ever, a device could be
    // read without end.
    QString real = path;
    if (datafile::kindOf(path) == datafile::Kind::Link) {
        // The canonical path of a link with no existing target is empty; the path as given is then
        // kept, so that readWhole decides the outcome.
        real = QFileInfo(path).canonicalFilePath();
        if (real.isEmpty())
            real = path;
    }
    const datafile::ReadResult file = datafile::readWhole(real, kLargestPicture);
    QBuffer buffer;
    // The data must go in before open, because QBuffer ignores setData while it is open.
    buffer.setData(file.bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // The file's contents decide the format, so a bitmap with an odd
    // extension still loads.
    reader.setDecideFormatFromContent(true);
    if (file.status == datafile::Status::Read) {
        QImage image = reader.read();
        if (!image.isNull()) {
            QPixmap picture = QPixmap::fromImage(std::move(image));
            // The conversion to a pixmap can fail even when the image was decoded, so both are
            // tested.
            if (!picture.isNull())
                return picture;
        }
    }
    if (whyNot) {
        QString reason;
        // If the bytes were never read, the reader was not asked either and its error means
        // nothing, so that case is sent to the file branch.
        switch (file.status == datafile::Status::Read ? reader.error()
                                                      : QImageReader::FileNotFoundError) {
            case QImageReader::FileNotFoundError:
                if (file.status != datafile::Status::Missing) {
                    // The third argument is a note for translators and is not shown; file.reason
                    // fills the %1.
                    reason = QCoreApplication::translate("PREFMENU", "The file %1.",
                                                         "\"The file is a link.\"")
                                 .arg(file.reason);
                    break;
                }
                reason = QCoreApplication::translate("PREFMENU",
                                                     "The file could not be found or opened.");
                break;
            case QImageReader::UnsupportedFormatError:
                reason = QCoreApplication::translate(
                    "PREFMENU", "The file is not a picture this program can read.");
                break;
            default:
                reason = QCoreApplication::translate(
                    "PREFMENU",
                    "The file is damaged, or the picture is too large for the memory available.");
                break;
        }
        *whyNot = QCoreApplication::translate(
                      "PREFMENU",
                      "The picture %1 could not be loaded. %2 The picture shown before "
                      "has been kept.")
                      .arg(QDir::toNativeSeparators(path), reason);
    }
    return std::nullopt;
}
