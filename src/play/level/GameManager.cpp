/*
 * Runs one level from its opening to victory. start pauses the run, launches the opening routine
 * and reads the level data into waves_; the routine lifts the pause later unless loading failed.
 * startGame then closes the doors around a turn, and checkGame takes a dead enemy and opens the
 * way onward or declares victory once the waves are cleared. The run names this object as its
 * host, and tutorialDone_ decides throughout whether the first-play path is taken.
 */
#include "play/level/GameManager.h"

#include <algorithm>
#include <exception>

#include "model/data/Announcements.h"
#include "model/data/GameConfig.h"
#include "model/data/NextLevelRequest.h"
#include "model/data/Notices.h"
#include "model/enemies/EnemiesDefine.h"
#include "model/holder/DataHolder.h"
#include "model/items/GetScrollItemById.h"
#include "model/level/LevelData.h"
#include "model/progression/PlayerData.h"
#include "model/progression/SkillData.h"
#include "model/settings/AudioSettings.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Resources.h"
#include "platform/core/Time.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "play/enemies/EnemiesPooling.h"
#include "play/enemies/Enemy.h"
#include "play/enemies/EnemyFactory.h"
#include "play/hero/Hero.h"
#include "play/level/BonusIconControl.h"
#include "play/level/Timer.h"
#include "play/pickups/ItemsDrop.h"
#include "play/pickups/MaterialItems.h"
#include "play/pickups/RubyEat.h"
#include "play/run/LevelSignals.h"
#include "play/world/CameraFollow.h"

GameManager* GameManager::current_ = nullptr;

namespace {

void show(GameObject* obj, bool on) {
    if (obj) obj->setActive(on);
}

// Sets y and z to zero as well, so it suits objects that stand on the ground line.
void placeAt(GameObject* obj, float x) {
    if (obj) obj->transform().setPosition({x, 0.0f, 0.0f});
}

// "turn1[3]" for the first member that names a kind without a definition row.
std::string unknownKind(const LevelData& data, const EnemiesDefine* table) {
    const std::pair<const char*, const std::vector<std::string>*> lists[] = {
        {"turn1", &data.turn1}, {"turn2", &data.turn2}, {"turn3", &data.turn3}, {"boss", &data.boss}};
    // The lists are flat with three entries to an enemy, the kind coming first, so the loop reads
    // indexes 0, 3, 6 and so on. An empty result means that each kind has a definition; without a
    // table the first kind found is reported.
    for (const auto& [name, list] : lists) {
        for (size_t i = 0; i < list->size(); i += 3) {
            const std::string& code = (*list)[i];
            if (!table || !table->getEnemies(code))
                return std::string(name) + "[" + std::to_string(i) + "] names unknown enemy kind \"" + code +
                       "\"";
        }
    }
    return {};
}

// A kind the pool cannot lend and whose resource cannot build it would leave its turn without enemies,
// and a turn without enemies never ends.
std::string unbuildableKind(const LevelData& data) {
    // The pool is asked first, and only a kind it cannot supply is put through the factory's
    // check. The exception text goes to the log, while the player gets the shorter message.
    EnemiesPooling* pool = EnemiesPooling::current();
    for (const std::string& code : data.enemyCodes()) {
        if (pool && pool->getEnemy(code)) continue;
        try {
            EnemyFactory::validate(code);
        } catch (const std::exception& e) {
            Log::error(std::string("enemy kind ") + code + ": " + e.what());
            return "enemy kind \"" + code + "\" cannot be built";
        }
    }
    return {};
}

} // namespace

// The run learns its host at construction, so objects sharing it can reach the controller before
// awake.
GameManager::GameManager() {
    run_->setHost(this);
}

GameManager::~GameManager() {
    // Pooled enemies may keep the run; they must not reach a controller that is gone.
    run_->setHost(nullptr);
    if (current_ == this) current_ = nullptr;
}

void GameManager::awake() {
    // The first controller keeps the place. The listener below compares against it, so a second
    // controller does not act on the same video reward.
    if (!current_) current_ = this;
    videoListener_ = Announcements::get().continueVideoRewarded.connect([this] {
        if (current_ == this) continues_.watchVideoSuccess();
    });
    if (parts_.bgAudio) {
        parts_.bgAudio->setVolume(AudioSettings::music());
        parts_.bgAudio->play();
    }
    // checkGame stores 1 under this key when the tutorial's turn is cleared, which makes the next
    // load of the scene an ordinary level.
    tutorialDone_ = PlayerPrefs::getInt("theFirstGamePlay") != 0;
    show(parts_.tutorialGroup, !tutorialDone_);
    isTestGame_ = false;
}

