// SPDX-License-Identifier: GPL-3.0-or-later
// The results window: its honor roll, Continue's stored result, Print and
// Clear Honor Roll.
#include "records/results_window.h"

#include "platform/panel3d.h"
#include "platform/twips.h"
#include "records/test_session.h"
#include "testing/test_runner.h"
#include "tests/support/test_program.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QProcess>

namespace {

// Drives the results window as a user would, by clicking its panels, and checks the files,
// messages and widgets that result. HROLL.DAT has to be in place before the window is fetched,
// because a missing roll is reported while the window loads; a graded session is then handed over
// through the context, and Command1 (Continue) stores the result and the honor roll. Command2
// prints and Command3 clears the roll. Messages are scripted, so each one a test expects is queued
// before the step that raises it. The last test does without the fixture and prints through a
// context of its own into a PDF file.
class ResultsWindowTest : public ProgramTest {
protected:
    NUMREG7& open(const QByteArray& honorRoll) {
        program.writeFile(QStringLiteral("HROLL.DAT"), honorRoll);
        return ctx().windows.get<NUMREG7>();
    }
    // A graded result as the runner hands it to the window.
    void graded(NUMREG7&, const QString& name, Single percent) {
        // Only the student, test file and percent are filled in; the rest of the session keeps its
        // defaults. The window parameter is not used in the body, but it makes the caller open the
        // window first.
        auto session = std::make_shared<records::TestSession>();
        session->student = name;
        session->testFile = QStringLiteral("ADDS.TST");
        session->score.percentCorrect = percent;
        // Set as during a real test, so that a later check for False shows that Continue has reset
        // it.
        state().TestInProgress = True;
        showSessionInResults(ctx(), session);
    }
};

}  // namespace

TEST_F(ResultsWindowTest, ControlsAtLoad) {
    NUMREG7& w = open("");
    auto caption = [&w](const char* name) {
        return control<Panel3D>(&w, QLatin1String(name))->caption();
    };
    EXPECT_EQ(caption("Label1"), QStringLiteral("% Correct"));
    EXPECT_EQ(caption("Label2"), QStringLiteral("% Incorrect"));
    EXPECT_EQ(caption("label4"), QStringLiteral("Correct"));
    EXPECT_EQ(caption("Label7"), QStringLiteral("Not finished"));
    EXPECT_EQ(caption("Label13"), QStringLiteral("CONGRATULATIONS"));
    EXPECT_EQ(caption("Command3"), QStringLiteral("Clear Honor Roll"));
    auto* banner = control<Panel3D>(&w, QStringLiteral("Label13"));
    EXPECT_EQ(banner->textColor(), QColor(0x80, 0x00, 0x80));
    // isHidden() tells whether the widget itself was hidden; isVisible() would also be false just
    // because its window is not shown.
    EXPECT_TRUE(banner->isHidden());
    auto* face = control<QLabel>(&w, QStringLiteral("Image1"));
    EXPECT_TRUE(face->isHidden());
    EXPECT_FALSE(face->pixmap().isNull());
    auto* redo = control<QCheckBox>(&w, QStringLiteral("Check1"));
    EXPECT_EQ(redo->text(), QStringLiteral("Redo incorrect problems"));
    EXPECT_FALSE(redo->isChecked());
    // A twip is 1/1440 inch, so at 96 dots per inch 15 of them make a pixel, and 1215 by 390 twips
    // come to 81 by 26 pixels.
    EXPECT_EQ(control(&w, QStringLiteral("Command1"))->geometry(),
              twips::rect(3480, 3690, 1215, 390));
    EXPECT_EQ(control(&w, QStringLiteral("Panel3d1"))->geometry(),
              twips::rect(5475, 495, 2280, 2145));
    // Every caption fits its panel, in the window's sans serif font.
    for (Panel3D* p : w.findChildren<Panel3D*>()) {
        EXPECT_LE(QFontMetrics(p->font()).horizontalAdvance(p->caption()), p->width())
            << p->objectName().toStdString();
        EXPECT_EQ(p->font().family(), w.font().family()) << p->objectName().toStdString();
    }
    EXPECT_LE(QFontMetrics(redo->font()).horizontalAdvance(redo->text()) + 20, redo->width());
    // An honor roll that exists but is empty raises no message; only a missing one does.
    EXPECT_TRUE(program.prompts.shown().empty());
}

