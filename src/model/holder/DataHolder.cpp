#include "model/holder/DataHolder.h"

#include <algorithm>
#include <functional>

#include "model/data/DatePassHelper.h"
#include "model/enemies/EnemiesDefine.h"
#include "model/events/AchievementDefine.h"
#include "model/events/DailyGiftDefine.h"
#include "model/events/GrownGiftDefine.h"
#include "model/events/MissionDefine.h"
#include "model/events/VideoGiftData.h"
#include "model/events/VideoGiftDefine.h"
#include "model/events/VipGiftDefine.h"
#include "model/items/CommonItemDefine.h"
#include "model/items/MainItemsDefine.h"
#include "model/items/NItemDefine.h"
#include "model/level/LevelData.h"
#include "model/level/TutorialData.h"
#include "model/progression/AchievementData.h"
#include "model/progression/Inventory.h"
#include "model/progression/ItemFactory.h"
#include "model/progression/MissionData.h"
#include "model/progression/PlayerData.h"
#include "model/progression/PlayerDefine.h"
#include "model/progression/SkillData.h"
#include "model/progression/SkillDefine.h"
#include "model/shop/ShopDefine.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/PrefsTransaction.h"

DataHolder* DataHolder::current_ = nullptr;
int DataHolder::selectedMap_ = 0;
int DataHolder::selectedLevel_ = 0;
int DataHolder::difficulty_ = 0;
bool DataHolder::watchedVideoAddStat_ = false;
bool DataHolder::loadedPref_ = false;
bool DataHolder::showUpgradeItem_ = false;
bool DataHolder::showUpgradeSkill_ = false;

namespace {
// True when the stored text of a record is exactly what the game writes for it (so it holds every member)
// and every member fits: the record is then read from it in full, and its authored default, which the
// stored text would overwrite member by member, is never needed. Reading leaves no trace when it fails:
// the authored default and the stored text are then read in the usual order and overwrite what it set.
bool readWholeStoredCopy(DataModel& record) {
    const std::string text = PlayerPrefs::getString(record.typeName());
    if (text.empty()) return false;
    const JsonDocument parsed = RecordJson::parseDocument(text);
    if (!parsed.error().empty()) return false;
    return RecordJson::read(record, parsed).empty() && record.toJson() == text;
}

// A later start takes a level from its stored copy alone when that copy is exactly the text the game
// writes (so no member is missing) and passes the level checks; the level's file is then read only when
// the level opens, and a broken one is reported there. Anything else goes the long way, file first.
std::unique_ptr<LevelData> storedLevel(int map, int level) {
    const std::string code = std::to_string(map) + "-" + std::to_string(level);
    const std::string key = "LevelData" + code;
    const std::string text = PlayerPrefs::getString(key);
    if (text.empty()) return nullptr;
    try {
        std::unique_ptr<LevelData> data = LevelData::fromText(text, "stored " + key, code);
        if (data->toJson() == text) return data;
    } catch (const ContentError&) {
        // Read again after the file, where the copy is kept aside and the authored level used.
    }
    return nullptr;
}

// Fills levels with every level in play order: from its whole stored copy, else from its file. Returns
// those read from their files, whose stored copies are still to be read. A broken file read here must not
// keep the game from starting: it is reported, and again when someone tries to play that level.
std::vector<LevelData*> readLevels(std::vector<std::unique_ptr<LevelData>>& levels) {
    levels.clear();
    std::vector<LevelData*> fromFile;
    for (int map = 1; map <= LevelData::mapCount; ++map) {
        for (int level = 1; level <= LevelData::levelsPerMap; ++level) {
            if (auto stored = storedLevel(map, level)) {
                levels.push_back(std::move(stored));
                continue;
            }
            try {
                levels.push_back(LevelData::load(map, level));
                fromFile.push_back(levels.back().get());
            } catch (const ContentError& e) {
                Log::error(e.what());
            }
        }
    }
    return fromFile;
}

bool everyLevelStored() {
    for (int map = 1; map <= LevelData::mapCount; ++map) {
        for (int level = 1; level <= LevelData::levelsPerMap; ++level) {
            if (!PlayerPrefs::hasKey("LevelData" + std::to_string(map) + "-" + std::to_string(level)))
                return false;
        }
    }
    return true;
}
} // namespace

const std::vector<std::unique_ptr<LevelData>>& DataHolder::levelDatas() const {
    if (levelsPending_) {
        levelsPending_ = false;
        for (LevelData* level : readLevels(levelDatas_))
            level->loadFromPref();
    }
    return levelDatas_;
}

