#pragma once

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

// How the records and design tables find one another. The data holder owns and loads them and fills in the
// parts; a rule reaches its neighbours here, so that no folder below the holder depends on it.
class Records {
  public:
    struct Parts {
        Inventory* inventory = nullptr;
        PlayerData* playerData = nullptr;
        NItemDefine* nItemDefine = nullptr;
        MainItemsDefine* mainItemsDefine = nullptr;
        MissionDefine* missionDefine = nullptr;
        MissionData* missionData = nullptr;
        AchievementDefine* achievementDefine = nullptr;
        AchievementData* achievementData = nullptr;
        SkillData* skillData = nullptr;
        SkillDefine* skillDefine = nullptr;
        VideoGiftData* videoGiftData = nullptr;
        PlayerDefine* playerDefine = nullptr;
        Shop::ShopDefine* shopDefine = nullptr;
        Common::ItemDefine* shopItemDefine = nullptr;
        Event::DailyGiftDefine* dailyGiftDefine = nullptr;
        Event::VipGiftDefine* vipGiftDefine = nullptr;
        Event::GrownGiftDefine* grownGiftDefine = nullptr;
        EnemiesDefine* enemiesDefine = nullptr;
        TutorialData* tutorialData = nullptr;
    };
    // The parts of the current data holder, none without one.
    using Finder = const Parts* (*)();

    static const Parts* current() { return finder_ != nullptr ? finder_() : nullptr; }
    // Installed by the data holder, which knows how the current one is found.
    static void setFinder(Finder finder) { finder_ = finder; }

  private:
    static inline Finder finder_ = nullptr;
};
