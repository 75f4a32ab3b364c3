/*
 * Owns the design tables and the player's records, and brings them all up when the object awakes.
 * awake() publishes the instance, keeps the object across scene loads and calls initPref(), which
 * loads the tables, then the records, then applies the daily resets. start() afterwards hands the
 * item table to ItemFactory. The static selections are shared by the whole process and live on
 * until resetStatics() clears them.
 */
#include "data/DataHolder.h"

#include "platform/core/Engine.h"

#include "data/DatePassHelper.h"
#include "enemies/EnemiesDefine.h"
#include "events/AchievementData.h"
#include "events/AchievementDefine.h"
#include "events/DailyGiftDefine.h"
#include "events/GrownGiftDefine.h"
#include "events/MissionData.h"
#include "events/MissionDefine.h"
#include "events/VideoGiftData.h"
#include "events/VipGiftDefine.h"
#include "items/CommonItemDefine.h"
#include "items/Inventory.h"
#include "items/ItemFactory.h"
#include "items/MainItemsDefine.h"
#include "items/NItemDefine.h"
#include "level/LevelData.h"
#include "level/TutorialData.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/input/Input.h"
#include "progression/PlayerData.h"
#include "progression/PlayerDefine.h"
#include "progression/SkillData.h"
#include "progression/SkillDefine.h"
#include "shop/ShopDefine.h"

DataHolder* DataHolder::instance_ = nullptr;
int DataHolder::selectedMap = 0;
int DataHolder::selectedlevel = 0;
int DataHolder::difficult = 0;
bool DataHolder::watchedVideoAddStat = false;
bool DataHolder::loadedPref = false;
bool DataHolder::showUpgradeItem = false;
bool DataHolder::showUpgradeSkill = false;

namespace {
// A record starts from its authored default, where the game ships one.
void withAuthoredDefault(DataModel& record) {
    // Records without an authored file keep the values they were constructed with.
    if (Resources::exists("data/" + record.typeName())) record.loadAuthored();
}
} // namespace

// Only creates the empty objects; nothing is read until initPref(), and levelDatas is filled there
// too.
DataHolder::DataHolder()
    : inventory(std::make_unique<Inventory>()), playerData(std::make_unique<PlayerData>()),
      nItemDefine(std::make_unique<NItemDefine>()), mainItemsDefine(std::make_unique<MainItemsDefine>()),
      missionDefine(std::make_unique<MissionDefine>()), missionData(std::make_unique<MissionData>()),
      achievementDefine(std::make_unique<AchievementDefine>()), achievementData(std::make_unique<AchievementData>()),
      skillData(std::make_unique<SkillData>()), skillDefine(std::make_unique<SkillDefine>()),
      videoGiftData(std::make_unique<VideoGiftData>()), playerDefine(std::make_unique<PlayerDefine>()),
      shopDefine(std::make_unique<Shop::ShopDefine>()), shopItemDefine(std::make_unique<Common::ItemDefine>()),
      dailyGiftDefine(std::make_unique<Event::DailyGiftDefine>()),
      vipGiftDefine(std::make_unique<Event::VipGiftDefine>()),
      grownGiftDefine(std::make_unique<Event::GrownGiftDefine>()),
      enemiesDefine(std::make_unique<EnemiesDefine>()), tutorialData(std::make_unique<TutorialData>()) {}

DataHolder::~DataHolder() {
    // The pointer is cleared only when it is still this object's, so an older holder destroyed
    // late does not wipe out a newer one that has taken over.
    if (instance_ == this) instance_ = nullptr;
}

DataHolder* DataHolder::Instance() {
    // Covers callers that come before awake() has run; when no holder is found the result is null
    // and the search is repeated on the next call.
    if (!instance_) instance_ = SceneManager::findObjectOfType<DataHolder>();
    return instance_;
}

// Returns the statics to their initial values but does not destroy the holder; Instance() may find
// the same object again afterwards.
void DataHolder::resetStatics() {
    instance_ = nullptr;
    selectedMap = 0;
    selectedlevel = 0;
    difficult = 0;
    watchedVideoAddStat = false;
    loadedPref = false;
    showUpgradeItem = false;
    showUpgradeSkill = false;
}

void DataHolder::awake() {
    instance_ = this;
    SceneManager::dontDestroyOnLoad(gameObject());
    initPref();
}

void DataHolder::start() { init(); }

// ItemFactory receives a raw pointer, while the table stays owned here.
void DataHolder::init() { ItemFactory::setCatalogue(mainItemsDefine.get()); }

void DataHolder::initPref() {
    Log::info("===============initPref");

    // The read-only design tables first: first-run records pick from them.
    mainItemsDefine->load();
    nItemDefine->load();
    shopItemDefine->load();
    missionDefine->load();
    achievementDefine->load();
    skillDefine->load();
    levelDatas = LevelData::loadAuthoredList();
    // These are the records that live in the player's store; a new one has to join this list to
    // get both its authored default and its saved state.
    DataModel* records[] = {playerData.get(),      inventory.get(),       skillData.get(),
                            videoGiftData.get(),   missionData.get(),     tutorialData.get(),
                            achievementData.get(), shopDefine.get(),      dailyGiftDefine.get(),
                            vipGiftDefine.get(),   grownGiftDefine.get(), playerDefine.get(),
                            enemiesDefine.get()};
    // Defaults go in before the store is read. With nothing stored, loadFromPref() runs
    // initFirstTime() and saves, so a record such as EnemiesDefine, whose initFirstTime() is
    // empty, stores its authored rows. In the other order the authored values would replace the
    // player's progress.
    for (DataModel* record : records) withAuthoredDefault(*record);

    for (DataModel* record : records) record->loadFromPref();
    for (auto& level : levelDatas) level->loadFromPref();

    using Format = DatePassHelper::DateFormat;
    // The daily steps come after the records are loaded, otherwise the stored copies would
    // overwrite what they change. Each has its own key, so the four are tracked apart from one
    // another.
    DatePassHelper::processIfNewDay(
        "VIDEOGIFT", Format::ddMMyyyy,
        [this] {
            videoGiftData->initFirstTime();
            videoGiftData->save();
        },
        nullptr, true);
    DatePassHelper::processIfNewDay(
        "MISSIONDAILY", Format::ddMMyyyy,
        [this] {
            missionData->initFirstTime();
            missionData->save();
        },
        nullptr, true);
    DatePassHelper::processIfNewDay(
        "STACKGIFT", Format::ddMMyyyy, [this] { playerData->refreshIapStackGift(); }, nullptr, true);
    DatePassHelper::processIfNewDay(
        "DAILYGIFT", Format::ddMMyyyy, [this] { playerData->unlockNextGiftDay(); }, nullptr, true);

    // Stats are recalculated once the records they may draw on are in place, and loadedPref is
    // raised last, so code that sees it true finds the loading finished.
    playerData->reCalStat();
    loadedPref = true;
}

void DataHolder::update() {
    // Developer aid (--dev only): space grants experience.
    if (Engine::developerAids() && Input::getKeyDown(KeyCode::Space)) playerData->addExp(10000);
}
