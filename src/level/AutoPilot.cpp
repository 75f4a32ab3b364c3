#include "level/AutoPilot.h"

#include <cmath>
#include <limits>

#include "data/DataHolder.h"
#include "data/GameConfig.h"
#include "data/GameSave.h"
#include "enemies/Enemies.h"
#include "enemies/Coin.h"
#include "enemies/GameResult.h"
#include "enemies/ItemsDrop.h"
#include "enemies/ListCoins.h"
#include "enemies/MaterialItems.h"
#include "enemies/RubyEat.h"
#include "level/ButtonTimeCountDown.h"
#include "level/CameraFollow.h"
#include "level/GameManager.h"
#include "level/Hero.h"
#include "level/HeroAnimationsControl.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/PlayerData.h"
#include "ui/NotificationPopup.h"

namespace {
// Punches reach about this far in front of the hero.
constexpr float attackReach = 1.4f;
// Skills are worth spending when a foe is this close.
constexpr float skillReach = 3.5f;
// Frames between jumps at a flying foe.
constexpr uint64_t jumpEvery = 40;
// Frames between two presses on a message or the tutorial overlay, about a player's pace.
constexpr uint64_t pressPause = 30;
// Frames of walking on the spot before the pilot gives up on a drop.
constexpr int stuckLimit = 30;

bool shown(const GameObject* obj) { return obj && obj->activeInHierarchy(); }

bool pressButtonOn(GameObject* obj) {
    if (!obj) return false;
    Button* button = obj->getComponent<Button>();
    return button && button->click();
}

int killsSoFar() {
    DataHolder* holder = DataHolder::Instance();
    return holder ? holder->playerData->totalKillMons : 0;
}
} // namespace

std::string AutoPilot::Result::line() const {
    if (outcome == "error") return "result=error reason=" + reason;
    return "result=" + outcome + " stars=" + std::to_string(stars) + " time_left=" + std::to_string(timeLeft) +
           " gold=" + std::to_string(gold) + " ruby=" + std::to_string(ruby) + " exp=" + std::to_string(exp) +
           " kills=" + std::to_string(kills) + " frames=" + std::to_string(frames);
}

void AutoPilot::openLevel(int map, int level, int difficulty) {
    DataHolder::selectedMap = map;
    DataHolder::selectedlevel = level;
    DataHolder::difficult = difficulty;
    SceneManager::loadScene("GamePlay");
}

AutoPilot::Result AutoPilot::play(Engine& engine, uint64_t maxFrames) {
    while (frames_ < maxFrames) {
        if (auto result = beforeFrame()) return *result;
        engine.stepFixed();
    }
    Result timeout = finish("error");
    timeout.reason = "timeout";
    return timeout;
}

AutoPilot::Result AutoPilot::finish(const std::string& outcome) {
    Result r;
    r.outcome = outcome;
    r.frames = frames_;
    r.gold = GameSave::getCoin;
    r.ruby = GameSave::getRuby;
    r.exp = GameSave::getExp;
    r.kills = killsAtStart_ < 0 ? 0 : killsSoFar() - killsAtStart_;
    if (GameResult* result = GameResult::ins) {
        r.stars = result->numStar;
        r.timeLeft = result->timeRemaining;
    }
    return r;
}

std::optional<AutoPilot::Result> AutoPilot::beforeFrame() {
    ++frames_;
    GameManager* gm = GameManager::Instance;
    if (gm != level_) {
        // A new level scene (the first one, or the tutorial's restart): start over with it.
        level_ = gm;
        moving_ = 0;
        attacking_ = false;
        continueTried_ = false;
        loseShownAt_ = 0;
        killsAtStart_ = killsSoFar();
    }
    if (gm && gm->levelBroken()) {
        Result r = finish("error");
        NotificationPopup* popup = NotificationPopup::instance;
        r.reason = popup && popup->txtContent ? popup->txtContent->plainText() : "level data missing";
        return r;
    }
    std::optional<Result> result;
    if (handleResult(result)) return result;
    if (pressMessages()) return std::nullopt;
    if (gm) fight(*gm);
    return std::nullopt;
}

bool AutoPilot::pressMessages() {
    NotificationPopup* popup = NotificationPopup::instance;
    if (popup && popup->isShowing()) {
        // One press, then let the popup close as a player would wait for it.
        if (popup->btnOk && frames_ >= lastPress_ + pressPause) {
            popup->btnOk->click();
            lastPress_ = frames_;
        }
        return true;
    }
    // The tutorial overlay turns its pages on a tap anywhere.
    GameManager* gm = GameManager::Instance;
    if (gm && shown(gm->tutorialGroup)) {
        if (frames_ < lastPress_ + pressPause) return true;
        for (Transform* child : gm->tutorialGroup->transform().children())
            if (pressButtonOn(&child->gameObject())) {
                lastPress_ = frames_;
                return true;
            }
    }
    return false;
}

