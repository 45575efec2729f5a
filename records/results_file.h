// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a student's results file: fixed 41-byte records of 8-bit text,
// oldest first, and the texts the record viewer builds from them (one row per
// record and the test average).
#pragma once

#include "core/state.h"
#include "records/result_record.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <optional>
#include <vector>

namespace results {

// Whole records in a file of `length` bytes; a partial record at the end is
// ignored.
qint64 recordCount(qint64 length);

// Splits one record's 41 bytes into its three fields.
ResultRecord recordFromBytes(const QByteArray& bytes);

// The largest results file read: a million records, far more than a child
// takes tests.
constexpr qint64 kLargestResultsFile = 1000000LL * 41;

// The records of a results file. Nothing when the file does not exist or is
// refused: a link, a folder, a pipe or a device in its place, a file larger
// than kLargestResultsFile or one that cannot be read; for a refused file
// `problem` (when given) says why, naming it. `bytes` (when given) gets the
// file's bytes as read, a partial record at the end too, so that a reader can
// tell later whether the file still holds what it showed.
std::optional<std::vector<ResultRecord>> readResultsFile(const QString& path,
                                                         QString* problem = nullptr,
                                                         QByteArray* bytes = nullptr);

// The text of 8-bit record bytes: Windows-1252, so files written on Windows
// read right; a byte that stands for no character there becomes U+FFFD.
QString recordText(const QByteArray& bytes);

// One row of the list: two blanks, the date, four blanks, the percentage
// with its trailing blanks, a suffix that lines up the percent signs, and the
// test name.
QString rowText(const ResultRecord& record);

// The date of a stored result, read from its "12-13-26" (month-day-year,
// the years 1950 to 2049); an invalid date when the field holds none.
QDate storedDate(const ResultRecord& record);

// The number value of the percentage field (0 for a field of blanks).
double percentValue(const ResultRecord& record);

// "Test Average" followed by the rounded mean of the percentages and "%".
// The rounded mean is written with its leading blank, except that 0 is
// written "0". Needs at least one record.
QString averageText(const std::vector<ResultRecord>& records);

// The student's name from a results file's path: the file's name without its
// directory and its last four characters (".RLT"); empty when the name is
// shorter than that.
QString studentName(const QString& path);

}  // namespace results
