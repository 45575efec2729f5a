// SPDX-License-Identifier: GPL-3.0-or-later
// How long the honor roll takes to load and to save when it has grown to
// 10,000 entries: the file read into entries, the entries written back whole
// (as the results window's Continue does), and the results window's load,
// which reads the file into its list.
#include "bench/bench_support.h"
#include "records/honor_roll.h"
#include "records/results_window.h"
#include "tests/support/test_program.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kEntries = 10000;
constexpr int kRuns = 7;

}  // namespace

int main(int argc, char* argv[]) {
    bench::Application application(argc, argv);
    TestProgram program;  // its own empty current directory

    QStringList entries;
    for (int i = 0; i < kEntries; ++i)
        entries << QStringLiteral("Student number %1 %2%").arg(i).arg(90 + i % 11);

    std::vector<double> saveMs;
    std::vector<double> loadMs;
    std::vector<double> windowMs;
    for (int run = 0; run < kRuns; ++run) {
        QString error;
        QElapsedTimer timer;
        timer.start();
        if (!honorroll::save(entries, &error)) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 1;
        }
        saveMs.push_back(timer.nsecsElapsed() / 1e6);

        timer.restart();
        const auto loaded = honorroll::load();
        loadMs.push_back(timer.nsecsElapsed() / 1e6);
        if (!loaded || *loaded != entries) {
            std::fprintf(stderr, "the honor roll did not read back whole\n");
            return 1;
        }

        timer.restart();
        auto& window = program.ctx->windows.get<NUMREG7>();
        window.grab();  // the list painted once
        windowMs.push_back(timer.nsecsElapsed() / 1e6);
        if (window.honorRoll().size() != kEntries) {
            std::fprintf(stderr, "the results window does not list every entry\n");
            return 1;
        }
        program.ctx->windows.unload(WindowId::NUMREG7);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    std::printf("%d honor roll entries (%lld bytes), median of %d runs:\n", kEntries,
                static_cast<long long>(QFile(honorroll::kFileName).size()), kRuns);
    std::printf("  save HROLL.DAT:  %8.2f ms\n", bench::median(saveMs));
    std::printf("  load HROLL.DAT:  %8.2f ms\n", bench::median(loadMs));
    std::printf("  results window load, list filled and painted: %8.2f ms\n",
                bench::median(windowMs));
    return 0;
}
