// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/results_file.h"

#include "platform/basic_text.h"
#include "platform/data_file.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace results {

qint64 recordCount(qint64 length) {
    return length < 0 ? 0 : length / kRecordBytes;
}

ResultRecord recordFromBytes(const QByteArray& bytes) {
    QByteArray padded = bytes.left(kRecordBytes);
    if (padded.size() < kRecordBytes)
        padded.append(QByteArray(kRecordBytes - padded.size(), ' '));
    ResultRecord record;
    record.PercentText = padded.mid(0, 3);
    record.DateText = padded.mid(3, 8);
    record.TestName = padded.mid(11, 30);
    return record;
}

std::optional<std::vector<ResultRecord>> readResultsFile(const QString& path, QString* problem,
                                                         QByteArray* bytes) {
    // One read of the whole file: a file that cannot be read to its end
    // gives nothing rather than a partial list with a wrong average.
    const datafile::ReadResult file = datafile::readWhole(path, kLargestResultsFile);
    if (bytes)
        bytes->clear();
    if (file.status != datafile::Status::Read) {
        if (problem && file.status != datafile::Status::Missing)
            *problem = datafile::describe(QFileInfo(path).fileName(), file);
        return std::nullopt;
    }
    const qint64 count = recordCount(file.bytes.size());
    std::vector<ResultRecord> records;
    records.reserve(static_cast<size_t>(count));
    for (qint64 i = 0; i < count; ++i)
        records.push_back(recordFromBytes(file.bytes.mid(i * kRecordBytes, kRecordBytes)));
    if (bytes)
        *bytes = file.bytes;
    return records;
}

QString recordText(const QByteArray& bytes) {
    // One decoder for every field: building one by name for each field makes
    // a long list slow to open.
    static QStringDecoder decoder("windows-1252", QStringConverter::Flag::Stateless);
    QString text = decoder.isValid() ? decoder.decode(bytes) : fromEightBit(bytes);
    // The five bytes 1252 leaves undefined come out as C1 controls, which
    // nothing else in 1252 decodes to.
    for (QChar& c : text) {
        if (c.unicode() >= 0x80 && c.unicode() <= 0x9F)
            c = QChar::ReplacementCharacter;
    }
    return text;
}

QDate storedDate(const ResultRecord& record) {
    // "12-13-26" as the program writes it, read by hand (a class's files
    // hold thousands); any other text as Qt reads the format. Two-digit
    // years before 50 are this century's, and the century is settled before
    // the day is checked: "02-29-00" is 29 February 2000, a day 1900 lacks.
    const QByteArray& t = record.DateText;
    const auto digit = [&](int i) { return t[i] >= '0' && t[i] <= '9' ? t[i] - '0' : -1; };
    if (t.size() == 8 && t[2] == '-' && t[5] == '-' && digit(0) >= 0 && digit(1) >= 0 &&
        digit(3) >= 0 && digit(4) >= 0 && digit(6) >= 0 && digit(7) >= 0) {
        const int twoDigitYear = digit(6) * 10 + digit(7);
        return QDate(twoDigitYear < 50 ? 2000 + twoDigitYear : 1900 + twoDigitYear,
                     digit(0) * 10 + digit(1), digit(3) * 10 + digit(4));
    }
    const QDate date = QDate::fromString(QString::fromLatin1(t), QStringLiteral("MM-dd-yy"));
    return date.isValid() && date.year() < 1950 ? date.addYears(100) : date;
}

double percentValue(const ResultRecord& record) {
    return basic::numberValue(recordText(record.PercentText));
}

QString rowText(const ResultRecord& record) {
    const double value = percentValue(record);
    QString suffix;
    if (record.PercentText == "100")
        suffix = QStringLiteral("%     ");
    else if (value > 9 && value < 100)
        suffix = QStringLiteral("%      ");
    else
        suffix = QStringLiteral(" %      ");
    return QStringLiteral("  ") + recordText(record.DateText) + QStringLiteral("    ") +
           recordText(record.PercentText) + suffix + recordText(record.TestName);
}

QString averageText(const std::vector<ResultRecord>& records) {
    double sum = 0;
    for (const ResultRecord& record : records)
        sum += percentValue(record);
    const double average =
        records.empty() ? 0
                        : basic::roundHalfAwayFromZero(sum / static_cast<double>(records.size()));
    const QString number = average == 0 ? QStringLiteral("0") : basic::numberText(average);
    return QCoreApplication::translate("Form2", "Test Average%1%",
                                       "the average of a student's tests: \"Test Average 85%\"")
        .arg(number);
}

QString studentName(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    return name.size() < 4 ? QString() : name.left(name.size() - 4);
}

}  // namespace results
