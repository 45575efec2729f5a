#include "core/app_context.h"
#include "core/operation.h"
#include "practice/flash_card_window.h"
#include "sound/sound_lists.h"
#include "testing/test_file.h"
#include "testing/test_runner.h"

#include <QFile>
#include <QFileInfo>
#include <limits>

namespace {

constexpr qint64 kMostRecords = std::numeric_limits<Integer>::max();

// The file's whole records; none for a file that is missing or unreadable.
std::vector<ProblemRecord> readRecords(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return testfile::decode(file.read(kMostRecords * testfile::kRecordBytes));
}

}  // namespace

void OpenTestFile(AppContext& ctx) {
    ProgramState& s = ctx.state;
    PlaySoundCue(ctx, kQuestionSound);
    const std::optional<QString> chosen =
        ctx.prompts.openFile(QStringLiteral("Open test file"),
                             QStringLiteral("Test|*.TST|Error|*.ERR"), QStringLiteral("*.tst"));
    s.TestFileName = chosen ? QFileInfo(*chosen).fileName() : QString();
    s.TestFilePath.clear();
    if (!chosen || s.TestFileName.isEmpty())
        return;

    const QString path = *chosen;
    if (QFileInfo(path).size() / testfile::kRecordBytes > kMostRecords) {
        ctx.prompts.messageBox(
            QStringLiteral("The test file %1 holds more problems than a test can have.")
                .arg(s.TestFileName),
            msgbox::kOkExclamation);
        return;
    }
    const std::vector<ProblemRecord> records = readRecords(path);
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
    card.setWindowTitle(QStringLiteral("NUMEROLA FOR WINDOWS"));
}