DataHolder::DataHolder()
    : inventory_(std::make_unique<Inventory>()), playerData_(std::make_unique<PlayerData>()),
      nItemDefine_(std::make_unique<NItemDefine>()), mainItemsDefine_(std::make_unique<MainItemsDefine>()),
      missionDefine_(std::make_unique<MissionDefine>()), missionData_(std::make_unique<MissionData>()),
      achievementDefine_(std::make_unique<AchievementDefine>()),
      achievementData_(std::make_unique<AchievementData>()), skillData_(std::make_unique<SkillData>()),
      skillDefine_(std::make_unique<SkillDefine>()), videoGiftData_(std::make_unique<VideoGiftData>()),
      playerDefine_(std::make_unique<PlayerDefine>()), shopDefine_(std::make_unique<Shop::ShopDefine>()),
      shopItemDefine_(std::make_unique<Common::ItemDefine>()),
      dailyGiftDefine_(std::make_unique<Event::DailyGiftDefine>()),
      vipGiftDefine_(std::make_unique<Event::VipGiftDefine>()),
      grownGiftDefine_(std::make_unique<Event::GrownGiftDefine>()),
      videoGiftDefine_(std::make_unique<Event::VideoGiftDefine>()),
      enemiesDefine_(std::make_unique<EnemiesDefine>()), tutorialData_(std::make_unique<TutorialData>()) {
    records_ = {
        inventory_.get(),       playerData_.get(),     nItemDefine_.get(),       mainItemsDefine_.get(),
        missionDefine_.get(),   missionData_.get(),    achievementDefine_.get(), achievementData_.get(),
        skillData_.get(),       skillDefine_.get(),    videoGiftData_.get(),     playerDefine_.get(),
        shopDefine_.get(),      shopItemDefine_.get(), dailyGiftDefine_.get(),   vipGiftDefine_.get(),
        grownGiftDefine_.get(), enemiesDefine_.get(),  tutorialData_.get()};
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
    selectedMap_ = 0;
    selectedLevel_ = 0;
    difficulty_ = 0;
    watchedVideoAddStat_ = false;
    loadedPref_ = false;
    showUpgradeItem_ = false;
    showUpgradeSkill_ = false;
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
    for (auto& level : levelDatas_)
        out.emplace_back("LevelData" + level->code, level.get());
    return out;
}

std::vector<DataModel*> DataHolder::startUpRecords() {
    return {playerData_.get(),      inventory_.get(),     skillData_.get(),       videoGiftData_.get(),
            missionData_.get(),     tutorialData_.get(),  achievementData_.get(), shopDefine_.get(),
            dailyGiftDefine_.get(), vipGiftDefine_.get(), grownGiftDefine_.get(), playerDefine_.get(),
            enemiesDefine_.get()};
}

void DataHolder::reloadRecords(const std::vector<std::string>& keys) {
    for (auto& [key, record] : storedRecords()) {
        if (!std::binary_search(keys.begin(), keys.end(), key)) continue;
        const std::string text = PlayerPrefs::getString(key);
        const JsonDocument parsed = RecordJson::parseDocument(text);
        if (text.empty() || !parsed.error().empty()) {
            // Only a first start can roll a record back to nothing; that start failed as a whole.
            Log::warning("record " + key + " has no stored state after a rollback; kept as it is");
            continue;
        }
        // Records are always written whole, so every field comes back.
        RecordJson::read(*record, parsed);
    }
}

void DataHolder::start() {
    init();
}

void DataHolder::init() {
    ItemFactory::setCatalogue(mainItemsDefine_.get());
}

void DataHolder::initPref() {
    Log::info("===============initPref");

    // The read-only design tables first: first-run records pick from them.
    mainItemsDefine_->load();
    nItemDefine_->load();
    shopItemDefine_->load();
    missionDefine_->load();
    achievementDefine_->load();
    skillDefine_->load();
    videoGiftDefine_->load();
    backdrops_.load(LevelData::mapCount, Resources::root() / "art");
    // A first start stores every level; a later one reads them when they are first asked for.
    levelsPending_ = everyLevelStored();
    const std::vector<LevelData*> levelsFromFile =
        levelsPending_ ? std::vector<LevelData*>() : readLevels(levelDatas_);
    const std::vector<DataModel*> records = startUpRecords();
    // A record starts from its authored default, where the game ships one, unless its stored text alone
    // makes it whole. A record whose loading does more than read its stored text (the enemy table checks its
    // authored table, the inventory drops unknown codes) always goes the usual way.
    const std::vector<const DataModel*> usualWay = {enemiesDefine_.get(), inventory_.get()};
    std::vector<DataModel*> toLoad;
    for (DataModel* record : records) {
        const bool authored = Resources::exists("data/" + record->typeName());
        if (authored && std::find(usualWay.begin(), usualWay.end(), record) == usualWay.end() &&
            readWholeStoredCopy(*record))
            continue;
        if (authored) record->loadAuthored();
        toLoad.push_back(record);
    }

    // One transaction for the whole start-up: a first start, a restarted record or a new day is stored
    // whole or not at all, and a start cut short runs again in full next time.
    PrefsTransaction startUp;

    for (DataModel* record : toLoad)
        record->loadFromPref();
    for (LevelData* level : levelsFromFile)
        level->loadFromPref();

    // Each reset goes with its date: a gift is never granted twice for one day, nor a day lost.
    auto daily = [](const char* key, const std::function<void()>& action) {
        PrefsTransaction reset;
        DatePassHelper::processIfNewDay(key, DatePassHelper::DateFormat::ddMMyyyy, action, nullptr, true);
    };
    daily("VIDEOGIFT", [this] {
        videoGiftData_->initFirstTime();
        videoGiftData_->save();
    });
    daily("MISSIONDAILY", [this] {
        missionData_->initFirstTime();
        missionData_->save();
    });
    daily("STACKGIFT", [this] {
        playerData_->refreshIapStackGift();
        // Some branches leave the save to the stat recalculation; the reset must be stored with its date.
        playerData_->save();
    });
    daily("DAILYGIFT", [this] { playerData_->unlockNextGiftDay(); });

    playerData_->reCalStat();
    loadedPref_ = true;
}

void DataHolder::update() {
    // Developer aid (--dev only): space grants experience.
    if (Engine::developerAids() && Input::getKeyDown(KeyCode::Space)) playerData_->addExp(10000);
}
