/*
 * Converts between calendar date-times and seconds since 1970, and reads the current time from the
 * system or from a fixed value. While fixed_ is set, both readers work from fixedUtcMillis_, with
 * offsetSeconds_ added for local time, so they agree; otherwise they ask the system. The setters
 * change only this static state.
 */
#include "platform/core/Clock.h"

#include <chrono>
#include <ctime>

bool Clock::fixed_ = false;
int64_t Clock::fixedUtcMillis_ = 0;
int Clock::offsetSeconds_ = 0;

namespace {
// Days from 1970-01-01 in the proleptic Gregorian calendar (H. Hinnant's civil algorithm).
int64_t daysFromCivil(int64_t y, unsigned m, unsigned d) {
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Months are counted from March (0) to February (11), so the leap day falls at the end of a
    // year. 1970-01-01 becomes year 1969, month 10: day 306 of that year, 719468 in all, which the
    // last line brings to 0.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

// Rounds down where / rounds towards zero: -1 by 86400 gives -1, so one second before 1970 is
// 23:59:59 of the day before.
int64_t floorDiv(int64_t a, int64_t b) {
    int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}
} // namespace

int64_t DateTime::toEpochSeconds() const {
    return daysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) * 86400 +
           hour * 3600 + minute * 60 + second;
}

DateTime DateTime::fromEpochSeconds(int64_t seconds) {
    int64_t z = floorDiv(seconds, 86400);
    int64_t rem = seconds - z * 86400;
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t y = static_cast<int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    DateTime t;
    t.year = static_cast<int>(y + (m <= 2));
    t.month = static_cast<int>(m);
    t.day = static_cast<int>(d);
    t.hour = static_cast<int>(rem / 3600);
    t.minute = static_cast<int>(rem % 3600 / 60);
    t.second = static_cast<int>(rem % 60);
    return t;
}

DateTime Clock::nowLocal() {
    if (fixed_) return DateTime::fromEpochSeconds(floorDiv(fixedUtcMillis_, 1000) + offsetSeconds_);
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    return DateTime{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

int64_t Clock::utcMillis() {
    if (fixed_) return fixedUtcMillis_;
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void Clock::setFixed(int64_t utcMillis, int localOffsetSeconds) {
    fixed_ = true;
    fixedUtcMillis_ = utcMillis;
    offsetSeconds_ = localOffsetSeconds;
}

void Clock::setFixedLocal(const DateTime& local, int localOffsetSeconds) {
    // The offset comes off here because nowLocal adds it back: 02:00 with an offset of 7200 is
    // stored as 00:00 UTC.
    setFixed((local.toEpochSeconds() - localOffsetSeconds) * 1000, localOffsetSeconds);
}

void Clock::useSystem() {
    fixed_ = false;
}

void Clock::advanceMillis(int64_t millis) {
    if (fixed_) fixedUtcMillis_ += millis;
}
