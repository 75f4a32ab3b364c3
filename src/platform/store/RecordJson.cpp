#include "platform/store/RecordJson.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace {
// Deepest nesting of objects and arrays in a JSON text, strings skipped; stops counting past the limit.
int nestingDepth(const std::string& text, int limit) {
    int depth = 0, deepest = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"')
            inString = true;
        else if (c == '{' || c == '[') {
            deepest = std::max(deepest, ++depth);
            if (deepest > limit) return deepest;
        } else if (c == '}' || c == ']') {
            --depth;
        }
    }
    return deepest;
}
} // namespace

RecordJson::Parsed RecordJson::parseObject(const std::string& text) {
    Parsed result;
    if (text.size() > maxTextBytes) {
        result.error = "larger than 1 MiB";
        return result;
    }
    // Checked before parsing, so the parser never builds a deep tree.
    if (nestingDepth(text, maxDepth) > maxDepth) {
        result.error = "nested deeper than 64 levels";
        return result;
    }
    result.value = nlohmann::ordered_json::parse(text, nullptr, false);
    if (result.value.is_discarded()) {
        result.value = nullptr;
        result.error = "not valid JSON";
    } else if (!result.value.is_object()) {
        result.value = nullptr;
        result.error = "not a JSON object";
    }
    return result;
}

namespace {
std::string shortened(std::string text) {
    constexpr size_t most = 40;
    if (text.size() > most) text = text.substr(0, most - 3) + "...";
    return text;
}
} // namespace

std::string RecordFields::Problem::line() const {
    const std::string now = used.empty() ? "kept as it was" : "using " + used;
    if (clamped) return member + ": " + stored + " is out of range; " + now;
    return member + ": " + stored + " is not " + expected + "; " + now;
}

void RecordFields::note(const std::string& where, const nlohmann::ordered_json& stored, const char* expected,
                        const nlohmann::ordered_json& used, bool clamped) {
    problems_.push_back(Problem{where, shortened(stored.dump()), expected,
                                used.is_null() ? std::string() : shortened(used.dump()), clamped});
}

void RecordFields::noteNonFinite(const char* name, double value) {
    const bool nan = std::isnan(value);
    Log::warning(std::string("record field ") + name + " held " + (nan ? "NaN" : "an infinity") +
                 "; stored as " + (nan ? "0" : "the largest finite value"));
}
