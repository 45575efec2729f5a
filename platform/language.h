// SPDX-License-Identifier: GPL-3.0-or-later
// The language the program speaks. English is written in the code and needs
// nothing; every other language is a translation built into the program
// (translations/numerola_XX.ts, compiled into the resources under :/i18n)
// and offered only when it is complete. The desktop's languages choose
// (LANGUAGE, LC_ALL, LC_MESSAGES, LANG, as QLocale::uiLanguages() reads
// them), and "--language CODE" overrides them.
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace language {

inline const QString kEnglish = QStringLiteral("en");

// The languages built into the program besides English, such as "de", "es",
// "fr", in that order.
QStringList shipped();

// The code after "--language" (or "--language=CODE") among the arguments;
// empty when none is given.
QString requested(const QStringList& arguments);

struct Choice {
    QString language;  // "en" or one of `shipped`
    QString warning;   // one line for standard error when the request cannot be met
};

// The language to speak: the requested code when it is given ("de",
// "de_AT", "de-AT" and "DE" all mean German; English with a warning when
// there is no translation for it), else the first of the desktop's
// languages that is English or built in, else English.
Choice choose(const QString& requested, const QStringList& uiLanguages,
              const QStringList& available);

// Installs the program's translation of `language` and Qt's own (its
// dialogs' buttons), removing any installed before; English installs none.
// Numbers and dates follow the desktop's locale when it is of the same
// language, else the language's own country (German numbers for German
// texts on an English desktop). Returns false when the program's translation
// could not be loaded; it then speaks English.
bool install(const QString& language);

// The language `install` last set up ("en" before any).
QString current();

// Whether a count takes a sentence's singular form in the language spoken:
// one does in every language shipped, and none does too in French ("0 élève").
bool singular(int count);

// A date (and time) as a person reads it: in English in the program's own
// format `englishFormat`, as it always was; in a translation in the short
// format of the reader's locale ("05.03.24" in German).
QString dateText(const QDate& date, const QString& englishFormat);
QString dateTimeText(const QDateTime& time, const QString& englishFormat);
// A day written out in full as the language spoken writes it: "14 December
// 2026" in English whatever the desktop's language, "14. Dezember 2026" in
// German.
QString longDateText(const QDate& date);
// The format `dateText` writes in: `englishFormat` in English, else the
// short date format of the reader's locale ("dd.MM.yy" in German), for a
// date box to show dates as the windows write them.
QString dateFormat(const QString& englishFormat);

}  // namespace language
