#include "model/holder/DataHolder.h"

#include <algorithm>
#include <functional>

#include "model/data/DatePassHelper.h"
#include "model/enemies/EnemiesDefine.h"
#include "model/progression/AchievementData.h"
#include "model/events/AchievementDefine.h"
#include "model/events/DailyGiftDefine.h"
#include "model/events/GrownGiftDefine.h"
#include "model/progression/MissionData.h"
#include "model/events/MissionDefine.h"
#include "model/events/VideoGiftData.h"
#include "model/events/VipGiftDefine.h"
#include "model/items/CommonItemDefine.h"
#include "model/progression/Inventory.h"
#include "model/progression/ItemFactory.h"
#include "model/items/MainItemsDefine.h"
#include "model/items/NItemDefine.h"
#include "model/level/LevelData.h"
#include "model/level/TutorialData.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/PrefsTransaction.h"
#include "model/progression/PlayerData.h"
#include "model/progression/PlayerDefine.h"
#include "model/progression/SkillData.h"
#include "model/progression/SkillDefine.h"
#include "model/shop/ShopDefine.h"

DataHolder* DataHolder::current_ = nullptr;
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
    if (Resources::exists("data/" + record.typeName())) record.loadAuthored();
}
} // namespace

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
      enemiesDefine(std::make_unique<EnemiesDefine>()), tutorialData(std::make_unique<TutorialData>()) {
    records_ = {inventory.get(),        playerData.get(),       nItemDefine.get(),       mainItemsDefine.get(),
                missionDefine.get(),    missionData.get(),      achievementDefine.get(), achievementData.get(),
                skillData.get(),        skillDefine.get(),      videoGiftData.get(),     playerDefine.get(),
                shopDefine.get(),       shopItemDefine.get(),   dailyGiftDefine.get(),   vipGiftDefine.get(),
                grownGiftDefine.get(),  enemiesDefine.get(),    tutorialData.get()};
    Records::setFinder([]() -> const Records::Parts* {
        DataHolder* holder = DataHolder::current();
        return holder != nullptr ? &holder->records() : nullptr;
    });
}

DataHolder::~DataHolder() {
    if (current_ == this) current_ = nullptr;
}

DataHolder* DataHolder::current() {
    if (!current_) current_ = SceneManager::findObjectOfType<DataHolder>();
    return current_;
}

void DataHolder::resetStatics() {
    current_ = nullptr;
    selectedMap = 0;
    selectedlevel = 0;
    difficult = 0;
    watchedVideoAddStat = false;
    loadedPref = false;
    showUpgradeItem = false;
    showUpgradeSkill = false;
}

void DataHolder::awake() {
    current_ = this;
    SceneManager::dontDestroyOnLoad(gameObject());
    // An action that failed half-way is undone in the store; the records must not keep its half either.
    PrefsTransaction::setRollbackListener([](const std::vector<std::string>& keys) {
        if (current_) current_->reloadRecords(keys);
    });
    initPref();
}

std::vector<std::pair<std::string, DataModel*>> DataHolder::storedRecords() {
    std::vector<std::pair<std::string, DataModel*>> out;
    for (DataModel* record : startUpRecords())
        out.emplace_back(record->typeName(), record);
    for (auto& level : levelDatas)
        out.emplace_back("LevelData" + level->code, level.get());
    return out;
}

std::vector<DataModel*> DataHolder::startUpRecords() {
    return {playerData.get(),      inventory.get(),     skillData.get(),       videoGiftData.get(),
            missionData.get(),     tutorialData.get(),  achievementData.get(), shopDefine.get(),
            dailyGiftDefine.get(), vipGiftDefine.get(), grownGiftDefine.get(), playerDefine.get(),
            enemiesDefine.get()};
}

void DataHolder::reloadRecords(const std::vector<std::string>& keys) {
    for (auto& [key, record] : storedRecords()) {
        if (!std::binary_search(keys.begin(), keys.end(), key)) continue;
        const std::string text = PlayerPrefs::getString(key);
        RecordJson::Parsed parsed = RecordJson::parseObject(text);
        if (text.empty() || !parsed.error.empty()) {
            // Only a first start can roll a record back to nothing; that start failed as a whole.
            Log::warning("record " + key + " has no stored state after a rollback; kept as it is");
            continue;
        }
        // Records are always written whole, so every field comes back.
        RecordJson::read(*record, parsed.value);
    }
}

void DataHolder::start() { init(); }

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
    const std::vector<DataModel*> records = startUpRecords();
    for (DataModel* record : records) withAuthoredDefault(*record);

    // One transaction for the whole start-up: a first start, a restarted record or a new day is stored
    // whole or not at all, and a start cut short runs again in full next time.
    PrefsTransaction startUp;

    for (DataModel* record : records) record->loadFromPref();
    for (auto& level : levelDatas) level->loadFromPref();

    // Each reset goes with its date: a gift is never granted twice for one day, nor a day lost.
    auto daily = [](const char* key, const std::function<void()>& action) {
        PrefsTransaction reset;
        DatePassHelper::processIfNewDay(key, DatePassHelper::DateFormat::ddMMyyyy, action, nullptr, true);
    };
    daily("VIDEOGIFT", [this] {
        videoGiftData->initFirstTime();
        videoGiftData->save();
    });
    daily("MISSIONDAILY", [this] {
        missionData->initFirstTime();
        missionData->save();
    });
    daily("STACKGIFT", [this] {
        playerData->refreshIapStackGift();
        // Some branches leave the save to the stat recalculation; the reset must be stored with its date.
        playerData->save();
    });
    daily("DAILYGIFT", [this] { playerData->unlockNextGiftDay(); });

    playerData->reCalStat();
    loadedPref = true;
}

void DataHolder::update() {
    // Developer aid (--dev only): space grants experience.
    if (Engine::developerAids() && Input::getKeyDown(KeyCode::Space)) playerData->addExp(10000);
}
