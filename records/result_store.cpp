// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/result_store.h"

#include "records/honor_roll.h"
#include "records/result_record.h"
#include "records/student_file.h"

namespace records {

StoreResult storeResult(const QString& studentName, const ::ResultRecord& record,
                        const QStringList& loaded, const QStringList& shown, int lockWaitMs,
                        const std::function<void()>& betweenSaves) {
    StoreResult out;
    const datafile::FolderLock lock(QStringLiteral("."), lockWaitMs);
    if (!lock.locked()) {
        out.messages.append(lock.problem());
        return out;
    }
    out.locked = true;

    // The record first: a program stopped between the two saves leaves a
    // stored result whose honor roll entry is missing, never an honor roll
    // entry for a result that is not kept.
    out.resultsFile = studentfile::resultsFileFor(studentName);
    QString error;
    out.recordStored = results::appendRecord(out.resultsFile, record, &error);
    if (!out.recordStored)
        out.messages.append(error);
    if (betweenSaves)
        betweenSaves();

    const honorroll::Loaded current = honorroll::read();
    if (current.status == honorroll::Loaded::Status::Refused) {
        out.messages.append(current.message);
        return out;
    }
    const bool cleared = shown.size() < loaded.size() || shown.mid(0, loaded.size()) != loaded;
    QStringList keep = shown;
    if (!out.recordStored && !cleared)
        keep = loaded;
    const QStringList list = honorroll::merged(loaded, keep, current.entries);
    if (!out.recordStored && current.status == honorroll::Loaded::Status::Read &&
        list == current.entries) {
        out.rollSaved = true;  // nothing of this window's to add
        return out;
    }
    out.rollSaved = honorroll::save(list, &error);
    if (!out.rollSaved)
        out.messages.append(error);
    return out;
}

}  // namespace records
