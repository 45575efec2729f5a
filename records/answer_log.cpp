// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/answer_log.h"

#include "core/operation.h"
#include "platform/data_file.h"
#include "records/student_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <string_view>
#include <unordered_map>

namespace answerlog {

namespace {

// Splits a CSV line into its fields; nothing when a quote is left open.
std::optional<QStringList> splitFields(QStringView line) {
    QStringList fields;
    QString current;
    bool quoted = false;
    // One pass with a single state: inside quotes a comma is text, outside it ends a field. So
    // a,"b,c" gives the two fields a and b,c.
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (quoted) {
            if (c == QLatin1Char('"')) {
                // A doubled mark inside quotes stands for one. The second is stepped over here, or
                // the next turn would take it for the closing mark and read the rest as unquoted.
                if (i + 1 < line.size() && line[i + 1] == QLatin1Char('"')) {
                    current += c;
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                current += c;
            }
        } else if (c == QLatin1Char('"')) {
            quoted = true;
        } else if (c == QLatin1Char(',')) {
            fields.push_back(current);
            current.clear();
        } else {
            current += c;
        }
    }
    if (quoted)
        return std::nullopt;
    fields.push_back(current);
    return fields;
}

// The caller must have checked that text reaches from + count. At most four digits are asked for
// here, so value cannot overflow; a sign or a blank is refused.
bool digits(QByteArrayView text, qsizetype from, qsizetype count, int& value) {
    value = 0;
    for (qsizetype i = from; i < from + count; ++i) {
        const char c = text[i];
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + (c - '0');
    }
    return true;
}

QDateTime timeOf(QByteArrayView t) {
    // "2026-12-13T10:00:05", read by hand: parsing through the local time
    // zone costs more than the rest of a row together.
    int y, mo, d, h, mi, sec;
    // The length is tested first, so that the fixed positions after it exist. All six numbers are
    // set only when the whole chain has passed.
    if (t.size() != 19 || t[4] != '-' || t[7] != '-' || t[10] != 'T' || t[13] != ':' ||
        t[16] != ':' || !digits(t, 0, 4, y) || !digits(t, 5, 2, mo) || !digits(t, 8, 2, d) ||
        !digits(t, 11, 2, h) || !digits(t, 14, 2, mi) || !digits(t, 17, 2, sec))
        return QDateTime();
    // Digits in the right places are not yet a time: 2026-02-30 passes the test above and is
    // turned away here.
    const QDate date(y, mo, d);
    const QTime time(h, mi, sec);
    if (!date.isValid() || !time.isValid())
        return QDateTime();
    return QDateTime(date, time, Qt::UTC);
}

// The words a row names the operations by, in the order of kOperations:
// their names in small letters, made once for all the rows written and read.
const std::array<QByteArray, std::size(kOperations)>& operationWords() {
    // Made at the first call and shared from then on. Index i must mean the same operation here
    // and in kOperations, as reading and writing both go from one to the other by it.
    static const auto words = [] {
        std::array<QByteArray, std::size(kOperations)> made;
        for (size_t i = 0; i < made.size(); ++i)
            made[i] = nameOf(kOperations[i]).toLower().toLatin1();
        return made;
    }();
    return words;
}

// The operation a row names by its word ("addition"), or by the word in
// capitals as a spreadsheet may have written it again.
std::optional<Operation> operationOfWord(QByteArrayView word) {
    const auto& words = operationWords();
    for (size_t i = 0; i < words.size(); ++i)
        if (word.compare(words[i], Qt::CaseInsensitive) == 0)
            return kOperations[i];
    return std::nullopt;
}

}  // namespace

namespace {

// passOfWord tries only the passes listed here. A value added to Pass belongs in this list as well
// as in passWord, or its rows would be written and then skipped at reading.
constexpr Pass kPasses[] = {Pass::First, Pass::Redo, Pass::Practice, Pass::Placement};

std::optional<Pass> passOfWord(QByteArrayView word) {
    for (Pass pass : kPasses)
        if (word == passWord(pass))
            return pass;
    return std::nullopt;
}

}  // namespace

QByteArray passWord(Pass pass) {
    switch (pass) {
        case Pass::First:
            return QByteArrayLiteral("first");
        case Pass::Redo:
            return QByteArrayLiteral("redo");
        case Pass::Practice:
            return QByteArrayLiteral("practice");
        case Pass::Placement:
            return QByteArrayLiteral("placement");
    }
    return {};
}

QString timeText(const QDateTime& time) {
    return time.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
}

QByteArray headerLine() {
    // parseLog knows this line by its start, "time,", and the columns stand in the order of
    // rowBytes and answerOf: they change together.
    return QByteArrayLiteral(
        "time,test,pass,operation,top,bottom,right answer,answer given,result,seconds\n");
}

QByteArray operationWord(Operation operation) {
    return operationWords()[size_t(indexOf(operation))];
}

QString numberText(double value) {
    // Whole numbers go through qint64 to be written in full: 12345678 stays so, where seven digits
    // would make it 1.234568e+07. The bound keeps the cast within range, and nan and inf fail
    // isfinite.
    if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 1e15)
        return QString::number(static_cast<qint64>(value));
    return QString::number(value, 'g', 7);
}

