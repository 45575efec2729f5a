// SPDX-License-Identifier: GPL-3.0-or-later
#include "testing/test_file.h"

#include "core/app_context.h"
#include "core/operation.h"
#include "platform/basic_text.h"
#include "platform/data_file.h"
#include "platform/whole_file.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QtEndian>

namespace testfile {

// Packs entry after entry from index 0, so entry 0 becomes the header record that problemWith
// later reads as the operation. A count of 3 gives 12 bytes: the header and two problems.
QByteArray encode(const std::vector<ProblemRecord>& problems, int count) {
    QByteArray bytes;
    // A zero or negative count gives an empty array, and a negative size never reaches reserve.
    if (count <= 0)
        return bytes;
    bytes.reserve(count * kRecordBytes);
    for (int i = 0; i < count; ++i) {
        // A count beyond the end of the vector pads with default records rather than reading past
        // it.
        const ProblemRecord r =
            i < static_cast<int>(problems.size()) ? problems[i] : ProblemRecord{};
        char record[kRecordBytes];
        qToLittleEndian<qint16>(r.TopNumber, record);
        qToLittleEndian<qint16>(r.BottomNumber, record + 2);
        // The length is passed explicitly because small numbers contain zero bytes: 10 over 3 is
        // stored as 0A 00 03 00.
        bytes.append(record, kRecordBytes);
    }
    return bytes;
}

std::vector<ProblemRecord> decode(const QByteArray& bytes) {
    std::vector<ProblemRecord> records;
    // Integer division leaves out an incomplete tail: 10 bytes give 2 records, and the last 2
    // bytes are never read.
    const qsizetype whole = bytes.size() / kRecordBytes;
    records.reserve(whole);
    for (qsizetype i = 0; i < whole; ++i) {
        const char* record = bytes.constData() + i * kRecordBytes;
        records.push_back(
            {qFromLittleEndian<qint16>(record), qFromLittleEndian<qint16>(record + 2)});
    }
    return records;
}

bool isErrorFilePath(const QString& path) {
    // No dot is required, so "MYERR" matches while "test.err" does not.
    return path.endsWith(QLatin1String("ERR"), Qt::CaseSensitive);
}

bool answerCanBeTyped(Operation operation, const ProblemRecord& problem) {
    // Widened to int, so a sum such as 32767 + 1 does not wrap at 16 bits.
    const int top = problem.TopNumber;
    const int bottom = problem.BottomNumber;
    double expected = 0;
    switch (operation) {
        case Operation::Addition:
            expected = top + bottom;
            break;
        case Operation::Subtraction:
            expected = top - bottom;
            break;
        case Operation::Multiplication:
            expected = double(top) * double(bottom);
            break;
        case Operation::Division:
            if (bottom == 0)
                return false;
            // Judged in single precision, as the runner judges it.
            expected = static_cast<Single>(top) / static_cast<Single>(bottom);
            break;
    }
    // Tries 0 to 3 decimals, since a point and three digits already fill the four characters. For
    // 1 / 4, "0" and the one-decimal text miss the value, then "0.25" is shortened to ".25" and
    // matches.
    for (int decimals = 0; decimals < kAnswerCharacters; ++decimals) {
        QString text = QString::number(expected, 'f', decimals);
        if (decimals > 0) {
            // ".5" and "-.5": the leading 0 needs no room of its own.
            if (text.startsWith(QLatin1String("0.")))
                text.remove(0, 1);
            else if (text.startsWith(QLatin1String("-0.")))
                text.remove(1, 1);
        }
        // Both tests are needed: ".333" fits but is not equal to 1 / 3, while -1000 is exact but
        // its minus sign makes it five characters.
        if (text.size() <= kAnswerCharacters && basic::numberValue(text) == expected)
            return true;
    }
    return false;
}

std::optional<QString> problemWith(const std::vector<ProblemRecord>& records,
                                   const QString& fileName) {
    // No records at all is not reported as a problem here; a header alone is, just below.
    if (records.empty())
        return std::nullopt;
    if (records.size() < 2)
        return QCoreApplication::translate("Messages", "The test file %1 holds no problems.")
            .arg(fileName);
    // Only the header's TopNumber is looked at; it carries the operation's number.
    const std::optional<Operation> operation = operationOfNumber(records.front().TopNumber);
    if (!operation)
        return QCoreApplication::translate(
                   "Messages",
                   "The test file %1 is not a test: its first record names no "
                   "kind of problem.")
            .arg(fileName);
    // Checked over the whole file before the typing check, which would also reject a zero divisor
    // but with a less exact message.
    if (operation == Operation::Division) {
        for (size_t i = 1; i < records.size(); ++i) {
            if (records[i].BottomNumber == 0)
                return QCoreApplication::translate(
                           "Messages",
                           "The test file %1 divides by 0 in problem %2, so it "
                           "cannot be run.")
                    .arg(fileName, QString::number(i));
        }
    }
    // Record 0 is the header, so the index is also the problem number shown to the user.
    for (size_t i = 1; i < records.size(); ++i) {
        if (!answerCanBeTyped(*operation, records[i]))
            return QCoreApplication::translate(
                       "Messages",
                       "The test file %1 cannot be run: the answer to problem %2 (%3 %4 %5) "
                       "cannot be typed in the answer box.")
                .arg(fileName, QString::number(i), QString::number(records[i].TopNumber),
                     shownSignOf(*operation), QString::number(records[i].BottomNumber));
    }
    return std::nullopt;
}

std::optional<QString> saveProblem(const QString& fileName) {
    // A link would be written through to its target, perhaps outside the
    // folder; the reader refuses it anyway.
    const std::optional<QString> problem = datafile::replaceProblem(fileName, kLargestTestFile);
    if (!problem)
        return std::nullopt;
    // Both values go into one arg call, so a "%2" inside the file name is not taken for a
    // placeholder.
    return QCoreApplication::translate(
               "Messages", "The test could not be saved: %1 %2, so it is left as it is.",
               "%1: the file's name; %2: what is wrong with it")
        .arg(fileName, *problem);
}

}  // namespace testfile

bool WriteTestFile(AppContext& ctx, const QString& fileName, QString* error) {
    const ProgramState& s = ctx.state;
    // Must come before the write, which replaces the file's contents.
    if (const std::optional<QString> problem = testfile::saveProblem(fileName)) {
        if (error)
            *error = *problem;
        return false;
    }
    QString why;
    if (saveWholeFile(fileName, testfile::encode(s.TestProblems, s.ProblemCount), &why))
        return true;
    // The caller may pass no error pointer; on success the string is left untouched.
    if (error)
        *error = QCoreApplication::translate("Messages",
                                             "The test could not be saved in the file %1: %2")
                     .arg(fileName, why);
    return false;
}
