// SPDX-License-Identifier: GPL-3.0-or-later
// Does fact practice teach better than the random drill? Simulated learners
// answer the same number of cards a day through (a) the random drill (a
// uniform random fact of the range, tried again until right, as the drill
// does) and (b) fact practice (the program's own scheduler, session and
// fact model), and a hidden check of each learner's true memory counts the
// facts it knows by heart. Then the speed of the scheduler and of rebuilding
// a child's facts from its log. It prints its figures and passes or fails
// nothing.
//
// The learner: one memory per fact in the shape of the ACT-R model of
// practice and forgetting with a spacing effect (Pavlik & Anderson 2005,
// "Practice and forgetting effects on vocabulary memory: an activation-based
// model of the spacing effect", Cognitive Science 29, 559-586), with the
// learner's and the item's own offsets of Pavlik & Anderson 2008 ("Using a
// model to compute the optimal schedule of practice", Journal of
// Experimental Psychology: Applied 14, 101-117):
//   each answer with feedback at time t_i leaves a trace that decays as
//   (t - t_i)^-d_i, with d_i = c e^(m(t_i)) + a, so a trace laid down while
//   the fact is still strong (massed practice) fades faster;
//   activation m(t) = b_learner + b_fact + ln(sum over traces);
//   recall probability 1 / (1 + e^((tau - m) / s)); a recalled answer takes
//   F e^-m seconds to retrieve plus the time to type it (each answer that
//   times a log-normal spread with --time-spread);
//   time between days passes h times as fast as time in a session.
// A fact not recalled is worked out by counting (slow, and now and then
// wrong). A fact is fluent by the hidden check when it would be answered
// right within the child's fluency time with probability 0.9 or more,
// recalled or worked out.
//
//   fact_practice_bench            both comparisons and the speed figures
//   fact_practice_bench --speed    the speed figures alone
//   fact_practice_bench --time-spread S   the comparisons alone, answer
//       times spread about their typical time, log-normally with sd S of
//       the logarithm (0.25: about one answer in five takes a quarter
//       longer or more)
//   FACT_SIM_TRACE=1 fact_practice_bench   also each day of fact practice:
//       the learner's fluent facts at the start and at the end of the
//       session, the model's, and the cards by kind
#include "bench/processor_time.h"
#include "factpractice/card_scheduler.h"
#include "factpractice/practice_session.h"
#include "platform/clock.h"
#include "records/answer_log.h"
#include "records/fact_model.h"

#include <QElapsedTimer>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <vector>

