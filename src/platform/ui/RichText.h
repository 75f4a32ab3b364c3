#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/Color.h"

// The colour tags of game texts: <color=#RRGGBB>, <color=#RRGGBBAA> or <color=name> (quotes around the
// value allowed) up to </color>. Tags nest; one left open colours the rest of the text. Anything that is
// not a well-formed colour tag (other tags, unknown colours, a stray </color>, a lone '<') stays as
// literal text. A tag's alpha is multiplied by the base colour's alpha, so fading a text fades its
// coloured words too.
class RichText {
  public:
    struct Run {
        std::string text;
        Color color;
        bool operator==(const Run&) const = default;
    };

    // Runs in order; adjacent runs of one colour are merged and empty ones dropped.
    static std::vector<Run> parse(std::string_view text, Color base);
    // The text without its colour tags.
    static std::string strip(std::string_view text);
};