TEST_F(ResultsWindowTest, HonorRollEntriesComeBackUnchanged) {
    // Commas, quotes and leading blanks belong to the entry: each line is taken whole and not
    // split into fields.
    NUMREG7& w = open("Mary 95%\r\n  Lee, \"Jo\" 100%\r\n\r\nBo 91%\r\n");
    EXPECT_EQ(w.honorRoll(),
              (QStringList{QStringLiteral("Mary 95%"), QStringLiteral("  Lee, \"Jo\" 100%"),
                           QString(), QStringLiteral("Bo 91%")}));
    // 50 percent earns no entry, so the file written by Continue shows only what became of the old
    // rows.
    graded(w, QStringLiteral("Ann"), 50);
    clickOn(control<Panel3D>(&w, QStringLiteral("Command1")));
    // The empty row is left out; the entries after it are kept.
    EXPECT_EQ(program.readFile(QStringLiteral("HROLL.DAT")),
              QByteArray("Mary 95%\r\n  Lee, \"Jo\" 100%\r\nBo 91%\r\n"));
}

TEST_F(ResultsWindowTest, ContinueAppendsAtTheRecordNumberRule) {
    // One whole record: 95.4 is stored as "95" and a blank, and ADDS.TST loses its extension and
    // is padded to 30 bytes.
    const QByteArray record = "95 12-13-26ADDS                          ";
    const struct {
        const char* what;
        QByteArray before;
        QByteArray after;
    } cases[] = {
        {"new file", {}, record},
        {"3 records", QByteArray(123, 'r'), QByteArray(123, 'r') + record},
        {"damaged", QByteArray(130, 'd'), QByteArray(123, 'd') + record},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // An empty `before` means no file at all, so the file of the previous pass has to go.
        QFile::remove(program.path(QStringLiteral("Mary.RLT")));
        if (!c.before.isEmpty())
            program.writeFile(QStringLiteral("Mary.RLT"), c.before);
        NUMREG7& w = open("");
        graded(w, QStringLiteral("Mary"), 95.4f);
        clickOn(control<Panel3D>(&w, QStringLiteral("Command1")));
        // No event loop runs here, so the closed window's deletion is delivered by hand. After
        // this `w` must not be used, and the next pass opens a new window.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(program.readFile(QStringLiteral("Mary.RLT")), c.after);
        EXPECT_FALSE(ctx().windows.existing<NUMREG7>());
        EXPECT_EQ(state().TestInProgress, False);
    }
}

TEST_F(ResultsWindowTest, FailuresToStoreAreToldByFileName) {
    NUMREG7& w = open("");
    // A folder with the results file's name makes storing fail, since a folder cannot be opened
    // for writing.
    QDir().mkdir(QStringLiteral("Mary.RLT"));
    graded(w, QStringLiteral("Mary"), 80);
    // An entry not yet on disk gives the last check its meaning: had the roll been saved in spite
    // of the failure, the file would hold "Bo 99%".
    w.addToHonorRoll(QStringLiteral("Bo 99%"));
    program.prompts.expectMessage();
    clickOn(control<Panel3D>(&w, QStringLiteral("Command1")));
    ASSERT_EQ(program.prompts.shown().size(), 1u);
    EXPECT_TRUE(program.prompts.shown()[0].text.contains(QStringLiteral("Mary.RLT")));
    EXPECT_EQ(program.prompts.shown()[0].buttons, msgbox::kOkExclamation);
    // The honor roll names no result that is not kept.
    EXPECT_EQ(program.readFile(QStringLiteral("HROLL.DAT")), QByteArray());
}

