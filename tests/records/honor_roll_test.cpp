// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/honor_roll.h"

#include "tests/support/test_program.h"

#include <gtest/gtest.h>
#include <QFile>

// Checks how the honor roll is read from and written to HROLL.DAT, where an entry is a line ended
// by CR LF and ë is the single byte EB. Blank lines are treated differently in the two directions:
// a load returns them as empty entries, a save leaves them out. A missing file gives no list at
// all, while an empty file gives an empty list.
TEST_F(ProgramTest, HonorRollLoadsWholeLinesUnchanged) {
    program.writeFile(QStringLiteral("HROLL.DAT"),
                      "Mary 95%\r\n  Lee, \"Jo\" 100%\r\n\r\nZo\xEB 92%\r\n");
    const auto entries = honorroll::load();
    ASSERT_TRUE(entries);
    const QStringList expected = {QStringLiteral("Mary 95%"), QStringLiteral("  Lee, \"Jo\" 100%"),
                                  QString(), QString::fromUtf8("Zoë 92%")};
    EXPECT_EQ(*entries, expected);

    program.writeFile(QStringLiteral("HROLL.DAT"), "");
    EXPECT_EQ(honorroll::load(), QStringList());
    program.writeFile(QStringLiteral("HROLL.DAT"), "last line without end");
    EXPECT_EQ(honorroll::load(), QStringList{QStringLiteral("last line without end")});
}

TEST_F(ProgramTest, HonorRollIsFoundOnlyUnderItsExactName) {
    EXPECT_FALSE(honorroll::load());
    // Where the file system tells case apart, the lower-case name is another file, so the load
    // still finds nothing.
    program.writeFile(QStringLiteral("hroll.dat"), "Mary 95%\r\n");
    EXPECT_FALSE(honorroll::load());
}

TEST_F(ProgramTest, HonorRollSaveSkipsEmptyEntriesAndRoundTrips) {
    const QStringList entries = {QStringLiteral("  Lee, \"Jo\" 100%"), QString(),
                                 QString::fromUtf8("Zoë 92%")};
    QString error;
    ASSERT_TRUE(honorroll::save(entries, &error)) << error.toStdString();
    EXPECT_EQ(program.readFile(QStringLiteral("HROLL.DAT")),
              QByteArray("  Lee, \"Jo\" 100%\r\nZo\xEB 92%\r\n"));
    // The empty entry was not written, so three saved entries come back as two.
    EXPECT_EQ(honorroll::load(), (QStringList{entries[0], entries[2]}));

    // Saving an empty list must not leave the two earlier entries behind.
    ASSERT_TRUE(honorroll::save({}, &error));
    EXPECT_EQ(QFile(program.path(QStringLiteral("HROLL.DAT"))).size(), 0);
}

TEST_F(ProgramTest, HonorRollSaveFailureNamesTheFile) {
    QDir().mkdir(QStringLiteral("HROLL.DAT"));  // a directory where the file would be
    QString error;
    EXPECT_FALSE(honorroll::save({QStringLiteral("Bo 99%")}, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("HROLL.DAT"))) << error.toStdString();
    EXPECT_TRUE(QFileInfo(program.path(QStringLiteral("HROLL.DAT"))).isDir());
}