QByteArray csvField(const QString& text) {
    const bool quote = text.contains(QLatin1Char(',')) || text.contains(QLatin1Char('"')) ||
                       text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'));
    if (!quote)
        return text.toUtf8();
    QString quoted = text;
    // Marks are doubled before the outer pair goes on, or the outer ones would be doubled too: 5"
    // becomes "5""".
    quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
    return '"' + quoted.toUtf8() + '"';
}

QByteArray rowBytes(const Answer& a) {
    QByteArray row;
    row.reserve(96);
    row += timeText(a.time).toLatin1();
    row += ',' + csvField(a.testFile);
    row += ',' + passWord(a.pass);
    row += ',' + operationWord(a.operation);
    row += ',' + QByteArray::number(a.top);
    row += ',' + QByteArray::number(a.bottom);
    row += ',' + numberText(a.rightAnswer).toUtf8();
    row += ',' + csvField(a.given);
    row += a.right ? QByteArrayLiteral(",right") : QByteArrayLiteral(",wrong");
    row += ',' + QByteArray::number(a.seconds, 'f', 1);
    row += '\n';
    return row;
}

QString logPathForResults(const QString& resultsPath) {
    if (resultsPath.size() < 4)
        return QString();
    const QString exact = resultsPath.left(resultsPath.size() - 4) + QStringLiteral(".LOG");
    if (QFileInfo::exists(exact))
        return exact;
    const QFileInfo info(exact);
    // Reached when the exact name is not there, as where the file system tells letter case apart.
    // The listing is sorted, so that among several matches the choice does not depend on the
    // folder's own order.
    const QStringList names = info.dir().entryList(QDir::Files | QDir::System, QDir::Name);
    for (const QString& name : names)
        if (name.compare(info.fileName(), Qt::CaseInsensitive) == 0)
            return info.dir().filePath(name);
    return exact;
}

QString logPathForStudent(const QString& studentName, const QDir& folder) {
    return logPathForResults(folder.filePath(studentfile::resultsFileFor(studentName, folder)));
}

Appended appendAnswers(const QString& path, std::span<const Answer> answers, QString* error,
                       int lockWaitMs) {
    auto fail = [&](Appended outcome, const QString& reason) {
        if (error)
            *error = QCoreApplication::translate(
                         "Messages", "The answer could not be kept in the answer log %1: %2")
                         .arg(QDir::toNativeSeparators(path), reason);
        return outcome;
    };
    // Returns before the lock is tried, so finish() with no answer waiting neither waits for a
    // busy folder nor starts a log.
    if (answers.empty())
        return Appended::Written;
    // Taken before the file is looked at and held until the return: if another copy could write
    // between the look at the last byte and the append, a second header or a joined row might
    // result.
    const datafile::FolderLock lock(QFileInfo(path).absolutePath(), lockWaitMs);
    if (!lock.locked())
        return fail(lock.heldElsewhere() ? Appended::Busy : Appended::Failed, lock.problem());
    // The header line starts a new log; a row that a stopped program left
    // without its line feed is ended first, so the new rows stand alone.
    QByteArray bytes;
    QFile file(path);
    if (datafile::kindOf(path) == datafile::Kind::Regular && file.size() > 0) {
        // Starting from a line feed means that a last byte that cannot be read adds none; whether
        // the file can be written is left to appendAt.
        char last = '\n';
        if (file.open(QIODevice::ReadOnly) && file.seek(file.size() - 1))
            file.getChar(&last);
        file.close();
        if (last != '\n')
            bytes += '\n';
    } else {
        bytes += headerLine();
    }
    for (const Answer& answer : answers)
        bytes += rowBytes(answer);
    QString reason;
    if (!datafile::appendAt(path, nullptr, bytes, &reason))
        return fail(Appended::Failed, reason);
    return Appended::Written;
}

