// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QTranslator>

namespace language {
namespace {

// The module keeps no record of its own of the language in use. The installed translators are
// children of the application object, and the default QLocale holds the number and date formats.
// `install` sets both, and the text functions below read both each time they are called, so their
// answers follow the last `install`.
const QString kResourceFolder = QStringLiteral(":/i18n");
// Both Qt's translator and the program's carry this object name, which is how they are found again
// to be removed.
const QString kTranslatorName = QStringLiteral("numerolaTranslator");

// "de_AT.UTF-8", "de-AT" and "DE" give "de"; "C" and "POSIX" give "en", as
// does an empty code.
QString languageOf(QString code) {
    code = code.trimmed();
    // Cuts at the first separator, whichever it is: in "de_AT.UTF-8" that is the "_" at 2, which
    // leaves "de".
    const qsizetype cut = code.indexOf(QRegularExpression(QStringLiteral("[-_.@]")));
    if (cut >= 0)
        code.truncate(cut);
    code = code.toLower();
    if (code.isEmpty() || code == QLatin1String("c") || code == QLatin1String("posix"))
        return kEnglish;
    return code;
}

void removeInstalled() {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return;
    // `findChildren` returns a list of its own, so deleting a translator does not disturb the
    // loop.
    for (QTranslator* translator :
         app->findChildren<QTranslator*>(kTranslatorName, Qt::FindDirectChildrenOnly)) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

// The application owns a translator that was installed; one that fails to load or install is
// deleted here, so that none lingers under the shared name.
bool installFrom(const QString& file, const QString& folder) {
    auto* translator = new QTranslator(QCoreApplication::instance());
    translator->setObjectName(kTranslatorName);
    if (translator->load(file, folder) && QCoreApplication::installTranslator(translator))
        return true;
    delete translator;
    return false;
}

}  // namespace

QStringList shipped() {
    QStringList languages;
    // "numerola_" is 9 characters and ".qm" 3: "numerola_de.qm" has 14, so `mid(9, 2)` gives "de".
    for (const QString& name :
         QDir(kResourceFolder)
             .entryList({QStringLiteral("numerola_*.qm")}, QDir::Files, QDir::Name))
        languages << name.mid(9, name.size() - 12);
    return languages;
}

QString requested(const QStringList& arguments) {
    // Starts at 1 to pass over the program's own name. The first match wins, and a "--language"
    // with nothing after it is ignored.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == QLatin1String("--language") && i + 1 < arguments.size())
            return arguments[i + 1];
        // "--language=" alone gives an empty code, which `choose` treats as no request.
        if (argument.startsWith(QLatin1String("--language=")))
            return argument.mid(11);
    }
    return {};
}

Choice choose(const QString& requested, const QStringList& uiLanguages,
              const QStringList& available) {
    if (!requested.isEmpty()) {
        const QString wanted = languageOf(requested);
        if (wanted == kEnglish || available.contains(wanted))
            return {wanted, {}};
        return {kEnglish, QStringLiteral("numerola: there is no translation for the language "
                                         "\"%1\"; the program speaks English.")
                              .arg(requested)};
    }
    // The desktop's order decides: "it-IT", "de-DE" gives "de" when only German is built in, while
    // an English entry ahead of it ends the search.
    for (const QString& code : uiLanguages) {
        const QString candidate = languageOf(code);
        if (candidate == kEnglish || available.contains(candidate))
            return {candidate, {}};
    }
    return {kEnglish, {}};
}

bool install(const QString& language) {
    removeInstalled();
    const QLocale system = QLocale::system();
    if (language == kEnglish || language.isEmpty()) {
        QLocale::setDefault(system);
        return true;
    }
    const QLocale spoken(language);
    // An Austrian desktop keeps its own formats for "de", where `spoken` alone would bring those
    // of Germany.
    QLocale::setDefault(system.language() == spoken.language() ? system : spoken);
    // Qt's own texts first, so the program's win where both have one.
    installFrom(QStringLiteral("qtbase_") + language,
                QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    // Only this load decides the result; without Qt's file, just Qt's own texts stay English. On
    // failure Qt's translator must go too, or its dialogs would be translated in an otherwise
    // English program.
    if (installFrom(QStringLiteral("numerola_") + language, kResourceFolder))
        return true;
    removeInstalled();
    QLocale::setDefault(system);
    return false;
}

QString current() {
    const QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return kEnglish;
    // Qt's translator has the same object name, so the file path tells the two apart.
    for (const QTranslator* translator :
         app->findChildren<QTranslator*>(kTranslatorName, Qt::FindDirectChildrenOnly))
        if (translator->filePath().contains(QLatin1String("numerola_")))
            return translator->language().isEmpty() ? kEnglish : languageOf(translator->language());
    return kEnglish;
}

bool singular(int count) {
    return count == 1 || (count == 0 && current() == QLatin1String("fr"));
}

QString dateText(const QDate& date, const QString& englishFormat) {
    if (current() == kEnglish)
        return date.toString(englishFormat);
    return QLocale().toString(date, QLocale::ShortFormat);
}

QString longDateText(const QDate& date) {
    const QString format = QCoreApplication::translate("Dates", "d MMMM yyyy");
    // English keeps its own month names on a desktop of another language,
    // whose locale is the default then.
    if (current() == kEnglish)
        return QLocale(QLocale::English).toString(date, format);
    return QLocale().toString(date, format);
}

// Must branch as `dateText` does, or a date box would differ from the dates written beside it.
QString dateFormat(const QString& englishFormat) {
    if (current() == kEnglish)
        return englishFormat;
    return QLocale().dateFormat(QLocale::ShortFormat);
}

QString dateTimeText(const QDateTime& time, const QString& englishFormat) {
    if (current() == kEnglish)
        return time.toString(englishFormat);
    return QLocale().toString(time, QLocale::ShortFormat);
}

}  // namespace language
