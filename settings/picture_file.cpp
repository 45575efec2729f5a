#include "settings/picture_file.h"

#include <QDir>
#include <QImage>
#include <QImageReader>

std::optional<QPixmap> readPicture(const QString& path, QString* whyNot) {
    QImageReader reader(path);
    // The file's contents decide the format, so a bitmap with an odd
    // extension still loads.
    reader.setDecideFormatFromContent(true);
    QImage image = reader.read();
    if (!image.isNull()) {
        QPixmap picture = QPixmap::fromImage(std::move(image));
        if (!picture.isNull())
            return picture;
    }
    if (whyNot) {
        QString reason;
        switch (reader.error()) {
            case QImageReader::FileNotFoundError:
                reason = QStringLiteral("The file could not be found or opened.");
                break;
            case QImageReader::UnsupportedFormatError:
                reason = QStringLiteral("The file is not a picture this program can read.");
                break;
            default:
                reason = QStringLiteral(
                    "The file is damaged, or the picture is too large for the memory available.");
                break;
        }
        *whyNot = QStringLiteral(
                      "The picture %1 could not be loaded. %2 The picture shown before "
                      "has been kept.")
                      .arg(QDir::toNativeSeparators(path), reason);
    }
    return std::nullopt;
}