namespace {

using facts::Fact;

// The model's constants: c, a and s as Pavlik & Anderson (2005) report them
// for their learners. The threshold tau, h, the latency and the counting
// times are set here for children answering arithmetic facts, so that an
// average fact seen once is recalled the next day one time in five, ten
// answers spread over three weeks make it fluent, and a fact overlearned over
// years stays fluent through a summer without practice.
struct MemoryModel {
    double c = 0.217;            // decay scale
    double a = 0.177;            // decay intercept
    double tau = -1.0;           // recall threshold
    double s = 0.255;            // recall noise
    double h = 0.025;            // time between days, as a share of time in a session
    double latency = 0.8;        // F: seconds to retrieve at activation 0
    double perceive = 0.4;       // seconds to read the card
    double countStart = 1.5;     // seconds to start working a fact out
    double countStep = 1.0;      // seconds per counting step
    double slipPerStep = 0.012;  // chance of a counting error per step
};
const MemoryModel kModel;

// The spread of an answer's time about its typical time: the standard
// deviation of its logarithm (response times are log-normal, van der Linden
// 2006, "A lognormal model for response times on test items", Journal of
// Educational and Behavioral Statistics 31, 181-204). 0, as ACT-R has it,
// unless --time-spread says otherwise.
double timeSpread = 0;

constexpr double kSoundSeconds = 1.0;
constexpr double kPauseSeconds = 0.5;
constexpr double kShowAnswerSeconds = 2.0;  // a missed or slow card's right answer
constexpr qint64 kDaySecs = 24 * 3600;
constexpr int kCardsADay = factpractice::kSessionCards;
constexpr int kSchoolDaysCounted = 20;
constexpr int kMaxSchoolDays = 400;

class SeededRandom : public RandomSource {
public:
    explicit SeededRandom(unsigned seed) : engine_(seed) {}
    double next() override { return std::uniform_real_distribution<double>(0, 1)(engine_); }
    void reseedFromClock() override {}

private:
    std::mt19937 engine_;
};

enum class Profile { Nothing, EasyFacts, MostFacts };

const char* profileName(Profile p) {
    switch (p) {
        case Profile::Nothing:
            return "knows nothing";
        case Profile::EasyFacts:
            return "knows the easy facts";
        case Profile::MostFacts:
            break;
    }
    return "knows most facts";
}

// How many steps of counting work a fact out.
int countingSteps(const Fact& f) {
    switch (f.operation) {
        case Operation::Addition:
            return std::min(f.top, f.bottom);
        case Operation::Subtraction:
            return std::min(f.bottom, f.top - f.bottom);
        case Operation::Multiplication:
            return std::min(f.top, f.bottom) <= 1 ? 0 : std::min(f.top, f.bottom);
        case Operation::Division:
            break;
    }
    return f.bottom == 0 ? 0 : f.top / f.bottom;
}

class Learner {
public:
    Learner(const std::vector<Fact>& order, Profile profile, unsigned seed)
        : order_(order), random_(seed), memory_(order.size()) {
        std::normal_distribution<double> ability(0, 0.25);
        std::uniform_real_distribution<double> keys(0.4, 0.7);
        ability_ = ability(random_);
        keySeconds_ = keys(random_);
        // Facts get harder along the teaching order: x 0, 1, 2 and 10 are
        // easier to keep than 7 x 8.
        for (size_t i = 0; i < order.size(); ++i)
            memory_[i].ease = 0.6 - 1.0 * double(i) / double(order.size());
        const double knownShare = profile == Profile::Nothing     ? 0.0
                                  : profile == Profile::EasyFacts ? 0.4
                                                                  : 0.8;
        std::uniform_real_distribution<double> chance(0, 1);
        for (size_t i = 0; i < order.size(); ++i) {
            const bool early = double(i) < knownShare * double(order.size());
            const bool known =
                knownShare > 0 && (early ? chance(random_) < 0.9 : chance(random_) < 0.08);
            if (known)
                learnLongAgo(i);
        }
    }

    double clock() const { return clock_; }
    // Real time in a session, and between sessions (which memory feels as
    // h times as long).
    void spend(double seconds) {
        clock_ += seconds;
        psych_ += seconds;
    }
    void waitUntil(double realSeconds) {
        psych_ += kModel.h * std::max(0.0, realSeconds - clock_);
        clock_ = std::max(clock_, realSeconds);
    }

    struct Reply {
        bool right;
        double seconds;
    };
    Reply answer(const Fact& fact) {
        const size_t i = indexOf(fact);
        const double m = activation(i);
        std::uniform_real_distribution<double> chance(0, 1);
        double vary = 1;
        if (timeSpread > 0)
            vary = std::exp(std::normal_distribution<double>(0, timeSpread)(random_));
        if (chance(random_) < recall(m))
            return {true, recallSeconds(i, m) * vary};
        const bool right = chance(random_) >= kModel.slipPerStep * countingSteps(fact);
        return {right, countSeconds(i) * vary};
    }
    // The right answer seen, typed or confirmed: a new trace. The card is
    // counted by whether its fact was fluent already when it came.
    void learn(const Fact& fact) {
        const size_t i = indexOf(fact);
        ++(fluent(i) ? cardsOnFluent_ : cardsOnOthers_);
        addTrace(i, psych_);
    }
    int cardsOnFluent() const { return cardsOnFluent_; }

    // Right within the fluency time nine times in ten, whether recalled or
    // worked out: a fact worked out in no time (x 1, + 0, and + 1 by
    // counting on one) is as fluent as one recalled.
    bool fluent(size_t i) const {
        const double m = activation(i);
        const Fact& fact = order_[i];
        const double fluency = facts::kThinkingSeconds + keySeconds_ * facts::keysFor(fact);
        const double p = recall(m);
        const double rightInTime = p * withinTime(recallSeconds(i, m), fluency) +
                                   (1 - p) * (1 - kModel.slipPerStep * countingSteps(fact)) *
                                       withinTime(countSeconds(i), fluency);
        return rightInTime >= 0.9;
    }
    double recallNow(size_t i) const { return recall(activation(i)); }
    int fluentCount() const {
        int n = 0;
        for (size_t i = 0; i < order_.size(); ++i)
            n += fluent(i) ? 1 : 0;
        return n;
    }

private:
    struct Memory {
        double ease = 0;
        std::vector<std::pair<double, double>> traces;  // psychological time, decay
    };

