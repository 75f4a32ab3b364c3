/*
 * Reads level tables, checks them and answers questions about their enemies and materials.
 * Authored levels go from load() through fromText() to check(), and a broken one throws
 * ContentError. loadFromPref() puts a stored text through the same check but falls back to the
 * authored level. Enemies are kept as flat string lists and materials as flat int lists, which
 * triples() and pairs() cut into records; the counting and experience methods work on those
 * records.
 */
#include "model/level/LevelData.h"

#include <algorithm>
#include <charconv>

#include "model/data/SafeMath.h"
#include "model/enemies/EnemiesDefine.h"
#include "model/level/LevelDataLimits.h"
#include "platform/core/Log.h"
#include "platform/store/ContentLoader.h"
#include "platform/store/KeptCopy.h"
#include "platform/store/PlayerPrefs.h"

namespace {

// A non-negative decimal integer written as text ("4"), else -1.
int parseCount(const std::string& text) {
    int value = -1;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The whole text must be the number: "4x" stops before the end, "+4" and " 4" do not parse,
    // and "-4" is refused as negative.
    if (text.empty() || ec != std::errc() || ptr != end || value < 0) return -1;
    return value;
}

[[noreturn]] void broken(const std::string& path, const std::string& member, const std::string& why) {
    throw ContentError(path + ": member " + member + " " + why);
}

std::string element(const char* name, size_t index) {
    return std::string(name) + "[" + std::to_string(index) + "]";
}

// Three entries in a row form one group: a kind, then "4", then "2" means four enemies of that
// kind at level 2.
void checkTriples(const std::string& path, const char* name, const std::vector<std::string>& list) {
    // The length is checked first so that i + 1 and i + 2 exist for every group in the loop.
    if (list.size() % 3 != 0) broken(path, name, "is not a list of (kind, count, level) triples");
    for (size_t i = 0; i < list.size(); i += 3) {
        if (list[i].empty()) broken(path, element(name, i), "names no enemy kind");
        if (parseCount(list[i + 1]) < 1) broken(path, element(name, i + 1), "is not a count of at least 1");
        if (parseCount(list[i + 2]) < 0) broken(path, element(name, i + 2), "is not an enemy level");
    }
}

// Materials are plain ints in twos: 3, 5 means five units of material code 3.
void checkPairs(const std::string& path, const char* name, const std::vector<int>& list) {
    if (list.size() % 2 != 0) broken(path, name, "is not a list of (material code, count) pairs");
    for (size_t i = 0; i < list.size(); i += 2) {
        if (list[i] < 1 || list[i] > LevelData::materialCodeCount)
            broken(path, element(name, i), "is not a material code 1..12");
        if (list[i + 1] < 1) broken(path, element(name, i + 1), "is not a count of at least 1");
    }
}

} // namespace

std::string LevelData::resourceName(int map, int level) {
    return "GameData/LevelData/" + std::to_string(map) + "-" + std::to_string(level);
}

// The code expected inside the table comes from the same numbers as its name: load(1, 5) reads
// "GameData/LevelData/1-5" and requires code "1-5".
std::unique_ptr<LevelData> LevelData::load(int map, int level) {
    const std::string name = resourceName(map, level);
    return fromText(Resources::loadText(name), Resources::pathOf(name).string(),
                    std::to_string(map) + "-" + std::to_string(level));
}

std::unique_ptr<LevelData> LevelData::fromText(const std::string& text, const std::string& path,
                                               const std::string& expectedCode) {
    // The level is returned only after the check, so a throw on the way leaves the caller with no
    // half-read object.
    auto data = std::make_unique<LevelData>();
    readContent(*data, text, path);
    data->check(path, expectedCode);
    return data;
}

void LevelData::loadFromPref() {
    // The key before reading: a stored text may name another code.
    const std::string key = prefKey();
    // A full copy taken before the stored text is read over this object; it supplies both the
    // expected code and the fallback.
    const LevelData authored = *this;
    DataModel::loadFromPref();
    try {
        check("stored " + key, authored.code);
    } catch (const ContentError& e) {
        // The rejected text must be copied before save() below stores the authored level.
        const std::string kept = KeptCopy::keepInStore(key, PlayerPrefs::getString(key));
        Log::error(std::string(e.what()) + "; kept as " + kept + ", using the authored level");
        *this = authored;
        save();
    }
}

