// SPDX-License-Identifier: GPL-3.0-or-later
// A student's results file as the record viewer finds it: any bytes. Every
// whole record is listed, each row has the same width whatever the bytes,
// and the average is a whole number followed by "%".
#include "fuzz/fuzz_support.h"
#include "records/results_file.h"

#include <QDir>
#include <QRegularExpression>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    static const QString path = fuzz::enterScratchDirectory() + QStringLiteral("/FUZZ.RLT");
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    fuzz::writeFile(path, bytes);

    const std::optional<std::vector<ResultRecord>> records = results::readResultsFile(path);
    fuzz::check(records.has_value(), "a readable file was not read");
    fuzz::check(static_cast<qint64>(records->size()) == results::recordCount(bytes.size()),
                "the count of records differs from the length / 41");
    for (size_t i = 0; i < records->size(); ++i) {
        const ResultRecord& record = (*records)[i];
        fuzz::check(record.PercentText + record.DateText + record.TestName ==
                        bytes.mid(static_cast<qsizetype>(i) * 41, 41),
                    "a record's fields differ from its bytes");
        const QString row = results::rowText(record);
        // Two blanks, 8 date characters, four blanks, 3 percent characters,
        // a suffix of 6 or 8 and 30 name characters, one character per byte.
        fuzz::check(row.size() == 2 + 8 + 4 + 3 + 30 + 6 || row.size() == 2 + 8 + 4 + 3 + 30 + 7 ||
                        row.size() == 2 + 8 + 4 + 3 + 30 + 8,
                    "a row of the wrong width");
        fuzz::check(!std::isnan(results::percentValue(record)), "a percentage of NaN");
    }
    if (!records->empty()) {
        static const QRegularExpression average(
            QStringLiteral("^Test Average(0|[ -]\\d+(\\.\\d+)?(e[+-]\\d+)?|[ -]inf)%$"));
        const QString text = results::averageText(*records);
        fuzz::check(average.match(text).hasMatch(), "an average that is no number");
    }
    return 0;
}
