/*
 * Drives the developer panel as a user would, through its tabs, text fields, sliders and buttons,
 * and compares what it shows or stores with the game's own data. The panel is built on a canvas of
 * its own, starts hidden, and fills its texts when shown or when onShow is called directly. The
 * tests therefore change the player, skills or enemies first and call onShow afterwards. The last
 * test runs a real level, because the enemy rows, music rows and level reload depend on a
 * GameManager.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/holder/DataHolder.h"
#include "model/progression/PlayerData.h"
#include "model/progression/SkillData.h"
#include "model/settings/AudioSettings.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/UIBuilder.h"
#include "play/enemies/Enemy.h"
#include "play/level/GameManager.h"
#include "play/run/LevelRun.h"
#include "support/TestEngine.h"
#include "ui/devpanel/EnemyInfo.h"
#include "ui/hud/PopupInfo.h"

namespace {

// Holds the engine together with two pointers into the panel that build() creates. They stay null
// until a test calls build(), so that call has to come before any use of them.
class DevPanelTest : public ::testing::Test {
  protected:
    TestEngine t;
    GameObject* panel = nullptr;
    PopupInfo* info = nullptr;

    // Returns void because the ASSERT macros leave the function with a plain return. The last
    // check makes sure the panel registered itself as the current one.
    void build() {
        Canvas& canvas = UIBuilder::canvas("DevCanvas", 40);
        panel = &PopupInfo::build(canvas.gameObject());
        info = panel->getComponent<PopupInfo>();
        ASSERT_NE(info, nullptr);
        ASSERT_EQ(PopupInfo::current(), info);
    }

    // Copies the texts in display order, so a test can compare the whole block at once and a
    // missing, extra or swapped line shows up as a difference.
    std::vector<std::string> heroLines() const {
        std::vector<std::string> lines;
        for (Text* text : info->parts().txtHero)
            lines.push_back(text->text());
        return lines;
    }
};

TEST_F(DevPanelTest, EachTabShowsItsGroupOnlyAndEverythingFitsTheScreen) {
    build();
    EXPECT_FALSE(panel->activeSelf()) << "built hidden";
    panel->setActive(true);
    EXPECT_TRUE(info->parts().groupHero->activeSelf()) << "opens on the hero tab";

    const PopupInfo::Parts& p = info->parts();
    const std::vector<std::pair<Button*, GameObject*>> tabs = {
        {p.btnHeroTab, p.groupHero},          {p.btnEnemiesTab, p.groupEnemies},
        {p.btnBgMusic, p.groupBgMusic},       {p.btnBossMusic, p.groupBossMusic},
        {p.btnAllEnemies, p.groupAllEnemies}, {p.btnLevel, p.groupLevel}};
    // Level last, then back to the first, so a group left on by an earlier tab shows up.
    for (int pass = 0; pass < 2; ++pass) {
        for (const auto& [tab, shown] : tabs) {
            SCOPED_TRACE(tab->gameObject().name());
            ASSERT_TRUE(tab->click());
            // After each click all six groups are compared with the expected one by pointer, so
            // exactly one may be active: the new group must turn on and the previous one must turn
            // off.
            for (const auto& [other, group] : tabs)
                EXPECT_EQ(group->activeSelf(), group == shown) << group->name();
        }
    }

    const Rect screen{0, 0, 1280, 720};
    // The argument true includes inactive children, so the contents of the five hidden groups are
    // measured too, not just those of the open tab.
    for (RectTransform* rt : panel->getComponentsInChildren<RectTransform>(true)) {
        const Rect r = rt->rect();
        EXPECT_TRUE(r.xMin() >= screen.xMin() && r.yMin() >= screen.yMin() && r.xMax() <= screen.xMax() &&
                    r.yMax() <= screen.yMax())
            << rt->gameObject().name() << " at " << r.x << "," << r.y << " " << r.width << "x" << r.height;
    }
}

// Compares the ten hero lines as whole strings. For the fresh player the example adds 60 + 18 + 0
// + 20 = 98. With the skills learned it is 60 + 18 + 1.8 + 20 = 99.8, shown as 100. The beam line
// stays empty while no beam is learned, but keeps its place in the list.
TEST_F(DevPanelTest, HeroLinesShowTheRecordAndTheSkillTree) {
    build();
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, int>> learned; // skill code, level
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases = {
        {"fresh player",
         {},
         {"Hero lv: 1", "1.Damage Base = 60", "2.Damage Item = 18", "3.Damage Skill Upgrade = (1+2) * 0% = 0",
          "4.Damage Normal Att =20", "", "6.Damage spirit orb = 0", "example normal att = 1+2+3+4 = 98",
          "Defense = 16", "HP = 1180"}},
        // Two beams learned: the later one in the list is the one shown. 3 % of 60 is not a whole number.
        {"punch, shoot and attack bonus learned",
         {{"FAST-PUNCH", 2}, {"FAST-SHOOT", 1}, {"ADD-ATK", 1}, {"SPIRIT-ORB", 1}},
         {"Hero lv: 1", "1.Damage Base = 60", "2.Damage Item = 18",
          "3.Damage Skill Upgrade = (1+2) * 3% = 1.8", "4.Damage Normal Att =20", "5.Damage fast shoot = 160",
          "6.Damage spirit orb = 260", "example normal att = 1+2+3+4 = 100", "Defense = 16", "HP = 1180"}},
    };
    DataHolder& holder = t.holder();
    // The cases share one holder and learned levels are not reset between them, so the fresh
    // player has to come first.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& [code, level] : c.learned) {
            SkillSave* save = holder.skillData()->getASkill(code);
            ASSERT_NE(save, nullptr) << code;
            save->level = level;
        }
        // Levels are written straight into the skill save, so the stats are recalculated by hand
        // before the panel reads them. With the two calls swapped, the lines would be filled from
        // the old stats.
        holder.playerData()->reCalStat();
        info->onShow();
        EXPECT_EQ(heroLines(), c.lines);
    }
}

TEST_F(DevPanelTest, SwitchesStoreTheirKeysAndRefuseWhatIsNotANumber) {
    build();
    panel->setActive(true);
    // A valid 7 is stored first, so that each bad text below has a known value to leave alone. A
    // parser that stopped at the first odd character would turn 1.5 into 1 and be caught. The
    // default of -1 tells a missing key from a stored number.
    info->parts().txtNumSkill->setText("7");
    info->setNumSkill();
    EXPECT_EQ(PlayerPrefs::getInt("numSkillSet", -1), 7);
    for (const char* bad : {"abc", "", "7x", "1.5", "-"}) {
        info->parts().txtNumSkill->setText(bad);
        info->setNumSkill();
        EXPECT_EQ(PlayerPrefs::getInt("numSkillSet", -1), 7) << bad;
    }

    // Moving a slider must reach both the stored preference and the value AudioSettings reports.
    // Two different numbers are used so that swapped sliders would fail.
    info->parts().sliderSound->setValue(0.25f);
    info->parts().sliderMusic->setValue(0.4f);
    EXPECT_FLOAT_EQ(PlayerPrefs::getFloat("SOUND_VOLUME", -1), 0.25f);
    EXPECT_FLOAT_EQ(PlayerPrefs::getFloat("MUSIC_VOLUME", -1), 0.4f);
    EXPECT_FLOAT_EQ(AudioSettings::sound(), 0.25f);
    EXPECT_FLOAT_EQ(AudioSettings::music(), 0.4f);
}

TEST_F(DevPanelTest, InALevelListsEnemyKindsOnceAndReloadsOnlyOnNumbers) {
    // The value 1 marks the tutorial as done, so an ordinary level is loaded.
    PlayerPrefs::setInt("theFirstGamePlay", 1);
    DataHolder::setSelectedMap(1);
    DataHolder::setSelectedLevel(1);
    SceneManager::loadScene("GamePlay");
    t.advance(3.0f);
    GameManager* gm = GameManager::current();
    ASSERT_NE(gm, nullptr);
    gm->startGame();
    // The first of three walks in alone; its death brings the other two.
    t.advance(1.0f);
    ASSERT_EQ(gm->enemiesPlaying().size(), 1u);
    gm->enemiesPlaying().front()->die();
    t.advance(0.5f);
    ASSERT_EQ(gm->enemiesPlaying().size(), 2u);

    build();
    Canvas& hud = UIBuilder::canvas("TestHud", 0);
    ASSERT_TRUE(PopupInfo::buildOpenButton(hud.gameObject()).click());
    EXPECT_TRUE(panel->activeSelf());
    // Opening the panel stops game time, so the two enemies stay as they are while the rows are
    // compared.
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_EQ(info->enemyInfos().size(), 1u) << "two of one kind and level make one row";

    Enemy& stronger = *gm->enemiesPlaying().back();
    // The two enemies shared one row because kind and level matched. Raising one of them by 3 must
    // split them into two rows at the next onShow.
    stronger.setLevel(stronger.level() + 3);
    const Enemy& first = *gm->enemiesPlaying().front();
    info->onShow();
    ASSERT_EQ(info->enemyInfos().size(), 2u);
    // Rows follow the order of enemiesPlaying, front first. Levels count from 0 in the enemy and
    // from 1 on screen, so level 0 reads as lv 1.
    EXPECT_EQ(info->enemyInfos()[0]->parts().txtName->text(),
              first.name() + " :lv " + std::to_string(first.level() + 1));
    EXPECT_EQ(info->enemyInfos()[0]->parts().txtAtt->text(), "Att = " + std::to_string(first.damage()));
    EXPECT_EQ(info->enemyInfos()[0]->parts().txtDef->text(), "Def = " + std::to_string(first.defence()));
    EXPECT_EQ(info->enemyInfos()[0]->parts().txtHP->text(), "HP = " + std::to_string(first.hp()));
    EXPECT_EQ(info->enemyInfos()[1]->parts().txtName->text(),
              stronger.name() + " :lv " + std::to_string(stronger.level() + 1));
    // Four background clips and the boss clip, each a row named after it.
    ASSERT_EQ(info->bgMusicRows().size(), 4u);
    ASSERT_EQ(info->bossMusicRows().size(), 1u);
    EXPECT_EQ(info->bossMusicRows()[0]->gameObject().name(), gm->parts()._audioBossComing->name());

    struct Bad {
        const char* map;
        const char* level;
    };
    // Each pair has one unreadable field and one good one, so a single bad field must be enough to
    // refuse the reload. The empty map and the fraction 2.5 count as unreadable too.
    for (const Bad& b : {Bad{"abc", "2"}, Bad{"1", "x2"}, Bad{"", "2"}, Bad{"1", "2.5"}}) {
        SCOPED_TRACE(std::string(b.map) + "/" + b.level);
        info->parts().txtMap->setText(b.map);
        info->parts().txtLevel->setText(b.level);
        info->btnPlay();
        // Gives a requested scene load time to happen. The unchanged controller pointer afterwards
        // shows that the level was not loaded again, even as the same level.
        t.advance(0.5f);
        EXPECT_EQ(DataHolder::selectedMap(), 1);
        EXPECT_EQ(DataHolder::selectedLevel(), 1);
        EXPECT_EQ(GameManager::current(), gm);
        EXPECT_EQ(GameManager::current()->run().levelName(), "1-1");
    }

    info->resume();
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(Time::timeScale(), 1.0f);

    info->parts().txtMap->setText("1");
    // Spaces around a number are accepted, unlike the letters and fractions above.
    info->parts().txtLevel->setText(" 2 ");
    info->btnPlay();
    EXPECT_EQ(DataHolder::selectedLevel(), 2);
    // The selection changes at once, but the scene needs time to load. The controller is then
    // fetched again through current(), since gm belongs to the level that was left.
    t.advance(3.0f);
    EXPECT_EQ(GameManager::current()->run().levelName(), "1-2");
}

} // namespace
