#pragma once
#include <cstdint>
#include <deque>
#include <random>

// The game's only source of random numbers: seedable, and tests can force the next draws.
class Random {
  public:
    // Uniform integer in [lo, hi); lo when the range is empty.
    static int range(int lo, int hi);
    // Uniform float in [lo, hi].
    static float range(float lo, float hi);
    // Uniform float in [0, 1].
    static float value() { return range(0.0f, 1.0f); }

    static void seed(uint64_t seed);
    // The next draws return these values as they stand (whatever the range asked), in order.
    static void forceNext(std::initializer_list<double> values);
    static void clearForced() { forced_.clear(); }

  private:
    static std::mt19937_64 engine_;
    static std::deque<double> forced_;
};