    size_t indexOf(const Fact& fact) const {
        return size_t(std::find(order_.begin(), order_.end(), fact) - order_.begin());
    }
    double activation(size_t i, double at) const {
        double sum = 0;
        for (const auto& [t, d] : memory_[i].traces)
            if (at > t)
                sum += std::pow(at - t, -d);
        return sum > 0 ? ability_ + memory_[i].ease + std::log(sum) : -1e9;
    }
    double activation(size_t i) const { return activation(i, psych_); }
    static double recall(double m) { return 1 / (1 + std::exp((kModel.tau - m) / kModel.s)); }
    // An answer's typical time, recalled at activation m or worked out; each
    // answer takes it times a spread of log-normal shape.
    double recallSeconds(size_t i, double m) const {
        return kModel.perceive + kModel.latency * std::exp(-m) +
               facts::keysFor(order_[i]) * keySeconds_;
    }
    double countSeconds(size_t i) const {
        return kModel.perceive + kModel.countStart + kModel.countStep * countingSteps(order_[i]) +
               facts::keysFor(order_[i]) * keySeconds_;
    }
    // The chance that an answer of typical time `typical` comes within `limit`.
    static double withinTime(double typical, double limit) {
        if (timeSpread <= 0)
            return typical <= limit ? 1 : 0;
        return 0.5 * std::erfc(-std::log(limit / typical) / (timeSpread * std::sqrt(2.0)));
    }
    void addTrace(size_t i, double at) {
        const double m = activation(i, at);
        memory_[i].traces.emplace_back(at, m < -1e8 ? kModel.a : kModel.c * std::exp(m) + kModel.a);
    }
    // Known from before: practised on and off over the two years before,
    // the last time a few days ago.
    void learnLongAgo(size_t i) {
        const double day = kDaySecs * kModel.h;
        constexpr int kTimes = 60;
        for (int k = 0; k < kTimes; ++k)
            addTrace(i, psych_ - day * (730 - k * 727.0 / (kTimes - 1)));
    }

