// SPDX-License-Identifier: GPL-3.0-or-later
// Test and error files as the runner finds them: any bytes. Decoding keeps
// every whole record and writes back to the same bytes, and the check that
// refuses a file made elsewhere gives an answer without failing.
#include "core/operation.h"
#include "fuzz/fuzz_support.h"
#include "testing/test_file.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const std::vector<ProblemRecord> records = testfile::decode(bytes);
    fuzz::check(records.size() == size / testfile::kRecordBytes, "a whole record was lost");
    const int count = static_cast<int>(records.size());
    fuzz::check(testfile::encode(records, count) == bytes.left(count * testfile::kRecordBytes),
                "the records do not write back to the bytes they came from");

    const std::optional<QString> problem =
        testfile::problemWith(records, QStringLiteral("FUZZ.TST"));
    if (!problem && !records.empty()) {
        // A file the runner accepts has a problem and a known sign, and
        // divides by nothing that is 0. (A file of no whole record opens
        // nothing, without a word.)
        fuzz::check(records.size() >= 2, "a file without problems was accepted");
        const std::optional<Operation> operation = operationOfNumber(records[0].TopNumber);
        fuzz::check(operation.has_value(), "a file of an unknown operation was accepted");
        if (operation == Operation::Division) {
            for (size_t i = 1; i < records.size(); ++i)
                fuzz::check(records[i].BottomNumber != 0, "a division by 0 was accepted");
        }
    } else if (problem) {
        fuzz::check(!problem->isEmpty(), "a refusal without a message");
    }
    return 0;
}