void GameManager::start() {
    // The run is this controller's own, so it starts empty; only the opening pauses it.
    run_->setGamePaused(true);
    waves_.reset();
    isHeroDyingOut_ = false;
    NextLevelRequest::clear();

    // The routine waits 1.6 seconds in all before it looks at levelBroken_, by which time the
    // reading below has set it if the level is bad.
    startRoutine(openingRoutine());

    DataHolder* holder = DataHolder::current();
    // Must be set before the level is read, because the check for unknown kinds looks them up in
    // this table.
    listEnemies_ = holder ? holder->enemiesDefine() : nullptr;
    readLevelDataPooling();

    if (holder && holder->skillData()) {
        percentDropMaterial_ = holder->skillData()->getEffectASkill("ADD-MAT");
        GameConfig::setAddGoldDropBase(holder->skillData()->getEffectASkill("ADD-GOLD"));
        GameConfig::setAddExpDropBase(holder->skillData()->getEffectASkill("ADD-EXP"));
    }
    if (holder && holder->playerData()) levelHeroBefore_ = holder->playerData()->level();

    if (BonusIconControl* icons = BonusIconControl::current())
        icons->showDropBonuses(GameConfig::addGoldDropBase() > 0, GameConfig::addExpDropBase() > 0,
                               percentDropMaterial_ > 0);
}

Routine GameManager::openingRoutine() {
    SkillData* skills = DataHolder::current() ? DataHolder::current()->skillData() : nullptr;
    // The first level lends the hero its skills so the overlay can show every button.
    skillBar_.setUp(skills, !tutorialDone_);
    if (!tutorialDone_) {
        if (parts_.hero) parts_.hero->setNumSkillActive(1);
        // With an attack of 50, skill 2 is lent 100 and skill 3 is lent 150.
        run_->setDamageSkill2(2 * run_->damageAtt());
        run_->setDamageSkill3(3 * run_->damageAtt());
        // Kept as the values a power-up restores, or the lent skills would hit for nothing afterwards.
        if (parts_.hero) {
            parts_.hero->dameSkill = run_->damageSkill2();
            parts_.hero->dameSkillOrb = run_->damageSkill3();
        }
    }
    co_await WaitForSeconds{1.0f};

    show(parts_.loadFake, false);
    co_await WaitForSeconds{0.1f};

    if (parts_.hero) parts_.hero->heroStart();
    co_await WaitForSeconds{0.5f};

    // A level that could not be loaded stays paused under its message.
    if (levelBroken_) co_return;
    if (tutorialDone_) {
        show(parts_.hand, true);
        LevelSignals::get().wayOpened.emit();
    } else {
        show(parts_.hand, false);
        show(parts_.mapTurnObj, false);
    }
    run_->setGamePaused(false);
    if (tutorialDone_ && Timer::current()) Timer::current()->startTimeCountDown();
}

// Gives back the level only when it has loaded and all its enemies are known and can be supplied.
// On failure it has already logged the reason and posted the notice, so the caller just has to
// stop on null.
std::unique_ptr<LevelData> GameManager::loadLevelResource(const std::string& path) {
    auto data = std::make_unique<LevelData>();
    const std::string prefix = "GameData/LevelData/";
    // Cuts by length without comparing, so the path must begin with the prefix.
    // "GameData/LevelData/2-7" leaves "2-7", which is loaded as map 2, level 7.
    const std::string code = path.substr(prefix.size());
    const auto dash = code.find('-');
    try {
        if (dash == std::string::npos) throw ContentError(path + ": not a level name");
        data = LevelData::load(std::stoi(code.substr(0, dash)), std::stoi(code.substr(dash + 1)));
    } catch (const std::exception& e) {
        Log::error(std::string("level data ") + path + ": " + e.what());
        const std::string what = e.what();
        // The log gets the whole error, the notice only the part from "member " on. An error
        // ending in "member boss is empty" adds " (member boss is empty)", and one without that
        // word adds nothing.
        const auto member = what.find("member ");
        showLevelMissing(member == std::string::npos ? "" : " (" + what.substr(member) + ")");
        return nullptr;
    }
    std::string bad = unknownKind(*data, listEnemies_);
    // Runs only when the kinds are all defined, so the notice names the first problem found.
    if (bad.empty()) bad = unbuildableKind(*data);
    if (!bad.empty()) {
        Log::error("level data " + path + ": " + bad);
        showLevelMissing(" (" + bad + ")");
        return nullptr;
    }
    return data;
}