bool AutoPilot::handleResult(std::optional<Result>& out) {
    GameResult* result = GameResult::ins;
    if (!result || !shown(result->popup)) {
        loseShownAt_ = 0;
        return false;
    }
    if (shown(result->groupWin)) {
        out = finish("win");
        return true;
    }
    if (!shown(result->groupLose)) return true; // still opening
    if (loseShownAt_ == 0) loseShownAt_ = frames_;
    GameManager* gm = GameManager::Instance;
    if (!continueTried_ && gm && continueMode_ != Continue::None) {
        continueTried_ = true;
        GameObject* button = continueMode_ == Continue::Ruby ? (result->btnRuby ? &result->btnRuby->gameObject() : nullptr)
                                                             : (result->btnWatchVideo ? &result->btnWatchVideo->gameObject() : nullptr);
        pressButtonOn(button);
        return true;
    }
    // A continue that was granted hides the screen; one that was refused leaves it, and the defeat stands.
    // A video plays for a few seconds of real time first.
    const uint64_t patience = continueMode_ == Continue::Video ? 60 * 8 : 30;
    if (frames_ - loseShownAt_ < patience) return true;
    out = finish("lose");
    return true;
}

void AutoPilot::stopMoving(GameManager& gm) {
    if (moving_ != 0) gm.idle();
    moving_ = 0;
}

void AutoPilot::moveToward(GameManager& gm, float heroX, float x, float tolerance) {
    if (std::fabs(x - heroX) <= tolerance) {
        stopMoving(gm);
        return;
    }
    const int dir = x > heroX ? 1 : -1;
    if (dir == moving_) return;
    if (dir < 0)
        gm.moveLeft();
    else
        gm.moveRight();
    moving_ = dir;
}

void AutoPilot::useSkills(GameManager& gm, float distance) {
    if (distance > skillReach) return;
    for (ButtonTimeCountDown* cd : gm.btnTimeCountDowns) {
        if (cd && cd->isActive && cd->ready() && pressButtonOn(&cd->gameObject())) return;
    }
}

void AutoPilot::fight(GameManager& gm) {
    Hero* hero = gm.hero;
    if (!hero || GameSave::gamePasue || GameSave::endGame || hero->isDie) {
        if (attacking_) gm.attackUp();
        attacking_ = false;
        moving_ = 0;
        return;
    }
    const Vec3 heroPos = hero->transform().position();

    Enemies* target = nullptr;
    float best = std::numeric_limits<float>::max();
    for (Enemies* e : gm.enemiesPlaying) {
        if (!e || e->isDie || !e->gameObject().activeInHierarchy()) continue;
        const float d = std::fabs(e->x() - heroPos.x);
        if (d < best) {
            best = d;
            target = e;
        }
    }

    if (target) {
        const Vec3 foe = target->transform().position();
        const bool foeOnRight = foe.x >= heroPos.x;
        const bool facingFoe = !hero->animations || hero->animations->facingRight() == foeOnRight;
        if (best > attackReach) {
            moveToward(gm, heroPos.x, foe.x, attackReach * 0.8f);
        } else {
            stopMoving(gm);
            // In reach but facing away: a tap toward it turns the hero.
            if (!facingFoe) {
                if (foeOnRight)
                    gm.moveRight();
                else
                    gm.moveLeft();
                gm.idle();
            }
        }
        if (foe.y - heroPos.y > 1.5f && frames_ - lastJump_ > jumpEvery) {
            gm.jump();
            gm.jumpUp();
            lastJump_ = frames_;
        }
        if (best <= attackReach * 1.2f) {
            if (!attacking_) gm.attackDown();
            attacking_ = true;
        } else if (attacking_) {
            gm.attackUp();
            attacking_ = false;
        }
        useSkills(gm, best);
        return;
    }

    if (attacking_) gm.attackUp();
    attacking_ = false;

    // Nothing to fight: step over what lies on the floor, then walk on into the next turn.
    float dropX = 0.0f;
    float dropBest = std::numeric_limits<float>::max();
    // The hero walks no further than a few units past the camera's limits; drops beyond are lost.
    float reachLeft = -std::numeric_limits<float>::max();
    float reachRight = std::numeric_limits<float>::max();
    if (CameraFollow* cam = CameraFollow::ins) {
        reachLeft = cam->zoneLeft - Hero::distanceWithCam + 0.5f;
        reachRight = cam->zoneRight + Hero::distanceWithCam - 0.5f;
    }
    auto consider = [&](const Behaviour* pickup, bool onTheFloor) {
        if (!pickup || !onTheFloor || !pickup->gameObject().activeInHierarchy()) return;
        const float x = pickup->transform().position().x;
        if (x < reachLeft || x > reachRight) return;
        const float d = std::fabs(x - heroPos.x);
        if (d < dropBest && d < 8.0f) {
            dropBest = d;
            dropX = x;
        }
    };
    if (ListCoins::ins)
        for (const Coin* coin : ListCoins::ins->coins) consider(coin, coin->cantGetCoin);
    for (const RubyEat* ruby : gm._rubies) consider(ruby, ruby->canEat);
    for (const MaterialItems* material : gm._materials) consider(material, material->canEat);
    for (const ItemsDrop* item : gm._itemsDrop) consider(item, item->canEat);
    // A drop the hero walks at without getting anywhere is left where it lies.
    stuckFrames_ = (moving_ != 0 && std::fabs(heroPos.x - lastHeroX_) < 0.01f) ? stuckFrames_ + 1 : 0;
    lastHeroX_ = heroPos.x;
    if (stuckFrames_ > stuckLimit) ignoreDropsUntil_ = frames_ + 180;
    if (dropBest < std::numeric_limits<float>::max() && frames_ >= ignoreDropsUntil_) {
        moveToward(gm, heroPos.x, dropX, 0.3f);
        return;
    }
    if (shown(gm.boxGameStart)) {
        moveToward(gm, heroPos.x, gm.boxGameStart->transform().position().x, 0.0f);
        return;
    }
    stopMoving(gm);
}
