/*
 * Yields a label's content as coloured runs or plain text, parsing tags only in rich text mode.
 */
#include "platform/ui/Text.h"

std::vector<RichText::Run> Text::runs() const {
    if (!richText_) {
        if (text_.empty()) return {};
        return {{text_, color()}};
    }
    return RichText::parse(text_, color());
}

std::string Text::plainText() const {
    return richText_ ? RichText::strip(text_) : text_;
}