    const std::vector<Fact>& order_;
    std::mt19937 random_;
    std::vector<Memory> memory_;
    double ability_ = 0;
    double keySeconds_ = 0.5;
    double clock_ = 0;
    double psych_ = 1e7;  // room for memories from before
    int cardsOnFluent_ = 0;
    int cardsOnOthers_ = 0;
};

// A school day's start: Mondays to Fridays at nine, from a Monday.
double schoolDayStart(int schoolDay) {
    const int week = schoolDay / 5, day = schoolDay % 5;
    return double(week * 7 + day) * kDaySecs + 9 * 3600;
}

const QDateTime kFirstMonday(QDate(2027, 1, 4), QTime(0, 0), Qt::UTC);

struct Outcome {
    int cardsTo90 = -1;    // -1: not within kMaxSchoolDays
    int onFluentTo90 = 0;  // of those, cards on facts already fluent
    int fluentAfter20 = 0;
    int cardsIn20 = 0;
};

// Runs school days until 90 % are fluent (and at least 20 days); `session`
// runs one day's practice and returns its cards.
template <typename Session>
Outcome runDays(Learner& learner, int facts, Session session) {
    Outcome outcome;
    int cards = 0;
    for (int day = 0; day < kMaxSchoolDays; ++day) {
        learner.waitUntil(schoolDayStart(day));
        const int fluent = learner.fluentCount();
        if (day == kSchoolDaysCounted) {
            outcome.fluentAfter20 = fluent;
            outcome.cardsIn20 = cards;
        }
        if (outcome.cardsTo90 < 0 && fluent * 10 >= facts * 9) {
            outcome.cardsTo90 = cards;
            outcome.onFluentTo90 = learner.cardsOnFluent();
        }
        if (outcome.cardsTo90 >= 0 && day >= kSchoolDaysCounted)
            break;
        cards += session(day);
    }
    return outcome;
}

// A drill's card: answered again until right (the right answer worked out
// in the end is what is learned), then the sound and the pause.
void drillCard(Learner& learner, const Fact& fact) {
    for (int tries = 0;; ++tries) {
        const Learner::Reply reply = learner.answer(fact);
        learner.spend(reply.seconds + kSoundSeconds);
        if (reply.right || tries == 20)
            break;
    }
    learner.learn(fact);
    learner.spend(kPauseSeconds);
}

Outcome randomDrill(Learner& learner, const std::vector<Fact>& order, unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_int_distribution<size_t> anyFact(0, order.size() - 1);
    return runDays(learner, int(order.size()), [&](int) {
        const double start = learner.clock();
        int cards = 0;
        while (cards < kCardsADay && learner.clock() - start < factpractice::kSessionSeconds) {
            ++cards;
            drillCard(learner, order[anyFact(random)]);
        }
        return cards;
    });
}

// For reference, not a rival: a drill that sees the learner's true memory
// and always asks the fact most likely forgotten (not one asked in the last
// ten minutes). No program can know that much; it shows how far a scheduler
// could go with the same cards.
Outcome seeingDrill(Learner& learner, const std::vector<Fact>& order) {
    std::vector<double> last(order.size(), -1e18);
    return runDays(learner, int(order.size()), [&](int) {
        const double start = learner.clock();
        int cards = 0;
        while (cards < kCardsADay && learner.clock() - start < factpractice::kSessionSeconds) {
            size_t best = 0;
            double weakest = 1e300;
            for (size_t i = 0; i < order.size(); ++i) {
                const bool recent = learner.clock() - last[i] < 600;
                const double recall = learner.recallNow(i) + (recent ? 10 : 0);
                if (recall < weakest) {
                    weakest = recall;
                    best = i;
                }
            }
            last[best] = learner.clock();
            ++cards;
            drillCard(learner, order[best]);
        }
        return cards;
    });
}

Outcome factPractice(Learner& learner, Operation operation, facts::FactRange range, unsigned seed) {
    SeededRandom random(seed);
    std::vector<answerlog::Answer> rows;
    const std::vector<Fact> order = facts::factsInTeachingOrder(operation, range);
    return runDays(learner, int(order.size()), [&](int day) {
        const auto now = [&] { return kFirstMonday.addMSecs(qint64(learner.clock() * 1000)); };
        facts::FactModel model = facts::FactModel::build(rows);
        const int fluentAtStart = learner.fluentCount();
        factpractice::Session session(operation, range, factpractice::placementOf(rows, operation),
                                      now().toSecsSinceEpoch());
        int cards = 0;
        int kinds[6] = {};
        while (!session.over(now().toSecsSinceEpoch())) {
            const std::optional<factpractice::Card> card =
                factpractice::nextCard(model, session, now().toSecsSinceEpoch(), random);
            if (!card)
                break;
            const Learner::Reply reply = learner.answer(card->fact);
            learner.spend(reply.seconds);
            answerlog::Answer row;
            row.time = now();
            row.pass = card->kind == factpractice::CardKind::Placement ? answerlog::Pass::Placement
                                                                       : answerlog::Pass::Practice;
            row.operation = operation;
            row.top = card->fact.top;
            row.bottom = card->fact.bottom;
            row.rightAnswer = facts::rightAnswerOf(card->fact);
            row.right = reply.right;
            row.seconds = factpractice::loggedSeconds(qint64(reply.seconds * 1000));
            rows.push_back(row);
            model.add(row);
            const bool fluent = model.isFluentAnswer(card->fact, row.right, row.seconds);
            session.record({card->fact, card->kind, row.right, fluent, row.seconds});
            learner.learn(card->fact);
            learner.spend(kSoundSeconds + (fluent ? kPauseSeconds : kShowAnswerSeconds));
            ++cards;
            ++kinds[int(card->kind)];
        }
        if (qEnvironmentVariableIsSet("FACT_SIM_TRACE"))
            std::printf(
                "  day %3d fluent %3d/%3d model %3d cards %2d: place %2d retry %2d review %2d "
                "new %2d practise %2d known %2d\n",
                day, fluentAtStart, learner.fluentCount(),
                facts::fluentCount(model, operation, range), cards, kinds[0], kinds[1], kinds[2],
                kinds[3], kinds[4], kinds[5]);
        return cards;
    });
}

// Fact practice's cards until 90 % over the random drill's. A learner that
// fact practice never brings to 90 % within kMaxSchoolDays counts as worse
// than any ratio, one that only the random drill never brings there as
// better than any, and one that neither does as level; so the median counts
// every learner.
double ratioOf(int drillCards, int practiceCards) {
    if (drillCards >= 0 && practiceCards >= 0)
        return drillCards > 0 ? double(practiceCards) / drillCards : 1;
    if (drillCards < 0 && practiceCards < 0)
        return 1;
    return practiceCards < 0 ? std::numeric_limits<double>::infinity() : 0;
}

QString ratioText(double ratio) {
    return std::isinf(ratio) ? QStringLiteral("never") : QString::number(ratio, 'f', 2);
}

QString cardsText(int cards) {
    return cards < 0 ? QStringLiteral("> %1 days").arg(kMaxSchoolDays) : QString::number(cards);
}

void compare(Operation operation, facts::FactRange range) {
    const std::vector<Fact> order = facts::factsInTeachingOrder(operation, range);
    std::printf("\n%s to %d (%d facts), %d cards a school day at most, 5 school days a week\n",
                qPrintable(nameOf(operation)), facts::highestOf(range), int(order.size()),
                kCardsADay);
    std::printf("%-20s %4s | %-33s | %-24s | %-14s | %s\n", "learner", "",
                "cards until 90 % fluent", "fluent after 20 days", "fact practice /",
                "of those cards, on facts");
    std::printf("%-20s %4s | %10s %10s %11s | %11s %12s | %-14s | %s\n", "", "seed", "random",
                "fact", "(seeing", "random", "fact", "random drill", "already fluent");
    std::printf("%-20s %4s | %10s %10s %11s | %11s %12s | %-14s |\n", "", "", "drill", "practice",
                "drill)", "drill", "practice", "");
    std::vector<double> ratios;
    for (Profile profile : {Profile::Nothing, Profile::EasyFacts, Profile::MostFacts}) {
        for (unsigned seed = 1; seed <= 4; ++seed) {
            const unsigned learnerSeed = seed * 7919 + unsigned(profile) * 104729;
            Learner drilled(order, profile, learnerSeed);
            Learner practised(order, profile, learnerSeed);
            Learner seen(order, profile, learnerSeed);
            const Outcome a = randomDrill(drilled, order, seed);
            const Outcome b = factPractice(practised, operation, range, seed);
            const Outcome c = seeingDrill(seen, order);
            ratios.push_back(ratioOf(a.cardsTo90, b.cardsTo90));
            const QString ratio = ratioText(ratios.back());
            std::printf("%-20s %4u | %10s %10s %11s | %6d/%-4d %7d/%-4d | %-14s | %d %d %d\n",
                        profileName(profile), seed, qPrintable(cardsText(a.cardsTo90)),
                        qPrintable(cardsText(b.cardsTo90)), qPrintable(cardsText(c.cardsTo90)),
                        a.fluentAfter20, a.cardsIn20, b.fluentAfter20, b.cardsIn20,
                        qPrintable(ratio), a.onFluentTo90, b.onFluentTo90, c.onFluentTo90);
        }
    }
    std::sort(ratios.begin(), ratios.end());
    std::printf(
        "fact practice's cards until 90 %% fluent / the random drill's: median %s, best %s, "
        "worst %s (goal: at most 0.50)\n",
        qPrintable(ratioText(ratios[ratios.size() / 2])), qPrintable(ratioText(ratios.front())),
        qPrintable(ratioText(ratios.back())));
}

// A year of a child's answers, 10,000 rows of all four operations.
QByteArray logOfTenThousand() {
    std::mt19937 random(5);
    QByteArray bytes = answerlog::headerLine();
    const QDateTime start(QDate(2026, 1, 5), QTime(9, 0), Qt::UTC);
    for (int i = 0; i < 10000; ++i) {
        const Operation op = kOperations[(i / 40) % 4];
        const std::vector<Fact> order = facts::factsInTeachingOrder(op, facts::defaultRange(op));
        const Fact f = order[random() % order.size()];
        answerlog::Answer a;
        a.time = start.addDays(i / 40).addSecs(i % 40 * 7);
        a.pass = i % 3 ? answerlog::Pass::Practice : answerlog::Pass::First;
        a.testFile = i % 3 ? QString() : QStringLiteral("WEEK.TST");
        a.operation = op;
        a.top = f.top;
        a.bottom = f.bottom;
        a.rightAnswer = facts::rightAnswerOf(f);
        a.right = random() % 10 < 8;
        a.given = answerlog::numberText(a.right ? a.rightAnswer : a.rightAnswer + 1);
        a.seconds = 1.0 + double(random() % 80) / 10;
        bytes += answerlog::rowBytes(a);
    }
    return bytes;
}

double percentile(std::vector<double> values, double share) {
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, size_t(share * double(values.size())))];
}

