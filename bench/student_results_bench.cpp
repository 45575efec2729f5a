// SPDX-License-Identifier: GPL-3.0-or-later
// How long the record viewer takes to open a large results file: from the
// chosen file to the filled list and the average on the screen.
#include "bench/bench_support.h"
#include "records/results_file.h"
#include "records/student_results_window.h"
#include "tests/support/test_program.h"

#include <QElapsedTimer>
#include <QListWidget>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kRecords = 10000;
constexpr int kRuns = 7;

// Builds the file in memory as fixed-width records with no separators: 3 bytes of percent, 8 of
// date and 30 of name, 41 in all. The reader can only split it by width, so each field has to be
// padded exactly.
QByteArray resultsFile() {
    QByteArray bytes;
    bytes.reserve(kRecords * results::kRecordBytes);
    for (int i = 0; i < kRecords; ++i) {
        // The percent runs from 0 to 100 and starts over: record 100 gets "100", record 101 gets
        // "0" and two spaces.
        const QByteArray percent = QByteArray::number(i % 101).leftJustified(3, ' ');
        const QByteArray name = QByteArray("TEST ") + QByteArray::number(i);
        bytes += percent + QByteArray("12-13-26") + name.leftJustified(30, ' ');
    }
    return bytes;
}

}  // namespace

int main(int argc, char* argv[]) {
    bench::Application application(argc, argv);

    TestProgram program;
    program.writeFile(QStringLiteral("BIG.RLT"), resultsFile());
    const QString path = program.path(QStringLiteral("BIG.RLT"));

    std::vector<double> readMs;
    std::vector<double> rowsMs;
    std::vector<double> showMs;
    for (int run = 0; run < kRuns; ++run) {
        QElapsedTimer timer;
        timer.start();
        const auto records = results::readResultsFile(path);
        readMs.push_back(timer.nsecsElapsed() / 1e6);
        // Tested before the records are used below, so a failed or short read ends the bench
        // instead of giving figures for less work.
        if (!records || records->size() != kRecords) {
            std::fprintf(stderr, "the file did not read back whole\n");
            return 1;
        }

        timer.restart();
        QStringList rows;
        for (const ResultRecord& record : *records)
            rows.append(results::rowText(record));
        const QString average = results::averageText(*records);
        rowsMs.push_back(timer.nsecsElapsed() / 1e6);

        // The answer to the file prompt is set up before the timer restarts, so only the window's
        // own work is timed.
        program.prompts.expectOpenFile(path);
        timer.restart();
        // The window was unloaded after the run before, so get() builds it anew and each run
        // includes its construction.
        program.ctx->windows.get<Form2>().ShowStudentResults();
        QWidget* window = program.ctx->windows.find(WindowId::Form2);
        if (window)
            window->grab();  // the list painted once, as the teacher first sees it
        // Taken before the list is looked up and counted, which keeps the checks out of the
        // figure.
        showMs.push_back(timer.nsecsElapsed() / 1e6);
        const auto* list =
            window ? window->findChild<QListWidget*>(QStringLiteral("List1")) : nullptr;
        if (!list || list->count() != kRecords) {
            std::fprintf(stderr, "the list does not hold every record\n");
            return 1;
        }
        program.ctx->windows.unload(WindowId::Form2);
        // unload() only schedules the deletion and no event loop runs here, so the deferred
        // deletes are sent by hand; otherwise old windows would pile up across the runs.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    std::printf("%d records (%d bytes), median of %d runs:\n", kRecords,
                kRecords * results::kRecordBytes, kRuns);
    std::printf("  read the file:                   %8.2f ms\n", bench::median(readMs));
    std::printf("  build the rows and the average:  %8.2f ms\n", bench::median(rowsMs));
    std::printf("  open, list, average and paint:   %8.2f ms (slowest %.2f ms)\n",
                bench::median(showMs), bench::slowest(showMs));
    return 0;
}
