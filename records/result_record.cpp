// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/result_record.h"

#include "platform/basic_text.h"
#include "platform/data_file.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>

namespace results {

namespace {

QByteArray fitted(const QByteArray& text, int width) {
    return text.left(width).leftJustified(width, ' ');
}

}  // namespace

QByteArray toEightBit(const QString& text) {
    QStringEncoder encode("windows-1252", QStringConverter::Flag::Stateless);
    return encode(text);
}

QString fromEightBit(const QByteArray& bytes) {
    QStringDecoder decode("windows-1252", QStringConverter::Flag::Stateless);
    return decode(bytes);
}

QByteArray dateText(const QDate& date) {
    return date.toString(QStringLiteral("MM-dd-yy")).toLatin1();
}

::ResultRecord buildRecord(Single percentCorrect, const QDate& date, const QString& testFileName) {
    ::ResultRecord record;
    const int rounded = static_cast<int>(basic::roundHalfAwayFromZero(percentCorrect));
    record.PercentText = fitted(QByteArray::number(rounded), 3);
    record.DateText = fitted(dateText(date), 8);
    const QString testName =
        testFileName.size() >= 4 ? testFileName.left(testFileName.size() - 4) : QString();
    record.TestName = fitted(toEightBit(testName), 30);
    return record;
}

QByteArray recordBytes(const ::ResultRecord& record) {
    return fitted(record.PercentText, 3) + fitted(record.DateText, 8) + fitted(record.TestName, 30);
}

qint64 appendOffset(qint64 length) {
    if (length <= 0)
        return 0;
    const double number = basic::roundHalfAwayFromZero(double(length) / kRecordBytes + 1);
    return (static_cast<qint64>(number) - 1) * kRecordBytes;
}

bool appendRecord(const QString& fileName, const ::ResultRecord& record, QString* error) {
    // Opened for appending, so a record from another copy of the program
    // that went in first is never written over; a partial record of a
    // damaged tail is written over, and a failed write is cut off again, so
    // the file keeps its whole records and the next result lands where this
    // one should have.
    QString reason;
    const bool ok = datafile::appendAt(fileName, &appendOffset, recordBytes(record), &reason);
    if (!ok && error)
        *error = QCoreApplication::translate("Messages",
                                             "The result could not be stored in the file %1: %2")
                     .arg(fileName, reason);
    return ok;
}

QString fileNameFor(const QString& studentName) {
    return studentName + QStringLiteral(".RLT");
}

std::optional<QString> studentNameProblem(const QString& studentName) {
    // The name becomes a file name in the current directory, so it may not
    // lead anywhere else nor be more than the file system takes.
    constexpr qsizetype kLongestFileName = 255;
    const bool leadsElsewhere =
        studentName.contains(QLatin1Char('/')) || studentName.contains(QLatin1Char('\\')) ||
        studentName == QLatin1String(".") || studentName == QLatin1String("..");
    bool control = false;
    for (QChar c : studentName)
        control = control || c.unicode() < 32;
    if (leadsElsewhere || control)
        return QStringLiteral(
            "A name may not hold / or \\, be \".\" or \"..\", or hold "
            "control characters, because it names the student's results "
            "file.  Please type the name again.");
    if (QFile::encodeName(fileNameFor(studentName)).size() > kLongestFileName)
        return QStringLiteral(
            "That name is too long to name the student's results file.  "
            "Please type a shorter name.");
    return std::nullopt;
}

}  // namespace results
