// SPDX-License-Identifier: GPL-3.0-or-later
// HROLL.DAT as the results window finds it: any bytes. Loading takes one
// entry per line, and saving what was loaded and loading it again gives the
// same entries (less the empty ones), so a Continue never changes a name.
#include "fuzz/fuzz_support.h"
#include "records/honor_roll.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    static const QString dir = fuzz::enterScratchDirectory();
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    fuzz::writeFile(honorroll::kFileName, bytes);

    const std::optional<QStringList> loaded = honorroll::load();
    fuzz::check(loaded.has_value(), "a present file was not read");
    fuzz::check(*loaded == honorroll::entriesFromBytes(bytes), "the file and its bytes differ");

    QString error;
    fuzz::check(honorroll::save(*loaded, &error), "an honor roll could not be saved");
    QStringList kept = *loaded;
    kept.removeAll(QString());
    const std::optional<QStringList> again = honorroll::load();
    fuzz::check(again.has_value() && *again == kept, "a saved honor roll reads back otherwise");

    // Lines beyond a length are cut there, and said to be.
    const qsizetype longest = 1 + static_cast<qsizetype>(size % 64);
    bool cut = false;
    const QStringList short_ = honorroll::entriesFromBytes(bytes, longest, &cut);
    bool anyLong = false;
    for (const QString& entry : *loaded)
        anyLong = anyLong || entry.size() > longest;
    fuzz::check(cut == anyLong, "a cut line was not told, or one was told that was not cut");
    fuzz::check(short_.size() == loaded->size(), "cutting lines changed their count");
    for (qsizetype i = 0; i < short_.size(); ++i)
        fuzz::check(short_[i] == (*loaded)[i].left(longest), "a line was cut elsewhere");
    return 0;
}
