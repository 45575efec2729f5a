// SPDX-License-Identifier: GPL-3.0-or-later
// A student's answer log as the progress window and the class view read it:
// any bytes. Every row read is written back as a row that reads back the
// same, so a log the program appends to stays readable; the lines left out
// are counted; and what the progress figures build from the rows is bounded
// whatever the rows hold: grids of at most kGridSide rows and columns, lists
// of at most their length, one test per stored result.
#include "fuzz/fuzz_support.h"
#include "progress/progress_data.h"
#include "progress/progress_report.h"
#include "records/answer_log.h"
#include "records/result_record.h"

#include <cstdint>
#include <set>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    int skipped = 0;
    const std::vector<answerlog::Answer> answers = answerlog::parseLog(bytes, &skipped);
    fuzz::check(skipped >= 0 && size_t(skipped) + answers.size() <= size_t(bytes.count('\n')) + 1,
                "more lines counted than the log holds");
    for (const answerlog::Answer& a : answers) {
        const QByteArray row = answerlog::rowBytes(a);
        fuzz::check(row.endsWith('\n'), "a row without its line feed");
        const std::optional<answerlog::Answer> back = answerlog::parseRow(row.chopped(1));
        fuzz::check(back.has_value(), "a row the log wrote does not read back");
        fuzz::check(answerlog::rowBytes(*back) == row, "a row reads back changed");
    }

    // A stored result for each test file and day the rows name, so that the
    // rows are matched with results too.
    progress::StudentFiles student;
    student.name = QStringLiteral("FUZZ");
    std::vector<ResultRecord> records;
    std::set<std::pair<QString, qint64>> days;
    for (const answerlog::Answer& a : answers)
        if (a.pass == answerlog::Pass::First && days.size() < 1000 &&
            days.insert({a.testFile, a.time.date().toJulianDay()}).second)
            records.push_back(results::buildRecord(50, a.time.date(), a.testFile));
    student.tests = progress::testsOf(records, answers);
    fuzz::check(student.tests.size() == records.size(), "not one test per stored result");
    int answered = 0;
    for (const progress::TestResult& t : student.tests)
        answered += t.answered;
    fuzz::check(answered <= int(answers.size()), "an answer counted in two tests");
    student.answers = answers;

    const progress::Progress p =
        progress::progressOf(student, progress::periodOf(progress::PeriodKind::All, QDate()));
    fuzz::check(p.answers <= int(answers.size()), "answers counted twice");
    fuzz::check(p.toPractise.size() <= size_t(progress::kListedToPractise),
                "too many facts to practise");
    fuzz::check(p.grids.size() <= 4, "more grids than operations");
    for (const progress::Grid& g : p.grids) {
        fuzz::check(g.span.rows() >= 1 && g.span.rows() <= progress::kGridSide &&
                        g.span.columns() >= 1 && g.span.columns() <= progress::kGridSide,
                    "a grid larger than its bound");
        fuzz::check(g.outsideListed.size() <= size_t(progress::kOutsideListed),
                    "too many facts listed outside a grid");
        fuzz::check(g.outsideFacts <= int(answers.size()), "more facts outside than answers");
        const report::Table table = progress::gridTable(p.model, g);
        fuzz::check(table.rows.size() == size_t(g.span.rows()) + 1,
                    "a grid's table of the wrong size");
    }
    return 0;
}
