#include "platform/store/JsonTextWriter.h"

#include <array>
#include <charconv>

#include <nlohmann/json.hpp>

namespace {
// What a byte below 0x80 becomes inside a string: 0 copied as it is, 'u' as \u00XX, else \ and that letter.
constexpr std::array<char, 128> escapes = [] {
    std::array<char, 128> table{};
    for (int c = 0; c < 0x20; ++c)
        table[c] = 'u';
    table['\b'] = 'b';
    table['\t'] = 't';
    table['\n'] = 'n';
    table['\f'] = 'f';
    table['\r'] = 'r';
    table['"'] = '"';
    table['\\'] = '\\';
    return table;
}();
} // namespace

void JsonTextWriter::string(std::string_view s) {
    const size_t start = text_.size();
    text_.push_back('"');
    size_t copied = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c >= 0x80) {
            // Rare in records: nlohmann checks the UTF-8 and throws on a broken sequence, as saves always
            // did.
            text_.resize(start);
            text_ += nlohmann::ordered_json(std::string(s)).dump();
            return;
        }
        const char e = escapes[c];
        if (e == 0) continue;
        text_.append(s.data() + copied, i - copied);
        copied = i + 1;
        text_.push_back('\\');
        text_.push_back(e);
        if (e == 'u') {
            static const char hex[] = "0123456789abcdef";
            text_ += "00";
            text_.push_back(hex[c >> 4]);
            text_.push_back(hex[c & 15]);
        }
    }
    text_.append(s.data() + copied, s.size() - copied);
    text_.push_back('"');
}

void JsonTextWriter::integer(int64_t v) {
    char buf[24];
    const auto end = std::to_chars(buf, buf + sizeof buf, v).ptr;
    text_.append(buf, static_cast<size_t>(end - buf));
}

void JsonTextWriter::unsignedInteger(uint64_t v) {
    char buf[24];
    const auto end = std::to_chars(buf, buf + sizeof buf, v).ptr;
    text_.append(buf, static_cast<size_t>(end - buf));
}

void JsonTextWriter::number(double v) {
    // The same Grisu2 digits and layout the tree writer prints.
    std::array<char, 64> buf;
    const char* end = nlohmann::detail::to_chars(buf.data(), buf.data() + buf.size(), v);
    text_.append(buf.data(), static_cast<size_t>(end - buf.data()));
}
