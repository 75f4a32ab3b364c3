/*
 * Builds a mission's text by putting its goal into the description.
 */
#include "model/events/Mission.h"

std::string Mission::getDetail() const {
    return replaceValue(detail, number);
}

std::string Mission::replaceValue(const std::string& text, int value) {
    static const std::string token = "#VALUE";
    const std::string number = std::to_string(value);
    std::string out;
    out.reserve(text.size());
    size_t from = 0;
    for (size_t at = text.find(token); at != std::string::npos; at = text.find(token, from)) {
        out.append(text, from, at - from);
        out += number;
        // Resumes behind the token in the source text, so inserted digits are never searched and
        // the loop always advances.
        from = at + token.size();
    }
    out.append(text, from, std::string::npos);
    return out;
}
