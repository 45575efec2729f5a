// SPDX-License-Identifier: GPL-3.0-or-later
// How long the progress figures take: appending one row to an answer log,
// opening the progress window for a student with 10,000 logged answers (read,
// tests matched with the results, fact model, grids, chart, painted once),
// and the class view of 30 such students; and the memory a 30 MB log takes:
// the peak resident memory of a process of its own that opens the progress
// window on it (the bench starts itself again with --memory-of-log). It
// prints its figures and passes or fails nothing.
#include "bench/bench_support.h"
#include "progress/class_view_window.h"
#include "progress/progress_window.h"
#include "records/answer_log.h"
#include "records/result_record.h"
#include "tests/support/test_program.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kAnswers = 10000;
constexpr int kStudents = 30;
constexpr int kRuns = 7;

// A year of daily tests: 27 or 28 answers a day, mixed operations.
QByteArray logBytes(int seed) {
    QByteArray bytes = answerlog::headerLine();
    const QDateTime start(QDate(2026, 1, 1), QTime(9, 0), Qt::UTC);
    for (int i = 0; i < kAnswers; ++i) {
        const int day = i / 28;
        const Operation operation = kOperations[day % 4];
        const int top = (i * 7 + seed) % 13, bottom = (i * 11 + seed) % 13;
        const bool right = (i * 13 + seed) % 10 < 8;
        answerlog::Answer a{start.addDays(day).addSecs(i % 28 * 5),
                            QStringLiteral("DAY.TST"),
                            answerlog::Pass::First,
                            operation,
                            operation == Operation::Division ? top * bottom : top,
                            bottom,
                            0,
                            QStringLiteral("1"),
                            right,
                            double(i % 9)};
        bytes += answerlog::rowBytes(a);
    }
    return bytes;
}

// The peak resident memory of this process, as the kernel counts it.
qint64 peakResidentBytes() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong() * 1024;
    return -1;
}

// A log of about `megabytes` MB of a year of mixed answers, its results file
// beside it.
void writeBigLog(TestProgram& program, int megabytes) {
    QByteArray bytes = answerlog::headerLine();
    const QDateTime start(QDate(2026, 1, 1), QTime(9, 0), Qt::UTC);
    for (int i = 0; bytes.size() < megabytes * 1024 * 1024; ++i) {
        const Operation operation = kOperations[i / 28 % 4];
        const int top = i * 7 % 13, bottom = i * 11 % 13;
        bytes += answerlog::rowBytes({start.addSecs(i * 40), QStringLiteral("WEEKLY TEST.TST"),
                                      answerlog::Pass::First, operation,
                                      operation == Operation::Division ? top * bottom : top, bottom,
                                      0, QStringLiteral("12"), i % 10 < 8, double(i % 9)});
    }
    program.writeFile(QStringLiteral("Big.LOG"), bytes);
    program.writeFile(QStringLiteral("Big.RLT"), QByteArray());
}

// Opens the progress window on a 30 MB log and prints the peak resident
// memory, in a process that has done nothing else.
int memoryOfLog(AppContext& ctx, TestProgram& program) {
    writeBigLog(program, 30);
    const qint64 before = peakResidentBytes();
    auto& window = ctx.windows.get<ProgressWindow>();
    window.showStudent(program.path(QStringLiteral("Big.RLT")));
    window.grab();
    std::printf("%lld %lld %zu\n", static_cast<long long>(before),
                static_cast<long long>(peakResidentBytes()), window.student().answers.size());
    return 0;
}

QByteArray resultsBytes() {
    QByteArray bytes;
    for (int day = 0; day < 365; ++day)
        bytes += results::recordBytes(results::buildRecord(
            Single(60 + day % 40), QDate(2026, 1, 1).addDays(day), QStringLiteral("DAY.TST")));
    return bytes;
}

}  // namespace

