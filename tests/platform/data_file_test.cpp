// SPDX-License-Identifier: GPL-3.0-or-later
// The program's data files: only regular files are read or written, reads are
// bounded, appends go to the end, what a killed save left behind is cleared
// without touching a save that another copy is making now, and the folder's
// lock is waited for while it changes hands but not where it can never be
// made.
#include "platform/data_file.h"
#include "tests/support/faults.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <atomic>
#include <optional>
#include <thread>

namespace {

class DataFile : public ::testing::Test {
protected:
    QString path(const QString& name) const { return dir.filePath(name); }
    void write(const QString& name, const QByteArray& bytes) const {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QByteArray read(const QString& name) const {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    void age(const QString& name, int seconds) const {
        const timeval then[2] = {{time(nullptr) - seconds, 0}, {time(nullptr) - seconds, 0}};
        ASSERT_EQ(lutimes(QFile::encodeName(path(name)).constData(), then), 0);
    }
    // Something that is not a plain file under each name: a link to a file
    // outside, a link to an endless device, a folder, a named pipe.
    void makeHostileKinds() {
        write("outside.txt", "outside\r\n");
        ASSERT_TRUE(QFile::link(path("outside.txt"), path("LINK.DAT")));
        ASSERT_TRUE(QFile::link("/dev/zero", path("ZERO.DAT")));
        ASSERT_TRUE(QDir(dir.path()).mkdir("FOLDER.DAT"));
        ASSERT_EQ(mkfifo(QFile::encodeName(path("PIPE.DAT")).constData(), 0644), 0);
    }

    QTemporaryDir tmp;
    QDir dir{tmp.path()};
    const std::pair<const char*, const char*> hostile[4] = {{"LINK.DAT", "is a link"},
                                                            {"ZERO.DAT", "is a link"},
                                                            {"FOLDER.DAT", "is a folder"},
                                                            {"PIPE.DAT", "is a named pipe"}};
};

TEST_F(DataFile, OnlyAPlainFileIsReadAndNothingBeyondTheLimit) {
    makeHostileKinds();
    write("TEN.DAT", "0123456789");
    write("ELEVEN.DAT", "0123456789A");

    const datafile::ReadResult ten = datafile::readWhole(path("TEN.DAT"), 10);
    EXPECT_EQ(ten.status, datafile::Status::Read);
    EXPECT_EQ(ten.bytes, "0123456789");
    const datafile::ReadResult eleven = datafile::readWhole(path("ELEVEN.DAT"), 10);
    EXPECT_EQ(eleven.status, datafile::Status::TooLarge);
    EXPECT_TRUE(eleven.bytes.isEmpty());
    EXPECT_EQ(datafile::describe("ELEVEN.DAT", eleven),
              "ELEVEN.DAT is larger than 10 bytes, far more than such a file holds");
    EXPECT_EQ(datafile::readWhole(path("NONE.DAT"), 10).status, datafile::Status::Missing);

    for (const auto& [name, reason] : hostile) {
        const datafile::ReadResult refused = datafile::readWhole(path(name), 1 << 20);
        EXPECT_EQ(refused.status, datafile::Status::NotAFile) << name;
        EXPECT_EQ(refused.reason, reason) << name;
        EXPECT_TRUE(datafile::replaceProblem(path(name), 1 << 20)) << name;
    }
    EXPECT_FALSE(datafile::replaceProblem(path("TEN.DAT"), 10));
    EXPECT_FALSE(datafile::replaceProblem(path("NONE.DAT"), 10));
    // Too large to be read is never replaced either: what it holds is not known.
    EXPECT_EQ(datafile::replaceProblem(path("ELEVEN.DAT"), 10),
              "is larger than 10 bytes, far more than such a file holds");
}

TEST_F(DataFile, AFileThatCannotBeReadIsToldAndMayNotBeReplaced) {
    write("LOCKED.DAT", "kept");
    ASSERT_EQ(chmod(QFile::encodeName(path("LOCKED.DAT")).constData(), 0), 0);
    ASSERT_EQ(chmod(QFile::encodeName(dir.path()).constData(), 0777), 0);
    FileRightsAsNobody nobody;
    ASSERT_FALSE(QFile(path("LOCKED.DAT")).open(QIODevice::ReadOnly));
    const datafile::ReadResult result = datafile::readWhole(path("LOCKED.DAT"), 100);
    EXPECT_EQ(result.status, datafile::Status::Unreadable);
    EXPECT_TRUE(result.reason.startsWith("cannot be read"));
    EXPECT_TRUE(datafile::replaceProblem(path("LOCKED.DAT"), 100));
}

TEST_F(DataFile, AnAppendGoesToItsOffsetInAPlainFileOnly) {
    makeHostileKinds();
    QString reason;
    const auto plainEnd = [](qint64 length) { return length; };
    EXPECT_TRUE(datafile::appendAt(path("NEW.DAT"), plainEnd, "ab", &reason));
    EXPECT_TRUE(datafile::appendAt(path("NEW.DAT"), plainEnd, "cd", &reason));
    EXPECT_EQ(read("NEW.DAT"), "abcd");
    // The offset may cut a damaged tail or pad a short one.
    EXPECT_TRUE(datafile::appendAt(
        path("NEW.DAT"), [](qint64) -> qint64 { return 3; }, "X", &reason));
    EXPECT_EQ(read("NEW.DAT"), "abcX");
    EXPECT_TRUE(datafile::appendAt(
        path("NEW.DAT"), [](qint64) -> qint64 { return 6; }, "Y", &reason));
    EXPECT_EQ(read("NEW.DAT"), QByteArray("abcX\0\0Y", 7));

    for (const auto& [name, kind] : hostile) {
        if (QByteArray(name) == "ZERO.DAT")
            continue;  // the device itself is never opened for writing either
        EXPECT_FALSE(datafile::appendAt(path(name), plainEnd, "z", &reason)) << name;
        EXPECT_EQ(reason, QStringLiteral("it ") + kind) << name;
    }
    EXPECT_EQ(read("outside.txt"), "outside\r\n");
}

TEST_F(DataFile, OnlyStaleTemporariesOfTheProgramsOwnFilesAreRemoved) {
    struct Case {
        const char* name;
        int ageSecs;
        bool removed;
    };
    const Case cases[] = {
        {"HROLL.DAT.aQbQTD", 120, true},
        {"HROLL.DAT.KJztlS", 5, false},
        {"SNDERR.DAT.XZougN", 3600, true},
        {"SNDNORND.DAT.abCdef", 61, true},
        {"MATH.TST.qocqzI", 600, true},
        {"notes.txt.KJztlS", 600, false},
        {"HROLL.DAT.abcde", 600, false},
        {"HROLL.DAT", 600, false},
        {"MATH.TST", 600, false},
        {"HROLL.DAT.abc-ef", 600, false},
        // Copies a teacher made: a word or a digit in the suffix.
        {"HROLL.DAT.backup", 600, false},
        {"ANNA.RLT.BEFORE", 600, false},
        {"MATH.TST.Monday", 600, false},
        {"HROLL.DAT.week01", 600, false},
    };
    for (const Case& c : cases) {
        write(c.name, "x");
        age(c.name, c.ageSecs);
    }
    ASSERT_TRUE(QFile::link(path("HROLL.DAT"), path("HROLL.DAT.lnkTmp")));
    age("HROLL.DAT.lnkTmp", 600);

    const QStringList removed =
        datafile::removeStaleTemporaries(dir.path(), QDateTime::currentDateTime());
    for (const Case& c : cases) {
        EXPECT_EQ(removed.contains(c.name), c.removed) << c.name;
        EXPECT_EQ(QFile::exists(path(c.name)), !c.removed) << c.name;
    }
    EXPECT_TRUE(QFileInfo(path("HROLL.DAT.lnkTmp")).isSymLink());
}

TEST(DataFolder, TheFolderComesFromTheOptionThenTheEnvironment) {
    EXPECT_EQ(datafile::chosenFolder({"numerola", "--folder", "/srv/class"}, "/env"), "/srv/class");
    EXPECT_EQ(datafile::chosenFolder({"numerola", "--folder=/srv/b"}, "/env"), "/srv/b");
    EXPECT_EQ(datafile::chosenFolder({"numerola"}, "/env"), "/env");
    EXPECT_EQ(datafile::chosenFolder({"numerola"}, QString()), QString());
    EXPECT_EQ(datafile::chosenFolder({"numerola", "--folder"}, "/env"), "/env");
}

TEST(DataFolder, AFolderThatIsMissingOrCannotBeWrittenIsNamed) {
    QTemporaryDir tmp;
    EXPECT_FALSE(datafile::folderProblem(tmp.path()));
    const QString missing = tmp.filePath("gone");
    const auto gone = datafile::folderProblem(missing);
    ASSERT_TRUE(gone);
    EXPECT_TRUE(gone->contains(missing) && gone->contains("does not exist"));
    QFile(tmp.filePath("file")).open(QIODevice::WriteOnly);
    const auto file = datafile::folderProblem(tmp.filePath("file"));
    ASSERT_TRUE(file);
    EXPECT_TRUE(file->contains("is not a folder"));
    // Not even root may create a file here.
    const auto readOnly = datafile::folderProblem("/proc");
    ASSERT_TRUE(readOnly);
    EXPECT_TRUE(readOnly->contains("/proc") && readOnly->contains("cannot be written"));
    // Nothing of the check is left behind.
    EXPECT_EQ(QDir(tmp.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"file"});
}

// Where no lock file can ever be made, waiting would not help: the message
// comes at once, long before the wait would run out.
TEST(FolderLock, AFolderWhereNoLockCanBeMadeIsToldAtOnce) {
    QTemporaryDir tmp;
    const QString readOnly = tmp.filePath("read-only");
    ASSERT_TRUE(QDir().mkdir(readOnly));
    ASSERT_TRUE(QFile::setPermissions(
        readOnly, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther));
    struct Case {
        const char* what;
        QString folder;
        bool asNobody;         // root writes past every permission bit
        rlim_t fileSizeLimit;  // 0: none
    };
    const Case cases[] = {
        {"a folder that is gone", tmp.filePath("gone"), false, 0},
        {"a folder that may not be written", readOnly, true, 0},
        {"a full disk", tmp.path(), false, 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::optional<FileRightsAsNobody> asNobody;
        if (c.asNobody)
            asNobody.emplace();
        std::optional<FileSizeLimit> diskFull;
        if (c.fileSizeLimit)
            diskFull.emplace(c.fileSizeLimit);
        QElapsedTimer clock;
        clock.start();
        const datafile::FolderLock lock(c.folder, 60000);
        EXPECT_LT(clock.elapsed(), 30000);
        EXPECT_FALSE(lock.locked());
        EXPECT_EQ(lock.problem(), QStringLiteral("The lock file NUMEROLA.LCK cannot be made in the "
                                                 "folder %1.")
                                      .arg(QDir::toNativeSeparators(c.folder)));
    }
    EXPECT_EQ(namesIn(tmp.path()), QStringList{"read-only"});
}

// Another copy takes the lock again and again, each time for a moment, and
// at last stops: this copy waits on past its own wait, since the lock keeps
// changing hands, and gets it.
TEST(FolderLock, ALockThatKeepsChangingHandsIsWaitedForPastTheWait) {
    QTemporaryDir tmp;
    std::atomic<bool> stop = false;
    std::atomic<int> turns = 0;
    std::thread other([&] {
        while (!stop) {
            const datafile::FolderLock held(tmp.path());
            ASSERT_TRUE(held.locked());
            ++turns;
            QThread::msleep(20);
        }
    });
    while (turns == 0)
        QThread::msleep(1);
    QElapsedTimer clock;
    clock.start();
    std::thread stopper([&] {
        QThread::msleep(1500);
        stop = true;
    });
    // Given back at once: a slow machine may hand it to this copy before the
    // other stops, and the other's next turn must not wait on it.
    bool got = false;
    QString problem;
    {
        const datafile::FolderLock lock(tmp.path(), 300);
        got = lock.locked();
        problem = lock.problem();
    }
    stopper.join();
    other.join();
    EXPECT_TRUE(got) << problem.toStdString();
    EXPECT_GT(turns, 10);
}

}  // namespace
