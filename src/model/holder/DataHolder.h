#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "model/data/Records.h"
#include "platform/core/Behaviour.h"
#include "platform/render/BackdropTable.h"

class Inventory;
class PlayerData;
class NItemDefine;
class MainItemsDefine;
class MissionDefine;
class MissionData;
class AchievementDefine;
class AchievementData;
class SkillData;
class SkillDefine;
class VideoGiftData;
class PlayerDefine;
class EnemiesDefine;
class TutorialData;
class LevelData;
class LoadingHelper;
class DataModel;
namespace Shop {
class ShopDefine;
}
namespace Common {
class ItemDefine;
}
namespace Event {
class DailyGiftDefine;
class VipGiftDefine;
class GrownGiftDefine;
class VideoGiftDefine;
} // namespace Event

// Owner of every record and design table for the whole run; survives scene changes.
class DataHolder : public Behaviour {
  public:
    DataHolder();
    ~DataHolder() override;

    // The registered data holder, else the one found in the loaded scenes; never creates one.
    static DataHolder* current();

    Inventory* inventory() const { return inventory_.get(); }
    PlayerData* playerData() const { return playerData_.get(); }
    NItemDefine* nItemDefine() const { return nItemDefine_.get(); }
    MainItemsDefine* mainItemsDefine() const { return mainItemsDefine_.get(); }
    MissionDefine* missionDefine() const { return missionDefine_.get(); }
    MissionData* missionData() const { return missionData_.get(); }
    AchievementDefine* achievementDefine() const { return achievementDefine_.get(); }
    AchievementData* achievementData() const { return achievementData_.get(); }
    SkillData* skillData() const { return skillData_.get(); }
    SkillDefine* skillDefine() const { return skillDefine_.get(); }
    VideoGiftData* videoGiftData() const { return videoGiftData_.get(); }
    PlayerDefine* playerDefine() const { return playerDefine_.get(); }
    Shop::ShopDefine* shopDefine() const { return shopDefine_.get(); }
    Common::ItemDefine* shopItemDefine() const { return shopItemDefine_.get(); }
    Event::DailyGiftDefine* dailyGiftDefine() const { return dailyGiftDefine_.get(); }
    Event::VipGiftDefine* vipGiftDefine() const { return vipGiftDefine_.get(); }
    Event::GrownGiftDefine* grownGiftDefine() const { return grownGiftDefine_.get(); }
    // The seven video gifts of a day.
    const Event::VideoGiftDefine* videoGiftDefine() const { return videoGiftDefine_.get(); }
    EnemiesDefine* enemiesDefine() const { return enemiesDefine_.get(); }
    TutorialData* tutorialData() const { return tutorialData_.get(); }
    // Every level of every chapter in play order. A later start whose store holds every level reads them
    // on this first call (the level panel), not at start-up.
    const std::vector<std::unique_ptr<LevelData>>& levelDatas() const;
    // The chapters' scenery behind a level.
    const BackdropTable& backdrops() const { return backdrops_; }
    // The loading screen of the current scene, which registers itself; none between scenes.
    LoadingHelper* loadingHelper() const { return loadingHelper_; }
    void setLoadingHelper(LoadingHelper* helper) { loadingHelper_ = helper; }
    // An interstitial was shown: the menu pays its three rubies on its next visit.
    bool willShow3Ruby() const { return willShow3Ruby_; }
    void setWillShow3Ruby(bool pending) { willShow3Ruby_ = pending; }

    // The level chosen on the map, and its difficulty.
    static int selectedMap() { return selectedMap_; }
    static void setSelectedMap(int map) { selectedMap_ = map; }
    static int selectedLevel() { return selectedLevel_; }
    static void setSelectedLevel(int level) { selectedLevel_ = level; }
    static int difficulty() { return difficulty_; }
    static void setDifficulty(int difficulty) { difficulty_ = difficulty; }
    static bool watchedVideoAddStat() { return watchedVideoAddStat_; }
    static void setWatchedVideoAddStat(bool watched) { watchedVideoAddStat_ = watched; }
    // The start-up load has run.
    static bool loadedPref() { return loadedPref_; }
    static bool showUpgradeItem() { return showUpgradeItem_; }
    static void setShowUpgradeItem(bool show) { showUpgradeItem_ = show; }
    static bool showUpgradeSkill() { return showUpgradeSkill_; }
    static void setShowUpgradeSkill(bool show) { showUpgradeSkill_ = show; }
    static void resetStatics();

    // The start-up load: records in their fixed order, the daily resets, the stat recalculation.
    void initPref();
    // Hands the item catalogue to the item factory.
    void init();
    // Reads the named records again from the stored settings (keys sorted), after a rollback undid what
    // they had saved.
    void reloadRecords(const std::vector<std::string>& keys);

    void awake() override;
    void start() override;
    void update() override;

    // The same records as the rules below the holder reach them.
    const Records::Parts& records() const { return records_; }

  private:
    std::unique_ptr<Inventory> inventory_;
    std::unique_ptr<PlayerData> playerData_;
    std::unique_ptr<NItemDefine> nItemDefine_;
    std::unique_ptr<MainItemsDefine> mainItemsDefine_;
    std::unique_ptr<MissionDefine> missionDefine_;
    std::unique_ptr<MissionData> missionData_;
    std::unique_ptr<AchievementDefine> achievementDefine_;
    std::unique_ptr<AchievementData> achievementData_;
    std::unique_ptr<SkillData> skillData_;
    std::unique_ptr<SkillDefine> skillDefine_;
    std::unique_ptr<VideoGiftData> videoGiftData_;
    std::unique_ptr<PlayerDefine> playerDefine_;
    std::unique_ptr<Shop::ShopDefine> shopDefine_;
    std::unique_ptr<Common::ItemDefine> shopItemDefine_;
    std::unique_ptr<Event::DailyGiftDefine> dailyGiftDefine_;
    std::unique_ptr<Event::VipGiftDefine> vipGiftDefine_;
    std::unique_ptr<Event::GrownGiftDefine> grownGiftDefine_;
    std::unique_ptr<Event::VideoGiftDefine> videoGiftDefine_;
    std::unique_ptr<EnemiesDefine> enemiesDefine_;
    std::unique_ptr<TutorialData> tutorialData_;
    LoadingHelper* loadingHelper_ = nullptr;
    mutable std::vector<std::unique_ptr<LevelData>> levelDatas_;
    mutable bool levelsPending_ = false;
    BackdropTable backdrops_;
    bool willShow3Ruby_ = false;
    Records::Parts records_;

    static int selectedMap_;
    static int selectedLevel_;
    static int difficulty_;
    static bool watchedVideoAddStat_;
    static bool loadedPref_;
    static bool showUpgradeItem_;
    static bool showUpgradeSkill_;
    // The records of the start-up load, in their order.
    std::vector<DataModel*> startUpRecords();
    // Every stored record with its key, level records included.
    std::vector<std::pair<std::string, DataModel*>> storedRecords();

  private:
    static DataHolder* current_;
};
