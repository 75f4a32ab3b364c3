#pragma once
#include <string>
#include <vector>

#include "platform/store/RecordJson.h"

// Reads a record kept as one JSON text in the stored settings. A text the game cannot use as it is never
// lost: it is kept under the next copy name of its key (KeptCopy) and the log names the key, the copy and
// each member that did not fit.
class StoredRecord {
  public:
    enum class Outcome {
        Missing,    // no text: the caller starts the record
        Read,       // every member fitted
        Repaired,   // read, but some members were clamped or kept; the caller stores the record again
        Unreadable, // not a bounded JSON object; the record is untouched and the caller starts it over
    };

    template <HasFields T> static Outcome read(const std::string& key, const std::string& text, T& record) {
        if (text.empty()) return Outcome::Missing;
        const JsonDocument parsed = RecordJson::parseDocument(text);
        if (!parsed.error().empty()) {
            keepUnreadable(key, text, parsed.error());
            return Outcome::Unreadable;
        }
        const std::vector<RecordFields::Problem> problems = RecordJson::read(record, parsed);
        if (problems.empty()) return Outcome::Read;
        keepRepaired(key, text, problems);
        return Outcome::Repaired;
    }

    // At most this many members are named in the log, then how many more there were.
    static constexpr size_t mostLinesLogged = 10;

  private:
    static void keepUnreadable(const std::string& key, const std::string& text, const std::string& error);
    static void keepRepaired(const std::string& key, const std::string& text,
                             const std::vector<RecordFields::Problem>& problems);
};