// Levels come in map order, then level order. A broken one is left out, so the list can be shorter
// than mapCount * levelsPerMap and a position does not reliably tell which level it holds.
std::vector<std::unique_ptr<LevelData>> LevelData::loadAuthoredList() {
    std::vector<std::unique_ptr<LevelData>> list;
    list.reserve(mapCount * levelsPerMap);
    for (int map = 1; map <= mapCount; ++map) {
        for (int level = 1; level <= levelsPerMap; ++level) {
            // One broken level must not keep the game from starting: it is reported here, and again
            // when someone tries to play it.
            try {
                list.push_back(load(map, level));
            } catch (const ContentError& e) {
                Log::error(e.what());
            }
        }
    }
    return list;
}

// Throws at the first rule broken, naming the member, and changes nothing.
void LevelData::check(const std::string& path, const std::string& expectedCode) const {
    // The code is the stored key: two levels sharing one would overwrite each other.
    if (code != expectedCode) broken(path, "code", "must be \"" + expectedCode + "\"");
    // Sizes first: the checks below walk every list.
    LevelDataLimits::check(*this, path);
    // The lists' form is checked before their enemies are counted, because triples() quietly turns
    // a bad number into 0 and drops an incomplete group.
    checkTriples(path, "turn1", turn1);
    checkTriples(path, "turn2", turn2);
    checkTriples(path, "turn3", turn3);
    checkTriples(path, "boss", boss);
    // A turn with no enemy never ends, and a lone enemy breaks the wave release.
    if (enemyCount(turn1) < 2) broken(path, "turn1", "must hold at least 2 enemies");
    if (enemyCount(turn2) < 2) broken(path, "turn2", "must hold at least 2 enemies");
    // The third turn may be empty only when there is no boss either; a boss list alone is refused.
    if (!turn3.empty() || !boss.empty()) {
        if (enemyCount(turn3) < 2) broken(path, "turn3", "must hold at least 2 enemies before bosses");
    }
    checkPairs(path, "materialTurn1", materialTurn1);
    checkPairs(path, "materialTurn2", materialTurn2);
    checkPairs(path, "materialTurn3", materialTurn3);
    // The level's one item drop picks among these; with none it would have nothing to give.
    if (scroll.empty()) broken(path, "scroll", "must list at least one scroll id");
    for (size_t i = 0; i < scroll.size(); ++i) {
        if (scroll[i] < 1 || scroll[i] > scrollIdCount)
            broken(path, element("scroll", i), "is not a scroll id 1..30");
    }
    if (exp < 0) broken(path, "exp", "must not be negative");
    if (gold < 0) broken(path, "gold", "must not be negative");
}

// Also copes with lists that check() has not passed: an incomplete last group is dropped, so 7
// entries give 2 triples, and an unreadable count or level becomes 0.
std::vector<LevelData::EnemyTriple> LevelData::triples(const std::vector<std::string>& list) {
    std::vector<EnemyTriple> out;
    for (size_t i = 0; i + 2 < list.size(); i += 3) {
        out.push_back({list[i], std::max(parseCount(list[i + 1]), 0), std::max(parseCount(list[i + 2]), 0)});
    }
    return out;
}

// An odd last entry is ignored; the values are taken as they are, without a range check.
std::vector<LevelData::MaterialPair> LevelData::pairs(const std::vector<int>& list) {
    std::vector<MaterialPair> out;
    for (size_t i = 0; i + 1 < list.size(); i += 2)
        out.push_back({list[i], list[i + 1]});
    return out;
}

// Adds up the counts, not the groups: one group of 4 and one of 3 make 7 enemies.
int LevelData::enemyCount(const std::vector<std::string>& list) {
    int total = 0;
    for (const EnemyTriple& t : triples(list))
        total = addClamped(total, t.count);
    return total;
}

// Each kind appears once, in the order of its first appearance from turn1 to boss.
std::vector<std::string> LevelData::enemyCodes() const {
    std::vector<std::string> codes;
    for (const auto* list : {&turn1, &turn2, &turn3, &boss}) {
        for (const EnemyTriple& t : triples(*list)) {
            if (std::find(codes.begin(), codes.end(), t.code) == codes.end()) codes.push_back(t.code);
        }
    }
    return codes;
}

// The experience for killing every enemy of the level once; the level's own exp member is not
// included.
int LevelData::killExp(const EnemiesDefine& enemies, int difficult, int bonusPercent) const {
    int total = 0;
    for (const auto* list : {&turn1, &turn2, &turn3, &boss}) {
        for (const EnemyTriple& t : triples(*list)) {
            const EnemyDefine* def = enemies.getEnemies(t.code);
            // A kind without a definition adds nothing and does not stop the sum.
            if (!def) continue;
            const int one = def->killExp(playedLevel(t.level), difficult, bonusPercent);
            // Widened before multiplying, since the product of two ints may not fit in an int. A
            // kill worth 12 with a count of 5 adds 60.
            total = addClamped(total, static_cast<int64_t>(one) * t.count);
        }
    }
    return total;
}
