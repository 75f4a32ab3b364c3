#pragma once
#include <cstddef>
#include <string>

class LevelData;

// The largest level record the game accepts. Each limit is about ten times what the shipped levels use (in
// brackets), so real content never meets one, while a slip of the keyboard (100000 enemies in a triple)
// is refused when the level loads instead of building every enemy of it.
class LevelDataLimits {
  public:
    static constexpr int maxTriples = 32;                     // per turn or boss list (8)
    static constexpr int maxEnemiesPerTriple = 50;            // (5)
    static constexpr int maxEnemiesPerTurn = 100;             // and for the bosses together (10)
    static constexpr int maxEnemyLevel = 999;                 // as written (36)
    static constexpr std::size_t maxKindCodeLength = 64;      // (14)
    static constexpr int maxMaterialPairs = 20;               // per turn (2)
    static constexpr int maxMaterialCount = 50;               // per pair (3)
    static constexpr int maxScrollIds = 30;                   // as many as there are scroll ids (3)
    static constexpr std::size_t maxNameLength = 200;         // (19)
    static constexpr std::size_t maxDescriptionLength = 1000; // (90)
    static constexpr int maxExp = 1000000;                    // (21273)
    static constexpr int maxGold = 100000;                    // (435)

    // ContentError "<path>: member <name> ..." at the first limit the record goes beyond.
    static void check(const LevelData& data, const std::string& path);
};