TEST_F(ResultsWindowTest, MissingHonorRollIsToldAndThenCreated) {
    // Queued before the window is fetched, because the message comes up while it loads.
    program.prompts.expectMessage();
    NUMREG7& w = ctx().windows.get<NUMREG7>();
    const PromptRecord& shown = program.prompts.shown().at(0);
    EXPECT_EQ(shown.text,
              QStringLiteral("The honor roll file wasn't found.  A new one will be created."));
    EXPECT_EQ(shown.buttons, msgbox::kOkOnly);
    EXPECT_EQ(shown.caption, QStringLiteral("Numerola"));
    // 70 percent earns no entry, so the new roll file exists but is empty.
    graded(w, QStringLiteral("Mary"), 70);
    clickOn(control<Panel3D>(&w, QStringLiteral("Command1")));
    EXPECT_TRUE(QFile::exists(program.path(QStringLiteral("HROLL.DAT"))));
    EXPECT_EQ(program.readFile(QStringLiteral("HROLL.DAT")), QByteArray());
}

TEST_F(ResultsWindowTest, ClearHonorRollActsOnlyOnOk) {
    NUMREG7& w = open("Mary 95%\r\nBo 91%\r\n");
    program.prompts.expectMessage(msgbox::kCancel);
    clickOn(control<Panel3D>(&w, QStringLiteral("Command3")));
    const PromptRecord& asked = program.prompts.shown().at(0);
    EXPECT_EQ(asked.text,
              QStringLiteral("Click the OK button to erase all names from the Honor Roll."));
    EXPECT_EQ(asked.buttons, msgbox::kOkCancelExclamation);
    EXPECT_EQ(asked.caption, QStringLiteral("New Honor Roll"));
    EXPECT_EQ(control<QListWidget>(&w, QStringLiteral("List1"))->count(), 2);
    EXPECT_EQ(program.readFile(QStringLiteral("HROLL.DAT")), QByteArray("Mary 95%\r\nBo 91%\r\n"));

    program.prompts.expectMessage(msgbox::kOk);
    clickOn(control<Panel3D>(&w, QStringLiteral("Command3")));
    EXPECT_EQ(control<QListWidget>(&w, QStringLiteral("List1"))->count(), 0);
    // 70 percent adds no entry of its own, so a size of 0 after Continue shows that neither old
    // name came back when the roll was saved.
    graded(w, QStringLiteral("Mary"), 70);
    clickOn(control<Panel3D>(&w, QStringLiteral("Command1")));
    EXPECT_TRUE(QFile::exists(program.path(QStringLiteral("HROLL.DAT"))));
    EXPECT_EQ(QFile(program.path(QStringLiteral("HROLL.DAT"))).size(), 0);
}

