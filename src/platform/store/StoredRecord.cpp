#include "platform/store/StoredRecord.h"

#include "platform/core/Log.h"
#include "platform/store/KeptCopy.h"

void StoredRecord::keepUnreadable(const std::string& key, const std::string& text, const std::string& error) {
    const std::string copy = KeptCopy::keepInStore(key, text);
    Log::error("stored record " + key + " is unreadable (" + error + "); kept as " + copy +
               " and started over");
}

void StoredRecord::keepRepaired(const std::string& key, const std::string& text,
                                const std::vector<RecordFields::Problem>& problems) {
    const std::string copy = KeptCopy::keepInStore(key, text);
    for (size_t i = 0; i < problems.size() && i < mostLinesLogged; ++i)
        Log::error("stored record " + key + ": member " + problems[i].line() +
                   " (the stored text is kept as " + copy + ")");
    if (problems.size() > mostLinesLogged)
        Log::error("stored record " + key + ": " + std::to_string(problems.size() - mostLinesLogged) +
                   " more members did not fit");
}
