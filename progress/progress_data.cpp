// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/progress_data.h"

#include "platform/language.h"
#include "records/result_record.h"
#include "records/results_file.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <algorithm>
#include <climits>
#include <cmath>
#include <map>
#include <tuple>

namespace progress {

// Period

bool Period::contains(const QDate& date) const {
    // Both ends belong to the period, and an invalid end leaves its side open, so a period without
    // dates contains every test and answer.
    return (!from.isValid() || date >= from) && (!to.isValid() || date <= to);
}

// The caller's two dates count only for PeriodKind::Dates; every other kind works out its own ends
// from today, and All leaves both open.
Period periodOf(PeriodKind kind, const QDate& today, QDate from, QDate to) {
    switch (kind) {
        case PeriodKind::Week:
            // dayOfWeek runs from 1 for Monday to 7 for Sunday, so on a Wednesday (3) this goes
            // back 2 days to Monday, and on a Monday it stays put.
            return {kind, today.addDays(1 - today.dayOfWeek()), today};
        case PeriodKind::Month:
            return {kind, QDate(today.year(), today.month(), 1), today};
        case PeriodKind::Term:
            // The 1 makes today one of the days counted: a term of one week would start 6 days
            // ago, and today completes the 7.
            return {kind, today.addDays(1 - kTermWeeks * 7), today};
        case PeriodKind::Year:
            return {kind, QDate(today.year(), 1, 1), today};
        case PeriodKind::All:
            return {kind, {}, {}};
        case PeriodKind::Dates:
            break;
    }
    // Dates given in the wrong order are swapped, otherwise the period would contain nothing. With
    // only one valid date there is nothing to swap and the other side stays open.
    if (from.isValid() && to.isValid() && from > to)
        std::swap(from, to);
    return {kind, from, to};
}

QString periodChoice(PeriodKind kind) {
    switch (kind) {
        case PeriodKind::Week:
            return QCoreApplication::translate("Progress", "This week");
        case PeriodKind::Month:
            return QCoreApplication::translate("Progress", "This month");
        case PeriodKind::Term:
            return QCoreApplication::translate("Progress", "This school term");
        case PeriodKind::Year:
            return QCoreApplication::translate("Progress", "This year");
        case PeriodKind::All:
            return QCoreApplication::translate("Progress", "All");
        case PeriodKind::Dates:
            break;
    }
    return QCoreApplication::translate("Progress", "Between two dates");
}

QString periodText(const Period& period) {
    // This goes by the dates and not the kind, so two missing dates under "Between two dates" read
    // the same as All. Past this point at least one end is valid.
    if (!period.from.isValid() && !period.to.isValid())
        return QCoreApplication::translate("Progress", "every test and answer kept");
    QString days;
    if (!period.from.isValid())
        days = QCoreApplication::translate("Progress", "up to %1")
                   .arg(language::longDateText(period.to));
    else if (!period.to.isValid())
        days = QCoreApplication::translate("Progress", "from %1 on")
                   .arg(language::longDateText(period.from));
    else if (period.from == period.to)
        days = language::longDateText(period.from);
    else
        days = QCoreApplication::translate("Progress", "%1 to %2")
                   .arg(language::longDateText(period.from), language::longDateText(period.to));
    // All and Dates fall to the default and give the bare days, as they have no calendar name to
    // put before them.
    switch (period.kind) {
        case PeriodKind::Week:
            return QCoreApplication::translate("Progress", "this week (%1)").arg(days);
        case PeriodKind::Month:
            return QCoreApplication::translate("Progress", "this month (%1)").arg(days);
        case PeriodKind::Term:
            return QCoreApplication::translate("Progress",
                                               "this school term, the last %1 weeks (%2)")
                .arg(kTermWeeks)
                .arg(days);
        case PeriodKind::Year:
            return QCoreApplication::translate("Progress", "this year (%1)").arg(days);
        default:
            return days;
    }
}

// Trend

Trend trendOf(std::span<const double> percents) {
    // Fits a least-squares line through the percents against their place in the list, so the days
    // between tests carry no weight and the caller must pass them oldest first. For 60, 70, 80, 90
    // the means are 1.5 and 75, num is 50 and den is 5: a slope of 10 per test and a change of 30
    // over the three steps. kTrendTests has to be at least 2, since a single test would make den
    // 0.
    const size_t n = percents.size();
    if (n < size_t(kTrendTests))
        return Trend::TooFew;
    const double meanX = double(n - 1) / 2;
    double meanY = 0;
    for (double p : percents)
        meanY += p;
    meanY /= double(n);
    double num = 0, den = 0;
    for (size_t i = 0; i < n; ++i) {
        num += (double(i) - meanX) * (percents[i] - meanY);
        den += (double(i) - meanX) * (double(i) - meanX);
    }
    // The fitted line's change from the period's first test to its last.
    const double change = num / den * double(n - 1);
    if (change >= kTrendChange)
        return Trend::Up;
    if (change <= -kTrendChange)
        return Trend::Down;
    return Trend::Flat;
}

// These words are not translated, so they read the same in every language; shownTrendWord gives
// the translated ones.
QString trendWord(Trend trend) {
    switch (trend) {
        case Trend::Up:
            return QStringLiteral("up");
        case Trend::Down:
            return QStringLiteral("down");
        case Trend::Flat:
            return QStringLiteral("flat");
        case Trend::TooFew:
            break;
    }
    return QStringLiteral("too few tests");
}

QString shownTrendWord(Trend trend) {
    switch (trend) {
        case Trend::Up:
            return QCoreApplication::translate("Progress", "up");
        case Trend::Down:
            return QCoreApplication::translate("Progress", "down");
        case Trend::Flat:
            return QCoreApplication::translate("Progress", "flat");
        case Trend::TooFew:
            break;
    }
    return QCoreApplication::translate("Progress", "too few tests");
}

// The lower the rank, the greater the need. TooFew shares the middle rank with Flat, so a caller
// that must tell them apart, as worstTrend does, has to test for TooFew first.
int trendNeedRank(Trend trend) {
    switch (trend) {
        case Trend::Down:
            return 0;
        case Trend::Up:
            return 2;
        default:
            return 1;
    }
}

// Tests

namespace {

// A stored result's key: its test's name as stored and its date.
using TestKey = std::pair<QByteArray, qint64>;

// Several stored results can share one key when a test is taken more than once on a day; their
// answers then lie together in rows until testsOf splits them. cutBefore grows along with rows and
// has the same length.
struct KeyedRows {
    std::vector<size_t> records;  // indices of the stored results, in order
    std::vector<size_t> rows;     // indices of the first-pass answers, in order
    // Where the rows were cut by other rows of the log: a cut before rows[k].
    std::vector<bool> cutBefore;
};

}  // namespace

// Makes one TestResult per stored result, then looks in the log for the answers that belong to it
// by test name and date, to learn its operation, starting time and counts. Until the sort at the
// end, tests[i] belongs to records[i], which the stored indices rely on. A result without matching
// answers is kept, with nothing answered.
std::vector<TestResult> testsOf(const std::vector<ResultRecord>& records,
                                std::span<const answerlog::Answer> answers) {
    std::vector<TestResult> tests;
    tests.reserve(records.size());
    std::map<TestKey, KeyedRows> keyed;
    for (size_t i = 0; i < records.size(); ++i) {
        const ResultRecord& r = records[i];
        TestResult t;
        t.date = results::storedDate(r);
        t.testName = results::recordText(r.TestName).trimmed();
        t.percent = results::percentValue(r);
        // Stands in until a matching answer gives the real time; testsCsv leaves the time blank
        // for results that never got one.
        t.time = t.date.startOfDay(Qt::UTC);
        tests.push_back(t);
        // A result without a readable date cannot be matched to the log, but it stays in the list.
        if (t.date.isValid())
            keyed[{r.TestName, t.date.toJulianDay()}].records.push_back(i);
    }
    if (keyed.empty())
        return tests;

    // The first-pass rows of each stored result's file and date. Rows come
    // a test at a time, so the key is looked up only when it changes.
    std::optional<TestKey> lastKey;
    QString lastFile;
    // Both pointers lead into the map's own entries. The loop below only looks keys up and adds
    // none, and a null pointer means the row belongs to no stored result.
    KeyedRows* here = nullptr;      // the rows of lastKey's result
    KeyedRows* previous = nullptr;  // the key of the row before, when a first pass
    for (size_t i = 0; i < answers.size(); ++i) {
        const answerlog::Answer& a = answers[i];
        // Forgetting the previous row makes a later first pass of the same test count as cut off:
        // first pass, another pass, then first pass again must be two sittings.
        if (a.pass != answerlog::Pass::First) {
            previous = nullptr;
            continue;
        }
        const qint64 day = a.time.date().toJulianDay();
        const bool otherTest = !lastKey || a.testFile != lastFile;
        if (otherTest) {
            lastFile = a.testFile;
            // The log's file name goes through buildRecord to take the same stored form as the
            // results' TestName; compared raw, the two might not match.
            lastKey.emplace(results::buildRecord(0, QDate(), a.testFile).TestName, day);
        }
        if (otherTest || day != lastKey->second) {
            lastKey->second = day;
            const auto it = keyed.find(*lastKey);
            here = it == keyed.end() ? nullptr : &it->second;
        }
        if (here) {
            // A cut needs earlier rows of the same result and something else directly before this
            // row, be it another test or another pass. The first row of a group is therefore never
            // a cut.
            here->cutBefore.push_back(!here->rows.empty() && here != previous);
            here->rows.push_back(i);
        }
        previous = here;
    }

    for (auto& [key, k] : keyed) {
        if (k.rows.empty())
            continue;
        // Each result gets the rows up to the next cut: the cuts the log
        // made first, then the longest pauses.
        std::vector<std::tuple<bool, qint64, size_t>> gaps;  // cut, pause, before row k
        // One gap for each pair of neighbouring rows, so a single row gives none. The pause runs
        // from one answer's time to the next one's.
        for (size_t r = 1; r < k.rows.size(); ++r)
            gaps.emplace_back(k.cutBefore[r],
                              answers[k.rows[r - 1]].time.secsTo(answers[k.rows[r]].time), r);
        // Splitting rows among n results takes n - 1 cuts, or fewer when there are not enough
        // gaps. The subtraction cannot wrap round, because a key enters the map only together with
        // its first record.
        const size_t cuts = std::min(gaps.size(), k.records.size() - 1);
        std::partial_sort(
            gaps.begin(), gaps.begin() + long(cuts), gaps.end(), [](const auto& a, const auto& b) {
                // Sorts the strongest gaps first: log cuts before mere pauses, longer pauses
                // before shorter, and of equals the earlier row, hence the negated index. With
                // three results and the gaps (no cut, 300 s, row 5), (cut, 4 s, row 8) and (no
                // cut, 300 s, row 12), rows 8 and 5 are chosen.
                return std::tuple(std::get<0>(a), std::get<1>(a), -long(std::get<2>(a))) >
                       std::tuple(std::get<0>(b), std::get<1>(b), -long(std::get<2>(b)));
            });
        std::vector<size_t> starts = {0};
        for (size_t c = 0; c < cuts; ++c)
            starts.push_back(std::get<2>(gaps[c]));
        // The chosen gaps come in order of strength, and the pieces must run in row order for the
        // first to go to the first stored result. Rows 8 and 5 become the starts 0, 5, 8, and the
        // row count added below closes the last piece.
        std::sort(starts.begin(), starts.end());
        starts.push_back(k.rows.size());
        // With fewer pieces than results, the later results keep their defaults.
        for (size_t piece = 0; piece + 1 < starts.size() && piece < k.records.size(); ++piece) {
            TestResult& t = tests[k.records[piece]];
            const answerlog::Answer& first = answers[k.rows[starts[piece]]];
            t.operation = first.operation;
            t.time = first.time;
            for (size_t r = starts[piece]; r < starts[piece + 1]; ++r) {
                const answerlog::Answer& a = answers[k.rows[r]];
                ++t.answered;
                t.right += a.right ? 1 : 0;
                t.seconds += a.seconds;
            }
        }
    }
    // In the order taken; a results file written on two machines may not be.
    std::stable_sort(tests.begin(), tests.end(),
                     [](const TestResult& a, const TestResult& b) { return a.date < b.date; });
    return tests;
}

// A student's files

StudentFiles loadStudent(const QString& resultsPath) {
    // Neither file is required: a failure is put into the problem texts and whatever could be read
    // is still used. A child with only a log gets answers and no tests.
    StudentFiles s;
    s.resultsPath = resultsPath;
    s.name = results::studentName(resultsPath);
    std::vector<ResultRecord> records;
    if (auto read = results::readResultsFile(resultsPath, &s.resultsProblem))
        records = std::move(*read);
    const QString logPath = answerlog::logPathForResults(resultsPath);
    s.logName = QFileInfo(logPath).fileName();
    answerlog::LogContents log = answerlog::readAnswerLog(logPath);
    if (!log.problem.isEmpty())
        s.logProblem = log.problem + QLatin1Char('.');
    // The full stop is added only to a text that exists, since an empty text stands for no
    // problem.
    if (!s.resultsProblem.isEmpty())
        s.resultsProblem += QLatin1Char('.');
    s.skippedLines = log.skippedLines;
    s.hasLog = !log.missing && log.problem.isEmpty();
    s.answers = std::move(log.answers);
    // Must come after the answers are moved into s, because it reads them from there.
    s.tests = testsOf(records, s.answers);
    // Takes the latest date among the answers given outside tests. An invalid date sorts before
    // every valid one, so the first practice found replaces the unset value.
    for (const answerlog::Answer& a : s.answers)
        if (!answerlog::isTestPass(a.pass) && a.time.date() > s.lastPractice)
            s.lastPractice = a.time.date();
    return s;
}

// The language decides which counts take the singular form. Only %1 is filled here, as arg
// replaces the lowest marker first; %2 and above stay for the caller to fill.
QString countText(int count, const QString& one, const QString& many) {
    return (language::singular(count) ? one : many).arg(count);
}

QString skippedText(int lines, const QString& logName) {
    if (lines <= 0)
        return QString();
    return countText(lines,
                     QCoreApplication::translate(
                         "Progress", "%1 line of %2 could not be read and was left out."),
                     QCoreApplication::translate(
                         "Progress", "%1 lines of %2 could not be read and were left out."))
        .arg(logName);
}

// Grids

bool GridSpan::contains(const facts::Cell& cell) const {
    return cell.row >= firstRow && cell.row <= lastRow && cell.column >= firstColumn &&
           cell.column <= lastColumn;
}

GridSpan practisedSpan(Operation operation) {
    const int highest = facts::highestOf(facts::defaultRange(operation));
    // Division has no row of 0: nothing is divided by 0.
    return {operation == Operation::Division ? 1 : 0, highest, 0, highest};
}

namespace {

// The rows (or columns) a grid spans: the practised ones and those answered,
// or, when they spread over more than kGridSide, those within the kGridSide
// that hold the most answers (the lowest of equals).
std::pair<int, int> axisSpan(int practisedFirst, int practisedLast,
                             const std::map<int, qint64>& tries) {
    if (tries.empty())
        return {practisedFirst, practisedLast};
    // Worked in 64 bits because answered numbers can lie so far apart that their distance would
    // overflow an int.
    const qint64 low = std::min<qint64>(practisedFirst, tries.begin()->first);
    const qint64 high = std::max<qint64>(practisedLast, tries.rbegin()->first);
    if (high - low + 1 <= kGridSide)
        return {int(low), int(high)};
    // Windows that begin at the practised first row or at a row answered.
    std::map<int, qint64> starts = tries;
    // Adds the practised first row as a possible start with no answers; if it has been answered,
    // its count stays as it is.
    starts.try_emplace(practisedFirst, 0);
    // Slides a window of kGridSide rows over the starts, where end only moves forward and inWindow
    // holds the answers between start and end. Were the side 10, with 5 answers in row 3, 8 in row
    // 40 and 2 in row 45, the windows from 0 and 3 would hold 5 each, the one from 40 would hold
    // 10, and 40 would win.
    qint64 bestStart = starts.begin()->first, best = -1, inWindow = 0;
    auto end = starts.begin();
    for (auto start = starts.begin(); start != starts.end(); ++start) {
        while (end != starts.end() && qint64(end->first) < qint64(start->first) + kGridSide) {
            inWindow += end->second;
            ++end;
        }
        // Strictly greater, so that of equal windows the lowest is kept; beginning at -1 lets the
        // first window count even when it is empty.
        if (inWindow > best) {
            best = inWindow;
            bestStart = start->first;
        }
        inWindow -= start->second;
    }
    // The cap keeps the end within an int when the window starts near the largest one.
    const qint64 bestEnd = std::min<qint64>(bestStart + kGridSide - 1, INT_MAX);
    // Both lookups need an answered row inside the best window. Any row with tries starts a window
    // of its own, which beats every empty one.
    const qint64 firstAnswered = tries.lower_bound(int(bestStart))->first;
    const qint64 lastAnswered = std::prev(tries.upper_bound(int(bestEnd)))->first;
    // Trims the window's empty edges, but not rows that are practised. In the example, with 0 to 9
    // practised, the window 40 to 49 has its last answer in row 45 and becomes 40 to 45.
    return {int(std::max(bestStart, std::min<qint64>(practisedFirst, firstAnswered))),
            int(std::min(bestEnd, std::max<qint64>(practisedLast, lastAnswered)))};
}

}  // namespace

// Works in two passes over the answered facts: the first adds up tries per row and per column to
// choose the spans, the second sorts each fact into the grid or outside it. The two axes are
// chosen independently of each other.
Grid gridOf(const facts::FactModel& model, Operation operation) {
    Grid grid;
    grid.operation = operation;
    const GridSpan practised = practisedSpan(operation);
    const auto answered = model.factsOf(operation);
    std::map<int, qint64> rowTries, columnTries;
    for (const auto& [fact, record] : answered)
        if (const std::optional<facts::Cell> cell = facts::cellOf(fact)) {
            rowTries[cell->row] += record->tries();
            columnTries[cell->column] += record->tries();
        }
    std::tie(grid.span.firstRow, grid.span.lastRow) =
        axisSpan(practised.firstRow, practised.lastRow, rowTries);
    std::tie(grid.span.firstColumn, grid.span.lastColumn) =
        axisSpan(practised.firstColumn, practised.lastColumn, columnTries);

    std::vector<std::pair<int, facts::Fact>> outside;  // tries, fact
    for (const auto& [fact, record] : answered) {
        const std::optional<facts::Cell> cell = facts::cellOf(fact);
        if (cell && grid.span.contains(*cell)) {
            // Keeps the smallest row, then the smallest column, whatever order the facts come in.
            if (!grid.firstAnswered ||
                std::pair(cell->row, cell->column) <
                    std::pair(grid.firstAnswered->row, grid.firstAnswered->column))
                grid.firstAnswered = cell;
            continue;
        }
        // Facts that have no cell at all are counted here too, along with those beyond the span,
        // so no answered fact is dropped silently.
        ++grid.outsideFacts;
        grid.outsideAnswers += record->tries();
        outside.emplace_back(record->tries(), fact);
    }
    // Most tried first, then by top and bottom number, so that equal counts always give the same
    // list.
    const auto order = [](const auto& a, const auto& b) {
        return std::tuple(-a.first, a.second.top, a.second.bottom) <
               std::tuple(-b.first, b.second.top, b.second.bottom);
    };
    const size_t listed = std::min(outside.size(), size_t(kOutsideListed));
    // Only the facts to be listed are put in order; the rest are already in the totals.
    std::partial_sort(outside.begin(), outside.begin() + long(listed), outside.end(), order);
    for (size_t i = 0; i < listed; ++i)
        grid.outsideListed.push_back(outside[i].second);
    return grid;
}

QString outsideText(const Grid& grid) {
    if (grid.outsideFacts == 0)
        return QString();
    QStringList facts;
    for (const facts::Fact& f : grid.outsideListed)
        facts << facts::shownFactText(f);
    QString list = facts.join(QStringLiteral(", "));
    // With 9 facts outside and 5 of them listed, the text ends in "and 4 more".
    const int more = grid.outsideFacts - int(grid.outsideListed.size());
    if (more > 0)
        list = QCoreApplication::translate("Progress", "%1 and %2 more")
                   .arg(list, QString::number(more));
    const QString answers =
        countText(grid.outsideAnswers, QCoreApplication::translate("Progress", "%1 answer"),
                  QCoreApplication::translate("Progress", "%1 answers"));
    return countText(
               grid.outsideFacts,
               QCoreApplication::translate(
                   "Progress", "%1 problem (%2) lies outside the grid and is not drawn: %3."),
               QCoreApplication::translate(
                   "Progress", "%1 problems (%2) lie outside the grid and are not drawn: %3."))
        .arg(answers, list);
}

// A period's progress

Trend Progress::worstTrend() const {
    // TooFew is the result only when no operation has a trend; otherwise the lowest trendNeedRank
    // wins, so one falling operation outweighs any rising ones.
    Trend worst = Trend::TooFew;
    for (const OperationFigures& f : operations)
        if (f.trend != Trend::TooFew &&
            (worst == Trend::TooFew || trendNeedRank(f.trend) < trendNeedRank(worst)))
            worst = f.trend;
    return worst;
}

// Null when the operation had neither tests nor answers in the period, as progressOf leaves such
// operations out. The pointer leads into operations and lasts only as long as that list is
// unchanged.
const OperationFigures* Progress::figuresOf(Operation operation) const {
    for (const OperationFigures& f : operations)
        if (f.operation == operation)
            return &f;
    return nullptr;
}

Progress progressOf(const StudentFiles& student, const Period& period) {
    Progress p;
    p.period = period;
    std::array<std::vector<double>, 4> percents;
    double sum = 0;
    for (const TestResult& t : student.tests) {
        if (!period.contains(t.date))
            continue;
        p.tests.push_back(t);
        sum += t.percent;
        // The operation is known only for tests matched to the log. Others count towards the
        // overall average but no operation's, so the overall figure need not agree with the
        // operations'. The percents stay in date order, as trendOf needs.
        if (t.operation)
            percents[size_t(indexOf(*t.operation))].push_back(t.percent);
    }
    p.average = p.tests.empty() ? 0 : sum / double(p.tests.size());

    // The period's answers, with the child's typing time measured from
    // every answer (FactModel::build(periodRows, allRows), without copying
    // the rows).
    p.model = facts::FactModel(facts::keySecondsOf(student.answers));
    std::array<int, 4> answers{};
    for (const answerlog::Answer& a : student.answers) {
        if (!period.contains(a.time.date()))
            continue;
        ++answers[size_t(indexOf(a.operation))];
        ++p.answers;
        p.model.add(a);
    }

    for (Operation operation : kOperations) {
        const size_t i = size_t(indexOf(operation));
        // An operation with answers but no tests is still listed, with an average of 0 and a trend
        // of TooFew.
        if (percents[i].empty() && answers[i] == 0)
            continue;
        OperationFigures f;
        f.operation = operation;
        f.tests = int(percents[i].size());
        for (double percent : percents[i])
            f.average += percent;
        if (f.tests)
            f.average /= f.tests;
        f.trend = trendOf(percents[i]);
        f.answers = answers[i];
        const facts::FactRange range = facts::defaultRange(operation);
        // Fluent facts and all facts are counted over the same range, so the two can be shown as a
        // share; answers beyond that range do not enter it.
        f.fluent = facts::fluentCount(p.model, operation, range);
        f.facts = int(facts::factsInTeachingOrder(operation, range).size());
        p.operations.push_back(f);
        // A grid is drawn from answers, so tests alone do not bring one.
        if (answers[i] > 0)
            p.grids.push_back(gridOf(p.model, operation));
    }
    p.toPractise = facts::factsToPractise(p.model, std::nullopt, kListedToPractise);
    return p;
}

QString recentText(const facts::FactModel& model, const facts::Fact& fact) {
    const facts::FactRecord* record = model.find(fact);
    if (!record || record->recentTries() == 0)
        return QString();
    // For 7 right of 8 recent tries the share is 0.875, and 87.5 rounds to "88%".
    return QStringLiteral("%1%").arg(qRound(100 * record->recentShareRight()));
}

QString factTip(const facts::FactModel& model, const facts::Fact& fact) {
    const facts::FactRecord* record = model.find(fact);
    const QString name = facts::shownFactText(fact);
    // A fact without tries has no share or median to show, so its tip ends after the state.
    if (!record || record->tries() == 0)
        return QStringLiteral("%1: %2").arg(name, facts::stateWord(facts::FactState::NotSeen));
    const QString right =
        record->recentTries() == 1
            ? QCoreApplication::translate("Progress", "right %1 of 1 try")
                  .arg(record->recentRight())
            : QCoreApplication::translate("Progress", "right %1 of the last %2 tries")
                  .arg(record->recentRight())
                  .arg(record->recentTries());
    // Name, state and right answers go in with one call, which fills %1 to %3 together and leaves
    // %4 for the median.
    return QCoreApplication::translate("Progress", "%1: %2, %3, median %4 s")
        .arg(name, facts::stateWord(record->state()), right)
        .arg(record->medianSeconds(), 0, 'f', 1);
}

QByteArray testsCsv(const std::vector<TestResult>& tests) {
    QByteArray csv = "date,time,test,operation,answered,right,percent,seconds\n";
    for (const TestResult& t : tests) {
        csv += t.date.toString(Qt::ISODate).toUtf8() + ',';
        // Without matched answers the time is only the start of the day, which would look like a
        // real hour, so the field stays empty. The operation is blank for such a test as well.
        if (t.answered > 0)
            csv += t.time.toString(QStringLiteral("HH:mm:ss")).toUtf8();
        csv += ',' + answerlog::csvField(t.testName) + ',';
        if (t.operation)
            csv += nameOf(*t.operation).toLower().toUtf8();
        // QByteArray::number writes a point as the decimal sign in every locale; a decimal comma
        // would split the seconds into two fields.
        csv += ',' + QByteArray::number(t.answered) + ',' + QByteArray::number(t.right) + ',' +
               QByteArray::number(qRound(t.percent)) + ',' + QByteArray::number(t.seconds, 'f', 1) +
               '\n';
    }
    return csv;
}

}  // namespace progress
