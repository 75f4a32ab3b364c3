/*
 * Parses a record's text into a tree within size and depth bounds, and words the problems found in
 * its fields. parseObject reports failure through the error text and leaves the value null, so a
 * partly built tree does not reach the caller. Field problems are collected by note, with long
 * values cut, and turned into sentences by line().
 */
#include "platform/store/RecordJson.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace {
using Json = nlohmann::ordered_json;

// The parser's own tree builder, refusing a text nested deeper than the limit as it reaches that depth, so
// a deep text never becomes a deep tree and the text is walked once.
class BoundedDomParser : public nlohmann::detail::json_sax_dom_parser<Json> {
  public:
    using Base = nlohmann::detail::json_sax_dom_parser<Json>;
    // The false turns off the base's exceptions, so a syntax error shows up in the parse result
    // and is_errored().
    BoundedDomParser(Json& root, int limit) : Base(root, false), limit_(limit) {}

    // The depth test comes first: at the limit nothing is added to the tree, and returning false
    // stops the parse.
    bool start_object(std::size_t length) { return deeper() && Base::start_object(length); }
    bool end_object() {
        --depth_;
        return Base::end_object();
    }
    bool start_array(std::size_t length) { return deeper() && Base::start_array(length); }
    bool end_array() {
        --depth_;
        return Base::end_array();
    }
    bool tooDeep() const { return tooDeep_; }

  private:
    bool deeper() {
        if (++depth_ <= limit_) return true;
        tooDeep_ = true;
        return false;
    }
    int limit_;
    int depth_ = 0;
    bool tooDeep_ = false;
};
} // namespace

RecordJson::Parsed RecordJson::parseObject(const std::string& text) {
    Parsed result;
    if (text.size() > maxTextBytes) {
        result.error = "larger than 1 MiB";
        return result;
    }
    BoundedDomParser dom(result.value, maxDepth);
    // sax_parse takes the handler's type as a template parameter, so the bounded methods are
    // called although the base's are not virtual.
    const bool parsed = Json::sax_parse(text, &dom);
    // Tested before the parse result, since stopping at the limit also makes parsed false and
    // would read as invalid JSON.
    if (dom.tooDeep()) {
        result.value = nullptr;
        result.error = "nested deeper than 64 levels";
    } else if (!parsed || dom.is_errored()) {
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
    // A text of 50 bytes keeps its first 37 and gains three dots, 40 in all.
    if (text.size() > most) text = text.substr(0, most - 3) + "...";
    return text;
}
} // namespace

std::string RecordFields::Problem::line() const {
    const std::string now = used.empty() ? "kept as it was" : "using " + used;
    // Gives, for example, "volume: 300 is out of range; using 100".
    if (clamped) return member + ": " + stored + " is out of range; " + now;
    return member + ": " + stored + " is not " + expected + "; " + now;
}

void RecordFields::note(const std::string& where, const std::string& stored, const char* expected,
                        const nlohmann::ordered_json& used, bool clamped) {
    // A null used value becomes an empty text, which line() words as "kept as it was".
    problems_.push_back(Problem{where, shortened(stored), expected,
                                used.is_null() ? std::string() : shortened(used.dump()), clamped});
}

// Only logs; the value itself is not changed here. Whatever is not NaN is reported as an infinity,
// so call it for non-finite values only.
void RecordFields::noteNonFinite(const char* name, double value) {
    const bool nan = std::isnan(value);
    Log::warning(std::string("record field ") + name + " held " + (nan ? "NaN" : "an infinity") +
                 "; stored as " + (nan ? "0" : "the largest finite value"));
}
