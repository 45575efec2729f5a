// A student's answer log: every answer given in a test pass, one CSV row
// each, in a UTF-8 text file beside the results file (NAME.LOG beside
// NAME.RLT). The results file and the honor roll are not touched by it.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <optional>
#include <vector>

class AppContext;
struct ProblemRecord;

namespace answerlog {

// One answer as the log keeps it.
struct Answer {
    QDateTime time;     // when the answer was given
    QString testFile;   // the test file's name as chosen
    bool redo = false;  // given in the redo pass of the missed problems
    QString operation;  // the sign: "+", "-", "x" or "/"
    int top = 0;
    int bottom = 0;
    double rightAnswer = 0;
    QString given;  // as typed
    bool right = false;
    double seconds = 0;  // from the card's showing to this answer
    friend bool operator==(const Answer&, const Answer&) = default;
};

// A row's time, "2026-12-13T10:00:05" (ISO 8601, the clock's own time), and
// back; a time read back is held as UTC so that reading it needs no time
// zone (its fields are those written).
QString timeText(const QDateTime& time);
QDateTime timeFromText(QStringView text);

// The first line of every log.
QByteArray headerLine();
// One row, ended by a line feed; fields holding a comma, a quotation mark or
// a line break are quoted, with quotation marks doubled.
QByteArray rowBytes(const Answer& answer);

// The word a row uses for a sign ("addition" for "+") and back; the sign
// itself is kept for one the program does not know.
QString operationWord(const QString& sign);
QString signOfWord(const QString& word);

// A number as the log writes it: a whole number without a point, otherwise
// up to 7 significant digits.
QString numberText(double value);

// The log of a student, and the log beside a results file (its path with
// the last four characters, ".RLT", replaced by ".LOG"; a log whose name
// differs only in letter case is found too).
QString fileNameFor(const QString& studentName);
QString logPathForResults(const QString& resultsPath);

// Appends one row (with the header line first when the file is new or
// empty) in one write at the file's end. A write cut short is cut back off,
// so the log keeps whole rows. False with a message naming the file when it
// could not be written.
bool appendAnswer(const QString& path, const Answer& answer, QString* error);

// The rows of a log, oldest first; rows that cannot be read are skipped.
// Nothing when the file cannot be opened.
std::optional<std::vector<Answer>> readLog(const QString& path);
// One row's fields, the quoting undone; nothing for a row that is not one.
std::optional<Answer> parseRow(QStringView line);

// The test runner's call for each answer it judges in a pass of a named
// student: builds the row from the program's state (test file, pass,
// operation) and appends it to the student's log. A log that cannot be
// written is named in a message, once until a write succeeds again; the
// test goes on. Nothing is kept for a run without a student (an error file,
// Run Continuous).
void logTestAnswer(AppContext& ctx, const QString& studentName, const ProblemRecord& problem,
                   double rightAnswer, const QString& given, bool right, const QDateTime& shownAt);

}  // namespace answerlog
