#include "records/answer_log.h"

#include "core/app_context.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cmath>

namespace answerlog {

namespace {

const QString kDivision = QString(QChar(0x00F7));

QByteArray field(const QString& text) {
    const bool quote = text.contains(QLatin1Char(',')) || text.contains(QLatin1Char('"')) ||
                       text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'));
    if (!quote)
        return text.toUtf8();
    QString quoted = text;
    quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
    return '"' + quoted.toUtf8() + '"';
}

// Splits a CSV line into its fields; nothing when a quote is left open.
std::optional<QStringList> splitFields(QStringView line) {
    QStringList fields;
    QString current;
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (quoted) {
            if (c == QLatin1Char('"')) {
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

}  // namespace

QString timeText(const QDateTime& time) {
    return time.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
}

QDateTime timeFromText(QStringView text) {
    // "2026-12-13T10:00:05", read by hand: parsing through the local time
    // zone costs more than the rest of a row together.
    if (text.size() != 19 || text[4] != QLatin1Char('-') || text[7] != QLatin1Char('-') ||
        text[10] != QLatin1Char('T') || text[13] != QLatin1Char(':') ||
        text[16] != QLatin1Char(':'))
        return QDateTime();
    bool ok[6] = {};
    const int y = text.mid(0, 4).toInt(&ok[0]), mo = text.mid(5, 2).toInt(&ok[1]),
              d = text.mid(8, 2).toInt(&ok[2]), h = text.mid(11, 2).toInt(&ok[3]),
              mi = text.mid(14, 2).toInt(&ok[4]), sec = text.mid(17, 2).toInt(&ok[5]);
    for (bool b : ok)
        if (!b)
            return QDateTime();
    const QDate date(y, mo, d);
    const QTime time(h, mi, sec);
    if (!date.isValid() || !time.isValid())
        return QDateTime();
    return QDateTime(date, time, Qt::UTC);
}

QByteArray headerLine() {
    return QByteArrayLiteral(
        "time,test,pass,operation,top,bottom,right answer,answer given,result,seconds\n");
}

QString operationWord(const QString& sign) {
    if (sign == QLatin1String("+"))
        return QStringLiteral("addition");
    if (sign == QLatin1String("-"))
        return QStringLiteral("subtraction");
    if (sign == QLatin1String("x"))
        return QStringLiteral("multiplication");
    if (sign == kDivision || sign == QLatin1String("/"))
        return QStringLiteral("division");
    return sign;
}

QString signOfWord(const QString& word) {
    if (word == QLatin1String("addition"))
        return QStringLiteral("+");
    if (word == QLatin1String("subtraction"))
        return QStringLiteral("-");
    if (word == QLatin1String("multiplication"))
        return QStringLiteral("x");
    if (word == QLatin1String("division"))
        return kDivision;
    return word;
}

QString numberText(double value) {
    if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 1e15)
        return QString::number(static_cast<qint64>(value));
    return QString::number(value, 'g', 7);
}

QByteArray rowBytes(const Answer& a) {
    QByteArray row;
    row.reserve(96);
    row += timeText(a.time).toLatin1();
    row += ',' + field(a.testFile);
    row += a.redo ? QByteArrayLiteral(",redo") : QByteArrayLiteral(",first");
    row += ',' + field(operationWord(a.operation));
    row += ',' + QByteArray::number(a.top);
    row += ',' + QByteArray::number(a.bottom);
    row += ',' + numberText(a.rightAnswer).toUtf8();
    row += ',' + field(a.given);
    row += a.right ? QByteArrayLiteral(",right") : QByteArrayLiteral(",wrong");
    row += ',' + QByteArray::number(a.seconds, 'f', 1);
    row += '\n';
    return row;
}

QString fileNameFor(const QString& studentName) {
    return studentName + QStringLiteral(".LOG");
}

QString logPathForResults(const QString& resultsPath) {
    if (resultsPath.size() < 4)
        return QString();
    const QString exact = resultsPath.left(resultsPath.size() - 4) + QStringLiteral(".LOG");
    if (QFileInfo::exists(exact))
        return exact;
    const QFileInfo info(exact);
    const QStringList near =
        info.dir().entryList({info.fileName()}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QString& name : near)
        if (name.compare(info.fileName(), Qt::CaseInsensitive) == 0)
            return info.dir().filePath(name);
    return exact;
}

bool appendAnswer(const QString& path, const Answer& answer, QString* error) {
    // One write of the whole row at the end of the file, unbuffered, so a
    // failed write is known at once and what it left can be cut off.
    QFile file(path);
    bool ok = file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered);
    QString reason = file.errorString();
    if (ok) {
        const qint64 oldLength = file.size();
        const QByteArray bytes = (oldLength == 0 ? headerLine() : QByteArray()) + rowBytes(answer);
        ok = file.write(bytes) == bytes.size();
        if (!ok) {
            reason = file.error() == QFileDevice::NoError ? QStringLiteral("the disk is full")
                                                          : file.errorString();
            if (file.size() > oldLength)
                file.resize(oldLength);
        }
    }
    if (!ok && error)
        *error = QStringLiteral("The answer could not be kept in the answer log %1: %2")
                     .arg(path, reason);
    return ok;
}

std::optional<Answer> parseRow(QStringView line) {
    // Most rows hold no quotation mark: their fields are read in place.
    QStringList owned;
    QList<QStringView> f;
    if (line.contains(QLatin1Char('"'))) {
        std::optional<QStringList> fields = splitFields(line);
        if (!fields)
            return std::nullopt;
        owned = std::move(*fields);
        for (const QString& field : owned)
            f.push_back(field);
    } else {
        f = line.split(QLatin1Char(','));
    }
    if (f.size() != 10)
        return std::nullopt;
    Answer a;
    a.time = timeFromText(f[0]);
    if (!a.time.isValid())
        return std::nullopt;
    a.testFile = f[1].toString();
    if (f[2] != QLatin1String("first") && f[2] != QLatin1String("redo"))
        return std::nullopt;
    a.redo = f[2] == QLatin1String("redo");
    a.operation = signOfWord(f[3].toString());
    bool okTop = false, okBottom = false, okRight = false, okSeconds = false;
    a.top = f[4].toInt(&okTop);
    a.bottom = f[5].toInt(&okBottom);
    a.rightAnswer = f[6].toDouble(&okRight);
    a.given = f[7].toString();
    if (f[8] != QLatin1String("right") && f[8] != QLatin1String("wrong"))
        return std::nullopt;
    a.right = f[8] == QLatin1String("right");
    a.seconds = f[9].toDouble(&okSeconds);
    if (!okTop || !okBottom || !okRight || !okSeconds)
        return std::nullopt;
    return a;
}

std::optional<std::vector<Answer>> readLog(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QString text = QString::fromUtf8(file.readAll());
    std::vector<Answer> answers;
    answers.reserve(text.size() / 80);
    bool first = true;
    for (QStringView line : QStringView(text).split(QLatin1Char('\n'))) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (first) {
            first = false;
            if (line.startsWith(QLatin1String("time,")))
                continue;
        }
        if (line.isEmpty())
            continue;
        if (std::optional<Answer> a = parseRow(line))
            answers.push_back(std::move(*a));
    }
    return answers;
}

void logTestAnswer(AppContext& ctx, const QString& studentName, const ProblemRecord& problem,
                   double rightAnswer, const QString& given, bool right, const QDateTime& shownAt) {
    ProgramState& s = ctx.state;
    if (studentName.isEmpty() || s.ContinuousTestOn == True)
        return;
    Answer a;
    a.time = ctx.clock.now();
    a.testFile = s.TestFileName;
    a.redo = s.RedoErrorsOn == True;
    a.operation = s.TestOperator;
    a.top = problem.TopNumber;
    a.bottom = problem.BottomNumber;
    a.rightAnswer = rightAnswer;
    a.given = given;
    a.right = right;
    a.seconds = std::max<qint64>(shownAt.msecsTo(a.time), 0) / 1000.0;
    QString error;
    if (appendAnswer(fileNameFor(studentName), a, &error)) {
        s.AnswerLogFailed = false;
    } else if (!s.AnswerLogFailed) {
        s.AnswerLogFailed = true;
        ctx.prompts.messageBox(error, msgbox::kOkExclamation);
    }
}

}  // namespace answerlog
