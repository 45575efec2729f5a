// SPDX-License-Identifier: GPL-3.0-or-later
// Storing a graded result at the results window's Continue, in a folder that
// other copies of the program may share: under the folder's lock, the
// student's record is appended to the results file first, then the honor
// roll is read again and saved with this window's new entries after those
// the file holds now.
#pragma once

#include "core/state.h"
#include "platform/data_file.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace records {

struct StoreResult {
    bool locked = false;        // false: the lock was not had in time; nothing was written
    bool recordStored = false;  // the record is in the results file
    bool rollSaved = false;     // the honor roll file holds the list
    QString resultsFile;        // the file the record went to
    QStringList messages;       // what went wrong, each naming its file
};

// Stores the result of `studentName` and saves the honor roll, given the
// entries read when the window loaded (`loaded`) and those it shows now
// (`shown`). When the record could not be stored, the entries this window
// added are left out, so the honor roll never names a result that is not
// kept; a clear of the list is saved all the same. `betweenSaves` runs after
// the record is stored and before the honor roll is read again.
StoreResult storeResult(const QString& studentName, const ::ResultRecord& record,
                        const QStringList& loaded, const QStringList& shown,
                        int lockWaitMs = datafile::kLockWaitMs,
                        const std::function<void()>& betweenSaves = {});

}  // namespace records
