// SPDX-License-Identifier: GPL-3.0-or-later
// records_writer: one copy of the program's own storing at the results
// window's Continue, run as a process of its own so that several copies can
// race in one folder (tests/records/shared_folder_test.cpp).
//
//   records_writer FOLDER WRITER COUNT        stores COUNT results of student
//                                             "Class", each with an honor roll
//                                             entry "W<WRITER>-<i> 95%"
//   records_writer FOLDER WRITER kill-between stores one result and is killed
//                                             between its two saves
#include "records/honor_roll.h"
#include "records/result_record.h"
#include "records/result_store.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <csignal>
#include <cstdio>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    if (argc != 4 || !QDir::setCurrent(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "usage: records_writer FOLDER WRITER COUNT|kill-between\n");
        return 2;
    }
    const QString writer = QString::fromLocal8Bit(argv[2]);
    const bool killBetween = QByteArray(argv[3]) == "kill-between";
    const int count = killBetween ? 1 : QByteArray(argv[3]).toInt();
    for (int i = 0; i < count; ++i) {
        const QString tag = QStringLiteral("W%1-%2").arg(writer).arg(i);
        // As the window does: the honor roll is read at load, the entry
        // added to the list, and the whole stored at Continue.
        const QStringList loaded = honorroll::read().entries;
        const QStringList shown = loaded + QStringList{tag + QStringLiteral(" 95%")};
        const ResultRecord record =
            results::buildRecord(95, QDate(2026, 12, 13), tag + QStringLiteral(".TST"));
        const records::StoreResult stored = records::storeResult(
            QStringLiteral("Class"), record, loaded, shown, 60000, [killBetween] {
                if (killBetween)
                    std::raise(SIGKILL);
            });
        if (!stored.recordStored || !stored.rollSaved) {
            std::fprintf(stderr, "%s\n", qPrintable(stored.messages.join(QLatin1Char('\n'))));
            return 1;
        }
    }
    return 0;
}
