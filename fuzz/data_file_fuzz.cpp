// SPDX-License-Identifier: GPL-3.0-or-later
// The kind and size checks every reader of the folder's files goes through:
// any bytes, in a plain file or behind a link, a named pipe or a folder of
// the same name, under a size limit taken from the input. A plain file is
// read whole exactly when it fits the limit; anything else is refused
// without blocking and without reading a byte.
#include "fuzz/fuzz_support.h"
#include "platform/data_file.h"

#include <sys/stat.h>
#include <QDir>
#include <QFile>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    static const QString dir = fuzz::enterScratchDirectory();
    if (size < 2)
        return 0;
    const int kind = data[0] % 4;
    const qint64 limit = data[1] * 16;
    const QByteArray bytes(reinterpret_cast<const char*>(data + 2),
                           static_cast<qsizetype>(size - 2));
    const QString name = QStringLiteral("FUZZ.DAT");
    QFile::remove(name);
    QDir().rmdir(name);
    fuzz::writeFile(QStringLiteral("target.bin"), bytes);
    switch (kind) {
        case 0:
            fuzz::writeFile(name, bytes);
            break;
        case 1:
            fuzz::check(QFile::link(QStringLiteral("target.bin"), name), "no link made");
            break;
        case 2:
            fuzz::check(::mkfifo(QFile::encodeName(name).constData(), 0644) == 0, "no pipe made");
            break;
        default:
            fuzz::check(QDir().mkdir(name), "no folder made");
            break;
    }

    const datafile::ReadResult read = datafile::readWhole(name, limit);
    if (kind == 0) {
        if (bytes.size() <= limit) {
            fuzz::check(read.status == datafile::Status::Read && read.bytes == bytes,
                        "a plain file within the limit was not read whole");
            fuzz::check(!datafile::replaceProblem(name, limit),
                        "a readable plain file may not be replaced");
        } else {
            fuzz::check(read.status == datafile::Status::TooLarge && read.bytes.isEmpty(),
                        "a file beyond the limit was read");
            fuzz::check(datafile::replaceProblem(name, limit).has_value(),
                        "a file too large to be read may be replaced");
        }
    } else {
        fuzz::check(read.status == datafile::Status::NotAFile && read.bytes.isEmpty(),
                    "something other than a plain file was read");
        fuzz::check(!read.reason.isEmpty(), "a refusal without a reason");
        fuzz::check(datafile::replaceProblem(name, limit).has_value(),
                    "something other than a plain file may be replaced");
        QString reason;
        fuzz::check(!datafile::appendAt(name, nullptr, bytes, &reason),
                    "something other than a plain file was appended to");
        fuzz::check(fuzz::readFile(QStringLiteral("target.bin")) == bytes,
                    "a link's target was changed");
    }
    return 0;
}
