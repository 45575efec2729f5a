// How long the honor roll takes to load and to save when it has grown to
// 10,000 entries: the file read into entries, and the entries written back
// whole (as the results window's Continue does).
#include "records/honor_roll.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kEntries = 10000;
constexpr int kRuns = 7;

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    if (!dir.isValid() || !QDir::setCurrent(dir.path()))
        return 1;

    QStringList entries;
    for (int i = 0; i < kEntries; ++i)
        entries << QStringLiteral("Student number %1 %2%").arg(i).arg(90 + i % 11);

    std::vector<double> saveMs;
    std::vector<double> loadMs;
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
    }
    std::printf("%d honor roll entries (%lld bytes), median of %d runs:\n", kEntries,
                static_cast<long long>(QFile(honorroll::kFileName).size()), kRuns);
    std::printf("  save HROLL.DAT:  %8.2f ms\n", median(saveMs));
    std::printf("  load HROLL.DAT:  %8.2f ms\n", median(loadMs));
    return 0;
}
