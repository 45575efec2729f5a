// SPDX-License-Identifier: GPL-3.0-or-later
// A student's answer log as the progress window and the class view read it:
// any bytes. Every row read is written back as a row that reads back the
// same, so a log the program appends to stays readable, and the summary of
// the rows never breaks.
#include "fuzz/fuzz_support.h"
#include "progress/progress_data.h"
#include "records/answer_log.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const std::vector<answerlog::Answer> answers = answerlog::parseLog(bytes);
    for (const answerlog::Answer& a : answers) {
        const QByteArray row = answerlog::rowBytes(a);
        fuzz::check(row.endsWith('\n'), "a row without its line feed");
        const std::optional<answerlog::Answer> back = answerlog::parseRow(row.chopped(1));
        fuzz::check(back.has_value(), "a row the log wrote does not read back");
        fuzz::check(answerlog::rowBytes(*back) == row, "a row reads back changed");
    }
    const progress::StudentProgress summary = progress::summarize(answers);
    fuzz::check(summary.answers == int(answers.size()), "answers lost in the summary");
    fuzz::check(summary.missedMost.size() <= 10, "more than ten facts missed most");
    for (const progress::FactGrid& g : summary.grids)
        fuzz::check(g.cells.size() == size_t(g.rows) * size_t(g.columns),
                    "a grid of the wrong size");
    return 0;
}
