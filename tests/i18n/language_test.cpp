// SPDX-License-Identifier: GPL-3.0-or-later
// Which language the program speaks: "--language CODE" over the desktop's
// languages, an unknown code answered in English with one line of warning,
// and what a translation changes in the windows (and what it leaves alone).
#include "platform/language.h"
#include "progress/progress_data.h"
#include "tests/i18n/language_guard.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QLocale>

namespace {

// Follows a language code from the program's arguments to the text it produces. requested() picks
// the code out of the arguments, choose() settles it against the desktop's languages and the
// built-in codes, and install(), reached through LanguageGuard, makes it current. Installing can
// also change the default QLocale, which the whole process shares, so a test that touches it has
// to leave it as it found it. The built-in codes are compared as a list, so their order counts as
// well.
const QStringList kBuiltIn = {"de", "es", "fr"};

// A bare "de" without the flag is no request: the result is empty, which choose() takes as leave
// to look at the desktop's languages.
TEST(LanguageTest, TheArgumentNamesTheLanguageInEitherForm) {
    struct Case {
        QStringList arguments;
        QString code;
    } cases[] = {
        {{"numerola", "--language", "de"}, "de"},
        {{"numerola", "--folder", "/srv/class", "--language=fr_FR"}, "fr_FR"},
        {{"numerola", "--folder", "--language"}, ""},  // a folder named so, no code after it
        {{"numerola"}, ""},
        {{"numerola", "de"}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        EXPECT_EQ(language::requested(c.arguments), c.code);
    }
}

// The desktop's languages and the built-in codes are passed in, so the result does not depend on
// the machine. Region, encoding and case drop out: "de_AT.UTF-8" gives "de" and "ES" gives "es".
// An unknown request does not move on to the desktop: "xx" over "de" gives "en" with a warning,
// while "C" gives "en" without one.
TEST(LanguageTest, TheRequestWinsOverTheDesktopAndAnUnknownCodeFallsBackToEnglish) {
    struct Case {
        QString requested;
        QStringList desktop;
        QString spoken;
        bool warned;
    } cases[] = {
        {"de", {"fr-FR"}, "de", false},
        {"de_AT.UTF-8", {}, "de", false},
        {"ES", {}, "es", false},
        {"fr-CA", {"de"}, "fr", false},
        {"en", {"de"}, "en", false},
        {"C", {"de"}, "en", false},
        {"xx", {"de"}, "en", true},
        {"pt_BR", {}, "en", true},
        // No request: the first of the desktop's languages that is spoken.
        {"", {"fr-FR", "de"}, "fr", false},
        {"", {"it-IT", "es-MX", "de"}, "es", false},
        {"", {"en-GB", "de"}, "en", false},
        {"", {"it"}, "en", false},
        {"", {"C"}, "en", false},
        {"", {}, "en", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.requested + " over " + c.desktop.join(',')).toStdString());
        const language::Choice choice = language::choose(c.requested, c.desktop, kBuiltIn);
        EXPECT_EQ(choice.language, c.spoken);
        EXPECT_EQ(!choice.warning.isEmpty(), c.warned);
        if (c.warned) {
            EXPECT_FALSE(choice.warning.contains('\n')) << "one line";
            EXPECT_TRUE(choice.warning.contains(c.requested)) << choice.warning.toStdString();
        }
    }
}

TEST(LanguageTest, GermanFrenchAndSpanishAreBuiltInAndInstallTheirTranslation) {
    EXPECT_EQ(language::shipped(), kBuiltIn);
    for (const QString& code : kBuiltIn) {
        SCOPED_TRACE(code.toStdString());
        {
            // The inner block ends the guard's life, so the check after it reads current() once
            // the destructor has put English back.
            LanguageGuard spoken(code);
            EXPECT_EQ(language::current(), code);
        }
        EXPECT_EQ(language::current(), language::kEnglish);
    }
}

TEST(LanguageTest, NumbersAndDatesFollowTheLanguageUnlessTheDesktopSpeaksItAlready) {
    const QLocale before;
    {
        LanguageGuard spoken("de");
        // A German desktop keeps its own region, such as de_AT, so the name is compared with the
        // system's; on other desktops it is de_DE.
        if (QLocale::system().language() == QLocale::German)
            EXPECT_EQ(QLocale().name(), QLocale::system().name());
        else
            EXPECT_EQ(QLocale().name(), "de_DE");
        EXPECT_EQ(QLocale().decimalPoint(), ",");
    }
    EXPECT_EQ(QLocale().name(), before.name());
}

// A day written out in full, on the certificate and in the reports: English
// keeps its month names when the desktop speaks another language.
TEST(LanguageTest, ADayInFullIsWrittenInTheLanguageSpoken) {
    const QDate day(2026, 12, 14);
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));  // the desktop's
    EXPECT_EQ(language::longDateText(day), "14 December 2026");
    // Restored before the loop, so that the guards below start from the default the test found.
    QLocale::setDefault(before);
    const struct {
        const char* code;
        const char* text;
    } cases[] = {
        {"de", "14. Dezember 2026"}, {"fr", "14 décembre 2026"}, {"es", "14 de diciembre de 2026"}};
    for (const auto& c : cases) {
        LanguageGuard spoken(c.code);
        EXPECT_EQ(language::longDateText(day), QString::fromUtf8(c.text)) << c.code;
    }
}

TEST(LanguageTest, ACountTakesTheSingularAsItsLanguageSays) {
    struct Case {
        QString language;
        int count;
        bool singular;
    };
    // Zero is where the languages part: French counts it as singular, giving "0 one", while the
    // others give "0 many".
    const Case cases[] = {{"en", 0, false}, {"en", 1, true}, {"en", 2, false}, {"de", 0, false},
                          {"es", 0, false}, {"fr", 0, true}, {"fr", 1, true},  {"fr", 2, false}};
    for (const Case& c : cases) {
        LanguageGuard spoken(c.language);
        EXPECT_EQ(language::singular(c.count), c.singular) << c.language.toStdString() << c.count;
        EXPECT_EQ(progress::countText(c.count, "%1 one", "%1 many"),
                  QString(c.singular ? "%1 one" : "%1 many").arg(c.count));
    }
}

}  // namespace
