/*
 * Reads names and strings out of a parsed text and finds members of an object. Nodes hold only
 * spans, so text is copied when a caller asks for it, and the backslash flags choose between a
 * plain copy and unescape. A lookup compares hashes before names and passes over shadowed members,
 * so a repeated name resolves to its last value. Decoding does no checks of its own and relies on
 * text that was already checked.
 */
#include "platform/store/JsonValue.h"

#include <cstring>

#include <nlohmann/json.hpp>

namespace {
// Expects four hex digits; the | 0x20 folds A-F onto a-f. "00e9" gives 14 * 16 + 9 = 233.
int hexValue(const char* p) {
    int unit = 0;
    for (int k = 0; k < 4; ++k) {
        const char c = p[k];
        unit = unit * 16 + (c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10);
    }
    return unit;
}

void appendUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}
} // namespace

std::string JsonValue::unescape(std::string_view raw) {
    std::string out;
    out.reserve(raw.size());
    for (size_t i = 0; i < raw.size(); ++i) {
        const char c = raw[i];
        if (c != '\\') {
            out.push_back(c);
            continue;
        }
        const char e = raw[++i];
        switch (e) {
        case 'b':
            out.push_back('\b');
            break;
        case 'f':
            out.push_back('\f');
            break;
        case 'n':
            out.push_back('\n');
            break;
        case 'r':
            out.push_back('\r');
            break;
        case 't':
            out.push_back('\t');
            break;
        case 'u': {
            uint32_t cp = static_cast<uint32_t>(hexValue(raw.data() + i + 1));
            i += 4;
            if (cp >= 0xD800 && cp <= 0xDBFF) {
                // i stands on the last digit of the first escape, so the second one's digits begin
                // three further on, past its backslash and u. The pair d83d, de00 gives 0x10000 +
                // (0x3D << 10) + 0x200 = 0x1F600.
                const auto low = static_cast<uint32_t>(hexValue(raw.data() + i + 3));
                i += 6;
                cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
            }
            appendUtf8(out, cp);
            break;
        }
        default: // '"', '\\', '/'
            out.push_back(e);
        }
    }
    return out;
}

std::string JsonValue::string() const {
    const JsonNode& n = node();
    const std::string_view raw(text_ + n.start, n.length);
    return n.valueEscaped ? unescape(raw) : std::string(raw);
}

std::string_view JsonValue::source() const {
    const JsonNode& n = node();
    // The span lies between the quotes, so one step back and two more characters take them in.
    if (n.kind == JsonNode::Kind::String) return {text_ + n.start - 1, n.length + 2};
    return {text_ + n.start, n.length};
}

std::string JsonValue::dump() const {
    return nlohmann::ordered_json::parse(source()).dump();
}

std::string JsonValue::name() const {
    const JsonNode& n = node();
    const std::string_view raw(text_ + n.nameStart, n.nameLength);
    return n.nameEscaped ? unescape(raw) : std::string(raw);
}

bool JsonValue::named(std::string_view name, uint32_t hash) const {
    const JsonNode& n = node();
    if (n.nameHash != hash || n.shadowed) return false;
    if (n.nameEscaped) return this->name() == name;
    return std::string_view(text_ + n.nameStart, n.nameLength) == name;
}

bool JsonValue::isMember(const char* name) const {
    const JsonNode& n = node();
    // An escaped name gives false even if it would resolve to the same text, so false here does
    // not prove the member absent.
    if (n.nameEscaped || n.shadowed) return false;
    // The terminator check rejects a longer name: "abc" agrees with member "ab" for two
    // characters, but name[2] is 'c'.
    return std::strncmp(name, text_ + n.nameStart, n.nameLength) == 0 && name[n.nameLength] == '\0';
}

JsonValue JsonValue::find(std::string_view name, const JsonValue& from) const {
    const uint32_t hash = hashOf(name);
    const JsonValue start = from ? from : first();
    for (JsonValue m = start; m; m = m.next(*this))
        if (m.named(name, hash)) return m;
    // Goes on with the members before start: with a, b, c and from at c, looking for b visits c,
    // a, b. When start is the first member, this loop ends at once.
    for (JsonValue m = first(); m && m.index_ != start.index_; m = m.next(*this))
        if (m.named(name, hash)) return m;
    return {};
}
