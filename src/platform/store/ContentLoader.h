#pragma once
#include <string>

#include "platform/core/Resources.h"
#include "platform/store/RecordJson.h"

// Reads an authored table from the text of its file (`path` names it in errors) through its field list,
// strictly: broken JSON, a text over RecordJson's size or nesting bounds, or a member of the wrong type is a
// ContentError naming the file and the member.
template <HasFields T> void readContent(T& table, const std::string& text, const std::string& path) {
    const JsonDocument parsed = RecordJson::parseDocument(text);
    if (!parsed.error().empty()) throw ContentError(path + ": " + parsed.error());
    try {
        RecordJson::read(table, parsed, true);
    } catch (const ContentError& e) {
        throw ContentError(path + ": member " + e.what() + " has the wrong type");
    }
}

// The same for assets/<name>.json; a missing file is a ContentError naming it.
template <HasFields T> void loadContent(T& table, const std::string& name) {
    readContent(table, Resources::loadText(name), Resources::pathOf(name).string());
}
