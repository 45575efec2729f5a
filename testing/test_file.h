// SPDX-License-Identifier: GPL-3.0-or-later
// Test and error files: a plain run of 4-byte problem records, the first of
// which names the operation. The editor writes them, the runner reads them.
#pragma once

#include "core/operation.h"
#include "core/state.h"

#include <QByteArray>
#include <QString>
#include <limits>
#include <optional>
#include <vector>

class AppContext;

namespace testfile {

constexpr int kRecordBytes = 4;

// The largest test file that is read: the most records a test can have, with
// a partial record after. A larger file is refused unread.
constexpr qint64 kLargestTestFile = qint64(std::numeric_limits<Integer>::max()) * kRecordBytes + 3;

// Records in file form, two 16-bit little-endian numbers each. Only the first
// `count` entries are taken; missing ones are written as zero.
QByteArray encode(const std::vector<ProblemRecord>& problems, int count);
// The whole records of a file's bytes; a trailing partial record is dropped.
std::vector<ProblemRecord> decode(const QByteArray& bytes);

// Only a path ending in "ERR", in capitals, is an error file.
bool isErrorFilePath(const QString& path);

// The characters the card's answer box takes in a test.
constexpr int kAnswerCharacters = 4;

// Whether the answer of a problem can be typed in kAnswerCharacters so that
// it is judged right: 300 x 300 needs five characters, and 1 / 3 has no
// exact decimal.
bool answerCanBeTyped(Operation operation, const ProblemRecord& problem);

// Why a file made elsewhere cannot be run, or nothing when it can: a file of
// the header alone, an unknown operation, a division by 0, or a problem
// whose answer cannot be typed.
std::optional<QString> problemWith(const std::vector<ProblemRecord>& records,
                                   const QString& fileName);

// Why a test may not be saved in the file, as a message naming it, or
// nothing when it may: what is there is not a plain file (a link, a folder,
// a pipe, a device), or is a file that cannot be read whole as a test, so
// what it holds is not known. Whatever is there is left as it is.
std::optional<QString> saveProblem(const QString& fileName);

}  // namespace testfile

// Writes records 1 to ProblemCount from entries 0 to ProblemCount - 1 of
// TestProblems into the file, replacing it whole; what testfile::saveProblem
// refuses is left as it is. On failure nothing of an earlier file is lost,
// and `error` (when given) holds a message that names the file.
bool WriteTestFile(AppContext& ctx, const QString& fileName, QString* error = nullptr);
