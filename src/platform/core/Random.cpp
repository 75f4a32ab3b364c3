/*
 * Draws take forced values from a queue first, then numbers from one shared generator, whose state
 * a forced draw leaves untouched.
 */
#include "platform/core/Random.h"

std::mt19937_64 Random::engine_{0x7a1u};
std::deque<double> Random::forced_;

int Random::range(int lo, int hi) {
    if (!forced_.empty()) {
        double v = forced_.front();
        forced_.pop_front();
        // The cast drops the fraction: a forced 2.9 gives 2.
        return static_cast<int>(v);
    }
    if (hi <= lo) return lo;
    // This distribution includes both ends, hence hi - 1: range(0, 3) yields 0, 1 or 2.
    std::uniform_int_distribution<int> dist(lo, hi - 1);
    return dist(engine_);
}

float Random::range(float lo, float hi) {
    if (!forced_.empty()) {
        double v = forced_.front();
        forced_.pop_front();
        return static_cast<float>(v);
    }
    if (hi <= lo) return lo;
    // Closed interval: draw on [0, 1] inclusive.
    std::uniform_int_distribution<uint32_t> dist(0, 1u << 24);
    return lo + (hi - lo) * (static_cast<float>(dist(engine_)) / static_cast<float>(1u << 24));
}

void Random::seed(uint64_t seed) {
    engine_.seed(seed);
    // Leftover forced values would otherwise come before the new sequence.
    forced_.clear();
}

void Random::forceNext(std::initializer_list<double> values) {
    for (double v : values)
        forced_.push_back(v);
}
