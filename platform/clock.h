// SPDX-License-Identifier: GPL-3.0-or-later
// The system clock and the random source behind small interfaces, so tests
// can fix them.
#pragma once

#include <QDateTime>
#include <random>

class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
};

class SystemClock : public Clock {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // Uniform in [0, 1).
    virtual double next() = 0;
    virtual void reseedFromClock() = 0;
};

class SystemRandom : public RandomSource {
public:
    explicit SystemRandom(const Clock& clock) : clock_(clock) { reseedFromClock(); }
    double next() override { return std::generate_canonical<double, 53>(engine_); }
    void reseedFromClock() override {
        engine_.seed(static_cast<std::mt19937::result_type>(clock_.now().toMSecsSinceEpoch() ^
                                                            std::random_device{}()));
    }

private:
    const Clock& clock_;
    std::mt19937 engine_;
};

// A random number from 1 to n: the whole part of (r * n) plus 1.
inline int randomFrom1To(RandomSource& random, int n) {
    return static_cast<int>(random.next() * n) + 1;
}
