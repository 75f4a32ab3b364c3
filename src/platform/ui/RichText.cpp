/*
 * Splits tagged text into coloured runs in one pass. parse keeps a stack of open colours and the
 * start of the pending literal text; each accepted tag flushes that text through append before the
 * stack changes. strip reuses parse and joins the runs, so both agree on what counts as a tag.
 */
#include "platform/ui/RichText.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace {

bool startsWithIgnoreCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           });
}

// The colour of an opening tag at the start of `text`, and the tag's length.
std::optional<Color> openingTag(std::string_view text, std::size_t& length) {
    constexpr std::string_view prefix = "<color=";
    if (!startsWithIgnoreCase(text, prefix)) return std::nullopt;
    const std::size_t close = text.find('>', prefix.size());
    if (close == std::string_view::npos) return std::nullopt;
    std::string_view value = text.substr(prefix.size(), close - prefix.size());
    // The size test keeps a single quote character from serving as both opening and closing quote.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    std::optional<Color> color = Color::parse(value);
    // Set only on success; callers must not rely on length otherwise.
    if (color) length = close + 1;
    return color;
}

void append(std::vector<RichText::Run>& runs, std::string_view piece, Color color) {
    if (piece.empty()) return;
    // Merging makes "a<color=red></color>b" a single run, since the empty red piece was dropped.
    if (!runs.empty() && runs.back().color == color)
        runs.back().text.append(piece);
    else
        runs.push_back({std::string(piece), color});
}

} // namespace

std::vector<RichText::Run> RichText::parse(std::string_view text, Color base) {
    constexpr std::string_view closing = "</color>";
    std::vector<Run> runs;
    std::vector<Color> open;
    std::size_t literalFrom = 0;
    std::size_t i = 0;
    // Reads the stack at call time, so it must be called before a push or pop to colour the text
    // preceding the tag.
    const auto current = [&] { return open.empty() ? base : open.back(); };
    while (i < text.size()) {
        if (text[i] != '<') {
            ++i;
            continue;
        }
        const std::string_view rest = text.substr(i);
        std::size_t length = 0;
        if (std::optional<Color> color = openingTag(rest, length)) {
            append(runs, text.substr(literalFrom, i - literalFrom), current());
            // Uses the base alpha, not the enclosing tag's, so nested tags do not fade each other:
            // tag alpha 0.5 on base 0.5 gives 0.25 at any depth.
            open.push_back(color->withAlpha(color->a * base.a));
        } else if (!open.empty() && startsWithIgnoreCase(rest, closing)) {
            append(runs, text.substr(literalFrom, i - literalFrom), current());
            open.pop_back();
            length = closing.size();
        } else {
            // literalFrom stays put, so a rejected '<' remains part of the pending text.
            ++i;
            continue;
        }
        i += length;
        literalFrom = i;
    }
    // Flushes what follows the last tag, in the colour of any tag left open.
    append(runs, text.substr(literalFrom), current());
    return runs;
}

std::string RichText::strip(std::string_view text) {
    std::string plain;
    // The base colour only affects how runs are split, not their joined text.
    for (const Run& run : parse(text, Color::white()))
        plain += run.text;
    return plain;
}
