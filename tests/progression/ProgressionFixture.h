#pragma once
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/data/CounterFather.h"
#include "model/data/TutorialManager.h"
#include "model/holder/DataHolder.h"
#include "model/items/MainItemsDefine.h"
#include "model/progression/Inventory.h"
#include "model/progression/PlayerData.h"
#include "model/progression/PlayerDefine.h"
#include "model/progression/SkillData.h"
#include "model/progression/SkillDefine.h"
#include "platform/core/Log.h"
#include "platform/store/PlayerPrefs.h"
#include "support/TestEngine.h"

// A started game (first run on 2026-03-10 12:00) with direct access to the records.
class ProgressionTest : public ::testing::Test {
  protected:
    void SetUp() override {
        CounterFather::resetStatics();
        TutorialManager::setTutorialing(false);
        Log::setSink([this](Log::Level level, const std::string&) {
            if (level == Log::Level::Error) ++errors_;
        });
    }
    void TearDown() override {
        Log::setSink({});
        CounterFather::resetStatics();
        TutorialManager::setTutorialing(false);
    }

    DataHolder& holder() { return engine.holder(); }
    PlayerData& player() { return *engine.holder().playerData(); }
    PlayerDefine& define() { return *engine.holder().playerDefine(); }
    SkillData& skills() { return *engine.holder().skillData(); }
    SkillSave& skill(const std::string& code) {
        SkillSave* save = skills().getASkill(code);
        EXPECT_NE(save, nullptr) << code;
        return *save;
    }
    std::string storedPlayer() { return PlayerPrefs::getString("PlayerData"); }
    // Errors logged since the test began.
    int errorLines() const { return errors_; }

    // Empties every slot and makes the curve flat (growth 0) so stats start from round bases.
    void flatCurve(int hp, int atk, int def) {
        PlayerData& p = player();
        for (MainItemType t : {MainItemType::ARMOR, MainItemType::RING, MainItemType::GLOVER,
                               MainItemType::AMULET, MainItemType::PANTS, MainItemType::SHOE})
            p.setSlotKey(t, "EMPTY");
        define().baseHp = hp;
        define().baseDamage = atk;
        define().baseDef = def;
        define().increHpPerLevel = define().increDamagePerLevel = define().increDefPerLevel = 0.0;
    }

    static OptionItem option(IncreaTarget target, TypeBonus type, float value, float perLevel = 0.0f) {
        OptionItem o;
        o.increTarget = target;
        o.type = type;
        o.value = value;
        o.increaPerlevel = perLevel;
        return o;
    }

    // Adds a definition and an owned piece of it, equips it in `slot` (no recalculation) and returns its key.
    std::string equipTestPiece(MainItemType slot, std::vector<OptionItem> options, int level = 0) {
        MainItem def;
        def.code = "TEST-PIECE-" + std::to_string(++pieces_);
        def.itemType = slot;
        def.optionItem = std::move(options);
        holder().mainItemsDefine()->mainItem.push_back(def);
        MainItemInven item;
        item.code = def.code;
        item.key = def.code + "|" + std::to_string(900 + pieces_);
        item.level = level;
        holder().inventory()->addEntry(item);
        player().setSlotKey(slot, item.key);
        return item.key;
    }

    TestEngine engine;

  private:
    int pieces_ = 0;
    int errors_ = 0;
};
