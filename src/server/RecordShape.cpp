/*
 * Tests a text against what the game itself would write: a default PlayerData is serialised for
 * its member names, then the text is read strictly into that player, and the first mismatch found
 * is returned.
 */
#include "server/RecordShape.h"

#include "model/progression/PlayerData.h"
#include "platform/core/Resources.h"
#include "platform/store/RecordJson.h"

std::string RecordShape::problemOf(const std::string& text) {
    const RecordJson::Parsed parsed = RecordJson::parseObject(text);
    if (!parsed.error.empty()) return parsed.error;
    PlayerData player;
    const nlohmann::ordered_json written = RecordFields::toJson(player);
    for (const auto& [member, value] : written.items())
        if (!parsed.value.contains(member)) return "missing member \"" + member + "\"";
    try {
        RecordJson::read(player, parsed.value, true);
    } catch (const ContentError& e) {
        return std::string("member ") + e.what() + " does not fit";
    }
    return {};
}
