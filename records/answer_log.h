// SPDX-License-Identifier: GPL-3.0-or-later
// A student's answer log: every answer given in a test pass or in fact
// practice, one CSV row each, in a UTF-8 text file beside the results file (NAME.LOG beside
// NAME.RLT). The results file and the honor roll are not touched by it.
#pragma once

#include "core/operation.h"
#include "platform/data_file.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QDir>
#include <QString>
#include <optional>
#include <span>
#include <vector>

namespace answerlog {

// Where an answer was given: a test's first pass or its redo pass of the
// missed problems, a fact-practice card, or a card of the short placement
// that opens an operation's first fact practice. The log writes each as its
// word: "first", "redo", "practice", "placement".
enum class Pass { First, Redo, Practice, Placement };
QByteArray passWord(Pass pass);
// A test's pass (first or redo), as against fact practice.
constexpr bool isTestPass(Pass pass) {
    return pass == Pass::First || pass == Pass::Redo;
}

// One answer as the log keeps it.
struct Answer {
    QDateTime time;    // when the answer was given
    QString testFile;  // the test file's name as chosen; empty for fact practice
    Pass pass = Pass::First;
    Operation operation = Operation::Addition;
    int top = 0;
    int bottom = 0;
    double rightAnswer = 0;
    QString given;  // as typed
    bool right = false;
    double seconds = 0;  // from the card's showing to this answer
    friend bool operator==(const Answer&, const Answer&) = default;
};

// A row's time, "2026-12-13T10:00:05" (ISO 8601, the clock's own time); a
// time read back is held as UTC so that reading it needs no time zone (its
// fields are those written).
QString timeText(const QDateTime& time);

// The first line of every log.
QByteArray headerLine();
// A field of a CSV row: quoted when it holds a comma, a quotation mark or a
// line break, with quotation marks doubled.
QByteArray csvField(const QString& text);
// One row, ended by a line feed; fields holding a comma, a quotation mark or
// a line break are quoted, with quotation marks doubled.
QByteArray rowBytes(const Answer& answer);

// The word a row uses for an operation: its name in small letters
// ("addition").
QByteArray operationWord(Operation operation);

// A number as the log writes it: a whole number without a point, otherwise
// up to 7 significant digits.
QString numberText(double value);

// The log beside a results file (its path with the last four characters,
// ".RLT", replaced by ".LOG"; a log whose name differs only in letter case is
// found too), and the log of a student: beside the student's results file,
// found as the results window finds it ("Anna", "anna" and "Anna " share
// one).
QString logPathForResults(const QString& resultsPath);
QString logPathForStudent(const QString& studentName, const QDir& folder = QDir::current());

// How long appending waits for the folder's lock: an answer is kept or
// given up quickly, so the card is not held up.
constexpr int kAppendLockWaitMs = 2000;
// A log longer than this is not read (about 400,000 answers).
constexpr qint64 kLogLimit = 32 * 1024 * 1024;

// Appends rows (with the header line first when the file is new or empty)
// at the file's end, under the folder's lock, as the results file is
// written: only to a regular file, and a write cut short is cut back off, so
// the log keeps whole rows. Busy when another copy of the program held the
// folder's lock all through the wait; Failed when the file could not be
// written. Either way `error` gets a message naming the file.
enum class Appended { Written, Busy, Failed };
Appended appendAnswers(const QString& path, std::span<const Answer> answers, QString* error,
                       int lockWaitMs = kAppendLockWaitMs);
// One row so; false when it was not written.
bool appendAnswer(const QString& path, const Answer& answer, QString* error,
                  int lockWaitMs = kAppendLockWaitMs);

// A run's answers on their way into one log. A card waits no longer than
// the short wait for a busy shared folder: an answer the folder's lock kept
// out waits and goes in with the next, in order, and finish() writes what
// still waits, waiting for the lock as long as storing a result does. So a
// class answering at once loses no answer. A log that cannot be written (a
// full disk) drops the answer, as there is nothing to wait for.
class AnswerKeeper {
public:
    AnswerKeeper() = default;  // no log: a run without a student keeps nothing
    explicit AnswerKeeper(QString path, int lockWaitMs = kAppendLockWaitMs,
                          int finishWaitMs = datafile::kLockWaitMs);
    // Written: this answer and all that waited are in the log. Busy: they
    // wait. Failed: they are given up. `error` names the file unless Written.
    Appended keep(const Answer& answer, QString* error);
    // What waits, written: Busy or Failed gives it up.
    Appended finish(QString* error);
    int waiting() const { return int(waiting_.size()); }

private:
    QString path_;
    int lockWaitMs_ = kAppendLockWaitMs;
    int finishWaitMs_ = datafile::kLockWaitMs;
    std::vector<Answer> waiting_;
};

// A line longer than this is no row the program wrote (a test file's name
// is at most 255 bytes, an answer a few characters): it is not read.
constexpr qsizetype kLongestRow = 1024;
// A card shown longer than a week is no answer the program timed.
constexpr double kLongestSeconds = 7 * 24 * 3600;

// A log as read: its rows, and how many lines could not be read.
struct LogContents {
    std::vector<Answer> answers;  // oldest first
    int skippedLines = 0;         // lines that are not a row (the header line is not counted)
    bool missing = false;         // no log: nothing answered yet
    // Why the file could not be read, naming it ("ANNA.LOG is a folder");
    // empty when it was read or is missing.
    QString problem;
};

// Reads a log: only a regular file up to kLogLimit bytes.
LogContents readAnswerLog(const QString& path);
// The rows of a log, oldest first; rows that cannot be read are skipped.
// Nothing when the file cannot be read (missing, not a plain file, or
// longer than kLogLimit).
std::optional<std::vector<Answer>> readLog(const QString& path);
// A line cannot be read when it does not have the ten fields, or one of
// them is not what the log writes: a time, a pass, one of the four
// operations, whole numbers, a finite right answer, right or wrong, and
// seconds from 0 to kLongestSeconds; or when it is longer than kLongestRow.
// `skipped` (when given) counts them.
std::vector<Answer> parseLog(QByteArrayView bytes, int* skipped = nullptr);
// One row's fields, the quoting undone; nothing for a row that is not one.
std::optional<Answer> parseRow(QByteArrayView line);

}  // namespace answerlog