bool appendAnswer(const QString& path, const Answer& answer, QString* error, int lockWaitMs) {
    return appendAnswers(path, {&answer, 1}, error, lockWaitMs) == Appended::Written;
}

AnswerKeeper::AnswerKeeper(QString path, int lockWaitMs, int finishWaitMs)
    : path_(std::move(path)), lockWaitMs_(lockWaitMs), finishWaitMs_(finishWaitMs) {}

Appended AnswerKeeper::keep(const Answer& answer, QString* error) {
    waiting_.push_back(answer);
    // The whole queue is offered with the new answer at its end, which keeps the order: if A met a
    // busy folder, the next call writes A and B together. Any outcome but Busy empties the queue.
    const Appended outcome = appendAnswers(path_, waiting_, error, lockWaitMs_);
    if (outcome != Appended::Busy)
        waiting_.clear();
    return outcome;
}

Appended AnswerKeeper::finish(QString* error) {
    const Appended outcome = appendAnswers(path_, waiting_, error, finishWaitMs_);
    // Emptied whatever the outcome, so a second finish() has nothing to write and returns Written.
    // A loss shows only in this call's outcome.
    waiting_.clear();
    return outcome;
}

namespace {

// A row's fields in place, in one pass over its bytes (a row is short, and
// a log has many): Plain when it has ten fields and no quotation mark.
enum class Split { Plain, Quoted, NotARow };
Split splitPlain(QByteArrayView line, std::array<QByteArrayView, 10>& fields) {
    size_t field = 0;
    qsizetype start = 0;
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line[i] == '"')
            return Split::Quoted;
        if (line[i] != ',')
            continue;
        // field counts on past the array when a row has too many commas, but only the first nine
        // slots are filled here. Nine commas leave it at 9, and 9 + 1 is the ten the test after
        // the loop wants.
        if (field + 1 < fields.size())
            fields[field] = line.sliced(start, i - start);
        ++field;
        start = i + 1;
    }
    if (field + 1 != fields.size())
        return Split::NotARow;
    fields[field] = line.sliced(start);
    return Split::Plain;
}

// from_chars takes no leading blank or plus sign, and ptr == end asks that nothing is left over:
// "12" is read, "12 " is not, nor is "12.5" for an int. A number too large for T fails through ec.
template <typename T>
bool numberOf(QByteArrayView text, T& value) {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end && !text.isEmpty();
}

// Texts that come again row after row (the test file, the answers given)
// are made once and shared.
class TextCache {
public:
    // The reference holds only until a later call, which may clear the map, so answerOf copies it
    // at once. The copies share one text, and clearing the map takes nothing from them.
    const QString& text(QByteArrayView bytes) {
        const std::string_view key(bytes.data(), size_t(bytes.size()));
        auto it = texts_.find(key);
        if (it == texts_.end()) {
            if (texts_.size() > 4096)
                texts_.clear();
            it = texts_.emplace(key, QString::fromUtf8(bytes)).first;
        }
        return it->second;
    }

private:
    // Keys point into the bytes being read, which outlive the cache.
    std::unordered_map<std::string_view, QString> texts_;
};

