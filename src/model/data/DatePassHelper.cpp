/*
 * Turns local date-times into fixed-width text for the stored settings and back, and measures time
 * against what was stored. A timer starts with saveNowToPref() and is read with getSecPassed()
 * under the same code; only the full date-time format can be read back this way. processIfNewDay()
 * parses nothing and compares the stored text with the current one. splitSecondToString() is
 * separate and only formats a duration.
 */
#include "model/data/DatePassHelper.h"

#include <cstdio>
#include <limits>

#include "platform/core/Log.h"
#include "platform/store/PlayerPrefs.h"

std::string DatePassHelper::formatText(DateFormat format) {
    switch (format) {
    case DateFormat::ddMMyyyy:
        return "MM/dd/yyyy";
    case DateFormat::ddMMyyyyhhmmss:
        return "MM/dd/yyyy HH:mm:ss";
    case DateFormat::hhmmss:
        return "HH:mm:ss";
    }
    return {};
}

namespace {
// Four year digits: a clock beyond them stands at their last moment, so every stored text reads back.
DateTime writable(const DateTime& time) {
    static constexpr DateTime first{0, 1, 1, 0, 0, 0};
    static constexpr DateTime last{9999, 12, 31, 23, 59, 59};
    return time.year < first.year ? first : time.year > last.year ? last : time;
}
} // namespace

std::string DatePassHelper::format(const DateTime& time, DateFormat format) {
    const DateTime t = writable(time);
    char buf[32];
    switch (format) {
    case DateFormat::ddMMyyyy:
        std::snprintf(buf, sizeof buf, "%02d/%02d/%04d", t.month, t.day, t.year);
        break;
    case DateFormat::ddMMyyyyhhmmss:
        std::snprintf(buf, sizeof buf, "%02d/%02d/%04d %02d:%02d:%02d", t.month, t.day, t.year, t.hour,
                      t.minute, t.second);
        break;
    case DateFormat::hhmmss:
        std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", t.hour, t.minute, t.second);
        break;
    }
    return buf;
}

std::optional<DateTime> DatePassHelper::parseDateTime(const std::string& text) {
    // Exactly "MM/dd/yyyy HH:mm:ss": fixed widths, digits only where digits belong.
    static const char pattern[] = "dd/dd/dddd dd:dd:dd";
    // sizeof counts the closing zero of the literal, hence the minus one: the text must have 19
    // characters.
    if (text.size() != sizeof pattern - 1) return std::nullopt;
    for (size_t i = 0; i < text.size(); ++i) {
        const bool digit = text[i] >= '0' && text[i] <= '9';
        // A 'd' in the pattern asks for a digit, and other characters must match themselves. num()
        // below relies on this and does not check its digits.
        if (pattern[i] == 'd' ? !digit : text[i] != pattern[i]) return std::nullopt;
    }
    auto num = [&](size_t at, size_t len) {
        int v = 0;
        for (size_t i = at; i < at + len; ++i)
            v = v * 10 + (text[i] - '0');
        return v;
    };
    // The month stands first in the text: "03/15/2024 08:30:00" gives year 2024 from position 6,
    // month 3 from 0 and day 15 from 3.
    DateTime t{num(6, 4), num(0, 2), num(3, 2), num(11, 2), num(14, 2), num(17, 2)};
    // Two digits cannot be negative, so hour, minute and second need only an upper limit.
    if (t.month < 1 || t.month > 12 || t.day < 1 || t.day > 31 || t.hour > 23 || t.minute > 59 ||
        t.second > 59)
        return std::nullopt;
    return t;
}

std::string DatePassHelper::getNowString(DateFormat f) {
    return format(Clock::nowLocal(), f);
}

void DatePassHelper::saveNowToPref(const std::string& code, DateFormat f) {
    PlayerPrefs::setString(code, getNowString(f));
}

int DatePassHelper::getSecPassed(const std::string& code) {
    const std::string stored = PlayerPrefs::getString(code, "");
    if (stored.empty()) return -1;
    auto then = parseDateTime(stored);
    if (!then) {
        // An unreadable moment restarts the timer rather than stopping the game.
        Log::warning("stored time under " + code + " is unreadable: " + stored);
        return -1;
    }
    // The clock gets the same year limits as the stored text, so both sides stop at the same last
    // moment. The result is negative when the clock now stands before the stored moment.
    const int64_t seconds = writable(Clock::nowLocal()).toEpochSeconds() - then->toEpochSeconds();
    // An int holds about 68 years of seconds, and four-digit years can lie much further apart, so
    // the difference is capped before it is narrowed.
    if (seconds > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (seconds < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(seconds);
}

void DatePassHelper::processIfNewDay(const std::string& code, DateFormat f,
                                     const std::function<void()>& onTrue,
                                     const std::function<void()>& onFalse, bool overWriteDate) {
    const std::string stored = PlayerPrefs::getString(code, "");
    // Equality of texts decides, so the format sets what counts as new: with ddMMyyyy it is
    // another local date, including an earlier one after the clock was set back.
    if (!stored.empty() && stored == getNowString(f)) {
        if (onFalse) onFalse();
        return;
    }
    // The callback runs before the date is written, so it can still read the old one. Without
    // overWriteDate the caller has to store the date, or the next call counts as new again.
    if (onTrue) onTrue();
    if (overWriteDate) saveNowToPref(code, f);
}

std::string DatePassHelper::splitSecondToString(int value) {
    const int h = value / 3600;
    const int r = value - h * 3600;
    const int m = r / 60;
    const int s = r - m * 60;
    // Padding is decided from whole seconds: 36000 is ten hours, and 600 below is ten minutes. For
    // 3725, h is 1, r is 125, m is 2 and s is 5, which gives "01:02:05".
    const std::string hourText = (value < 36000 ? "0" : "") + std::to_string(h);
    const std::string minuteText = (r < 600 ? "0" : "") + std::to_string(m);
    const std::string secondText = (s < 10 ? "0" : "") + std::to_string(s);
    if (value < 3600) return minuteText + ":" + secondText;
    return hourText + ":" + minuteText + ":" + secondText;
}
