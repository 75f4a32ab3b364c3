/*
 * Checks a JSON text and turns it into a flat vector of nodes that refer back to the text by
 * 32-bit offsets instead of copying names and strings. parseObject bounds the size, stores the
 * text, then lets a recursive parser append nodes, parent before children; a container learns its
 * count, length and end once its content is read. Strings are validated but stay escaped in the
 * text, with a flag on those that hold escapes. A failure unwinds as false and leaves a document
 * with an error text and no nodes.
 */
#include "platform/store/JsonDocument.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace {
// Bytes a string holds as they are: printable ASCII but the quote and the backslash.
constexpr std::array<bool, 256> plainBytes = [] {
    std::array<bool, 256> plain{};
    // 0x7F counts as plain too, since JSON forbids unescaped only the control characters below
    // 0x20; bytes from 0x80 stay false and go through the UTF-8 check.
    for (int c = 0x20; c < 0x80; ++c)
        plain[c] = c != '"' && c != '\\';
    return plain;
}();
} // namespace

// Recursive descent over the text; the depth bound keeps the recursion short.
class JsonParser {
  public:
    // Takes its pointers from doc.text_, so the text must be in place before construction and stay
    // unchanged while the parser runs.
    explicit JsonParser(JsonDocument& doc)
        : doc_(doc), begin_(doc.text_.data()), p_(begin_), end_(begin_ + doc.text_.size()) {}

    // False with tooDeep() or a text that is not JSON.
    bool parse() {
        // A byte order mark may lead, as nlohmann skips it.
        if (p_ != end_ && static_cast<unsigned char>(*p_) == 0xEF) {
            if (end_ - p_ < 3 || static_cast<unsigned char>(p_[1]) != 0xBB ||
                static_cast<unsigned char>(p_[2]) != 0xBF)
                return false;
            p_ += 3;
        }
        if (!value(Name{})) return false;
        skipSpace();
        // nlohmann reads a NUL byte as the end of the input.
        return p_ == end_ || *p_ == '\0';
    }
    bool tooDeep() const { return tooDeep_; }

  private:
    // Where a member's name lies in the text, without its quotes; kept aside until the value's
    // node is made, since one node holds both.
    struct Name {
        uint32_t start = 0;
        uint32_t length = 0;
        uint32_t hash = 0;
        bool escaped = false;
    };

