#include "progress/report_files.h"

#include "core/app_context.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace progress {

std::optional<QString> askSavePath(AppContext& ctx, const QString& title, const QString& filter,
                                   const QString& presetName) {
    const std::optional<QString> chosen = ctx.prompts.openFile(title, filter, presetName);
    if (!chosen || QFileInfo(*chosen).fileName().isEmpty() ||
        QFileInfo(*chosen).fileName().contains(QLatin1Char('*')))
        return std::nullopt;
    if (QFileInfo::exists(*chosen) &&
        ctx.prompts.messageBox(QStringLiteral("The file %1 exists already.  Replace it?")
                                   .arg(QDir::toNativeSeparators(*chosen)),
                               msgbox::kYesNoQuestion, title) != msgbox::kYes)
        return std::nullopt;
    return chosen;
}

bool writeWholeFile(const QString& path, const QByteArray& bytes, QString* error) {
    QSaveFile file(path);
    bool ok = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
    if (ok)
        ok = file.commit();
    else
        file.cancelWriting();
    if (!ok && error)
        *error = QStringLiteral("The file %1 could not be written: %2")
                     .arg(QDir::toNativeSeparators(path), file.error() == QFileDevice::NoError
                                                              ? QStringLiteral("the disk is full")
                                                              : file.errorString());
    return ok;
}

}  // namespace progress
