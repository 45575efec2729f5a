// SPDX-License-Identifier: GPL-3.0-or-later
// A student's progress from the files: the periods, the trend, the tests the
// stored results make with the log's answers, the rows that cannot be read,
// files that are not what they seem, and grids that no log can make huge.
#include "progress/progress_data.h"
#include "progress/fact_look.h"
#include "records/result_record.h"
#include "tests/support/test_program.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>

using answerlog::Answer;
using answerlog::Pass;
using facts::Fact;
using facts::FactState;
using progress::PeriodKind;
using progress::Trend;

namespace {

// Periods are counted back from this fixed date, so the results do not depend on the day the tests
// run. As a Sunday it closes a full week that began on Monday the 7th.
const QDate kToday(2026, 12, 13);  // a Sunday
constexpr Operation kTimes = Operation::Multiplication;
constexpr Operation kDivide = Operation::Division;

// The defaults describe the common case, a first try answered in two seconds. The 0 and the empty
// string are the same for every answer built here.
Answer answer(const QDateTime& time, const QString& test, Operation operation, int top, int bottom,
              bool right, double seconds = 2, Pass pass = Pass::First) {
    return Answer{time, test, pass, operation, top, bottom, 0, QString(), right, seconds};
}

// The minutes are added as seconds, so values above 59 run on into the next hour: at(1, 79) is
// 10:19. Passing 79 to QTime as minutes would give an invalid time.
QDateTime at(int day, int minute = 0) {
    return QDateTime(QDate(2026, 12, day), QTime(9, 0).addSecs(minute * 60), Qt::UTC);
}

// Only the day in December varies. To find its answers in a log, a record needs the same file name
// and day as they have.
ResultRecord stored(int percent, int day, const QString& testFile) {
    return results::buildRecord(Single(percent), QDate(2026, 12, day), testFile);
}

TEST(ProgressData, PeriodsEndTodayAndFollowTheCalendar) {
    struct Case {
        PeriodKind kind;
        QDate from, to;
    };
    // Both ends belong to the period. The term runs from Monday 21 September to 13 December, which
    // is 84 days or exactly 12 weeks. The period of everything has two null dates, meaning no
    // limit on either side.
    const std::vector<Case> cases = {
        {PeriodKind::Week, QDate(2026, 12, 7), kToday},
        {PeriodKind::Month, QDate(2026, 12, 1), kToday},
        {PeriodKind::Term, QDate(2026, 9, 21), kToday},  // 12 weeks, today the last day
        {PeriodKind::Year, QDate(2026, 1, 1), kToday},
        {PeriodKind::All, QDate(), QDate()},
    };
    for (const Case& c : cases) {
        const progress::Period p = progress::periodOf(c.kind, kToday);
        EXPECT_EQ(p.from, c.from) << progress::periodChoice(c.kind).toStdString();
        EXPECT_EQ(p.to, c.to) << progress::periodChoice(c.kind).toStdString();
    }
    // Two dates given the wrong way round.
    const progress::Period dates =
        progress::periodOf(PeriodKind::Dates, kToday, QDate(2026, 11, 30), QDate(2026, 11, 2));
    // The two dates are put in order, so the earlier one becomes the start, and the last day is
    // still inside the period.
    EXPECT_EQ(dates.from, QDate(2026, 11, 2));
    EXPECT_TRUE(dates.contains(QDate(2026, 11, 30)));
    EXPECT_FALSE(dates.contains(QDate(2026, 12, 1)));
    EXPECT_EQ(progress::periodText(progress::periodOf(PeriodKind::Term, kToday)),
              QStringLiteral("this school term, the last 12 weeks (21 September 2026 to 13 "
                             "December 2026)"));
}

TEST(ProgressData, TheTrendIsTheLineThroughThePeriodsTestsNotTheLastFive) {
    struct Case {
        std::vector<double> percents;
        Trend trend;
        const char* why;
    };
    // The rows around 75 fix the limit: a line rising 8 points from first to last is flat, and one
    // rising 10 counts as up. The line through 80, 70, 90, 75, 85, 80 rises only about 4 points,
    // so its swings do not matter. Below three tests no trend is given, even for a jump from 50 to
    // 90.
    const std::vector<Case> cases = {
        // Falling from 88 to 67, flat over the last five tests.
        {{88, 86, 85, 84, 75, 67, 69, 68, 70, 67}, Trend::Down, "88 to 67"},
        // Falling from 86 to 70, rising over the last five.
        {{86, 82, 78, 74, 70, 60, 63, 66, 68, 70}, Trend::Down, "86 to 70"},
        // Rising from 59 to 85, flat over the last five.
        {{59, 65, 70, 78, 86, 84, 85, 86, 84, 85}, Trend::Up, "59 to 85"},
        {{80, 70, 90, 75, 85, 80}, Trend::Flat, "ups and downs around 80"},
        {{70, 74, 78}, Trend::Flat, "8 points: too small to matter"},
        {{70, 75, 80}, Trend::Up, "10 points over three tests"},
        {{50, 90}, Trend::TooFew, "two tests"},
        {{}, Trend::TooFew, "none"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(progress::trendOf(c.percents), c.trend) << c.why;
    EXPECT_EQ(progress::trendWord(Trend::Down), QStringLiteral("down"));
}

TEST(ProgressData, ATestIsOneStoredResultWithTheAnswersOfItsFileAndDay) {
    // In the first loop the condition card < day * 3 makes 3, 6 and 9 of the ten answers right,
    // which agrees with the stored results of 30, 60 and 90 percent below.
    std::vector<Answer> log;
    // Ten cards of 7 x 8 on three days: three tests of ten answers.
    for (int day : {1, 2, 3})
        for (int card = 0; card < 10; ++card)
            log.push_back(answer(at(day, card), "SEVENS.TST", kTimes, 7, 8, card < day * 3));
    // Day 4: ADDS.TST twice with a redo between, then again after a pause
    // the log does not cut (no redo): three results, cut at the redo and at
    // the longest pause.
    log.push_back(answer(at(4, 0), "ADDS.TST", Operation::Addition, 1, 1, true));
    log.push_back(answer(at(4, 1), "ADDS.TST", Operation::Addition, 2, 2, false));
    // A redo repeats a missed card after the test. It marks where the first test ends, but adds
    // neither to its two answers nor to its seconds.
    log.push_back(answer(at(4, 2), "ADDS.TST", Operation::Addition, 2, 2, true, 2, Pass::Redo));
    log.push_back(answer(at(4, 5), "ADDS.TST", Operation::Addition, 1, 1, true));
    log.push_back(answer(at(4, 6), "ADDS.TST", Operation::Addition, 2, 2, true));
    // The step from minute 6 to minute 20 is the longest pause of the day. Three stored results
    // need two cuts; the redo gives one and this pause the other.
    log.push_back(answer(at(4, 20), "ADDS.TST", Operation::Addition, 1, 1, false));
    log.push_back(answer(at(4, 21), "ADDS.TST", Operation::Addition, 2, 2, false));
    // A test left before Continue: its answers belong to no result.
    log.push_back(answer(at(5), "LEFT.TST", Operation::Subtraction, 5, 2, true));
    // Fact practice is no test.
    log.push_back(answer(at(5, 1), QString(), kTimes, 7, 8, true, 2, Pass::Practice));

    // The percents of day 4 follow the order of its three groups: one of two right is 50, two of
    // two is 100, and none is 0.
    const std::vector<ResultRecord> records = {
        stored(90, 1, "OLD.TST"),  // before the log was kept
        stored(30, 1, "SEVENS.TST"), stored(60, 2, "SEVENS.TST"), stored(90, 3, "SEVENS.TST"),
        stored(50, 4, "ADDS.TST"),   stored(100, 4, "ADDS.TST"),  stored(0, 4, "ADDS.TST")};
    const auto tests = progress::testsOf(records, log);
    // One test per stored result, in the order of the records. The answers of LEFT.TST and the
    // practice answer add none.
    ASSERT_EQ(tests.size(), 7u);
    // OLD.TST was taken on the same day as the first SEVENS.TST, but the file names differ, so it
    // must not borrow those answers. Without answers its operation stays unset, while the name,
    // less its extension, and the percent still come from the record.
    EXPECT_FALSE(tests[0].operation);
    EXPECT_EQ(tests[0].answered, 0);
    EXPECT_EQ(tests[0].testName, QStringLiteral("OLD"));
    EXPECT_EQ(tests[0].percent, 90);
    // OLD.TST takes index 0, so i serves as both the index and the day. The time of a test is that
    // of its first answer.
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(tests[size_t(i)].operation, Operation::Multiplication);
        EXPECT_EQ(tests[size_t(i)].answered, 10) << i;
        EXPECT_EQ(tests[size_t(i)].right, i * 3) << i;
        EXPECT_EQ(tests[size_t(i)].time, at(i));
    }
    const int answered[] = {2, 2, 2};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(tests[size_t(4 + i)].answered, answered[i]) << i;
    // The second group is minutes 5 and 6, both right; the third starts at minute 20. The first
    // took 4 seconds, two answers of 2 seconds each, with the redo left out.
    EXPECT_EQ(tests[5].right, 2);
    EXPECT_EQ(tests[6].time, at(4, 20));
    EXPECT_EQ(tests[4].seconds, 4);
}

// Adds to the program's test folder the means to write logs. Good rows come from the log's own
// writer, so that just the rows spelled out by hand are malformed.
class StudentFilesTest : public ProgramTest {
protected:
    // The header line is put in front, so callers pass the rows alone.
    void writeLog(const QString& name, const QByteArray& rows) {
        program.writeFile(name, answerlog::headerLine() + rows);
    }
    QByteArray row(const Answer& a) { return answerlog::rowBytes(a); }
};

TEST_F(StudentFilesTest, RowsThatCannotBeReadAreLeftOutAndCounted) {
    program.writeFile(QStringLiteral("Anna.RLT"), results::recordBytes(stored(50, 1, "T.TST")));
    QByteArray rows = row(answer(at(1), "T.TST", kTimes, 7, 8, true));
    // Each row from here on has one thing wrong. This one names an operation that does not exist.
    rows += "2026-12-01T09:01:00,T.TST,first,modulo,7,8,7,7,right,2.0\n";
    // Number parsers often accept "NaN" and "nan" as valid, and a single one among the times would
    // spoil every sum it enters.
    rows += "2026-12-01T09:02:00,T.TST,first,multiplication,7,8,56,56,right,NaN\n";
    rows += "2026-12-01T09:03:00,T.TST,first,multiplication,7,8,56,56,right,nan\n";
    // A well-formed number, but an answer cannot take less than no time.
    rows += "2026-12-01T09:04:00,T.TST,first,multiplication,7,8,56,56,right,-35791394\n";
    // The opening quote is not closed. It must spoil its own line and no more; if the quoted field
    // ran on, it would swallow the rows that follow.
    rows += "2026-12-01T09:05:00,\"T.TST,first,multiplication,7,8,56,56,right,2\n";
    // A field of 2000 digits, far beyond any integer type.
    rows += "2026-12-01T09:06:00,T.TST,first,multiplication,7,8,56," + QByteArray(2000, '5') +
            ",right,2\n";
    // The empty line is not counted as unreadable. The good row after it shows that reading goes
    // on past all the bad ones.
    rows += "\n" + row(answer(at(1, 7), "T.TST", kTimes, 7, 8, false));
    writeLog(QStringLiteral("Anna.LOG"), rows);

    const progress::StudentFiles anna = progress::loadStudent(program.path("Anna.RLT"));
    EXPECT_EQ(anna.answers.size(), 2u);
    // The unknown operation, the two spellings of NaN, the negative time, the open quote and the
    // long number make six.
    EXPECT_EQ(anna.skippedLines, 6);
    EXPECT_EQ(progress::skippedText(anna.skippedLines, anna.logName),
              QStringLiteral("6 lines of Anna.LOG could not be read and were left out."));
    EXPECT_EQ(progress::skippedText(1, anna.logName),
              QStringLiteral("1 line of Anna.LOG could not be read and was left out."));
    EXPECT_TRUE(progress::skippedText(0, anna.logName).isEmpty());
    for (const Answer& a : anna.answers) {
        EXPECT_EQ(a.operation, kTimes);
        // Any comparison with NaN is false, so this also catches a NaN that slipped through.
        EXPECT_GE(a.seconds, 0);
    }
}

TEST_F(StudentFilesTest, ALogThatIsNoPlainFileOrTooBigIsNamedWithWhatIsWrong) {
    program.writeFile(QStringLiteral("Folder.RLT"), results::recordBytes(stored(50, 1, "T.TST")));
    ASSERT_TRUE(QDir(program.dir()).mkdir(QStringLiteral("Folder.LOG")));
    program.writeFile(QStringLiteral("Big.RLT"), results::recordBytes(stored(50, 1, "T.TST")));
    {
        // The inner block closes the file before it is loaded. resize() sets the length without
        // the test having to write the content, and one byte above the limit is enough to be
        // refused.
        QFile big(program.path(QStringLiteral("Big.LOG")));
        ASSERT_TRUE(big.open(QIODevice::WriteOnly));
        ASSERT_TRUE(big.resize(answerlog::kLogLimit + 1));
    }
    program.writeFile(QStringLiteral("Link.RLT"), results::recordBytes(stored(50, 1, "T.TST")));
    // The target is a correct log, so it is the link itself that is refused and not what it leads
    // to.
    program.writeFile(QStringLiteral("elsewhere.txt"), answerlog::headerLine());
    ASSERT_TRUE(QFile::link(program.path(QStringLiteral("elsewhere.txt")),
                            program.path(QStringLiteral("Link.LOG"))));
    struct Case {
        const char* student;
        const char* problem;
    };
    for (const Case& c :
         {Case{"Folder", "Folder.LOG is a folder."}, Case{"Link", "Link.LOG is a link."},
          Case{"Big", "Big.LOG is larger than 32 MB"}}) {
        const progress::StudentFiles s =
            progress::loadStudent(program.path(QString::fromLatin1(c.student) + ".RLT"));
        // Just the start is compared, since the message for a log that is too large may go on
        // after the size.
        EXPECT_TRUE(s.logProblem.startsWith(QLatin1String(c.problem)))
            << c.student << ": " << s.logProblem.toStdString();
        EXPECT_FALSE(s.hasLog);
        EXPECT_EQ(s.tests.size(), 1u);  // the stored result stands
    }
    // A student without any files is simply empty: an absent log or result file is not reported as
    // a problem.
    const progress::StudentFiles none = progress::loadStudent(program.path("Nobody.RLT"));
    EXPECT_TRUE(none.logProblem.isEmpty());
    EXPECT_TRUE(none.resultsProblem.isEmpty());
}

// A model of known answers: 7 x 8 mostly wrong, 6 x 6 right but slow, 2 x 3
// quick and steady, 3 x 4 quick again at its review a week later, 9 x 9
// missed once.
facts::FactModel knownModel() {
    // The times are chosen so that the medians can be checked by hand: 9 and 7 seconds for 6 x 6
    // give 8.0, and 1 and 2 for 2 x 3 give 1.5. For 3 x 4, two right answers on day 1 and one on
    // day 9 are what lifts it from fluent to kept.
    const std::vector<Answer> rows = {answer(at(1, 0), "T", kTimes, 7, 8, false, 3),
                                      answer(at(1, 1), "T", kTimes, 6, 6, true, 9),
                                      answer(at(1, 2), "T", kTimes, 2, 3, true, 1),
                                      answer(at(1, 3), "T", kTimes, 9, 9, false, 4),
                                      answer(at(1, 4), "T", kTimes, 3, 4, true, 2),
                                      answer(at(1, 5), "T", kTimes, 3, 4, true, 2),
                                      answer(at(2, 0), "T", kTimes, 7, 8, false, 3),
                                      answer(at(2, 1), "T", kTimes, 2, 3, true, 2),
                                      answer(at(2, 2), "T", kTimes, 6, 6, true, 7),
                                      answer(at(2, 3), "T", kTimes, 7, 8, true, 3),
                                      answer(at(9, 0), "T", kTimes, 3, 4, true, 2)};
    return facts::FactModel::build(rows);
}

TEST(ProgressData, EachCellShowsTheFactsStateAsTheModelSaysWithItsPercentAndMark) {
    const facts::FactModel model = knownModel();
    struct Case {
        Fact fact;
        FactState state;
        const char16_t* text;
        const char* tip;
    };
    // A cell's text is the percent right followed by the mark of its state: 7 x 8 was right once
    // in three tries, so it reads 33 and "!". The strings are UTF-16 because the tick and the star
    // are not in Latin-1. A fact without answers has an empty cell, not 0 percent.
    const std::vector<Case> cases = {
        {{Operation::Multiplication, 7, 8},
         FactState::NeedsPractice,
         u"33!",
         "7 x 8: needs practice, right 1 of the last 3 tries, median 3.0 s"},
        {{Operation::Multiplication, 6, 6},
         FactState::Learning,
         u"100?",
         "6 x 6: learning, right 2 of the last 2 tries, median 8.0 s"},
        {{Operation::Multiplication, 2, 3},
         FactState::Fluent,
         u"100\u2713",
         "2 x 3: fluent, right 2 of the last 2 tries, median 1.5 s"},
        {{Operation::Multiplication, 3, 4},
         FactState::Kept,
         u"100\u2605",
         "3 x 4: kept, right 3 of the last 3 tries, median 2.0 s"},
        {{Operation::Multiplication, 9, 9},
         FactState::NeedsPractice,
         u"0!",
         "9 x 9: needs practice, right 0 of 1 try, median 4.0 s"},
        {{Operation::Multiplication, 0, 12}, FactState::NotSeen, u"", "0 x 12: not yet seen"},
    };
    QSet<QString> colours;
    for (const Case& c : cases) {
        EXPECT_EQ(model.state(c.fact), c.state) << c.tip;
        EXPECT_EQ(progress::cellText(model, c.fact), QString::fromUtf16(c.text)) << c.tip;
        EXPECT_EQ(progress::factTip(model, c.fact), QString::fromLatin1(c.tip));
        colours.insert(progress::stateColour(c.state));
    }
    // Six cases but five states, since 7 x 8 and 9 x 9 both need practice. Each state must have
    // its own colour.
    EXPECT_EQ(colours.size(), 5);
}

// The colours as eyes without one kind of cone see them (Machado, Oliveira
// and Fernandes 2009, full severity, in linear RGB), in CIELAB.
struct Lab {
    // Lightness from 0 to 100, then the green to red axis and the blue to yellow axis. Distances
    // in this space roughly follow how different two colours look.
    double l, a, b;
};
// Undoes the sRGB curve for one channel from 0 to 255, giving 0 to 1: 128 becomes about 0.22, not
// 0.5. The matrices below mix light, so they need these linear values.
double linear(int c) {
    const double v = c / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}
// Takes a colour through linear RGB, the matrix for one kind of eyes, and XYZ to CIELAB. The
// parameter m points to the three rows of a 3 by 3 matrix.
Lab labOf(const QColor& colour, const double (*m)[3]) {
    const double rgb[3] = {linear(colour.red()), linear(colour.green()), linear(colour.blue())};
    // The products can leave the range of 0 to 1, which no screen can show: pure blue in the first
    // row of the protan matrix gives -0.2. They are clamped before going on.
    double s[3];
    for (int i = 0; i < 3; ++i)
        s[i] = std::clamp(m[i][0] * rgb[0] + m[i][1] * rgb[1] + m[i][2] * rgb[2], 0.0, 1.0);
    // Each of x and z is divided by its value for D65 white, so that white gives 1 for all three;
    // y needs no division because its factors already add up to 1.
    const double x = (0.4124 * s[0] + 0.3576 * s[1] + 0.1805 * s[2]) / 0.95047;
    const double y = 0.2126 * s[0] + 0.7152 * s[1] + 0.0722 * s[2];
    const double z = (0.0193 * s[0] + 0.1192 * s[1] + 0.9505 * s[2]) / 1.08883;
    // The cube root gives way to a straight line near zero, where it would be too steep. For black
    // f is 16/116, so the lightness comes out as exactly 0.
    const auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116; };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

TEST(ProgressData, TheStatesColoursStayApartForColourBlindEyes) {
    // The identity matrix leaves colours unchanged, so ordinary sight goes through the same check
    // as the other three.
    const double normal[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    // In these matrices each row adds up to 1, apart from rounding, so greys and white stay as
    // they are. A row that no longer does so has been mistyped.
    const double protan[3][3] = {{0.152286, 1.052583, -0.204868},
                                 {0.114503, 0.786281, 0.099216},
                                 {-0.003882, -0.048116, 1.051998}};
    const double deutan[3][3] = {{0.367322, 0.860646, -0.227968},
                                 {0.280085, 0.672501, 0.047413},
                                 {-0.011820, 0.042940, 0.968881}};
    const double tritan[3][3] = {{1.255528, -0.076749, -0.178779},
                                 {-0.078411, 0.930809, 0.147602},
                                 {0.004733, 0.691367, 0.303900}};
    for (const auto* eyes : {normal, protan, deutan, tritan})
        for (FactState a : facts::kFactStates)
            for (FactState b : facts::kFactStates) {
                // Takes each pair once and skips a state paired with itself, whose distance of 0
                // would fail the check.
                if (int(a) >= int(b))
                    continue;
                const Lab x = labOf(QColor(progress::stateColour(a)), eyes);
                const Lab y = labOf(QColor(progress::stateColour(b)), eyes);
                // The straight-line distance in CIELAB. A difference of about 2 can just be
                // noticed side by side, so 15 leaves a wide margin for small cells seen apart.
                const double distance = std::sqrt(std::pow(x.l - y.l, 2) + std::pow(x.a - y.a, 2) +
                                                  std::pow(x.b - y.b, 2));
                EXPECT_GE(distance, 15) << facts::stateWord(a).toStdString() << " and "
                                        << facts::stateWord(b).toStdString();
            }
    // Every state but "not yet seen" carries a mark of its own.
    QSet<QString> marks;
    for (FactState state : facts::kFactStates)
        marks.insert(progress::stateMark(state));
    // The empty mark of the unseen state counts as one of the five, so two states sharing a mark
    // would lower the number.
    EXPECT_EQ(marks.size(), 5);
}

TEST(ProgressData, NoRowSizesAGridAndFactsOutsideItAreCountedAndListed) {
    std::vector<Answer> rows;
    // Ten ordinary facts, 0 x 7 to 9 x 7, which fit the usual grid of 0 to 12.
    for (int i = 0; i < 10; ++i)
        rows.push_back(answer(at(1, i), "T", kTimes, i, 7, true));
    rows.push_back(answer(at(1, 11), "T", kTimes, 9999, 9999, false));
    // The largest int: a grid sized by it would exhaust memory, and adding 1 to it to get a count
    // would overflow.
    rows.push_back(answer(at(1, 12), "T", kTimes, 2147483647, 2147483647, false));
    rows.push_back(answer(at(1, 13), "T", kTimes, -3, 4, false));
    const progress::Grid grid =
        progress::gridOf(facts::FactModel::build(rows), Operation::Multiplication);
    EXPECT_EQ(grid.span.firstRow, 0);
    EXPECT_EQ(grid.span.lastRow, 12);
    EXPECT_EQ(grid.span.lastColumn, 12);
    // The listing is ordered by operand and not by time: -3 x 4 was answered last but is named
    // first.
    EXPECT_EQ(grid.outsideFacts, 3);
    EXPECT_EQ(progress::outsideText(grid),
              QStringLiteral("3 problems (3 answers) lie outside the grid and are not drawn: "
                             "-3 x 4, 9999 x 9999, 2147483647 x 2147483647."));

    // Facts beyond the practised span widen the grid up to its side.
    rows.push_back(answer(at(1, 14), "T", kTimes, 15, 20, true));
    const progress::Grid wider =
        progress::gridOf(facts::FactModel::build(rows), Operation::Multiplication);
    // Rows 0 to 15 and columns 0 to 20, each one more than the largest operand because 0 has a
    // line too. Rows and columns grow separately.
    EXPECT_EQ(wider.span.rows(), 16);
    EXPECT_EQ(wider.span.columns(), 21);
}

TEST(ProgressData, SubtractionAndDivisionGridsFollowTheirFamilies) {
    const std::vector<Answer> rows = {answer(at(1, 0), "D", kDivide, 56, 8, false),
                                      answer(at(1, 1), "D", kDivide, 7, 2, true),
                                      answer(at(1, 2), "S", Operation::Subtraction, 13, 5, true)};
    const facts::FactModel model = facts::FactModel::build(rows);
    const progress::Grid division = progress::gridOf(model, Operation::Division);
    // Rows are divisors and columns quotients, each quotient from 0 to 12, which makes 12 rows by
    // 13 columns.
    EXPECT_EQ(division.span.firstRow, 1);  // nothing is divided by 0
    EXPECT_EQ(division.span.lastRow, 12);
    EXPECT_EQ(division.span.columns(), 13);
    // Asserted because the next line dereferences it; a grid without any answered fact has no such
    // cell.
    ASSERT_TRUE(division.firstAnswered);
    EXPECT_EQ(*division.firstAnswered, (facts::Cell{8, 7}));  // divisor 8, quotient 7
    EXPECT_EQ(division.outsideFacts, 1);                      // 7 ÷ 2 leaves a remainder
    const progress::Grid subtraction = progress::gridOf(model, Operation::Subtraction);
    EXPECT_EQ(subtraction.span.rows(), 11);
    // 13 - 5 is placed by what is taken away and what is left, so the row is 5 and the column 8.
    // The 13 itself is not a coordinate.
    EXPECT_EQ(*subtraction.firstAnswered, (facts::Cell{5, 8}));  // 5 taken away, 8 left
}

TEST(ProgressData, ATwoDigitAdditionLogOpensOnTheFactsPractised) {
    std::vector<Answer> rows;
    // Sixty different facts, one for each top from 20 to 79. The second operand cycles through 30
    // to 41, since top % 12 runs from 0 to 11. The top also serves as the minute, which at()
    // accepts beyond 59.
    for (int top = 20; top < 80; ++top)
        rows.push_back(answer(at(1, top), "T", Operation::Addition, top, 30 + top % 12, true));
    const progress::Grid grid =
        progress::gridOf(facts::FactModel::build(rows), Operation::Addition);
    // The tops span 60 rows, more than a grid may have, so it is cut to its greatest side and
    // starts at the first fact practised, not at 0.
    EXPECT_EQ(grid.span.rows(), progress::kGridSide);
    EXPECT_EQ(grid.span.firstRow, 20);
    EXPECT_EQ(grid.span.firstColumn, 30);
    EXPECT_EQ(grid.span.lastColumn, 41);
    // For a top of 20 the remainder by 12 is 8, so the second operand is 38.
    EXPECT_EQ(*grid.firstAnswered, (facts::Cell{20, 38}));
    // Each row holds exactly one fact, so as many facts are drawn as there are rows and the rest
    // lie outside. Just the first few of those are listed by name; the text gives the number of
    // the others.
    EXPECT_EQ(grid.outsideFacts, 60 - progress::kGridSide);
    EXPECT_EQ(grid.outsideListed.size(), size_t(progress::kOutsideListed));
    EXPECT_TRUE(progress::outsideText(grid).endsWith(QStringLiteral("and 25 more.")));
}

TEST_F(StudentFilesTest, AveragesTrendFactsAndGridsFollowThePeriod) {
    // Multiplication falling over four tests in November, one test in December.
    QByteArray results, rows;
    // Each week has five cards, 7 x 0 to 7 x 4, of which percent / 20 are right: 5, 4, 3 and then
    // 2. The log therefore agrees with the stored results.
    const int percents[] = {100, 80, 60, 40};
    for (int week = 0; week < 4; ++week) {
        const QDateTime when(QDate(2026, 11, 2 + 7 * week), QTime(9, 0), Qt::UTC);
        results += results::recordBytes(
            results::buildRecord(Single(percents[week]), when.date(), QStringLiteral("X.TST")));
        for (int card = 0; card < 5; ++card)
            rows += row(answer(when.addSecs(card * 60), "X.TST", kTimes, 7, card,
                               card < percents[week] / 20));
    }
    results += results::recordBytes(
        results::buildRecord(Single(100), QDate(2026, 12, 10), QStringLiteral("A.TST")));
    // The only answer in December, and to another operation, so a narrower period changes the
    // figures, the grids and the facts all at once.
    rows += row(answer(QDateTime(QDate(2026, 12, 10), QTime(9, 0), Qt::UTC), "A.TST",
                       Operation::Addition, 3, 4, true));
    program.writeFile(QStringLiteral("Ben.RLT"), results);
    writeLog(QStringLiteral("Ben.LOG"), rows);
    const progress::StudentFiles ben = progress::loadStudent(program.path("Ben.RLT"));

    const progress::Progress all =
        progress::progressOf(ben, progress::periodOf(PeriodKind::All, kToday));
    EXPECT_EQ(all.tests.size(), 5u);
    // Four weeks of five answers and the one addition.
    EXPECT_EQ(all.answers, 21);
    ASSERT_EQ(all.operations.size(), 2u);
    const progress::OperationFigures* times = all.figuresOf(Operation::Multiplication);
    ASSERT_TRUE(times);
    EXPECT_EQ(times->tests, 4);
    // The mean of 100, 80, 60 and 40. The 169 facts are the whole grid of 13 by 13, not just the
    // five that were answered.
    EXPECT_DOUBLE_EQ(times->average, 70);
    EXPECT_EQ(times->trend, Trend::Down);
    EXPECT_EQ(times->facts, 169);
    // Addition has a single test and so too few for a trend; the falling multiplication decides
    // the result.
    EXPECT_EQ(all.worstTrend(), Trend::Down);
    EXPECT_EQ(all.grids.size(), 2u);
    EXPECT_FALSE(all.toPractise.empty());

    const progress::Progress month =
        progress::progressOf(ben, progress::periodOf(PeriodKind::Month, kToday));
    EXPECT_EQ(month.tests.size(), 1u);
    EXPECT_EQ(month.answers, 1);
    EXPECT_DOUBLE_EQ(month.average, 100);
    // Multiplication has no answers this month, so it gets no grid at all, not an empty one.
    ASSERT_EQ(month.grids.size(), 1u);
    EXPECT_EQ(month.grids[0].operation, Operation::Addition);
    // 7 x 0 was answered four times in November. It counts as unseen here because the model is
    // built from the answers of the period alone, and for the same reason November's misses leave
    // nothing to practise.
    EXPECT_EQ(month.model.state({Operation::Multiplication, 7, 0}), FactState::NotSeen);
    EXPECT_TRUE(month.toPractise.empty());
}

}  // namespace
