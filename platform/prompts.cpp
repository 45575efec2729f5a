// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/prompts.h"

#include "platform/program_title.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringList>

// Fills in defaults for prompts, passes them to the virtual show functions, and settles where a
// file may be saved. The public methods pack their arguments into a request, so an implementation
// supplies only the display. askSavePath() builds on saveFile() and then mayReplace(), which asks
// through messageBox().
int Prompts::messageBox(const QString& text, int buttons, const QString& caption) {
    return showMessage({text, buttons, caption.isEmpty() ? style::kProgramTitle : caption});
}

QString Prompts::inputBox(const QString& prompt, const QString& title, const QString& preset) {
    return showInput({prompt, title.isEmpty() ? style::kProgramTitle : title, preset});
}

std::optional<QString> Prompts::openFile(const QString& title, const QString& filter,
                                         const QString& presetName) {
    return showOpenFile({title, filter, presetName});
}

std::optional<QString> Prompts::saveFile(const QString& title, const QString& filter,
                                         const QString& presetName) {
    return showSaveFile({title, filter, presetName});
}

QStringList dialogNameFilters(const QString& filter) {
    const QStringList parts = filter.split(QLatin1Char('|'));
    if (parts.size() < 2)
        return {filter};
    QStringList filters;
    // Takes the parts in pairs: "Wave|*.wav|All|*" gives "Wave (*.wav)" and "All (*)". A last part
    // without a partner is dropped.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        filters << QStringLiteral("%1 (%2)").arg(parts[i], parts[i + 1]);
    return filters;
}

bool mayReplace(Prompts& prompts, const QString& path, const QString& title) {
    // The question is asked only when something exists at the path; an answer other than Yes
    // counts as a refusal.
    return !QFileInfo::exists(path) ||
           prompts.messageBox(
               QCoreApplication::translate("Files", "The file %1 exists already.  Replace it?")
                   .arg(QDir::toNativeSeparators(path)),
               msgbox::kYesNoQuestion, title) == msgbox::kYes;
}

std::optional<QString> askSavePath(Prompts& prompts, const QString& title, const QString& filter,
                                   const QString& presetName) {
    const std::optional<QString> chosen = prompts.saveFile(title, filter, presetName);
    // A preset such as "*.tst" accepted unedited comes back as a pattern, and a path ending in a
    // slash has no file name. Both are treated like Cancel, before any question about replacing.
    if (!chosen || QFileInfo(*chosen).fileName().isEmpty() ||
        QFileInfo(*chosen).fileName().contains(QLatin1Char('*')))
        return std::nullopt;
    if (!mayReplace(prompts, *chosen, title))
        return std::nullopt;
    return chosen;
}
