// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the seed corpora of the fuzz targets with the program's own writers,
// so the fuzzers start from files the program really makes:
//   make_fuzz_seeds fuzz/corpus
#include "fuzz/fuzz_support.h"
#include "records/answer_log.h"
#include "records/honor_roll.h"
#include "records/result_record.h"
#include "sound/sound_lists.h"
#include "testing/test_file.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <cstdio>

namespace {

// Fills one corpus folder per fuzz target, mostly by running the program's own save routines in a
// scratch directory and moving each finished file over. The corpus path is made absolute first,
// since entering the scratch directory changes what a relative path means. The groups then run in
// turn, and dataFiles has to follow honorRolls because it reads back a seed stored there. Number
// texts and answer logs are built in memory and go straight to keep. A failed write ends the run
// through fuzz::check.
QString corpus;

// The target's folder is made on demand, and a seed of the same name is replaced. The result of
// mkpath is not looked at, as a folder that could not be made shows up in the write that follows.
void keep(const QString& target, const QString& name, const QByteArray& bytes) {
    QDir().mkpath(corpus + QLatin1Char('/') + target);
    fuzz::writeFile(corpus + QLatin1Char('/') + target + QLatin1Char('/') + name, bytes);
}

// Here `name` is relative to the current directory, so this works only after the scratch directory
// was entered. The original is deleted once its bytes are in the corpus.
void keepFile(const QString& target, const QString& name) {
    keep(target, name, fuzz::readFile(name));
    QFile::remove(name);
}

void testFiles(AppContext& ctx) {
    struct Test {
        const char* name;
        Integer type;
        std::vector<ProblemRecord> problems;
    };
    const Test tests[] = {
        {"ADD.TST", 1, {{12, 5}, {7, 8}, {20, 30}}},
        {"SUB.TST", 2, {{9, 4}, {50, 25}}},
        {"MUL.TST", 3, {{7, 8}, {12, 12}, {0, 99}, {5, 5}}},
        {"DIV.TST", 4, {{81, 9}, {56, 7}}},
        {"MISSED.ERR", 1, {{7, 8}}},
    };
    for (const Test& test : tests) {
        // The first record is a header with the operation number in both fields, and ProblemCount
        // includes it: ADD.TST has three problems and a count of 4.
        ctx.state.TestProblems = {{test.type, test.type}};
        ctx.state.TestProblems.insert(ctx.state.TestProblems.end(), test.problems.begin(),
                                      test.problems.end());
        ctx.state.ProblemCount = static_cast<Integer>(ctx.state.TestProblems.size());
        fuzz::check(WriteTestFile(ctx, QString::fromLatin1(test.name)), "cannot write a test");
        keepFile(QStringLiteral("test_file"), QString::fromLatin1(test.name));
    }
}

void resultsFiles() {
    const QDate day(2024, 3, 5);
    const QString name = QStringLiteral("ANNA.RLT");
    QString error;
    // All four go into the same file, as appendRecord adds to what is there; ONE.RLT below is the
    // seed with a single record.
    const std::pair<float, const char*> results[] = {
        {100, "ADD.TST"}, {85.5f, "SUB.TST"}, {7, "Times tables up to ten.TST"}, {0, "X.TST"}};
    for (const auto& [percent, test] : results)
        fuzz::check(
            results::appendRecord(
                name, results::buildRecord(percent, day, QString::fromLatin1(test)), &error),
            "cannot write a result");
    keepFile(QStringLiteral("results_file"), name);
    fuzz::check(
        results::appendRecord(QStringLiteral("ONE.RLT"),
                              results::buildRecord(64, day, QStringLiteral("ONE.TST")), &error),
        "cannot write a result");
    keepFile(QStringLiteral("results_file"), QStringLiteral("ONE.RLT"));
}

void honorRolls() {
    QString error;
    fuzz::check(honorroll::save({QStringLiteral("Anna 100%"), QStringLiteral("Ben, Jr. 95%"),
                                 QStringLiteral("  \"Zoë\" 90%")},
                                &error),
                "cannot write an honor roll");
    keepFile(QStringLiteral("honor_roll"), QStringLiteral("HROLL.DAT"));
    // A list without entries is a seed of its own, saved under a given name; without one, save
    // writes HROLL.DAT.
    fuzz::check(honorroll::save({}, &error, QStringLiteral("EMPTY.DAT")),
                "cannot write an honor roll");
    keepFile(QStringLiteral("honor_roll"), QStringLiteral("EMPTY.DAT"));
}

void soundLists(AppContext& ctx) {
    LoadSoundLists(ctx);  // a first start: the defaults
    // These slots cover the word EMPTY, a path with a comma and a blank in the last of the ten
    // error slots, and a name with leading blanks.
    ctx.state.ErrorSoundList[3] = "EMPTY";
    ctx.state.ErrorSoundList[9] = "C:\\SOUNDS\\OOPS, AGAIN.WAV";
    ctx.state.InfoSoundList[1] = "  SPACED.WAV";
    SaveSoundLists(ctx);
    for (const char* file :
         {"SNDNORND.DAT", "SNDERR.DAT", "SNDCOR.DAT", "SNDQUE.DAT", "SNDCON.DAT", "SNDINF.DAT"})
        keepFile(QStringLiteral("sound_lists"), QString::fromLatin1(file));
}

void numberTexts() {
    // Chosen for the branches of basic::numberValue: "1 2" reads as 12, "a12" and the empty text
    // as 0, "1d2" as 100 and "1e400" as infinity. 32767 and -32768.5 lie at the ends of what
    // toInteger accepts. The files are named text00 to text16.
    const char* texts[] = {" 12", "12.5", "-3",  "1 2", "012", "12a",   "a12",      "",     "+.5",
                           "1e3", "9e99", "1d2", "-0",  " 7",  "32767", "-32768.5", "1e400"};
    int i = 0;
    for (const char* text : texts)
        keep(QStringLiteral("number_value"),
             QStringLiteral("text%1").arg(i++, 2, 10, QLatin1Char('0')), QByteArray(text));
}

// The kind and size checks: a kind byte (plain file, link, pipe, folder), a
// limit byte (times 16) and the bytes of a file the program writes.
void dataFiles() {
    // Taken from the corpus because keepFile has already removed the scratch copy.
    const QByteArray roll = fuzz::readFile(corpus + QStringLiteral("/honor_roll/HROLL.DAT"));
    const char kinds[] = {'\x00', '\x01', '\x02', '\x03'};
    int i = 0;
    for (const char kind : kinds) {
        // Four kinds by three limits give kind00 to kind11. Times 16, the limit bytes mean 0, 16
        // and 4080, and only the last leaves room for the whole roll.
        for (const char limit : {'\x00', '\x01', '\xFF'})
            keep(QStringLiteral("data_file"),
                 QStringLiteral("kind%1").arg(i++, 2, 10, QLatin1Char('0')),
                 QByteArray(1, kind) + QByteArray(1, limit) + roll);
    }
}

// Answer logs as the test runner and fact practice write them: a first pass
// and its redo, practice and placement cards, every operation, an answer with a comma and quotes,
// and a row cut short.
void answerLogs() {
    // A fixed time gives the same logs on every run; each row of ANNA.LOG is one second later than
    // the one before.
    const QDateTime at(QDate(2026, 12, 13), QTime(10, 0, 5), Qt::UTC);
    QByteArray log = answerlog::headerLine();
    int i = 0;
    // For each operation top gives the operands 0 and 1, 3 and 2, 6 and 3, 9 and 4; the last of
    // these rows is the redo.
    for (const Operation operation : kOperations)
        for (int top = 0; top < 4; ++top)
            log += answerlog::rowBytes({at.addSecs(i++), QStringLiteral("MIXED.TST"),
                                        top == 3 ? answerlog::Pass::Redo : answerlog::Pass::First,
                                        operation, top * 3, top + 1, 0, QString::number(top),
                                        top != 1, 1.5 * top});
    for (const answerlog::Pass pass : {answerlog::Pass::Placement, answerlog::Pass::Practice})
        log += answerlog::rowBytes({at.addSecs(i++), QString(), pass, Operation::Multiplication, 7,
                                    8, 56, QStringLiteral("56"), true, 2.5});
    // Stored before the quoted row and the cut one are added, so this seed has whole rows only.
    keep(QStringLiteral("answer_log"), QStringLiteral("ANNA.LOG"), log);
    log +=
        answerlog::rowBytes({at, QStringLiteral("A, \"B\".TST"), answerlog::Pass::First,
                             Operation::Division, 7, 2, 3.5, QStringLiteral(" 3,5"), false, 12.0});
    keep(QStringLiteral("answer_log"), QStringLiteral("QUOTED.LOG"), log + "2026-12-13T10:0");
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_fuzz_seeds CORPUS-DIR\n");
        return 2;
    }
    corpus = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    fuzz::enterScratchDirectory();
    fuzz::QuietProgram program;
    testFiles(program.ctx());
    resultsFiles();
    honorRolls();
    dataFiles();
    soundLists(program.ctx());
    numberTexts();
    answerLogs();
    return 0;
}
