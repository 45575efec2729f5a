// SPDX-License-Identifier: GPL-3.0-or-later
// One child, one results file. Names of files on the system the program was
// first made for ignored letter case and trailing blanks and dots, so "Anna",
// "anna" and "Anna " named one student with one file; here that matching is
// done by the program.
#pragma once

#include <QDir>
#include <QString>

namespace studentfile {

// The name as it is matched: trailing blanks and dots removed, letter case
// folded.
QString matchKey(const QString& studentName);

// The results file of a student in `folder`: the file named as typed when it
// exists; else an existing results file whose name matches the typed one
// (the first in name order when there are several); else a new file of the
// typed name without its trailing blanks and dots.
QString resultsFileFor(const QString& studentName, const QDir& folder = QDir::current());

}  // namespace studentfile
