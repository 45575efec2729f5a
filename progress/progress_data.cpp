// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/progress_data.h"

#include "core/operation.h"

#include <algorithm>
#include <cmath>

namespace progress {

Mastery FactStats::mastery() const {
    if (tried == 0)
        return Mastery::NeverTried;
    if (right < kMasteredShare * tried)
        return Mastery::MostlyWrong;
    if (averageRightSeconds() > kSlowSeconds)
        return Mastery::Slow;
    return Mastery::Mastered;
}

namespace {

struct MasteryLook {
    const char* colour;  // "#rrggbb"
    const char* word;
};
// By Mastery's value: never tried, mostly wrong, slow, mastered.
constexpr MasteryLook kLooks[] = {{"#e6e6e6", "never tried"},
                                  {"#f08c8c", "mostly wrong"},
                                  {"#f5d76e", "right but slow"},
                                  {"#8fd68f", "mastered"}};

}  // namespace

QString masteryColor(Mastery mastery) {
    return QLatin1String(kLooks[int(mastery)].colour);
}

QString masteryWord(Mastery mastery) {
    return QLatin1String(kLooks[int(mastery)].word);
}

int operationOrder(const QString& sign) {
    const std::optional<Operation> operation = operationOfSign(sign);
    return operation ? indexOf(*operation) : int(std::size(kOperations));
}

QString operationTitle(const QString& sign) {
    const std::optional<Operation> operation = operationOfSign(sign);
    return operation ? nameOf(*operation) : sign;
}

QString factText(const QString& sign, int top, int bottom) {
    return QStringLiteral("%1 %2 %3").arg(top).arg(sign).arg(bottom);
}

std::vector<TestScore> testsOf(const std::vector<answerlog::Answer>& answers) {
    std::vector<TestScore> tests;
    bool open = false;
    const answerlog::Answer* first = nullptr;   // the open test's first answer
    const answerlog::Answer* second = nullptr;  // and its second
    QDateTime last;
    // The next first-pass answer after `i`, or nullptr.
    const auto nextAfter = [&](size_t i) -> const answerlog::Answer* {
        for (size_t k = i + 1; k < answers.size(); ++k)
            if (answers[k].pass == answerlog::Pass::First)
                return &answers[k];
        return nullptr;
    };
    const auto sameFact = [](const answerlog::Answer& a, const answerlog::Answer& b) {
        return a.top == b.top && a.bottom == b.bottom;
    };
    for (size_t i = 0; i < answers.size(); ++i) {
        const answerlog::Answer& a = answers[i];
        if (a.pass == answerlog::Pass::Redo) {
            open = false;
            continue;
        }
        if (!answerlog::isTestPass(a.pass))
            continue;  // fact practice is not a test
        // The test's first problem again begins the test again when what
        // follows is the test's start too: its second problem, or nothing
        // more of this file. A test that holds its first problem twice stays
        // one test.
        bool beginsAgain = false;
        if (open && sameFact(a, *first)) {
            const answerlog::Answer* next = nextAfter(i);
            beginsAgain =
                !second || !next || next->testFile != a.testFile || sameFact(*next, *second);
        }
        const bool startsNew = !open || a.testFile != tests.back().testFile ||
                               last.secsTo(a.time) > 30 * 60 || beginsAgain;
        if (startsNew) {
            TestScore t;
            t.time = a.time;
            t.testFile = a.testFile;
            t.operation = a.operation;
            tests.push_back(t);
            first = &a;
            second = nullptr;
            open = true;
        } else if (!second) {
            second = &a;
        }
        TestScore& t = tests.back();
        ++t.answered;
        t.right += a.right ? 1 : 0;
        t.seconds += a.seconds;
        last = a.time;
    }
    return tests;
}

StudentProgress summarize(const std::vector<answerlog::Answer>& answers) {
    StudentProgress p;
    p.answers = int(answers.size());
    p.tests = testsOf(answers);

    // The range of each operation's grid first, then the counts.
    std::map<int, FactGrid> grids;  // by operation order
    for (const answerlog::Answer& a : answers) {
        if (a.top < 0 || a.bottom < 0 || a.top > 9999 || a.bottom > 9999)
            continue;
        auto [it, added] = grids.try_emplace(operationOrder(a.operation));
        FactGrid& g = it->second;
        if (added)
            g.operation = a.operation;
        else if (g.operation != a.operation)
            continue;  // a second unknown sign: left out of the grids
        g.rows = std::max(g.rows, a.top + 1);
        g.columns = std::max(g.columns, a.bottom + 1);
    }
    for (auto& [key, g] : grids)
        g.cells.assign(size_t(g.rows) * size_t(g.columns), FactStats{});
    for (const answerlog::Answer& a : answers) {
        auto it = grids.find(operationOrder(a.operation));
        if (it == grids.end() || it->second.operation != a.operation || a.top < 0 || a.bottom < 0 ||
            a.top >= it->second.rows || a.bottom >= it->second.columns)
            continue;
        FactStats& f = it->second.cells[size_t(a.top * it->second.columns + a.bottom)];
        ++f.tried;
        f.rightAnswer = a.rightAnswer;
        if (a.right) {
            ++f.right;
            f.rightSeconds += a.seconds;
        }
    }

    for (auto& [key, g] : grids) {
        for (int top = 0; top < g.rows; ++top)
            for (int bottom = 0; bottom < g.columns; ++bottom) {
                const FactStats& f = g.at(top, bottom);
                if (f.wrong() > 0)
                    p.missedMost.push_back(
                        {g.operation, top, bottom, f.rightAnswer, f.wrong(), f.tried});
            }
        p.grids.push_back(std::move(g));
    }
    std::stable_sort(p.missedMost.begin(), p.missedMost.end(),
                     [](const MissedFact& a, const MissedFact& b) { return a.wrong > b.wrong; });
    if (p.missedMost.size() > 10)
        p.missedMost.resize(10);

    std::map<QString, std::pair<double, int>> sums;
    for (const TestScore& t : p.tests) {
        auto& [sum, count] = sums[t.operation];
        sum += t.percent();
        ++count;
    }
    for (const auto& [op, sc] : sums)
        p.averageByOperation[op] = sc.first / sc.second;
    return p;
}

QString trendOf(const std::vector<double>& percents) {
    const size_t n = std::min<size_t>(percents.size(), 5);
    if (n < 2)
        return QStringLiteral("flat");
    const auto first = percents.end() - long(n);
    double meanX = (n - 1) / 2.0, meanY = 0;
    for (auto it = first; it != percents.end(); ++it)
        meanY += *it;
    meanY /= double(n);
    double num = 0, den = 0;
    for (size_t i = 0; i < n; ++i) {
        num += (double(i) - meanX) * (first[long(i)] - meanY);
        den += (double(i) - meanX) * (double(i) - meanX);
    }
    const double slope = num / den;
    if (slope >= 2.0)
        return QStringLiteral("up");
    if (slope <= -2.0)
        return QStringLiteral("down");
    return QStringLiteral("flat");
}

}  // namespace progress