TEST_F(ResultsWindowTest, PrintHidesTheButtonsOnlyWhilePrinting) {
    NUMREG7& w = open("Mary 95%\r\n");
    w.show();
    auto* redo = control<QCheckBox>(&w, QStringLiteral("Check1"));
    auto* correct = control<Panel3D>(&w, QStringLiteral("Label1"));
    auto* rollTitle = control<Panel3D>(&w, QStringLiteral("Label19"));
    QWidget* buttons[] = {control(&w, QStringLiteral("Command1")),
                          control(&w, QStringLiteral("Command2")),
                          control(&w, QStringLiteral("Command3"))};
    // State that differs from the usual is set up before printing: a hidden check box and red
    // text. Putting everything back to defaults, or showing every control again, would fail the
    // checks below.
    redo->hide();
    correct->setTextColor(Qt::red);
    const QColor label19Back = rollTitle->backColor();
    program.printer.works = true;
    clickOn(buttons[1]);
    ASSERT_EQ(program.printer.images.size(), 1u);
    EXPECT_EQ(program.printer.images[0].size(), w.grab().size());
    for (QWidget* b : buttons)
        EXPECT_FALSE(b->isHidden());
    EXPECT_TRUE(redo->isHidden());
    EXPECT_EQ(correct->textColor(), QColor(Qt::red));
    EXPECT_EQ(rollTitle->backColor(), label19Back);

    // The printed image shows no buttons: its pixels where Continue lies match
    // the window's background.
    const QImage printed = program.printer.images[0];
    // The image has the size of the window, so a position in the window can be used in it
    // unchanged.
    const QPoint inContinue = buttons[0]->geometry().center();
    EXPECT_EQ(printed.pixelColor(inContinue), w.palette().color(QPalette::Window));

    // The second round fails to print, this time with the check box shown: the controls must come
    // back after a failure too, and the window must stay open.
    program.printer.works = false;
    redo->show();
    program.prompts.expectMessage();
    clickOn(buttons[1]);
    EXPECT_EQ(program.prompts.shown().back().text,
              QStringLiteral("No printer is set up on this computer, so nothing was printed."));
    EXPECT_FALSE(redo->isHidden());
    EXPECT_FALSE(buttons[0]->isHidden());
    EXPECT_TRUE(w.isVisible());
}

TEST(ResultsWindowPdf, PrintIntoAPdfFileGivesOnePage) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("results.pdf"));
    ScriptedPrompts prompts;
    FakeSoundPlayer sound;
    FixedClock clock;
    ScriptedRandom random;
    // The context is built on the objects declared above it, so they must outlive it; locals are
    // destroyed in reverse order.
    PdfFilePrinter printer(pdf);
    FakeExit exit;
    AppContext ctx(prompts, sound, clock, random, printer, exit);
    prompts.expectMessage();  // no honor roll in the test's directory
    // The current directory belongs to the whole process, so it is put back after the window is
    // gone and before the temporary folder is removed.
    const QString previous = QDir::currentPath();
    QDir::setCurrent(dir.path());
    {
        NUMREG7 window(ctx);
        auto* redo = control<QCheckBox>(&window, QStringLiteral("Check1"));
        QWidget* print = control(&window, QStringLiteral("Command2"));
        redo->hide();
        window.show();
        clickOn(print);
        EXPECT_TRUE(redo->isHidden());
        EXPECT_FALSE(print->isHidden());
    }
    QDir::setCurrent(previous);
    ASSERT_TRUE(QFile::exists(pdf));
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    // Without the tool the wait fails and the rest is skipped; the checks on the window and on the
    // file's existence have been made by then.
    if (!info.waitForFinished(10000) || info.exitCode() != 0)
        GTEST_SKIP() << "pdfinfo is not available";
    const QString out = QString::fromUtf8(info.readAllStandardOutput());
    // The line break in the pattern keeps a count such as 10 from passing as 1.
    EXPECT_TRUE(out.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))))
        << out.toStdString();

    // The page carries the window's image: much of it is the window's grey.
    QProcess render;
    // With -singlefile the tool adds no page number to the name, so the output is page.png. The
    // low resolution keeps the pixel loop short.
    render.start(QStringLiteral("pdftoppm"),
                 {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("20"),
                  QStringLiteral("-singlefile"), pdf, dir.filePath(QStringLiteral("page"))});
    ASSERT_TRUE(render.waitForFinished(10000));
    const QImage page(dir.filePath(QStringLiteral("page.png")));
    ASSERT_FALSE(page.isNull());
    int grey = 0;
    // Each pixel whose red and blue both lie within 7 of 0xC0, that is 185 to 199, adds one; green
    // is not looked at. More than a tenth of the page must match, which a blank white page would
    // not.
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            grey += qAbs(page.pixelColor(x, y).red() - 0xC0) < 8 &&
                    qAbs(page.pixelColor(x, y).blue() - 0xC0) < 8;
    EXPECT_GT(grey, page.width() * page.height() / 10);
}