int main(int argc, char* argv[]) {
    bench::Application application(argc, argv);

    TestProgram program;
    AppContext& ctx = *program.ctx;
    if (QCoreApplication::arguments().contains(QStringLiteral("--memory-of-log")))
        return memoryOfLog(ctx, program);
    const QByteArray rlt = resultsBytes();
    for (int s = 0; s < kStudents; ++s) {
        const QString name = QStringLiteral("Student %1").arg(s, 2, 10, QLatin1Char('0'));
        program.writeFile(name + QStringLiteral(".RLT"), rlt);
        program.writeFile(name + QStringLiteral(".LOG"), logBytes(s));
    }
    const QString one = program.path(QStringLiteral("Student 00.RLT"));

    // Appending: 1,000 rows to a fresh log, each its own open, write and close.
    std::vector<double> appendUs;
    const answerlog::Answer row{QDateTime(QDate(2026, 12, 13), QTime(10, 0)),
                                QStringLiteral("ADDS.TST"),
                                answerlog::Pass::First,
                                Operation::Addition,
                                7,
                                8,
                                15,
                                QStringLiteral("15"),
                                true,
                                2.5};
    // In a folder of its own: in the class folder the class view would list it
    // as a child.
    QDir().mkpath(program.path(QStringLiteral("appended")));
    const QString fresh = program.path(QStringLiteral("appended/Fresh.LOG"));
    for (int i = 0; i < 1000; ++i) {
        QElapsedTimer t;
        t.start();
        answerlog::appendAnswer(fresh, row, nullptr);
        appendUs.push_back(t.nsecsElapsed() / 1e3);
    }

    std::vector<double> progressMs, progressCpuMs;
    for (int run = 0; run < kRuns; ++run) {
        QElapsedTimer t;
        t.start();
        const double cpu = bench::cpuMs();
        auto& window = ctx.windows.get<ProgressWindow>();
        window.showStudent(one);
        window.grab();
        progressMs.push_back(t.nsecsElapsed() / 1e6);
        progressCpuMs.push_back(bench::cpuMs() - cpu);
        if (window.student().answers.size() != size_t(kAnswers)) {
            std::fprintf(stderr, "the log did not read back whole\n");
            return 1;
        }
        ctx.windows.unload(WindowId::Progress);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    std::vector<double> classMs, classCpuMs;
    for (int run = 0; run < kRuns; ++run) {
        QElapsedTimer t;
        t.start();
        const double cpu = bench::cpuMs();
        ctx.windows.show(WindowId::ClassView);
        auto* view = ctx.windows.existing<ClassViewWindow>();
        view->grab();
        classMs.push_back(t.nsecsElapsed() / 1e6);
        classCpuMs.push_back(bench::cpuMs() - cpu);
        if (view->rows().size() != size_t(kStudents)) {
            std::fprintf(stderr, "the class view shows %zu rows\n", view->rows().size());
            return 1;
        }
        ctx.windows.unload(WindowId::ClassView);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    std::printf("answer log, median of %d appends:                 %8.3f ms (slowest %.3f ms)\n",
                int(appendUs.size()), bench::median(appendUs) / 1e3,
                bench::slowest(appendUs) / 1e3);
    std::printf(
        "progress window, %d answers, median of %d:    %8.2f ms (slowest %.2f ms; "
        "%.2f ms of processor time)\n",
        kAnswers, kRuns, bench::median(progressMs), bench::slowest(progressMs),
        bench::median(progressCpuMs));
    std::printf(
        "class view, %d students of %d answers, median of %d: %8.2f ms (slowest %.2f ms; "
        "%.2f ms of processor time)\n",
        kStudents, kAnswers, kRuns, bench::median(classMs), bench::slowest(classMs),
        bench::median(classCpuMs));

    QProcess memory;
    memory.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--memory-of-log")});
    if (memory.waitForFinished(600000) && memory.exitCode() == 0) {
        const QList<QByteArray> figures = memory.readAllStandardOutput().trimmed().split(' ');
        if (figures.size() == 3)
            std::printf(
                "progress window on a 30 MB log (%s answers): peak resident %.1f MB "
                "(%.1f MB before)\n",
                figures[2].constData(), figures[1].toLongLong() / 1048576.0,
                figures[0].toLongLong() / 1048576.0);
    } else {
        std::fprintf(stderr, "the memory run failed: %s\n",
                     memory.readAllStandardError().constData());
    }
    return 0;
}
