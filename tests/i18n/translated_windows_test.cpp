// SPDX-License-Identifier: GPL-3.0-or-later
// What a translation changes in the windows: German, French and Spanish
// captions on the key windows, the card's caption as one sentence, the sign a
// language's schools write, and a decimal comma in the answer box. English
// stays as it is.
#include "factpractice/certificate_window.h"
#include "factpractice/session_summary.h"
#include "platform/basic_text.h"
#include "platform/language.h"
#include "platform/panel3d.h"
#include "practice/answer_pause.h"
#include "practice/flash_card_window.h"
#include "practice/times_tables.h"
#include "progress/class_view_data.h"
#include "progress/progress_data.h"
#include "tests/i18n/language_guard.h"
#include "tests/support/test_program.h"

#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTextBrowser>
#include <QToolButton>

namespace {

// Runs real windows and report functions under a chosen language and compares what they show with
// fixed texts. A LanguageGuard is made before the TestProgram, so the windows are built in that
// language and are gone again before the guard returns to English. The last test goes further and
// plays a whole practice run through a script of waiting steps. This helper gives an empty string
// for a panel that is not found, so a renamed panel fails the comparison instead of crashing the
// test.
QString caption(QWidget* window, const char* panel) {
    Panel3D* p = control<Panel3D>(window, QLatin1String(panel));
    return p ? p->caption() : QString();
}

// The texts are UTF-8 bytes, so they have to be read with QString::fromUtf8; reading them as
// Latin-1 would break "ü" and the signs.
struct Spoken {
    const char* code;
    const char* mainMenuTitle;
    const char* practice;
    const char* addition;
    const char* runTest;
    const char* returnTip;
    const char* score;   // the card's caption after 3 right and 1 wrong
    const char* bottom;  // the card's bottom number for "x 7"
};

const Spoken kSpoken[] = {
    {"de", "Numerola Hauptmenü", "Mit Karten üben", "Plus", "Test machen", "Zurück zum Hauptmenü",
     "Plus    Richtig  3  Falsch  1", "\u00b7 7"},
    {"fr", "Menu de Numerola", "S'entraîner", "Addition", "Faire un test", "Retour au menu",
     "Addition    Juste  3  Faux  1", "\u00d7 7"},
    {"es", "Menú de Numerola", "Practicar con tarjetas", "Suma", "Hacer una prueba",
     "Volver al menú", "Suma    Bien  3  Mal  1", "\u00d7 7"},
    {"en", "Numerola Main Menu", "Practice Flash Cards", "Addition", "Run Test",
     "Return to Main Menu", "Addition    Correct  3  Incorrect  1", "x 7"},
};

// As "numerola --language CODE" chooses, whatever the desktop speaks.
QString chosenBy(const char* code) {
    // Goes through the same two steps as the command line, so the "en" row stays English on a
    // German desktop too: a request beats the desktop's languages.
    return language::choose(language::requested({"numerola", "--language", code}),
                            QLocale::system().uiLanguages(), language::shipped())
        .language;
}

TEST(TranslatedWindowsTest, TheChosenLanguageCaptionsTheKeyWindows) {
    for (const Spoken& l : kSpoken) {
        SCOPED_TRACE(l.code);
        LanguageGuard spoken(chosenBy(l.code));
        TestProgram program;
        AppContext& ctx = *program.ctx;
        ctx.windows.show(WindowId::MENUFORM);
        QWidget* menu = ctx.windows.find(WindowId::MENUFORM);
        EXPECT_EQ(caption(menu, "SSPanel8"), QString::fromUtf8(l.mainMenuTitle));
        EXPECT_EQ(caption(menu, "SSPanel1"), QString::fromUtf8(l.practice));
        ctx.windows.show(WindowId::MENURUN);
        EXPECT_EQ(caption(ctx.windows.find(WindowId::MENURUN), "SSPanel1"),
                  QString::fromUtf8(l.addition));
        ctx.windows.show(WindowId::TESTMENU);
        EXPECT_EQ(caption(ctx.windows.find(WindowId::TESTMENU), "SSPanel1"),
                  QString::fromUtf8(l.runTest));

        Form1& card = ctx.windows.get<Form1>();
        auto* back = control<QToolButton>(
            &card, QStringLiteral("Toolbar1Button%1").arg(Form1::kReturnToMenu));
        // Stops the test here if the button is missing, because the next line dereferences it.
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->toolTip(), QString::fromUtf8(l.returnTip));
        // The score comes from the program's state, not from answers given: 3 and 1 turn into
        // "Richtig  3  Falsch  1" in the German row.
        program.state().CorrectCount = 3;
        program.state().IncorrectCount = 1;
        EXPECT_EQ(scoreCaption(program.state(), Operation::Addition), QString::fromUtf8(l.score));
        // The caller passes the English sign in each language and the card translates it on
        // display: "x 7" shows as "· 7" in German, as "× 7" in French and Spanish, and unchanged
        // in English.
        card.showProblem(QStringLiteral(" 56"), QStringLiteral("x 7"));
        EXPECT_EQ(control<QLineEdit>(&card, "Text2")->text(), QString::fromUtf8(l.bottom));
    }
}