double median(std::vector<double> values) {
    return percentile(std::move(values), 0.5);
}

void speed() {
    const QByteArray bytes = logOfTenThousand();
    std::vector<double> parseAndBuild, buildOnly, parseAndBuildCpu;
    std::vector<answerlog::Answer> rows;
    for (int run = 0; run < 21; ++run) {
        QElapsedTimer t;
        t.start();
        const double cpu = bench::cpuMs();
        rows = answerlog::parseLog(bytes);
        const facts::FactModel model = facts::FactModel::build(rows);
        parseAndBuild.push_back(t.nsecsElapsed() / 1e6);
        parseAndBuildCpu.push_back(bench::cpuMs() - cpu);
        t.restart();
        const facts::FactModel again = facts::FactModel::build(rows);
        buildOnly.push_back(t.nsecsElapsed() / 1e6);
        if (model.factsOf(Operation::Division).size() != again.factsOf(Operation::Division).size())
            std::printf("the two models differ\n");
    }

    // Every card of 25 sessions over the model of that log, each answer
    // added to the model as the program adds it.
    const facts::FactModel logModel = facts::FactModel::build(rows);
    SeededRandom random(3);
    std::mt19937 answers(9);
    std::vector<double> nextUs, nextCpuUs;
    for (int run = 0; run < 25; ++run) {
        facts::FactModel model = logModel;
        const QDateTime start = rows.back().time.addDays(1 + run);
        const Operation op = kOperations[run % 4];
        factpractice::Session session(op, facts::defaultRange(op),
                                      factpractice::placementOf(rows, op),
                                      start.toSecsSinceEpoch());
        for (int i = 0; !session.over(start.toSecsSinceEpoch()); ++i) {
            QElapsedTimer t;
            t.start();
            const double cpu = bench::cpuMs();
            const auto card =
                factpractice::nextCard(model, session, start.toSecsSinceEpoch(), random);
            nextUs.push_back(t.nsecsElapsed() / 1e3);
            nextCpuUs.push_back((bench::cpuMs() - cpu) * 1e3);
            const bool right = answers() % 10 < 8;
            const double seconds = 1.0 + double(answers() % 60) / 10;
            model.add(card->fact, {start.toSecsSinceEpoch() + i * 6, float(seconds), right});
            session.record({card->fact, card->kind, right,
                            model.isFluentAnswer(card->fact, right, seconds), seconds});
        }
    }
    std::printf(
        "\nrebuilding every fact's state from a log of %d rows (read from its bytes and "
        "built), median of %d: %.2f ms, %.2f ms of processor time (the build alone %.2f ms; "
        "goal: under 20 ms)\n",
        int(rows.size()), int(parseAndBuild.size()), median(parseAndBuild),
        median(parseAndBuildCpu), median(buildOnly));
    std::printf(
        "the next card, every card of 25 sessions over that model, median of %d: %.3f ms, "
        "%.3f ms of processor time (99 %% within %.3f ms; goal: under 1 ms)\n",
        int(nextUs.size()), median(nextUs) / 1e3, median(nextCpuUs) / 1e3,
        percentile(nextUs, 0.99) / 1e3);
}

}  // namespace

int main(int argc, char* argv[]) {
    const bool quick = argc > 1 && QByteArray(argv[1]) == "--speed";
    if (argc > 2 && QByteArray(argv[1]) == "--time-spread") {
        timeSpread = QByteArray(argv[2]).toDouble();
        std::printf("answer times spread log-normally, sd of the logarithm %.2f\n", timeSpread);
    } else {
        speed();
    }
    if (quick)
        return 0;
    compare(Operation::Multiplication, facts::FactRange::ToTwelve);
    compare(Operation::Addition, facts::FactRange::ToTen);
    return 0;
}
