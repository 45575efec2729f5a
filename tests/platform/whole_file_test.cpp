// SPDX-License-Identifier: GPL-3.0-or-later
// Saving a file whole: the new bytes replace the old file only when every
// one of them reached the disk.
#include "platform/whole_file.h"
#include "tests/support/faults.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>

namespace {

QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(SaveWholeFile, ReplacesTheOldFileWithTheNewBytes) {
    QTemporaryDir dir;
    const QString path = dir.filePath("A.DAT");
    ASSERT_TRUE(saveWholeFile(path, "old contents\r\n"));
    QString error;
    EXPECT_TRUE(saveWholeFile(path, "new\r\n", &error));
    EXPECT_EQ(contents(path), "new\r\n");
    EXPECT_TRUE(error.isEmpty());
    EXPECT_EQ(namesIn(dir.path()), QStringList{"A.DAT"});
}

TEST(SaveWholeFile, AFailedWriteKeepsTheOldFileAndTellsWhy) {
    QTemporaryDir dir;
    const QString path = dir.filePath("A.DAT");
    const QByteArray older = "older contents\r\n";
    ASSERT_TRUE(saveWholeFile(path, older));

    // A disk that fills up part way through the new bytes; the old file is
    // smaller than the limit, the new bytes are not.
    QString error;
    {
        FileSizeLimit diskFull(64);
        EXPECT_FALSE(saveWholeFile(path, QByteArray(4096, 'x'), &error));
    }
    EXPECT_EQ(contents(path), older);
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(namesIn(dir.path()), QStringList{"A.DAT"});

    // A folder that is gone: nothing is written and the reason is told.
    error.clear();
    EXPECT_FALSE(saveWholeFile(dir.filePath("GONE/B.DAT"), "b", &error));
    EXPECT_FALSE(error.isEmpty());
}

}  // namespace
