#pragma once
#include <cstdint>

// Milliseconds of UTC time, for spacing interstitial ads.
class GlobalCountDown {
  public:
    static int64_t currentTimeMillis();
};