std::optional<Answer> answerOf(const std::array<QByteArrayView, 10>& f, TextCache& cache) {
    Answer a;
    a.time = timeOf(f[0]);
    if (!a.time.isValid())
        return std::nullopt;
    a.testFile = cache.text(f[1]);
    const std::optional<Pass> pass = passOfWord(f[2]);
    if (!pass)
        return std::nullopt;
    a.pass = *pass;
    // A row of an operation the program does not know ("modulo") is not
    // one it wrote.
    const std::optional<Operation> operation = operationOfWord(f[3]);
    if (!operation)
        return std::nullopt;
    a.operation = *operation;
    if (!numberOf(f[4], a.top) || !numberOf(f[5], a.bottom) || !numberOf(f[6], a.rightAnswer) ||
        !numberOf(f[9], a.seconds))
        return std::nullopt;
    // "nan", "inf" and negative times are read as numbers, but are none
    // that the program writes.
    if (!std::isfinite(a.rightAnswer) || !(a.seconds >= 0 && a.seconds <= kLongestSeconds))
        return std::nullopt;
    a.given = cache.text(f[7]);
    if (f[8] != "right" && f[8] != "wrong")
        return std::nullopt;
    a.right = f[8] == "right";
    return a;
}

std::optional<Answer> parseLine(QByteArrayView line, TextCache& cache) {
    if (line.size() > kLongestRow)
        return std::nullopt;
    std::array<QByteArrayView, 10> fields;
    const Split split = splitPlain(line, fields);
    // NotARow is final here: without a quotation mark each comma is a separator, so the slower way
    // below could not find ten fields either.
    if (split != Split::Quoted)
        return split == Split::Plain ? answerOf(fields, cache) : std::nullopt;
    // Quoted fields: unquoted into copies first.
    const std::optional<QStringList> texts = splitFields(QString::fromUtf8(line));
    if (!texts || texts->size() != 10)
        return std::nullopt;
    std::array<QByteArray, 10> owned;
    for (size_t i = 0; i < owned.size(); ++i) {
        owned[i] = texts->at(qsizetype(i)).toUtf8();
        fields[i] = owned[i];
    }
    // A cache of its own, because its keys point into owned, which ends with this call; the shared
    // cache would be left with keys to freed bytes.
    TextCache own;
    return answerOf(fields, own);
}

}  // namespace

std::optional<Answer> parseRow(QByteArrayView line) {
    TextCache cache;
    // The line must come without its line end: a "\n" left on it would stay in the last field, and
    // numberOf would refuse the seconds.
    return parseLine(line, cache);
}

std::vector<Answer> parseLog(QByteArrayView bytes, int* skipped) {
    int notRead = 0;
    std::vector<Answer> answers;
    // Room for every line at once, counted first: the rows never move while
    // the log is read, and no more room is taken than the lines need.
    answers.reserve(size_t(std::count(bytes.begin(), bytes.end(), '\n')) + 1);
    TextCache cache;
    const char* p = bytes.data();
    const char* const end = p + bytes.size();
    bool first = true;
    while (p < end) {
        const char* newline = static_cast<const char*>(std::memchr(p, '\n', size_t(end - p)));
        const char* lineEnd = newline ? newline : end;
        QByteArrayView line(p, lineEnd - p);
        p = lineEnd + 1;
        if (line.endsWith('\r'))
            line.chop(1);
        if (first) {
            // Only the very first line may be the header, and it need not be one: a row standing
            // there is read. A header met further down counts as not read, since "time" is no
            // time.
            first = false;
            if (line.startsWith("time,"))
                continue;
        }
        if (line.isEmpty())
            continue;
        if (std::optional<Answer> a = parseLine(line, cache))
            answers.push_back(std::move(*a));
        else
            ++notRead;
    }
    if (skipped)
        *skipped = notRead;
    return answers;
}

LogContents readAnswerLog(const QString& path) {
    LogContents log;
    const datafile::ReadResult read = datafile::readWhole(path, kLogLimit);
    if (read.status == datafile::Status::Missing) {
        log.missing = true;
        return log;
    }
    if (read.status != datafile::Status::Read) {
        log.problem = datafile::describe(QFileInfo(path).fileName(), read);
        return log;
    }
    log.answers = parseLog(read.bytes, &log.skippedLines);
    return log;
}

std::optional<std::vector<Answer>> readLog(const QString& path) {
    LogContents log = readAnswerLog(path);
    // Both cases become nothing here; readAnswerLog tells them apart. A log with unreadable rows
    // still counts as read, and how many were skipped is not passed on.
    if (log.missing || !log.problem.isEmpty())
        return std::nullopt;
    return std::move(log.answers);
}

}  // namespace answerlog