// The new windows and reports speak the language, with its dates and signs;
// what they write to files keeps its English words and ISO dates, so that a
// class folder stays one folder.
TEST(TranslatedWindowsTest, CertificateSummaryAndReportsSpeakItWhileFilesKeepTheirWords) {
    const struct {
        const char* code;
        const char* sentence;
        const char* summaryFirst;
        const char* period;
        const char* certificateDate;
    } cases[] = {
        {"de", "Anna kann alle Malaufgaben bis 12 \u00b7 12 auswendig.", "Mal bis 12",
         "diese Woche (14. Dezember 2026 bis 20. Dezember 2026)", "14. Dezember 2026"},
        {"fr", "Anna sait par c\u0153ur toutes les multiplications jusqu'\u00e0 12 \u00d7 12.",
         "Multiplication jusqu'\u00e0 12",
         "cette semaine (du 14 d\u00e9cembre 2026 au 20 d\u00e9cembre 2026)",
         "14 d\u00e9cembre 2026"},
        {"en", "Anna knows every multiplication fact up to 12 x 12 by heart.",
         "Multiplication to 12", "this week (14 December 2026 to 20 December 2026)",
         "14 December 2026"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        LanguageGuard spoken(QString::fromLatin1(c.code));
        EXPECT_EQ(
            factpractice::certificateSentence(QStringLiteral("Anna"), Operation::Multiplication,
                                              facts::FactRange::ToTwelve),
            QString::fromUtf8(c.sentence));
        factpractice::SessionSummary summary;
        summary.student = QStringLiteral("Anna");
        summary.operation = Operation::Multiplication;
        summary.range = facts::FactRange::ToTwelve;
        // value(0) yields an empty string for an empty list, so a summary without lines fails the
        // comparison rather than reading out of bounds.
        EXPECT_EQ(factpractice::summaryLines(summary).value(0), QString::fromUtf8(c.summaryFirst));
        // A Monday to Sunday week with both end days included: the text names the 14th and the
        // 20th.
        const progress::Period week{progress::PeriodKind::Week, QDate(2026, 12, 14),
                                    QDate(2026, 12, 20)};
        EXPECT_EQ(progress::periodText(week), QString::fromUtf8(c.period));

        TestProgram program;
        program.ctx->windows.show(WindowId::FactCertificate);
        auto& certificate = program.ctx->windows.get<CertificateWindow>();
        certificate.showCertificate(QStringLiteral("Anna"), Operation::Multiplication,
                                    facts::FactRange::ToTwelve, QDate(2026, 12, 14));
        auto* text = certificate.findChild<QTextBrowser*>();
        // The certificate's text is searched, not compared whole, so its other wording may change
        // without touching this test; the date has to appear in the language's long form.
        ASSERT_NE(text, nullptr);
        EXPECT_TRUE(text->toPlainText().contains(QString::fromUtf8(c.certificateDate)))
            << text->toPlainText().toStdString();

        // The exports: English words and ISO dates in every language.
        progress::TestResult test;
        // Built by hand while the language is still installed, so a translated operation name or a
        // localised date in the export would show up here.
        test.date = QDate(2026, 12, 14);
        test.testName = QStringLiteral("TIMES");
        test.operation = Operation::Multiplication;
        test.time = QDateTime(test.date, QTime(9, 0));
        test.answered = 20;
        const QByteArray tests = progress::testsCsv({test});
        EXPECT_TRUE(tests.contains("2026-12-14,09:00:00,TIMES,multiplication,")) << tests.data();
        progress::StudentRow row;
        row.name = QStringLiteral("Anna");
        row.tests = 3;
        row.lastDate = QDate(2026, 12, 14);
        // Multiplication sits at index 2, and the operations before it stay at their defaults.
        // That is why the expected row has a run of empty fields ahead of "80,up".
        row.operations[2] =
            progress::OperationFigures{Operation::Multiplication, 3, 80, progress::Trend::Up};
        const QByteArray classList = progress::classCsv({row});
        EXPECT_TRUE(classList.contains(",multiplication trend,")) << classList.data();
        EXPECT_TRUE(classList.contains("Anna,3,,2026-12-14,0,,,,,,,80,up,0,")) << classList.data();
    }
}

// The desktop list holds "de", which is shipped, yet the window must come up in English: an
// unknown request is not replaced by the desktop's language.
TEST(TranslatedWindowsTest, AnUnknownCodeSpeaksEnglish) {
    const language::Choice choice = language::choose(
        language::requested({"numerola", "--language=xx"}), {"de"}, language::shipped());
    EXPECT_EQ(choice.language, language::kEnglish);
    LanguageGuard spoken(choice.language);
    TestProgram program;
    program.ctx->windows.show(WindowId::MENUFORM);
    EXPECT_EQ(caption(program.ctx->windows.find(WindowId::MENUFORM), "SSPanel1"),
              "Practice Flash Cards");
}

// The locale is an argument here, so the default one plays no part. Reading stops at the first
// character that no longer fits: "2,5,1" gives 2.5 in German, and "2,5" gives 2 in English. A
// point still counts as a decimal point in German, so "1.000,5" reads as 1.000 and stops at the
// comma. Empty text gives 0.
TEST(DecimalCommaTest, ACommaReadsAsTheDecimalPointOnlyWhereTheLocaleWritesOne) {
    const QLocale german(QLocale::German, QLocale::Germany);
    const QLocale french(QLocale::French, QLocale::France);
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const struct {
        const char* typed;
        QLocale locale;
        double value;
    } cases[] = {
        {"2,5", german, 2.5},   {"2.5", german, 2.5},  {" 2,5", french, 2.5},
        {",5", german, 0.5},    {"12", german, 12},    {"2,5,1", german, 2.5},
        {"2,5", english, 2},    {"2.5", english, 2.5}, {"2,5", QLocale::c(), 2},
        {"1.000,5", german, 1}, {"", german, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " in " + c.locale.name().toStdString());
        EXPECT_EQ(basic::answerValue(QString::fromLatin1(c.typed), c.locale), c.value);
    }
}

// A times table of 0.5 has answers with a decimal fraction: in German the
// child types "2,5" and the card takes it; in English "2,5" still reads as 2
// and only "2.5" is right.
TEST(DecimalCommaTest, AGermanChildAnswersWithACommaAndAnEnglishOneWithAPoint) {
    for (const bool german : {true, false}) {
        SCOPED_TRACE(german ? "de" : "en");
        LanguageGuard spoken(german ? "de" : "en");
        // Set after the guard, because installing a language may leave the desktop's own region in
        // place; this fixes the decimal sign for both runs.
        QLocale::setDefault(german ? QLocale(QLocale::German, QLocale::Germany)
                                   : QLocale(QLocale::English, QLocale::UnitedStates));
        // Takes its argument by value because replace() changes the string in place. In the German
        // run ".5" becomes ",5".
        const auto written = [german](QString number) {
            return german ? number.replace('.', ',') : number;
        };
        TestProgram program;
        AppContext& ctx = *program.ctx;
        ctx.windows.show(WindowId::TESTMENU);
        program.state().RandomSoundOn = 0;
        Form1& card = ctx.windows.get<Form1>();
        card.setPause(1);
        // Has to be queued before the practice starts, since the run asks for the table's number
        // itself and the test cannot step in by then.
        program.prompts.expectInput(written(QStringLiteral(".5")));
        QLineEdit* top = control<QLineEdit>(&card, "Text1");
        QLineEdit* answer = control<QLineEdit>(&card, "Text3");
        // Text1 holds two spaces and then the number, so the comparison includes them; without
        // them no step would ever find its problem.
        const auto showing = [&](int n) {
            return top->text() == QStringLiteral("  ") + basic::numberText(n);
        };
        UiScript script(ctx);
        // Each step waits for its own problem before typing. n is captured by value because the
        // steps run later, inside the practice, when the loop variable is gone.
        for (int n = 1; n <= 4; ++n)
            script.when([&, n] { return showing(n); },
                        [&, n] { QTest::keyClicks(answer, written(timesTableAnswer(n, 0.5))); });
        // The fifth answer is 5 x 0.5 = 2.5. Both runs type the comma on purpose: German reads 2.5
        // and the card moves on to 6, English reads 2 and stays on 5.
        script.when([&] { return showing(5); },
                    [&] { QTest::keyClicks(answer, QStringLiteral("2,5")); });
        if (!german)
            script.then([&] {
                EXPECT_TRUE(showing(5)) << "2,5 taken as 2.5 in English";
                // The box still holds "2,5"; without clearing it the new keys would be added to
                // the old text and the answer would not read as 2.5.
                answer->clear();
                QTest::keyClicks(answer, QStringLiteral("2.5"));
            });
        // Seeing 6 proves that the fifth answer was taken. The click then ends the practice.
        script.when([&] { return showing(6); },
                    [&] { control<QPushButton>(&card, "Command2")->click(); });
        // Must come before the practice call, which returns only when the run is over; the
        // script's steps work while it is running.
        script.start();
        runTimesTablePractice(ctx);
        // Catches a run that ended early, where steps still waiting would otherwise go unnoticed
        // along with their checks.
        EXPECT_TRUE(script.finished());
    }
}

}  // namespace
