// SPDX-License-Identifier: GPL-3.0-or-later
// Continue on the results window when the disk fails: the honor roll and the
// student's result cannot be stored. Each file is named in a message, the
// program goes on to the testing menu, and what was stored before stays
// whole, byte for byte.
#include "records/result_record.h"
#include "testing/testing_menu.h"
#include "tests/support/faults.h"
#include "tests/testing/run_support.h"

using namespace runsupport;

namespace {

// Each file is longer than the lock file beside them, so a disk that has
// room for neither file to grow still has room for the lock.
const QByteArray kStoredRoll =
    QByteArray("Ben 95%\r\nCarla 92%\r\nDmitri 91%\r\nEve 100%\r\n").repeated(5);

class ResultsWindowFaults : public ProgramTest {
protected:
    // A graded run of two sums, both right, for Anna, up to the results window.
    NUMREG7& runToResults() {
        state().SoundOn = 0;
        program.writeFile("HROLL.DAT", kStoredRoll);
        storedResults = results::recordBytes(
                            results::buildRecord(70, QDate(2024, 3, 5), QStringLiteral("OLD.TST")))
                            .repeated(5);
        program.writeFile("Anna.RLT", storedResults);
        NUMREG7& window = runTwoSumsToResults(program, "Anna");
        EXPECT_EQ(window.honorRoll().last(), QStringLiteral("Anna 100%"));
        program.prompts.clear();
        return window;
    }

    // One message naming `file`, with `buttons`, then the testing menu.
    void expectToldOfAndBackAtTheMenu(const QString& file, int buttons) {
        const auto& shown = program.prompts.shown();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_TRUE(shown[0].text.contains(file)) << shown[0].text.toStdString();
        EXPECT_EQ(shown[0].buttons, buttons);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(ctx().windows.find(WindowId::NUMREG7), nullptr);
        EXPECT_TRUE(ctx().windows.find(WindowId::TESTMENU)->isVisible());
        EXPECT_EQ(state().TestInProgress, 0);
    }

    QByteArray storedResults;
};

// The result is stored first; when it cannot be, the honor roll gets no
// entry for it, so the two files never disagree.
TEST_F(ResultsWindowFaults, ADiskThatFillsUpKeepsTheStoredHonorRollAndResults) {
    NUMREG7& window = runToResults();
    // Room for neither the longer honor roll nor a second record, but for
    // part of the record.
    const rlim_t room = std::max(kStoredRoll.size(), storedResults.size()) + 1;
    ASSERT_GT(kStoredRoll.size() + 11, room);
    program.prompts.expectMessage();
    {
        FileSizeLimit diskFull(room);
        clickOn(control<Panel3D>(&window, QStringLiteral("Command1")));
    }

    expectToldOfAndBackAtTheMenu("Anna.RLT", msgbox::kOkExclamation);
    EXPECT_EQ(program.readFile("HROLL.DAT"), kStoredRoll);
    EXPECT_EQ(program.readFile("Anna.RLT"), storedResults);
    // Nothing half-written is left; the answer log was kept during the test.
    EXPECT_EQ(namesIn(program.dir()),
              QStringList({"Anna.LOG", "Anna.RLT", "HROLL.DAT", "TWO.TST"}));
}

// Not even the lock beside the data can be made: it is named, and Cancel
// goes on without storing.
TEST_F(ResultsWindowFaults, AFolderThatIsGoneIsNamedAndCanBeLeft) {
    NUMREG7& window = runToResults();
    ASSERT_TRUE(removeCurrentDirectory());
    program.prompts.expectMessage(msgbox::kCancel);

    clickOn(control<Panel3D>(&window, QStringLiteral("Command1")));

    expectToldOfAndBackAtTheMenu("NUMEROLA.LCK", msgbox::kOkCancelExclamation);
}

}  // namespace
