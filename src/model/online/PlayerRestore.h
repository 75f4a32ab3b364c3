#pragma once
#include <string>

class PlayerData;

// Puts a player record text from the backup server in place of the player record: only a whole, well-typed
// record is taken; anything else leaves the record as it is.
class PlayerRestore {
  public:
    // The members without which a text is no player record.
    static constexpr const char* required[] = {"gold", "ruby", "energy", "level"};

    // True when the text was taken (saved at once, stats recomputed, counters told).
    static bool apply(PlayerData& player, const std::string& text);
};
