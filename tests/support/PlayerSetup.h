#pragma once
#include <nlohmann/json.hpp>

#include "model/progression/PlayerData.h"
#include "platform/store/RecordJson.h"

// Puts stored members into the player record the way a save is read back, for a test's starting state:
// no game rules, no counters told, nothing saved. Members are named as they are stored ("totalIAPPurchared").
inline void setUpPlayer(PlayerData& player, const nlohmann::ordered_json& members) {
    RecordJson::read(player, members);
}
