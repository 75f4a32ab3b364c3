#pragma once
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/holder/DataHolder.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneManager.h"
#include "platform/store/PlayerPrefs.h"
#include "play/enemies/EnemiesPooling.h"
#include "play/enemies/Enemy.h"
#include "play/level/GameManager.h"
#include "play/run/LevelRun.h"
#include "support/TestEngine.h"

// A started game whose content root also holds the test's own level resources (map 9), so each test
// plays exactly the waves it describes. Enemies of the test kind wait in the pool, so the level takes
// them from there rather than building figures.
class ControllerFixture : public ::testing::Test {
  protected:
    static constexpr const char* kind = "BANDIT";

    std::unique_ptr<TestEngine> t;
    std::filesystem::path realRoot;
    std::filesystem::path root;

    void SetUp() override {
        t = std::make_unique<TestEngine>();
        realRoot = Resources::root();
        root = std::filesystem::temp_directory_path() /
               ("talvorin-controller-" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "GameData" / "LevelData");
        for (const auto& entry : std::filesystem::directory_iterator(realRoot)) {
            if (entry.path().filename() == "GameData") continue;
            std::filesystem::create_directory_symlink(entry.path(), root / entry.path().filename());
        }
        for (const auto& entry : std::filesystem::directory_iterator(realRoot / "GameData" / "LevelData"))
            std::filesystem::create_symlink(entry.path(),
                                            root / "GameData" / "LevelData" / entry.path().filename());
        Resources::setRoot(root);
    }

    void TearDown() override {
        t.reset();
        Resources::setRoot(realRoot);
        std::filesystem::remove_all(root);
    }

    // Writes GameData/LevelData/9-<level>.json from the members given (the rest filled in).
    void writeLevel(int level, const std::string& turns, const std::string& boss = "[]") {
        std::ofstream out(root / "GameData" / "LevelData" / ("9-" + std::to_string(level) + ".json"));
        out << "{\"code\":\"9-" << level << "\"," << turns << ",\"boss\":" << boss
            << ",\"materialTurn1\":[],\"materialTurn2\":[],\"materialTurn3\":[],\"scroll\":[1],"
               "\"nameLevel\":\"test\",\"description\":\"test\",\"exp\":0,\"gold\":0}";
    }
    void writeRaw(const std::string& name, const std::string& text) {
        std::ofstream out(root / "GameData" / "LevelData" / (name + ".json"));
        out << text;
    }

    // Persistent bare enemies of the test kind, pooled before the level loads.
    void poolEnemies(int count) {
        EnemiesPooling& pool = EnemiesPooling::ensure();
        for (int i = 0; i < count; ++i) {
            GameObject& obj = SceneManager::createObject("testEnemy" + std::to_string(i));
            Enemy& e = obj.addComponent<Enemy>();
            Enemy::Parts parts;
            parts.code = kind;
            e.wire(parts);
            obj.setActive(false);
            SceneManager::dontDestroyOnLoad(obj);
            pool.addObj(&e);
        }
    }

    // The run of the level in play.
    static LevelRun& run() {
        GameManager* gm = GameManager::current();
        if (!gm) throw std::logic_error("no level controller");
        return gm->run();
    }

    // Loads "GamePlay" for map 9 and runs its opening; a normal level unless asked for the tutorial.
    GameManager& play(int level, int pooled, bool tutorial = false) {
        PlayerPrefs::setInt("theFirstGamePlay", tutorial ? 0 : 1);
        poolEnemies(pooled);
        DataHolder::setSelectedMap(9);
        DataHolder::setSelectedLevel(level);
        SceneManager::loadScene("GamePlay");
        t->advance(2.0f);
        GameManager* gm = GameManager::current();
        if (!gm) throw std::logic_error("no level controller");
        return *gm;
    }

    static std::string turns(int n1, int n2, int n3) {
        auto one = [](int n) {
            return n == 0 ? std::string("[]") : "[\"BANDIT\",\"" + std::to_string(n) + "\",\"1\"]";
        };
        return "\"turn1\":" + one(n1) + ",\"turn2\":" + one(n2) + ",\"turn3\":" + one(n3);
    }

    // Kills one enemy in play (the first).
    void killOne(GameManager& gm) {
        ASSERT_FALSE(gm.enemiesPlaying().empty());
        gm.enemiesPlaying().front()->die();
        t->advance(0.05f);
    }
    // Kills the current turn's enemies until its list is empty and none of them is left in play; bosses
    // that enter meanwhile are left standing.
    void clearTurn(GameManager& gm, float step = 1.0f) {
        auto turnEnemy = [&gm]() -> Enemy* {
            for (Enemy* e : gm.enemiesPlaying())
                if (!e->isBoss()) return e;
            return nullptr;
        };
        for (int guard = 0; guard < 200; ++guard) {
            Enemy* next = turnEnemy();
            if (!next) {
                const std::vector<Enemy*>* lists[] = {&gm.enemiesTurn1(), &gm.enemiesTurn2(),
                                                      &gm.enemiesTurn3()};
                const int n = gm.numGame();
                if (n < 1 || n > 3 || lists[n - 1]->empty()) return;
                t->advance(step);
                continue;
            }
            next->die();
            t->advance(0.05f);
        }
        FAIL() << "the turn did not end";
    }
};
