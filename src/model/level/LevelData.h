#pragma once
#include <memory>
#include <string>
#include <vector>

#include "model/data/DataModel.h"

class EnemiesDefine;

// One level's authored record: enemies per turn, bosses, material and scroll drops, and the texts shown
// before play. The resource "GameData/LevelData/<map>-<level>" is both what a level plays and the data
// holder's authored default; each level is stored under its own key, "LevelData" + code.
class LevelData : public DataModel {
  public:
    static constexpr int mapCount = 2;
    static constexpr int levelsPerMap = 20;
    static constexpr int materialCodeCount = 12;
    static constexpr int scrollIdCount = 30;

    // One "kind, count, level" triple of a turn or of the bosses.
    struct EnemyTriple {
        std::string code;
        int count = 0;
        int level = 0; // as written; the enemy plays at level - 1, never below 0
    };
    // One "material code, count" pair of a turn's material drops.
    struct MaterialPair {
        int code = 0;
        int count = 0;
    };

    std::string code;
    std::vector<std::string> turn1;
    std::vector<std::string> turn2;
    std::vector<std::string> turn3;
    std::vector<std::string> boss;
    std::vector<int> materialTurn1;
    std::vector<int> materialTurn2;
    std::vector<int> materialTurn3;
    std::vector<int> scroll; // scroll ids 1..30
    std::string nameLevel;
    std::string description;
    int exp = 0;
    int gold = 0;

    std::string typeName() const override { return "LevelData"; }
    void fields(RecordFields& f) override {
        f("code", code);
        f("turn1", turn1);
        f("turn2", turn2);
        f("turn3", turn3);
        f("boss", boss);
        f("materialTurn1", materialTurn1);
        f("materialTurn2", materialTurn2);
        f("materialTurn3", materialTurn3);
        f("scroll", scroll);
        f("nameLevel", nameLevel);
        f("description", description);
        f("exp", exp);
        f("gold", gold);
    }
    void initFirstTime() override {}
    // A stored copy is held to the checks of the file it came from; one that fails them is kept aside and
    // the authored record (already in place) used instead.
    void loadFromPref() override;
    std::string getLevel(int) const { return ""; }

    // "GameData/LevelData/1-3" for map 1, level 3.
    static std::string resourceName(int map, int level);
    // Reads and checks one level's resource. ContentError naming the file and the member when it is missing,
    // broken, or would leave a level that cannot be played (an odd triple, a material code outside 1..12,
    // ...).
    static std::unique_ptr<LevelData> load(int map, int level);
    // The same checks on the text of a level file; path names it in errors, expectedCode is its "map-level".
    static std::unique_ptr<LevelData> fromText(const std::string& text, const std::string& path,
                                               const std::string& expectedCode);
    // The data holder's list: every level of every chapter, 1-1 ... 2-20, in play order.
    static std::vector<std::unique_ptr<LevelData>> loadAuthoredList();

    // The triples of a turn list or of the bosses; the list must have passed load's checks.
    static std::vector<EnemyTriple> triples(const std::vector<std::string>& list);
    static std::vector<MaterialPair> pairs(const std::vector<int>& list);
    // Total number of enemies a triple list prepares.
    static int enemyCount(const std::vector<std::string>& list);
    // Every enemy kind the level names, turns and bosses, in order of first appearance.
    std::vector<std::string> enemyCodes() const;
    // The stored enemy level as the enemy plays it: one less, never below 0.
    static int playedLevel(int storedLevel) { return storedLevel >= 1 ? storedLevel - 1 : 0; }
    // Experience that killing every enemy and boss pays at a difficulty with the "ADD-EXP" percent: the
    // sum of the kills as the enemies pay them. Kinds missing from the table count nothing (such a
    // level is refused before play).
    int killExp(const EnemiesDefine& enemies, int difficult, int bonusPercent) const;

  protected:
    std::string prefKey() const override { return "LevelData" + code; }

  private:
    void check(const std::string& path, const std::string& expectedCode) const;
};
