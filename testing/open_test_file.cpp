// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/app_context.h"
#include "core/operation.h"
#include "platform/data_file.h"
#include "practice/flash_card_window.h"
#include "sound/sound_lists.h"
#include "testing/test_file.h"
#include "testing/test_runner.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

void OpenTestFile(AppContext& ctx) {
    ProgramState& s = ctx.state;
    playSoundCue(ctx, kQuestionSound);
    const std::optional<QString> chosen = ctx.prompts.openFile(
        QCoreApplication::translate("Messages", "Open test file"),
        QCoreApplication::translate("Messages", "Test|*.TST|Error|*.ERR",
                                    "the file dialog's filters: a name, |, its pattern (keep "
                                    "the patterns)"),
        QStringLiteral("*.tst"));
    s.TestFileName = chosen ? QFileInfo(*chosen).fileName() : QString();
    s.TestFilePath.clear();
    if (!chosen || s.TestFileName.isEmpty())
        return;

    const QString path = *chosen;
    // Only a plain file is read: a pipe would block for ever, a device could
    // be read without end. A file that is missing opens nothing, quietly.
    const datafile::ReadResult file = datafile::readWhole(path, testfile::kLargestTestFile);
    if (file.status == datafile::Status::TooLarge) {
        ctx.prompts.messageBox(
            QCoreApplication::translate(
                "Messages", "The test file %1 holds more problems than a test can have.")
                .arg(s.TestFileName),
            msgbox::kOkExclamation);
        return;
    }
    if (file.status != datafile::Status::Read && file.status != datafile::Status::Missing) {
        ctx.prompts.messageBox(
            QCoreApplication::translate("Messages", "The test file %1, so it cannot be run.",
                                        "%1: the file and what is wrong with it")
                .arg(datafile::describe(s.TestFileName, file)),
            msgbox::kOkExclamation);
        return;
    }
    const std::vector<ProblemRecord> records = testfile::decode(file.bytes);
    s.RecordCount = static_cast<Integer>(records.size());
    if (records.empty())
        return;
    // Files made elsewhere may hold what no test can run; they are refused
    // with a word rather than run into a wrong score or a division by 0.
    if (const std::optional<QString> problem = testfile::problemWith(records, s.TestFileName)) {
        ctx.prompts.messageBox(*problem, msgbox::kOkExclamation);
        return;
    }

    s.TestFilePath = path;
    s.TestProblems = records;
    s.MissedProblems.assign(records.size(), ProblemRecord{});
    s.TestOperator = signOf(*operationOfNumber(records.front().TopNumber));
    s.ProblemCount = static_cast<Integer>(s.RecordCount - 1);

    Form1& card = ctx.windows.get<Form1>();
    card.show();
    card.showCaption(Form1::tr("NUMEROLA FOR WINDOWS"));
}