// Sets the flag that stops the opening routine from lifting the pause, then leaves the player a
// notice whose action loads the main menu.
void GameManager::showLevelMissing(const std::string& detail) {
    levelBroken_ = true;
    run_->setGamePaused(true);
    Notices::post({levelMissingText + run_->levelName() + detail, "", "", [this] { loadScene("MainMenu"); }});
}

void GameManager::readLevelDataPooling() {
    // Set before loading, since showLevelMissing puts this name into its message.
    run_->setLevelName(std::to_string(DataHolder::selectedMap()) + "-" +
                       std::to_string(DataHolder::selectedLevel()));
    std::string path = "GameData/LevelData/" + run_->levelName();
    if (isTestGame_) {
        run_->setLevelName("1-1");
        run_->setGamePaused(false);
        path = "GameData/LevelData/1-1";
    }

    std::unique_ptr<LevelData> data = loadLevelResource(path);
    if (!data) return;

    // The level is turned into text only if someone listens, which spares the work otherwise.
    if (LevelSignals::get().levelDataRead.listenerCount() > 0) {
        std::string text = "select map : " + std::to_string(DataHolder::selectedMap()) + "\n";
        text += "select level : " + std::to_string(DataHolder::selectedLevel()) + "\n";
        text += data->toJson();
        LevelSignals::get().levelDataRead.emit(text);
    }

    if (EnemiesPooling* pool = EnemiesPooling::current()) pool->resetItemDrop();

    itemCode_.clear();
    const auto& scrolls = GetScrollItemById::table();
    // Ids missing from the table are skipped. An id listed twice is entered twice and so gets
    // twice the chance in instanceItem.
    for (int id : data->scroll) {
        auto it = scrolls.find(id);
        if (it != scrolls.end()) itemCode_.push_back(it->second);
    }

    waves_.prepare(*data);
}

void GameManager::startGame() {
    // Comes first because the signal, the music, the doors and the marker below all depend on the
    // turn number read after it.
    waves_.beginTurn();
    const int numGame = waves_.numGame();
    show(parts_.hand, false);
    LevelSignals::get().turnStarted.emit(numGame);
    waves_.sendAfter(0.0f);
    show(parts_.boxGameStart, false);
    show(parts_.doorLeft, true);
    show(parts_.doorRight, true);

    struct TurnLayout {
        float zoneLeft, doorLeftX, doorRightX;
        const char* marker;
    };
    // Neighbouring turns share a door position: turn 1 lies between -5.5 and 22.5, turn 2 between
    // 22.5 and 50.5. The camera's left limit is 7.5 past the left door each time.
    static constexpr TurnLayout layouts[] = {
        {2.0f, -5.5f, 22.5f, "point1"}, {30.0f, 22.5f, 50.5f, "point2"}, {58.0f, 50.5f, 78.5f, "point3"}};
    // Protects the table lookup. A turn number outside 1 to 3 skips the placement and the
    // countTurn call as well.
    if (numGame < 1 || numGame > 3) return;
    const TurnLayout& layout = layouts[numGame - 1];
    playAudio(parts_.ui_start);
    // Turn 1 has no entry here and keeps the music that awake started.
    if (numGame == 2 && !isHeroDyingOut_) playMusic(parts_._audioBgTurn2);
    if (numGame == 3 && !isHeroDyingOut_) playMusic(parts_._audioBgTurn3);
    if (parts_.cam) parts_.cam->setZoneLeft(layout.zoneLeft);
    placeAt(parts_.doorLeft, layout.doorLeftX);
    placeAt(parts_.doorRight, layout.doorRightX);
    if (parts_.pointAnimator) parts_.pointAnimator->play(layout.marker);

    waves_.countTurn();
}

