#pragma once
#include <cstdint>

// A calendar date and time of day, without a time zone.
struct DateTime {
    int year = 1970;
    int month = 1; // 1..12
    int day = 1;   // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;

    // Seconds since 1970-01-01 00:00:00 of the same (zone-less) calendar.
    int64_t toEpochSeconds() const;
    static DateTime fromEpochSeconds(int64_t seconds);
    bool operator==(const DateTime&) const = default;
};

// The device clock: local date-time and UTC milliseconds. Tests and tools fix it and move it.
class Clock {
  public:
    static DateTime nowLocal();
    static int64_t utcMillis();

    // Fixes the clock at a UTC moment; local time is UTC plus the offset.
    static void setFixed(int64_t utcMillis, int localOffsetSeconds = 0);
    // Fixes the clock so that local time reads the given date-time.
    static void setFixedLocal(const DateTime& local, int localOffsetSeconds = 0);
    static void useSystem();
    static bool isFixed() { return fixed_; }
    // Moves a fixed clock forward (or back with a negative value); no effect on the system clock.
    static void advanceMillis(int64_t millis);

  private:
    static bool fixed_;
    static int64_t fixedUtcMillis_;
    static int offsetSeconds_;
};