    void skipSpace() {
        while (p_ != end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t'))
            ++p_;
    }
    uint32_t offset(const char* at) const { return static_cast<uint32_t>(at - begin_); }

    // Returns an index, not a reference: later nodes can make the vector reallocate, so callers
    // that parse children look the node up again afterwards.
    uint32_t add(JsonNode::Kind kind, const Name& name, const char* start) {
        JsonNode n;
        n.kind = kind;
        n.nameStart = name.start;
        n.nameLength = name.length;
        n.nameHash = name.hash;
        n.nameEscaped = name.escaped;
        n.start = offset(start);
        doc_.nodes_.push_back(n);
        return static_cast<uint32_t>(doc_.nodes_.size() - 1);
    }
    // Called once the value is read, when p_ stands past it and its descendants are in the vector.
    // The end is then the index after the whole subtree, which lets a reader step to the next
    // sibling: in {"a":[1,2]} the object is node 0, the array 1, the numbers 2 and 3, and the
    // array's end is 4.
    void finish(uint32_t index, const char* start) {
        JsonNode& n = doc_.nodes_[index];
        n.length = offset(p_) - offset(start);
        n.end = static_cast<uint32_t>(doc_.nodes_.size());
    }

    bool value(const Name& name) {
        skipSpace();
        if (p_ == end_) return false;
        const char* start = p_;
        switch (*p_) {
        case '{':
            return object(name);
        case '[':
            return array(name);
        case '"': {
            bool escaped = false;
            if (!string(escaped)) return false;
            // Start and length leave out both quotes, so "abc" has length 3 and "" has 0.
            const uint32_t i = add(JsonNode::Kind::String, name, start + 1);
            doc_.nodes_[i].valueEscaped = escaped;
            doc_.nodes_[i].length = offset(p_ - 1) - offset(start + 1);
            doc_.nodes_[i].end = i + 1;
            return true;
        }
        case 't':
            return literal("true", JsonNode::Kind::Boolean, true, name);
        case 'f':
            return literal("false", JsonNode::Kind::Boolean, false, name);
        case 'n':
            return literal("null", JsonNode::Kind::Null, false, name);
        default:
            if (*p_ == '-' || (*p_ >= '0' && *p_ <= '9')) return number(name);
            return false;
        }
    }

    bool literal(std::string_view word, JsonNode::Kind kind, bool truth, const Name& name) {
        // Only the prefix is compared; for truex the caller then meets the x where a comma, a
        // closing bracket or the end is needed, and refuses it.
        if (static_cast<size_t>(end_ - p_) < word.size() || std::string_view(p_, word.size()) != word)
            return false;
        const char* start = p_;
        p_ += word.size();
        const uint32_t i = add(kind, name, start);
        doc_.nodes_[i].boolean = truth;
        finish(i, start);
        return true;
    }

    // depth_ counts the containers open now, not those seen: array() and object() lower it again
    // on success. After a failure the parse is over, so the count is left as it is.
    bool enter() {
        if (++depth_ <= JsonDocument::maxDepth) return true;
        tooDeep_ = true;
        return false;
    }

    bool array(const Name& name) {
        if (!enter()) return false;
        const char* start = p_++;
        const uint32_t i = add(JsonNode::Kind::Array, name, start);
        uint32_t count = 0;
        skipSpace();
        if (p_ != end_ && *p_ == ']') {
            ++p_;
        } else {
            for (;;) {
                if (!value(Name{})) return false;
                ++count;
                skipSpace();
                if (p_ == end_) return false;
                if (*p_ == ',') {
                    ++p_;
                    continue;
                }
                if (*p_ != ']') return false;
                ++p_;
                break;
            }
        }
        --depth_;
        doc_.nodes_[i].count = count;
        finish(i, start);
        return true;
    }

    bool object(const Name& name) {
        if (!enter()) return false;
        const char* start = p_++;
        const uint32_t i = add(JsonNode::Kind::Object, name, start);
        uint32_t count = 0;
        // Which name hashes this object has seen: a member named twice is rare, so the earlier members are
        // searched for its name only when the hash's bit is already set.
        uint64_t seen[4] = {0, 0, 0, 0};
        skipSpace();
        if (p_ != end_ && *p_ == '}') {
            ++p_;
        } else {
            for (;;) {
                skipSpace();
                if (p_ == end_ || *p_ != '"') return false;
                Name member;
                member.start = offset(p_ + 1);
                // A plain name is hashed as it is scanned.
                uint32_t hash = JsonValue::hashOf({});
                if (!string(member.escaped, &hash)) return false;
                member.length = offset(p_ - 1) - member.start;
                member.hash = member.escaped ? JsonValue::hashOf(JsonValue::unescape(
                                                   std::string_view(begin_ + member.start, member.length)))
                                             : hash;
                skipSpace();
                if (p_ == end_ || *p_ != ':') return false;
                ++p_;
                // The index the value's own node will get, since value() adds it before any
                // descendants.
                const uint32_t at = static_cast<uint32_t>(doc_.nodes_.size());
                if (!value(member)) return false;
                // The low eight bits of the hash choose one of 256 bits: 453 gives word 3 (453 >>
                // 6 is 7, and 7 & 3 is 3) and bit 5 (453 & 63). Different names can share a bit,
                // which costs a search but shadows nothing.
                uint64_t& word = seen[(member.hash >> 6) & 3];
                const uint64_t bit = uint64_t{1} << (member.hash & 63);
                if ((word & bit) != 0) shadowEarlier(i, at);
                word |= bit;
                ++count;
                skipSpace();
                if (p_ == end_) return false;
                if (*p_ == ',') {
                    ++p_;
                    continue;
                }
                if (*p_ != '}') return false;
                ++p_;
                break;
            }
        }
        --depth_;
        doc_.nodes_[i].count = count;
        finish(i, start);
        return true;
    }

    // Marks the earlier members of the object that have the name of the member at `last`.
    void shadowEarlier(uint32_t object, uint32_t last) {
        std::vector<JsonNode>& nodes = doc_.nodes_;
        const JsonValue lastValue(nodes.data(), begin_, last);
        const std::string name = lastValue.name();
        // Steps from member to member by their end, passing over nested nodes, which relies on the
        // earlier members being finished. Names are compared after the hashes match, because
        // different names can have the same hash. The last member of a name is the one left
        // unshadowed.
        for (uint32_t m = object + 1; m < last; m = nodes[m].end) {
            if (nodes[m].nameHash != nodes[last].nameHash) continue;
            if (JsonValue(nodes.data(), begin_, m).name() == name) nodes[m].shadowed = true;
        }
    }

    static int hexDigit(char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    }
    // Four hex digits after "\u", or -1.
    int codeUnit() {
        if (end_ - p_ < 4) return -1;
        int unit = 0;
        for (int k = 0; k < 4; ++k) {
            const int d = hexDigit(p_[k]);
            if (d < 0) return -1;
            unit = unit * 16 + d;
        }
        p_ += 4;
        return unit;
    }

    // From the opening quote to past the closing one: escapes as JSON has them, surrogates in pairs,
    // well-formed UTF-8 and no control characters.
    bool string(bool& escaped, uint32_t* hash = nullptr) {
        ++p_;
        for (;;) {
            if (hash != nullptr) {
                while (p_ != end_ && plainBytes[static_cast<unsigned char>(*p_)])
                    *hash = JsonValue::hashStep(*hash, *p_++);
            } else {
                while (p_ != end_ && plainBytes[static_cast<unsigned char>(*p_)])
                    ++p_;
            }
            if (p_ == end_) return false;
            const auto c = static_cast<unsigned char>(*p_);
            if (c == '"') {
                ++p_;
                return true;
            }
            if (c == '\\') {
                escaped = true;
                if (++p_ == end_) return false;
                const char e = *p_++;
                if (e == 'u') {
                    const int unit = codeUnit();
                    if (unit < 0) return false;
                    if (unit >= 0xDC00 && unit <= 0xDFFF) return false;
                    if (unit >= 0xD800 && unit <= 0xDBFF) {
                        if (end_ - p_ < 2 || p_[0] != '\\' || p_[1] != 'u') return false;
                        p_ += 2;
                        const int low = codeUnit();
                        if (low < 0xDC00 || low > 0xDFFF) return false;
                    }
                } else if (e != '"' && e != '\\' && e != '/' && e != 'b' && e != 'f' && e != 'n' &&
                           e != 'r' && e != 't') {
                    return false;
                }
                continue;
            }
            if (c < 0x20) return false;
            if (c < 0x80) {
                ++p_;
                continue;
            }
            const char* sequence = p_;
            if (!utf8(c)) return false;
            // utf8() has already moved p_, so the bytes are hashed from the saved start; without
            // this, names that differ only outside ASCII would share a hash.
            if (hash != nullptr)
                for (; sequence != p_; ++sequence)
                    *hash = JsonValue::hashStep(*hash, *sequence);
        }
    }

    // One multi-byte UTF-8 sequence led by c (RFC 3629: no overlong forms, no surrogates, up to U+10FFFF).
    bool utf8(unsigned char c) {
        int more = 0;
        unsigned char low = 0x80, high = 0xBF; // the range of the second byte
        // C0 and C1 could only begin overlong forms and F5 upwards would pass U+10FFFF, so none of
        // them may lead. The second byte's minimum is raised after E0 and F0 against overlong
        // forms; its maximum is lowered after ED against surrogates and after F4 against values
        // over U+10FFFF.
        if (c >= 0xC2 && c <= 0xDF) {
            more = 1;
        } else if (c >= 0xE0 && c <= 0xEF) {
            more = 2;
            if (c == 0xE0) low = 0xA0;
            if (c == 0xED) high = 0x9F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            more = 3;
            if (c == 0xF0) low = 0x90;
            if (c == 0xF4) high = 0x8F;
        } else {
            return false;
        }
        // The lead and all bytes after it must be there: E2 82 AC has more = 2, needs three bytes
        // left and moves p_ by 3.
        if (end_ - p_ <= more) return false;
        const auto second = static_cast<unsigned char>(p_[1]);
        if (second < low || second > high) return false;
        for (int k = 2; k <= more; ++k) {
            const auto b = static_cast<unsigned char>(p_[k]);
            if (b < 0x80 || b > 0xBF) return false;
        }
        p_ += more + 1;
        return true;
    }

    static bool digit(char c) { return c >= '0' && c <= '9'; }

    // By JSON's grammar; a whole number is unsigned or (with a minus) int64 when it fits, else a double as
    // strtod reads it; a double past the largest finite one is refused, as nlohmann does.
    bool number(const Name& name) {
        const char* start = p_;
        const bool minus = *p_ == '-';
        if (minus) ++p_;
        if (p_ == end_) return false;
        // A leading zero ends the whole part, so 012 is read as 0 and the caller refuses the 1
        // that follows.
        if (*p_ == '0') {
            ++p_;
        } else if (digit(*p_)) {
            while (p_ != end_ && digit(*p_))
                ++p_;
        } else {
            return false;
        }
        const char* wholeEnd = p_;
        bool whole = true;
        if (p_ != end_ && *p_ == '.') {
            whole = false;
            ++p_;
            if (p_ == end_ || !digit(*p_)) return false;
            while (p_ != end_ && digit(*p_))
                ++p_;
        }
        if (p_ != end_ && (*p_ == 'e' || *p_ == 'E')) {
            whole = false;
            ++p_;
            if (p_ != end_ && (*p_ == '+' || *p_ == '-')) ++p_;
            if (p_ == end_ || !digit(*p_)) return false;
            while (p_ != end_ && digit(*p_))
                ++p_;
        }
        // Added as Float first; the whole-number branch changes the kind when the value fits. The
        // reference n stays valid because no further node is added before the return.
        const uint32_t i = add(JsonNode::Kind::Float, name, start);
        JsonNode& n = doc_.nodes_[i];
        if (whole) {
            const char* digits = minus ? start + 1 : start;
            uint64_t v = 0;
            bool fits = true;
            // Up to 19 digits always fit 64 bits; only a longer number is checked digit by digit.
            for (const char* d = digits; d != wholeEnd; ++d) {
                const auto digitValue = static_cast<uint64_t>(*d - '0');
                // Tests whether v * 10 + digitValue would pass the largest uint64.
                // 18446744073709551615 still fits: before its last digit v is 1844674407370955161,
                // equal to the limit. With a last digit of 6 the limit is one lower and the number
                // becomes a double.
                if (wholeEnd - digits > 19 && v > (std::numeric_limits<uint64_t>::max() - digitValue) / 10) {
                    fits = false;
                    break;
                }
                v = v * 10 + digitValue;
            }
            if (fits && !minus) {
                n.kind = JsonNode::Kind::Unsigned;
                n.unsignedValue = v;
            } else if (fits && v <= uint64_t{1} << 63) {
                // 2^63 has no positive int64, so the smallest value is set directly instead of by
                // negation. One further, -9223372036854775809, stays Float; -0 becomes the integer
                // 0.
                n.kind = JsonNode::Kind::Integer;
                n.integer =
                    v == uint64_t{1} << 63 ? std::numeric_limits<int64_t>::min() : -static_cast<int64_t>(v);
            }
        }
        if (n.kind == JsonNode::Kind::Float) {
            double d = 0;
            const auto [ptr, ec] = std::from_chars(start, p_, d);
            if (ec != std::errc() || ptr != p_) {
                // Out of range (or tiny): strtod decides, as nlohmann reads it.
                const std::string copy(start, p_);
                // The copy gives strtod a terminated string. 1e999 comes back infinite and is
                // refused below, while 1e-999 comes back finite, at or near zero, and is accepted.
                d = std::strtod(copy.c_str(), nullptr);
            }
            if (!std::isfinite(d)) return false;
            n.number = d;
        }
        finish(i, start);
        return true;
    }

    JsonDocument& doc_;
    const char* begin_;
    const char* p_;
    const char* end_;
    int depth_ = 0;
    bool tooDeep_ = false;
};

JsonDocument JsonDocument::parseObject(std::string_view text) {
    JsonDocument doc;
    // A text of exactly maxTextBytes is still accepted. The bound also keeps the nodes' offsets
    // within 32 bits.
    if (text.size() > maxTextBytes) {
        doc.error_ = "larger than 1 MiB";
        return doc;
    }
    doc.text_ = text;
    // About one node for every dozen bytes of a record's text.
    doc.nodes_.reserve(text.size() / 12 + 4);
    JsonParser parser(doc);
    if (!parser.parse()) {
        doc.error_ = parser.tooDeep() ? "nested deeper than 64 levels" : "not valid JSON";
    } else if (doc.nodes_[0].kind != JsonNode::Kind::Object) {
        doc.error_ = "not a JSON object";
    }
    // Nodes gathered before a failure are dropped, so a document with an error never shows part of
    // its content.
    if (!doc.error_.empty()) doc.nodes_.clear();
    return doc;
}
