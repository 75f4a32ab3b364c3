#pragma once
#include <functional>
#include <optional>
#include <string>

#include "platform/core/Clock.h"

// Timers that run while the game is closed: a local date or date-time stored as text, compared later.
class DatePassHelper {
  public:
    // The member names do not match the order of their texts; the texts are what is stored.
    enum class DateFormat { ddMMyyyy = 0, ddMMyyyyhhmmss = 1, hhmmss = 2 };

    static std::string formatText(DateFormat format);
    // A moment outside the years 0000..9999 is written as the nearest end of that range.
    static std::string format(const DateTime& time, DateFormat format);
    // A "MM/dd/yyyy HH:mm:ss" text back to its date-time; none when it does not match.
    static std::optional<DateTime> parseDateTime(const std::string& text);

    static std::string getNowString(DateFormat format);
    static void saveNowToPref(const std::string& code, DateFormat format);
    // Seconds from the stored moment to now; -1 when nothing (or nothing readable) is stored.
    static int getSecPassed(const std::string& code);
    static void processIfNewDay(const std::string& code, DateFormat format,
                                const std::function<void()>& onTrue, const std::function<void()>& onFalse,
                                bool overWriteDate);
    // 59 -> "00:59", 3600 -> "01:00:00".
    static std::string splitSecondToString(int value);
};
