#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "model/data/Records.h"
#include "platform/core/Behaviour.h"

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
} // namespace Event

// Owner of every record and design table for the whole run; survives scene changes.
class DataHolder : public Behaviour {
public:
    DataHolder();
    ~DataHolder() override;

    // The registered data holder, else the one found in the loaded scenes; never creates one.
    static DataHolder* current();

    std::unique_ptr<Inventory> inventory;
    std::unique_ptr<PlayerData> playerData;
    std::unique_ptr<NItemDefine> nItemDefine;
    std::unique_ptr<MainItemsDefine> mainItemsDefine;
    std::unique_ptr<MissionDefine> missionDefine;
    std::unique_ptr<MissionData> missionData;
    std::unique_ptr<AchievementDefine> achievementDefine;
    std::unique_ptr<AchievementData> achievementData;
    std::unique_ptr<SkillData> skillData;
    std::unique_ptr<SkillDefine> skillDefine;
    std::unique_ptr<VideoGiftData> videoGiftData;
    std::unique_ptr<PlayerDefine> playerDefine;
    std::unique_ptr<Shop::ShopDefine> shopDefine;
    std::unique_ptr<Common::ItemDefine> shopItemDefine;
    std::unique_ptr<Event::DailyGiftDefine> dailyGiftDefine;
    std::unique_ptr<Event::VipGiftDefine> vipGiftDefine;
    std::unique_ptr<Event::GrownGiftDefine> grownGiftDefine;
    std::unique_ptr<EnemiesDefine> enemiesDefine;
    std::unique_ptr<TutorialData> tutorialData;
    LoadingHelper* loadingHelper = nullptr;
    std::vector<std::unique_ptr<LevelData>> levelDatas;
    bool willShow3Ruby = false;

    static int selectedMap;
    static int selectedlevel;
    static int difficult;
    static bool watchedVideoAddStat;
    static bool loadedPref;
    static bool showUpgradeItem;
    static bool showUpgradeSkill;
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
    Records::Parts records_;
    // The records of the start-up load, in their order.
    std::vector<DataModel*> startUpRecords();
    // Every stored record with its key, level records included.
    std::vector<std::pair<std::string, DataModel*>> storedRecords();


  private:
    static DataHolder* current_;
};
