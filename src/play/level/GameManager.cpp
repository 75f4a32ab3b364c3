#include "play/level/GameManager.h"

#include <algorithm>
#include <exception>

#include "model/holder/DataHolder.h"
#include "model/data/GameConfig.h"
#include "model/settings/AudioSettings.h"
#include "model/data/GameSave.h"
#include "play/enemies/Enemy.h"
#include "model/enemies/EnemiesDefine.h"
#include "play/enemies/EnemiesPooling.h"
#include "play/enemies/EnemyFactory.h"
#include "play/pickups/ItemsDrop.h"
#include "play/pickups/MaterialItems.h"
#include "play/pickups/RubyEat.h"
#include "model/items/GetScrollItemById.h"
#include "play/level/BonusIconControl.h"
#include "play/hero/ButtonTimeCountDown.h"
#include "play/level/CameraFollow.h"
#include "play/hero/Hero.h"
#include "model/level/LevelData.h"
#include "model/data/Announcements.h"
#include "play/level/LevelSignals.h"
#include "play/level/Timer.h"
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
#include "model/progression/PlayerData.h"
#include "model/progression/SkillData.h"
#include "model/data/Notices.h"

GameManager* GameManager::current_ = nullptr;
int GameManager::numGame = 0;

namespace {

void show(GameObject* obj, bool on) {
    if (obj) obj->setActive(on);
}

void placeAt(GameObject* obj, float x) {
    if (obj) obj->transform().setPosition({x, 0.0f, 0.0f});
}

// "turn1[3]" for the first member that names a kind without a definition row.
std::string unknownKind(const LevelData& data, const EnemiesDefine* table) {
    const std::pair<const char*, const std::vector<std::string>*> lists[] = {
        {"turn1", &data.turn1}, {"turn2", &data.turn2}, {"turn3", &data.turn3}, {"boss", &data.boss}};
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

GameManager::GameManager() = default;

GameManager::~GameManager() {
    if (current_ == this) current_ = nullptr;
}

void GameManager::awake() {
    if (!current_) current_ = this;
    videoListener_ = Announcements::get().continueVideoRewarded.connect([this] {
        if (current_ == this) watchVideoSuccess();
    });
    if (bgAudio) {
        bgAudio->setVolume(AudioSettings::music());
        bgAudio->play();
    }
    tutorialDone = PlayerPrefs::getInt("theFirstGamePlay") != 0;
    show(tutorialGroup, !tutorialDone);
    isTestGame = false;
}

void GameManager::start() {
    GameSave::gamePaused = true;
    GameSave::endGame = false;
    GameSave::getCoin = 0;
    GameSave::getExp = 0;
    GameSave::getRuby = 0;
    numGame = 0;
    isHeroDyingOut = false;
    hadBoss = false;
    GameSave::isNextGame = false;
    GameSave::resetItemEat();

    startRoutine(openingRoutine());

    DataHolder* holder = DataHolder::current();
    listEnemies = holder ? holder->enemiesDefine() : nullptr;
    readLevelDataPooling();

    if (holder && holder->skillData()) {
        percentDropMaterial = holder->skillData()->getEffectASkill("ADD-MAT");
        GameConfig::setAddGoldDropBase(holder->skillData()->getEffectASkill("ADD-GOLD"));
        GameConfig::setAddExpDropBase(holder->skillData()->getEffectASkill("ADD-EXP"));
    }
    if (holder && holder->playerData()) levelHeroBefore = holder->playerData()->level();

    if (BonusIconControl* icons = BonusIconControl::current()) {
        if (GameConfig::addGoldDropBase() > 0) show(icons->coin, true);
        if (GameConfig::addExpDropBase() > 0) show(icons->exp, true);
        if (percentDropMaterial > 0) show(icons->mar, true);
    }
}

void GameManager::setupSkillButton(int index, bool usable, int sprite) {
    ButtonTimeCountDown* btn = btnTimeCountDowns[index];
    if (!btn) return;
    btn->setUsable(usable);
    if (Button* b = btn->gameObject().getComponent<Button>()) b->setInteractable(usable);
    if (usable && sprite >= 0 && sprite < static_cast<int>(spr_button.size())) {
        if (Image* image = btn->gameObject().getComponent<Image>()) image->setSprite(spr_button[sprite]);
    }
}

Routine GameManager::openingRoutine() {
    SkillData* skills = DataHolder::current() ? DataHolder::current()->skillData() : nullptr;
    auto learned = [skills](const char* code) { return skills && skills->isLearedSkill(code); };
    setupSkillButton(spinButton, learned("TORNADO"), 4);
    setupSkillButton(punchButton, learned("FAST-PUNCH"), 0);
    const int beam = hero ? hero->numSkillActive() : 0;
    setupSkillButton(beamButton, beam != 0, beam);
    setupSkillButton(petButton, learned("SUMMON"), 5);
    setupSkillButton(powerUpButton, true, -1);
    if (!tutorialDone) {
        // The first level lends the hero its skills so the overlay can show every button.
        setupSkillButton(spinButton, true, 4);
        setupSkillButton(punchButton, true, 0);
        setupSkillButton(beamButton, true, 1);
        if (hero) hero->setNumSkillActive(1);
        GameSave::damageSkill2 = 2 * GameSave::damageAtt;
        GameSave::damageSkill3 = 3 * GameSave::damageAtt;
        // Kept as the values a power-up restores, or the lent skills would hit for nothing afterwards.
        if (hero) {
            hero->dameSkill = GameSave::damageSkill2;
            hero->dameSkillOrb = GameSave::damageSkill3;
        }
    }
    co_await WaitForSeconds{1.0f};

    show(loadFake, false);
    co_await WaitForSeconds{0.1f};

    if (hero) hero->heroStart();
    co_await WaitForSeconds{0.5f};

    // A level that could not be loaded stays paused under its message.
    if (levelBroken_) co_return;
    if (tutorialDone) {
        show(hand, true);
    } else {
        show(hand, false);
        show(mapTurnObj, false);
    }
    GameSave::gamePaused = false;
    if (tutorialDone && Timer::current()) Timer::current()->startTimeCountDown();
}

std::unique_ptr<LevelData> GameManager::loadLevelResource(const std::string& path) {
    auto data = std::make_unique<LevelData>();
    const std::string prefix = "GameData/LevelData/";
    const std::string code = path.substr(prefix.size());
    const auto dash = code.find('-');
    try {
        if (dash == std::string::npos) throw ContentError(path + ": not a level name");
        data = LevelData::load(std::stoi(code.substr(0, dash)), std::stoi(code.substr(dash + 1)));
    } catch (const std::exception& e) {
        Log::error(std::string("level data ") + path + ": " + e.what());
        const std::string what = e.what();
        const auto member = what.find("member ");
        showLevelMissing(member == std::string::npos ? "" : " (" + what.substr(member) + ")");
        return nullptr;
    }
    std::string bad = unknownKind(*data, listEnemies);
    if (bad.empty()) bad = unbuildableKind(*data);
    if (!bad.empty()) {
        Log::error("level data " + path + ": " + bad);
        showLevelMissing(" (" + bad + ")");
        return nullptr;
    }
    return data;
}

void GameManager::showLevelMissing(const std::string& detail) {
    levelBroken_ = true;
    GameSave::gamePaused = true;
    Notices::post({levelMissingText + GameSave::levelName + detail, "", "", [this] { loadScene("MainMenu"); }});
}

void GameManager::readLevelDataPooling() {
    GameSave::levelName =
        std::to_string(DataHolder::selectedMap()) + "-" + std::to_string(DataHolder::selectedLevel());
    std::string path = "GameData/LevelData/" + GameSave::levelName;
    if (isTestGame) {
        GameSave::levelName = "1-1";
        GameSave::gamePaused = false;
        path = "GameData/LevelData/1-1";
    }

    std::unique_ptr<LevelData> data = loadLevelResource(path);
    if (!data) return;

    if (LevelSignals::get().levelDataRead.listenerCount() > 0) {
        std::string text = "select map : " + std::to_string(DataHolder::selectedMap()) + "\n";
        text += "select level : " + std::to_string(DataHolder::selectedLevel()) + "\n";
        text += data->toJson();
        LevelSignals::get().levelDataRead.emit(text);
    }

    if (EnemiesPooling* pool = EnemiesPooling::current()) pool->resetItemDrop();

    prepareTriples(data->turn1, enemiesTurn1, false);
    prepareTriples(data->turn2, enemiesTurn2, false);
    prepareTriples(data->turn3, enemiesTurn3, false);

    _itemCode.clear();
    const auto& scrolls = GetScrollItemById::table();
    for (int id : data->scroll) {
        auto it = scrolls.find(id);
        if (it != scrolls.end()) _itemCode.push_back(it->second);
    }

    if (data->boss.size() >= 2) {
        hadBoss = true;
        prepareTriples(data->boss, listBoss, true);
    } else {
        hadBoss = false;
    }

    chooseCarriers(*data);
}

void GameManager::prepareTriples(const std::vector<std::string>& list, std::vector<Enemy*>& into,
                                 bool boss) {
    for (const LevelData::EnemyTriple& t : LevelData::triples(list)) {
        for (int i = 0; i < t.count; ++i) {
            if (Enemy* e = prepareEnemy(t.code, t.level, boss)) into.push_back(e);
        }
    }
}

Enemy* GameManager::prepareEnemy(const std::string& code, int storedLevel, bool boss) {
    Enemy* enemy = nullptr;
    EnemiesPooling* pool = EnemiesPooling::current();
    if (pool) {
        enemy = pool->getEnemy(code);
        if (enemy) pool->removeObj(enemy);
    }
    if (!enemy) {
        try {
            enemy = &EnemyFactory::create(code);
        } catch (const std::exception& e) {
            Log::error("enemy kind " + code + ": " + e.what());
            return nullptr;
        }
    }
    if (!enemy) return nullptr;
    const EnemyDefine* row = listEnemies ? listEnemies->getEnemies(code) : nullptr;
    enemy->joinLevel(this, hero, boss, row);
    enemy->level = LevelData::playedLevel(storedLevel);
    enemy->gameObject().setActive(false);
    return enemy;
}

void GameManager::chooseCarriers(const LevelData& data) {
    // The scroll goes to one enemy of a turn that has any (a level may leave its third turn empty).
    std::vector<std::vector<Enemy*>*> turns;
    for (auto* list : {&enemiesTurn1, &enemiesTurn2, &enemiesTurn3})
        if (!list->empty()) turns.push_back(list);
    if (!turns.empty()) {
        rd = Random::range(0, static_cast<int>(turns.size()));
        listEnemiesSave = *turns[rd];
        rd = Random::range(0, static_cast<int>(listEnemiesSave.size()));
        listEnemiesSave[rd]->carryItem();
    }

    const std::pair<std::vector<Enemy*>*, const std::vector<int>*> materials[] = {
        {&enemiesTurn1, &data.materialTurn1},
        {&enemiesTurn2, &data.materialTurn2},
        {&enemiesTurn3, &data.materialTurn3}};
    for (const auto& [list, pairs] : materials) {
        if (list->empty()) continue;
        std::vector<int> candidates;
        for (int i = 0; i < static_cast<int>(list->size()); ++i)
            candidates.push_back(i);
        for (const LevelData::MaterialPair& pair : LevelData::pairs(*pairs)) {
            const int k = Random::range(0, static_cast<int>(candidates.size()));
            Enemy* carrier = (*list)[candidates[k]];
            carrier->carryMaterial(pair.code, pair.count);
            if (candidates.size() > 1) candidates.erase(candidates.begin() + k);
        }
    }
}

std::vector<Enemy*>* GameManager::turnList(int turn) {
    switch (turn) {
    case 1:
        return &enemiesTurn1;
    case 2:
        return &enemiesTurn2;
    case 3:
        return &enemiesTurn3;
    default:
        return nullptr;
    }
}

void GameManager::releaseEnemy(std::vector<Enemy*>& list) {
    GameObject* door = Random::range(0, 2) == 0 ? doorLeft : doorRight;
    const int index = Random::range(0, static_cast<int>(list.size()));
    Enemy* enemy = list[index];
    const float x = door ? door->transform().position().x : 0.0f;
    enemy->gameObject().transform().setPosition({x, enemy->parts().groundY, 0.0f});
    enemy->gameObject().setActive(true);
    enemy->resetObjStart();
    enemiesPlaying.push_back(enemy);
    list.erase(list.begin() + index);
}

void GameManager::setWaveCounters(int n) {
    num_1s = n / 2;
    num_2s = static_cast<int>((n - num_1s) * 0.35);
    num_die = num_2s;
    num_dieAll = n - num_1s - num_2s - num_die;
}

void GameManager::startGame() {
    ++numGame;
    show(hand, false);
    startRoutine(activeEnemy(0.0f));
    show(boxGameStart, false);
    show(doorLeft, true);
    show(doorRight, true);

    struct TurnLayout {
        float zoneLeft, doorLeftX, doorRightX;
        const char* marker;
    };
    static constexpr TurnLayout layouts[] = {
        {2.0f, -5.5f, 22.5f, "point1"}, {30.0f, 22.5f, 50.5f, "point2"}, {58.0f, 50.5f, 78.5f, "point3"}};
    if (numGame < 1 || numGame > 3) return;
    const TurnLayout& layout = layouts[numGame - 1];
    playAudio(ui_start);
    if (numGame == 2 && !isHeroDyingOut) playMusic(_audioBgTurn2);
    if (numGame == 3 && !isHeroDyingOut) playMusic(_audioBgTurn3);
    if (cam) cam->zoneLeft = layout.zoneLeft;
    placeAt(doorLeft, layout.doorLeftX);
    placeAt(doorRight, layout.doorRightX);
    if (pointAnimator) pointAnimator->play(layout.marker);

    setWaveCounters(static_cast<int>(turnList(numGame)->size()));
}

Routine GameManager::activeEnemy(float time) {
    if (GameSave::endGame) co_return;
    co_await WaitForSeconds{time};
    std::vector<Enemy*>* list = turnList(numGame);
    if (!list || list->empty()) co_return;
    if (static_cast<int>(enemiesPlaying.size()) < GameConfig::maxEnemiesPlaying()) {
        releaseEnemy(*list);
        if (num_1s > 0)
            --num_1s;
        else
            --num_2s;
    }
    if (num_1s > 0)
        startRoutine(activeEnemy(1.0f));
    else if (num_2s > 0)
        startRoutine(activeEnemy(3.0f));
}

void GameManager::openTheWay(float triggerX, float limit) {
    show(hand, true);
    show(doorLeft, false);
    show(doorRight, false);
    show(boxGameStart, true);
    placeAt(boxGameStart, triggerX);
    if (cam) cam->zoneRight = limit;
}

void GameManager::checkGame(Enemy* dead) {
    const float deadX = dead ? dead->gameObject().transform().position().x : 0.0f;
    enemiesPlaying.erase(std::remove(enemiesPlaying.begin(), enemiesPlaying.end(), dead),
                         enemiesPlaying.end());

    if (enemiesTurn1.empty() && enemiesPlaying.empty() && numGame == 1) {
        if (tutorialDone) {
            openTheWay(33.5f, 42.5f);
        } else {
            PlayerPrefs::setInt("theFirstGamePlay", 1);
            if (Timer::current()) Timer::current()->endTimeCountDown();
            startRoutine(tutorialEnding());
        }
    } else if (enemiesTurn2.empty() && enemiesPlaying.empty() && numGame == 2) {
        openTheWay(61.5f, 70.5f);
        if (enemiesTurn3.empty() && listBoss.empty()) gameVictory();
    }
    if (enemiesTurn3.empty() && enemiesPlaying.empty() && numGame == 3 && listBoss.empty()) gameVictory();

    if (tutorialDone) {
        rd = Random::range(0, 100);
        if (rd < GameConfig::percentRubyDropBase()) {
            for (RubyEat* ruby : _rubies) {
                if (ruby && !ruby->canEat()) {
                    ruby->onReady(deadX);
                    break;
                }
            }
        }
    }

    std::vector<Enemy*>* list = turnList(numGame);
    if (!list) return;
    if (enemiesPlaying.empty()) {
        int released = 0;
        if (num_dieAll > 0) {
            for (int i = 0; i < num_dieAll && !list->empty(); ++i, ++released)
                releaseEnemy(*list);
            num_dieAll = 0;
        }
        // Replacements enter only on a death with others still in play. A field cleared faster than that,
        // once the spawner has nothing left to send, lets them in together, or the turn could never end.
        if (released == 0 && num_1s <= 0 && num_2s <= 0) {
            for (; num_die > 0 && !list->empty(); --num_die, ++released)
                releaseEnemy(*list);
        }
        // Only a release that found its list empty lets the bosses come, so the level cannot stall.
        if (released > 0) return;
        if (numGame == 3 && hadBoss && enemiesTurn3.empty() && !listBoss.empty()) bossPhaseStep();
        return;
    }
    if (num_die >= 1 && static_cast<int>(enemiesPlaying.size()) < GameConfig::maxEnemiesPlaying() &&
        !list->empty()) {
        releaseEnemy(*list);
        --num_die;
    }
}

void GameManager::bossPhaseStep() {
    startRoutine(warningControl());
    if (!isHeroDyingOut) playMusic(_audioBossComing);
    // Half of those waiting, rounded up; the rest come when the field is empty again.
    for (size_t i = 0; i < listBoss.size(); ++i)
        releaseEnemy(listBoss);
}

Routine GameManager::warningControl() {
    show(warningBoss, true);
    co_await WaitForSeconds{3.0f};
    show(warningBoss, false);
}

Routine GameManager::tutorialEnding() {
    Time::setTimeScale(0.5f);
    co_await WaitForSeconds{2.0f};
    Time::setTimeScale(1.0f);
    Notices::post({tutorialEndText, "", "", [this] { loadScene("GamePlay"); }});
}

void GameManager::playAudio(const Clip& clip) {
    if (AudioSettings::sound() <= 0.0f || !_audio) return;
    if (_audio->volume() != AudioSettings::sound()) _audio->setVolume(AudioSettings::sound());
    _audio->setClip(clip);
    _audio->play();
}

void GameManager::playMusic(const Clip& clip) {
    if (!bgAudio) return;
    bgAudio->setClip(clip);
    bgAudio->play();
}

void GameManager::stopMusic() {
    if (bgAudio) bgAudio->stop();
}

void GameManager::instanceItem(float x) {
    if (!tutorialDone || _itemCode.empty()) return;
    for (ItemsDrop* drop : _itemsDrop) {
        if (drop && !drop->canEat()) {
            const std::string& code = _itemCode[Random::range(0, static_cast<int>(_itemCode.size()))];
            drop->onShow(code, x);
            return;
        }
    }
}

void GameManager::instanceMaterial(int code, int count, float x) {
    if (!tutorialDone) return;
    for (MaterialItems* material : _materials) {
        if (material && !material->canEat()) {
            material->onShow(code, count, x);
            return;
        }
    }
}
