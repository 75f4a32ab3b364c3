/*
 * Refuses a level record whose lists, texts or rewards go past the limits in LevelDataLimits. The
 * members are tested in a fixed order and the first one over its limit throws, so an error names
 * one member even when several are too large. Enemy and material lists are measured as a whole
 * before their elements, which keeps the later loops and sums short. Only upper limits are tested,
 * and a value equal to its limit passes.
 */
#include "model/level/LevelDataLimits.h"

#include <vector>

#include "model/level/LevelData.h"
#include "platform/core/Resources.h"

namespace {

[[noreturn]] void tooLarge(const std::string& path, const std::string& member, const std::string& why) {
    throw ContentError(path + ": member " + member + " " + why);
}

// The index is the one in the flat list as stored, so the error points at the entry to edit:
// "turn1" and 4 give turn1[4].
std::string element(const char* name, std::size_t index) {
    return std::string(name) + "[" + std::to_string(index) + "]";
}

void checkEnemies(const std::string& path, const char* name, const std::vector<std::string>& list) {
    using L = LevelDataLimits;
    if (list.size() > 3 * static_cast<std::size_t>(L::maxTriples))
        tooLarge(path, name, "holds more than " + std::to_string(L::maxTriples) + " triples");
    // Kinds sit at 0, 3, 6 and so on; a list cut off right after a kind still has that kind
    // measured.
    for (std::size_t i = 0; i < list.size(); i += 3) {
        if (list[i].size() > L::maxKindCodeLength)
            tooLarge(path, element(name, i),
                     "is an enemy kind longer than " + std::to_string(L::maxKindCodeLength) + " characters");
    }
    // Counts and levels that are no numbers at all are the structural check's to name.
    int total = 0;
    const std::vector<LevelData::EnemyTriple> triples = LevelData::triples(list);
    for (std::size_t t = 0; t < triples.size(); ++t) {
        // Triple t starts at element 3 * t: for t = 2 the kind is element 6, the count 7 and the
        // level 8. Testing the count before it is added keeps total far from int overflow.
        if (triples[t].count > L::maxEnemiesPerTriple)
            tooLarge(path, element(name, 3 * t + 1),
                     "is a count above " + std::to_string(L::maxEnemiesPerTriple));
        if (triples[t].level > L::maxEnemyLevel)
            tooLarge(path, element(name, 3 * t + 2),
                     "is an enemy level above " + std::to_string(L::maxEnemyLevel));
        total += triples[t].count; // at most 32 x 50 here
    }
    // Needed beside the limit per triple: three triples of 50 each pass alone, but their 150
    // enemies exceed 100.
    if (total > L::maxEnemiesPerTurn)
        tooLarge(path, name, "holds more than " + std::to_string(L::maxEnemiesPerTurn) + " enemies");
}

void checkMaterials(const std::string& path, const char* name, const std::vector<int>& list) {
    using L = LevelDataLimits;
    if (list.size() > 2 * static_cast<std::size_t>(L::maxMaterialPairs))
        tooLarge(path, name, "holds more than " + std::to_string(L::maxMaterialPairs) + " pairs");
    // Counts are the odd elements, each after its material code; an empty list skips the loop.
    for (std::size_t i = 1; i < list.size(); i += 2) {
        if (list[i] > L::maxMaterialCount)
            tooLarge(path, element(name, i), "is a count above " + std::to_string(L::maxMaterialCount));
    }
}

void checkLength(const std::string& path, const char* name, const std::string& text, std::size_t most) {
    if (text.size() > most) tooLarge(path, name, "is longer than " + std::to_string(most) + " characters");
}

} // namespace

void LevelDataLimits::check(const LevelData& data, const std::string& path) {
    checkEnemies(path, "turn1", data.turn1);
    checkEnemies(path, "turn2", data.turn2);
    checkEnemies(path, "turn3", data.turn3);
    checkEnemies(path, "boss", data.boss);
    checkMaterials(path, "materialTurn1", data.materialTurn1);
    checkMaterials(path, "materialTurn2", data.materialTurn2);
    checkMaterials(path, "materialTurn3", data.materialTurn3);
    if (data.scroll.size() > static_cast<std::size_t>(maxScrollIds))
        tooLarge(path, "scroll", "holds more than " + std::to_string(maxScrollIds) + " scroll ids");
    checkLength(path, "nameLevel", data.nameLevel, maxNameLength);
    checkLength(path, "description", data.description, maxDescriptionLength);
    if (data.exp > maxExp) tooLarge(path, "exp", "is above " + std::to_string(maxExp));
    if (data.gold > maxGold) tooLarge(path, "gold", "is above " + std::to_string(maxGold));
}
