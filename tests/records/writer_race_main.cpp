// SPDX-License-Identifier: GPL-3.0-or-later
// records_writer: one copy of the program's own storing, run as a process of
// its own so that several copies can race in one folder, on one disk
// (tests/records/shared_folder_test.cpp) or through several mounts of a
// network share (tests/records/network_folder_test.cpp). It waits for the
// folder's lock as long as the program does: the results window's wait at
// Continue, the answer log's for each answer (an answer the busy folder kept
// out waits for the next, and for the end of the pass).
//
//   records_writer FOLDER WRITER COUNT [ANSWERS]
//       stores COUNT results of student "Class", each with an honor roll
//       entry "W<WRITER>-<i> 95%", each after ANSWERS rows appended to the
//       student's answer log (test file "W<WRITER>-<i>.TST", top number the
//       row's number). A result or a row that cannot be stored is reported
//       on the standard error and the writer goes on; it ends with 1 when
//       any was lost.
//   records_writer FOLDER WRITER kill-between
//       stores one result and is killed between its two saves
#include "records/answer_log.h"
#include "records/honor_roll.h"
#include "records/result_record.h"
#include "records/result_store.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <csignal>
#include <cstdio>

namespace {

bool appendAnswers(const QString& tag, int count) {
    bool all = true;
    answerlog::AnswerKeeper keeper(answerlog::logPathForStudent(QStringLiteral("Class")));
    QString error;
    for (int row = 0; row < count; ++row) {
        answerlog::Answer answer;
        answer.time = QDateTime(QDate(2026, 12, 13), QTime(10, 0), Qt::UTC);
        answer.testFile = tag + QStringLiteral(".TST");
        answer.operation = Operation::Addition;
        answer.top = row;
        answer.bottom = 1;
        answer.rightAnswer = row + 1;
        answer.given = QString::number(row + 1);
        answer.right = true;
        answer.seconds = 1.5;
        if (keeper.keep(answer, &error) == answerlog::Appended::Failed) {
            std::fprintf(stderr, "%s row %d: %s\n", qPrintable(tag), row, qPrintable(error));
            all = false;
        }
    }
    // As at the end of a pass: what the busy folder kept out goes in now.
    if (keeper.finish(&error) != answerlog::Appended::Written) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(tag), qPrintable(error));
        all = false;
    }
    return all;
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    if (argc < 4 || argc > 5 || !QDir::setCurrent(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "usage: records_writer FOLDER WRITER COUNT [ANSWERS]|kill-between\n");
        return 2;
    }
    const QString writer = QString::fromLocal8Bit(argv[2]);
    const bool killBetween = QByteArray(argv[3]) == "kill-between";
    const int count = killBetween ? 1 : QByteArray(argv[3]).toInt();
    const int answers = argc == 5 ? QByteArray(argv[4]).toInt() : 0;
    bool all = true;
    for (int i = 0; i < count; ++i) {
        const QString tag = QStringLiteral("W%1-%2").arg(writer).arg(i);
        all = appendAnswers(tag, answers) && all;
        // As the window does: the honor roll is read at load, the entry
        // added to the list, and the whole stored at Continue.
        const QStringList loaded = honorroll::read().entries;
        const QStringList shown = loaded + QStringList{tag + QStringLiteral(" 95%")};
        const ResultRecord record =
            results::buildRecord(95, QDate(2026, 12, 13), tag + QStringLiteral(".TST"));
        const records::StoreResult stored = records::storeResult(
            QStringLiteral("Class"), record, loaded, shown, datafile::kLockWaitMs, [killBetween] {
                if (killBetween)
                    std::raise(SIGKILL);
            });
        if (!stored.recordStored || !stored.rollSaved) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(tag),
                         qPrintable(stored.messages.join(QLatin1Char('\n'))));
            all = false;
        }
    }
    return all ? 0 : 1;
}
