#pragma once
#include <string>

#include "platform/core/Clock.h"
#include "platform/core/Log.h"

// A fixed date and no log output while a benchmark runs.
class QuietLog {
  public:
    QuietLog() {
        Clock::setFixedLocal({2026, 3, 10, 12, 0, 0});
        Log::setSink([](Log::Level, const std::string&) {});
    }
    ~QuietLog() { Log::setSink(nullptr); }
    QuietLog(const QuietLog&) = delete;
    QuietLog& operator=(const QuietLog&) = delete;
};
