// SPDX-License-Identifier: GPL-3.0-or-later
// A student's results file: 41-byte records of 8-bit text, one per graded
// test, oldest first, under the student's name with ".RLT".
#pragma once

#include "core/state.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <optional>

namespace results {

constexpr int kRecordBytes = 41;

// The record of a result: the rounded percent, the date and the test's name
// (the test file's name without its last 4 characters, empty when shorter).
::ResultRecord buildRecord(Single percentCorrect, const QDate& date, const QString& testFileName);

// The date as a teacher reads it: month-day-year, "12-13-26".
QByteArray dateText(const QDate& date);

// The record's 41 bytes.
QByteArray recordBytes(const ::ResultRecord& record);

// Where a new record goes in a file of `length` bytes: record 1 of an empty
// file, otherwise length / 41 + 1 rounded to the nearest whole number, so a
// damaged tail is written over.
qint64 appendOffset(qint64 length);

// Writes the record into the file at the offset above; false with a message
// naming the file when it could not be written.
bool appendRecord(const QString& fileName, const ::ResultRecord& record, QString* error);

// The results file of a student.
QString fileNameFor(const QString& studentName);

// Why a typed name cannot name a results file in the current directory, or
// nothing when it can.
std::optional<QString> studentNameProblem(const QString& studentName);

// Text in the 8-bit form of the program's files, and back.
QByteArray toEightBit(const QString& text);
QString fromEightBit(const QByteArray& bytes);

}  // namespace results
