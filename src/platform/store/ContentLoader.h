#pragma once
#include <string>

#include "platform/core/Resources.h"
#include "platform/store/RecordJson.h"

// Reads an authored table (assets/<name>.json) into an object through its field list, strictly: a missing
// file, broken JSON or a member of the wrong type is a ContentError naming the file and the member.
template <HasFields T> void loadContent(T& table, const std::string& name) {
    nlohmann::ordered_json content = Resources::loadJson(name);
    const std::string path = Resources::pathOf(name).string();
    if (!content.is_object()) throw ContentError(path + ": not a JSON object");
    try {
        RecordJson::read(table, content, true);
    } catch (const ContentError& e) {
        throw ContentError(path + ": member " + e.what() + " has the wrong type");
    }
}