// Hides the doors and sets out the trigger for the next turn. Only the right camera limit moves,
// so the hero can be followed across the gap; startGame pulls up the left one once the trigger is
// reached.
void GameManager::openTheWay(float triggerX, float limit) {
    show(parts_.hand, true);
    LevelSignals::get().wayOpened.emit();
    show(parts_.doorLeft, false);
    show(parts_.doorRight, false);
    show(parts_.boxGameStart, true);
    placeAt(parts_.boxGameStart, triggerX);
    if (parts_.cam) parts_.cam->setZoneRight(limit);
}

void GameManager::checkGame(Enemy* dead) {
    // Read before the enemy is taken out of play, as the ruby may drop there later. A null enemy
    // counts as x 0.
    const float deadX = dead ? dead->gameObject().transform().position().x : 0.0f;
    waves_.removeFromPlay(dead);

    if (waves_.turnCleared(1)) {
        if (tutorialDone_) {
            // The trigger stands 11 past the door at 22.5, and the camera limit lies 8 short of
            // the next one at 50.5. The numbers for turn 3 keep the same distances.
            openTheWay(33.5f, 42.5f);
        } else {
            // The tutorial ends here without opening the way, so the hero gets no second turn
            // until the scene is loaded again.
            PlayerPrefs::setInt("theFirstGamePlay", 1);
            if (Timer::current()) Timer::current()->endTimeCountDown();
            startRoutine(tutorialEnding());
        }
    } else if (waves_.turnCleared(2)) {
        openTheWay(61.5f, 70.5f);
        if (waves_.nothingAfterTurn2()) gameVictory();
    }
    if (waves_.levelCleared()) gameVictory();

    if (tutorialDone_) {
        rd_ = Random::range(0, 100);
        // A roll below the base percentage drops a ruby, so a base of 0 drops none. canEat marks
        // one already lying out; the first idle one is used, and if all are out nothing drops.
        if (rd_ < GameConfig::percentRubyDropBase()) {
            for (RubyEat* ruby : parts_._rubies) {
                if (ruby && !ruby->canEat()) {
                    ruby->onReady(deadX);
                    break;
                }
            }
        }
    }

    // Comes after the clear checks, so they judge the field as the death left it.
    waves_.refill();
}

void GameManager::bossArrived() {
    show(parts_.mapTurnObj, false);
    show(parts_.BossInfoObj, true);
}

Routine GameManager::tutorialEnding() {
    Time::setTimeScale(0.5f);
    co_await WaitForSeconds{2.0f};
    // Normal speed is restored before the notice, because the time scale is global and would
    // otherwise carry over into the reloaded scene.
    Time::setTimeScale(1.0f);
    Notices::post({tutorialEndText, "", "", [this] { loadScene("GamePlay"); }});
}

// Does nothing while sound is off. All these effects share one source, so each call replaces the
// clip set before it.
void GameManager::playAudio(const Clip& clip) {
    if (AudioSettings::sound() <= 0.0f || !parts_._audio) return;
    if (parts_._audio->volume() != AudioSettings::sound()) parts_._audio->setVolume(AudioSettings::sound());
    parts_._audio->setClip(clip);
    parts_._audio->play();
}

// Leaves the volume alone; awake has set it from the music setting.
void GameManager::playMusic(const Clip& clip) {
    if (!parts_.bgAudio) return;
    parts_.bgAudio->setClip(clip);
    parts_.bgAudio->play();
}

void GameManager::stopMusic() {
    if (parts_.bgAudio) parts_.bgAudio->stop();
}

// Takes the first drop object not already lying out and gives it a random code from the level's
// scrolls. With all of them out, or in the tutorial, the drop is lost.
void GameManager::instanceItem(float x) {
    if (!tutorialDone_ || itemCode_.empty()) return;
    for (ItemsDrop* drop : parts_._itemsDrop) {
        if (drop && !drop->canEat()) {
            const std::string& code = itemCode_[Random::range(0, static_cast<int>(itemCode_.size()))];
            drop->onShow(code, x);
            return;
        }
    }
}

// Reuses idle objects in the same way, but the caller chooses the material and the count.
void GameManager::instanceMaterial(int code, int count, float x) {
    if (!tutorialDone_) return;
    for (MaterialItems* material : parts_._materials) {
        if (material && !material->canEat()) {
            material->onShow(code, count, x);
            return;
        }
    }
}
