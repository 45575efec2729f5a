// SPDX-License-Identifier: GPL-3.0-or-later
// How long the progress figures take: appending one row to an answer log,
// opening the progress window for a student with 10,000 logged answers (read,
// summarize, grid, chart, painted once), and the class view of 30 such
// students. It prints its figures and passes or fails nothing.
#include "bench/bench_support.h"
#include "progress/class_view_window.h"
#include "progress/progress_window.h"
#include "records/answer_log.h"
#include "records/result_record.h"
#include "tests/support/test_program.h"

#include <QElapsedTimer>
#include <QTableWidget>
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
    const QStringList signs = {"+", "-", "x", QString(QChar(0x00F7))};
    const QDateTime start(QDate(2026, 1, 1), QTime(9, 0));
    for (int i = 0; i < kAnswers; ++i) {
        const int day = i / 28;
        const QString sign = signs[day % 4];
        const int top = (i * 7 + seed) % 13, bottom = (i * 11 + seed) % 13;
        const bool right = (i * 13 + seed) % 10 < 8;
        answerlog::Answer a{start.addDays(day).addSecs(i % 28 * 5),
                            QStringLiteral("DAY.TST"),
                            answerlog::Pass::First,
                            sign,
                            sign == signs[3] ? top * bottom : top,
                            bottom,
                            0,
                            QStringLiteral("1"),
                            right,
                            double(i % 9)};
        bytes += answerlog::rowBytes(a);
    }
    return bytes;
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
                                "+",
                                7,
                                8,
                                15,
                                QStringLiteral("15"),
                                true,
                                2.5};
    const QString fresh = program.path(QStringLiteral("Fresh.LOG"));
    for (int i = 0; i < 1000; ++i) {
        QElapsedTimer t;
        t.start();
        answerlog::appendAnswer(fresh, row, nullptr);
        appendUs.push_back(t.nsecsElapsed() / 1e3);
    }

    std::vector<double> progressMs;
    for (int run = 0; run < kRuns; ++run) {
        QElapsedTimer t;
        t.start();
        auto& window = ctx.windows.get<ProgressWindow>();
        window.showStudent(one);
        window.grab();
        progressMs.push_back(t.nsecsElapsed() / 1e6);
        if (window.data().answers != kAnswers) {
            std::fprintf(stderr, "the log did not read back whole\n");
            return 1;
        }
        ctx.windows.unload(WindowId::Progress);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    std::vector<double> classMs;
    for (int run = 0; run < kRuns; ++run) {
        QElapsedTimer t;
        t.start();
        ctx.windows.show(WindowId::ClassView);
        auto* view = ctx.windows.existing<ClassViewWindow>();
        view->grab();
        classMs.push_back(t.nsecsElapsed() / 1e6);
        if (view->table->rowCount() != kStudents + 0) {
            std::fprintf(stderr, "the class view shows %d rows\n", view->table->rowCount());
            return 1;
        }
        ctx.windows.unload(WindowId::ClassView);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    std::printf("answer log, median of %d appends:                 %8.3f ms (slowest %.3f ms)\n",
                int(appendUs.size()), bench::median(appendUs) / 1e3,
                bench::slowest(appendUs) / 1e3);
    std::printf("progress window, %d answers, median of %d:    %8.2f ms (slowest %.2f ms)\n",
                kAnswers, kRuns, bench::median(progressMs), bench::slowest(progressMs));
    std::printf("class view, %d students of %d answers, median of %d: %8.2f ms (slowest %.2f ms)\n",
                kStudents, kAnswers, kRuns, bench::median(classMs), bench::slowest(classMs));
    return 0;
}
