#include "ui/autopilot/AutoPilot.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "model/data/GameConfig.h"
#include "model/holder/DataHolder.h"
#include "model/progression/PlayerData.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "play/enemies/Enemy.h"
#include "play/hero/ButtonTimeCountDown.h"
#include "play/hero/Hero.h"
#include "play/hero/HeroAnimationsControl.h"
#include "play/level/GameManager.h"
#include "play/pickups/Coin.h"
#include "play/pickups/ItemsDrop.h"
#include "play/pickups/ListCoins.h"
#include "play/pickups/MaterialItems.h"
#include "play/pickups/RubyEat.h"
#include "play/run/LevelRun.h"
#include "play/world/CameraFollow.h"
#include "ui/popups/NotificationPopup.h"
#include "ui/result/GameResult.h"
#include "ui/result/LevelUpPopup.h"

namespace {
// Punches reach about this far in front of the hero.
constexpr float attackReach = 1.4f;
// Skills are worth spending when a foe is this close.
constexpr float skillReach = 3.5f;
// Frames between jumps at a flying foe.
constexpr uint64_t jumpEvery = 40;
// Frames between two presses on a message, the tutorial overlay or a result popup, about a player's pace.
constexpr uint64_t pressPause = 30;
// Frames of walking on the spot before the pilot gives up on a drop.
constexpr int stuckLimit = 30;
// Drops further than this are not worth the walk.
constexpr float dropReach = 8.0f;
// A ruby lasts a few seconds only: one this close is taken even with foes about; with none about, one
// anywhere in the section (the hero crosses it in two seconds).
constexpr float fightRubyReach = 4.0f;
constexpr float idleRubyReach = 20.0f;
// Where the pilot stops under a ruby, and how far off its middle the hero's body still touches it.
constexpr float underRuby = 0.3f;
constexpr float touchReach = 0.8f;
// Frames standing on a ruby that is not taken before stepping off it and back.
constexpr int overRubyLimit = 12;
// A ruby this far above the floor is out of reach standing.
constexpr float airAbove = 1.5f;
// Frames between two jumps for one ruby, and the jumps tried before it is left.
constexpr uint64_t rubyJumpEvery = 20;
constexpr int rubyJumps = 3;
// Stars counting, the level-up popup and the star rule take a few seconds; far longer means a stuck screen.
constexpr uint64_t resultPatience = 60 * 30;
constexpr const char* menuScene = "MainMenu";

bool shown(const GameObject* obj) {
    return obj && obj->activeInHierarchy();
}

bool pressButtonOn(GameObject* obj) {
    if (!obj) return false;
    Button* button = obj->getComponent<Button>();
    return button && button->click();
}

// The first usable button under obj, depth first: a popup's OK.
Button* buttonUnder(GameObject* obj) {
    if (!obj || !obj->activeInHierarchy()) return nullptr;
    if (Button* button = obj->getComponent<Button>(); button && button->isUsable()) return button;
    for (Transform* child : obj->transform().children())
        if (Button* button = buttonUnder(&child->gameObject())) return button;
    return nullptr;
}

PlayerData* player() {
    DataHolder* holder = DataHolder::current();
    return holder ? holder->playerData() : nullptr;
}
} // namespace

std::string AutoPilot::Result::line() const {
    if (outcome == "error") return "result=error reason=" + reason;
    return "result=" + outcome + " stars=" + std::to_string(stars) +
           " time_left=" + std::to_string(timeLeft) + " gold=" + std::to_string(gold) +
           " ruby=" + std::to_string(ruby) + " exp=" + std::to_string(exp) +
           " kills=" + std::to_string(kills) + " frames=" + std::to_string(frames);
}

void AutoPilot::openLevel(int map, int level, int difficulty) {
    DataHolder::setSelectedMap(map);
    DataHolder::setSelectedLevel(level);
    DataHolder::setDifficulty(difficulty);
    SceneManager::loadScene("GamePlay");
}

AutoPilot::Result AutoPilot::play(Engine& engine, uint64_t maxFrames) {
    return play(
        [&engine] {
            engine.stepFixed();
            return true;
        },
        maxFrames);
}

AutoPilot::Result AutoPilot::play(const Frame& frame, uint64_t maxFrames) {
    while (frames_ < maxFrames) {
        if (auto result = beforeFrame()) return *result;
        if (!frame()) return error("the window was closed");
    }
    return error("timeout");
}

bool AutoPilot::leaveToMenu(Engine& engine, uint64_t maxFrames) {
    return leaveToMenu(
        [&engine] {
            engine.stepFixed();
            return true;
        },
        maxFrames);
}

bool AutoPilot::leaveToMenu(const Frame& frame, uint64_t maxFrames) {
    bool pressed = false;
    for (uint64_t n = 0; n < maxFrames; ++n) {
        if (SceneManager::activeScene().name() == menuScene) {
            // One frame of the menu, so that its objects have started.
            return frame();
        }
        GameResult* result = GameResult::current();
        GameObject* buttons = result ? result->navigation().parts().canvasBtnHome : nullptr;
        if (!pressed && buttons)
            if (Transform* home = buttons->transform().find("BtnHome"))
                pressed = pressButtonOn(&home->gameObject());
        if (!frame()) return false;
    }
    return false;
}

AutoPilot::Result AutoPilot::error(const std::string& reason) {
    Result r = finish("error");
    r.reason = reason;
    return r;
}

AutoPilot::Result AutoPilot::finish(const std::string& outcome) {
    Result r;
    r.outcome = outcome;
    r.frames = frames_;
    r.exp = run_ ? run_->earnedExp() : 0;
    if (PlayerData* p = player(); p && level_) {
        r.gold = p->gold() - goldAtStart_;
        // Continues bought with ruby are spending, not winnings: they are added back.
        int spent = 0;
        for (int i = 0; i < level_->continues().countRuby_playAgain() &&
                        i < static_cast<int>(LevelContinues::rubies_value.size());
             ++i)
            spent += LevelContinues::rubies_value[static_cast<std::size_t>(i)];
        r.ruby = p->ruby() - rubyAtStart_ + spent;
        if (realLevel_) r.kills = p->totalKillMons() - killsAtStart_;
    }
    if (GameResult* result = GameResult::current()) {
        r.stars = result->numStar();
        r.timeLeft = result->timeRemaining();
    }
    return r;
}

void AutoPilot::startLevel(GameManager* gm) {
    level_ = gm;
    run_ = gm ? gm->shareRun() : nullptr;
    realLevel_ = gm && gm->tutorialDone();
    moving_ = 0;
    attacking_ = false;
    continueTried_ = false;
    loseShownAt_ = 0;
    resultShownAt_ = 0;
    jumpedFor_ = nullptr;
    jumpsUnder_ = 0;
    givenUp_.clear();
    overRuby_ = 0;
    stepOffFor_ = nullptr;
    floorY_ = std::numeric_limits<float>::max();
    if (PlayerData* p = player()) {
        killsAtStart_ = p->totalKillMons();
        goldAtStart_ = p->gold();
        rubyAtStart_ = p->ruby();
    }
}

std::optional<AutoPilot::Result> AutoPilot::beforeFrame() {
    ++frames_;
    GameManager* gm = GameManager::current();
    // A new level scene (the first one, or the real level after the tutorial): start over with it.
    if (gm && level_.get() != gm) startLevel(gm);
    if (gm && gm->levelBroken()) {
        NotificationPopup* popup = NotificationPopup::current();
        Text* message = popup ? popup->parts().txtContent : nullptr;
        return error(message ? message->plainText() : "level data missing");
    }
    std::optional<Result> result;
    if (handleResult(result)) return result;
    if (pressMessages()) return std::nullopt;
    if (gm) fight(*gm);
    return std::nullopt;
}

bool AutoPilot::pressMessages() {
    NotificationPopup* popup = NotificationPopup::current();
    if (popup && popup->isShowing()) {
        // One press, then let the popup close as a player would wait for it.
        if (popup->parts().btnOk && frames_ >= lastPress_ + pressPause) {
            popup->parts().btnOk->click();
            lastPress_ = frames_;
        }
        return true;
    }
    // The tutorial overlay turns its pages on a tap anywhere.
    GameManager* gm = GameManager::current();
    if (gm && shown(gm->parts().tutorialGroup)) {
        if (frames_ < lastPress_ + pressPause) return true;
        for (Transform* child : gm->parts().tutorialGroup->transform().children())
            if (pressButtonOn(&child->gameObject())) {
                lastPress_ = frames_;
                return true;
            }
    }
    return false;
}

bool AutoPilot::closeLevelUp() {
    LevelUpPopup* popup = LevelUpPopup::current();
    if (!popup || !shown(popup->parts().group)) return false;
    // Its reward is paid as it opens; OK closes it, and it goes a moment later.
    if (frames_ >= lastPress_ + pressPause)
        if (Button* ok = buttonUnder(popup->parts().group); ok && ok->click()) lastPress_ = frames_;
    return true;
}

bool AutoPilot::handleResult(std::optional<Result>& out) {
    GameResult* result = GameResult::current();
    if (!result || !shown(result->parts().popup)) {
        loseShownAt_ = 0;
        resultShownAt_ = 0;
        return false;
    }
    if (resultShownAt_ == 0) resultShownAt_ = frames_;
    if (frames_ - resultShownAt_ > resultPatience) {
        out = error("result screen never finished");
        return true;
    }
    // The level-up popup covers the result: a player closes it first.
    if (closeLevelUp()) return true;
    if (shown(result->figures().parts().groupWin)) {
        // The stars are still counting until their animation arms the buttons (and checks the level-up).
        if (!result->navigation().canClick()) return true;
        // The star rule is explained once, a tap a page.
        if (GameObject* tutorial = result->tutorial().parts().panelTutorial; shown(tutorial)) {
            if (frames_ >= lastPress_ + pressPause && pressButtonOn(tutorial)) lastPress_ = frames_;
            return true;
        }
        out = finish("win");
        return true;
    }
    if (!shown(result->figures().parts().groupLose)) return true; // still opening
    if (loseShownAt_ == 0) loseShownAt_ = frames_;
    GameManager* gm = GameManager::current();
    if (!continueTried_ && gm && continueMode_ != Continue::None) {
        continueTried_ = true;
        const ResultFigures::Parts& offers = result->figures().parts();
        Image* offer = continueMode_ == Continue::Ruby ? offers.btnRuby : offers.btnWatchVideo;
        GameObject* button = offer ? &offer->gameObject() : nullptr;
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
    if (moving_ != 0) gm.controls().idle();
    moving_ = 0;
}

void AutoPilot::releaseAttack(GameManager& gm) {
    if (attacking_) gm.controls().attackUp();
    attacking_ = false;
}

void AutoPilot::moveToward(GameManager& gm, float heroX, float x, float tolerance) {
    if (std::fabs(x - heroX) <= tolerance) {
        stopMoving(gm);
        return;
    }
    const int dir = x > heroX ? 1 : -1;
    if (dir == moving_) return;
    if (dir < 0)
        gm.controls().moveLeft();
    else
        gm.controls().moveRight();
    moving_ = dir;
}

void AutoPilot::useSkills(GameManager& gm, float distance) {
    if (distance > skillReach) return;
    for (ButtonTimeCountDown* cd : gm.skillBar().parts().btnTimeCountDowns) {
        if (cd && cd->usable() && cd->ready() && pressButtonOn(&cd->gameObject())) return;
    }
}

bool AutoPilot::withinWalk(float x, float slack) const {
    const auto [lo, hi] = walkRange();
    return x >= lo - slack && x <= hi + slack;
}

std::pair<float, float> AutoPilot::walkRange() const {
    // The hero walks no further than a few units past the camera's limits.
    CameraFollow* cam = CameraFollow::current();
    if (!cam) return {-std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    return {cam->zoneLeft() - Hero::distanceWithCam, cam->zoneRight() + Hero::distanceWithCam};
}

bool AutoPilot::chaseRuby(GameManager& gm, const Vec3& heroPos, float reach) {
    // Heights are measured from the floor, not from the feet, which rise with a jump.
    floorY_ = std::min(floorY_, heroPos.y);
    const RubyEat* ruby = nullptr;
    float standX = 0.0f;
    float best = reach;
    const auto [lo, hi] = walkRange();
    for (const RubyEat* r : gm.parts()._rubies) {
        if (!r || !r->canEat() || !r->gameObject().activeInHierarchy()) {
            givenUp_.erase(r);
            continue;
        }
        // Where the hero can stand nearest under it: one just past the walls is still within a body's width.
        const float x = r->transform().position().x;
        const float stand = std::clamp(x, lo, hi);
        const float d = std::fabs(stand - heroPos.x);
        if (d > best || std::fabs(stand - x) > touchReach || givenUp_.count(r)) continue;
        best = d;
        ruby = r;
        standX = stand;
    }
    if (!ruby) {
        overRuby_ = 0;
        return false;
    }
    releaseAttack(gm);
    const Vec3 at = ruby->transform().position();
    const bool inTheAir = at.y - floorY_ > airAbove;
    const bool under = std::fabs(at.x - heroPos.x) <= touchReach;

    // A ruby shown where the hero already stood is not felt until the hero steps off it and back.
    if (stepOffFor_ == ruby) {
        if (std::fabs(heroPos.x - stepOffX_) > underRuby) {
            moveToward(gm, heroPos.x, stepOffX_, underRuby);
            return true;
        }
        stepOffFor_ = nullptr;
    }
    overRuby_ = (!inTheAir && under && moving_ == 0 && !gm.parts().hero->jumping()) ? overRuby_ + 1 : 0;
    if (overRuby_ > overRubyLimit) {
        overRuby_ = 0;
        stepOffFor_ = ruby;
        const float aside =
            standX + 2.0f * touchReach <= hi ? standX + 2.0f * touchReach : standX - 2.0f * touchReach;
        stepOffX_ = std::clamp(aside, lo, hi);
        moveToward(gm, heroPos.x, stepOffX_, underRuby);
        return true;
    }

    moveToward(gm, heroPos.x, standX, underRuby);
    if (!inTheAir || !under || gm.parts().hero->jumping()) return true;
    if (frames_ < lastJump_ + rubyJumpEvery) return true;
    if (jumpedFor_ != ruby) {
        jumpedFor_ = ruby;
        jumpsUnder_ = 0;
    }
    if (jumpsUnder_ >= rubyJumps) {
        givenUp_.insert(ruby);
        return true;
    }
    // Press and let go: one jump, not a held chain of them.
    gm.controls().jump();
    gm.controls().jumpUp();
    if (gm.parts().hero->jumping()) {
        ++jumpsUnder_;
        lastJump_ = frames_;
    }
    return true;
}

void AutoPilot::fight(GameManager& gm) {
    Hero* hero = gm.parts().hero;
    if (!hero || gm.run().gamePaused() || gm.run().endGame() || hero->isDead()) {
        releaseAttack(gm);
        moving_ = 0;
        return;
    }
    const Vec3 heroPos = hero->transform().position();

    Enemy* target = nullptr;
    float best = std::numeric_limits<float>::max();
    for (Enemy* e : gm.enemiesPlaying()) {
        if (!e || e->isDead() || !e->gameObject().activeInHierarchy()) continue;
        const float d = std::fabs(e->x() - heroPos.x);
        if (d < best) {
            best = d;
            target = e;
        }
    }

    if (chaseRuby(gm, heroPos, target ? fightRubyReach : idleRubyReach)) return;

    if (target) {
        const Vec3 foe = target->transform().position();
        const bool foeOnRight = foe.x >= heroPos.x;
        const bool facingFoe = !hero->animations() || hero->animations()->facingRight() == foeOnRight;
        if (best > attackReach) {
            moveToward(gm, heroPos.x, foe.x, attackReach * 0.8f);
        } else {
            stopMoving(gm);
            // In reach but facing away: a tap toward it turns the hero.
            if (!facingFoe) {
                if (foeOnRight)
                    gm.controls().moveRight();
                else
                    gm.controls().moveLeft();
                gm.controls().idle();
            }
        }
        if (foe.y - heroPos.y > 1.5f && frames_ - lastJump_ > jumpEvery) {
            gm.controls().jump();
            gm.controls().jumpUp();
            lastJump_ = frames_;
        }
        if (best <= attackReach * 1.2f) {
            if (!attacking_) gm.controls().attackDown();
            attacking_ = true;
        } else {
            releaseAttack(gm);
        }
        useSkills(gm, best);
        return;
    }

    releaseAttack(gm);

    // Nothing to fight: step over what lies on the floor, then walk on into the next turn.
    float dropX = 0.0f;
    float dropBest = std::numeric_limits<float>::max();
    auto consider = [&](const Behaviour* pickup, bool onTheFloor) {
        if (!pickup || !onTheFloor || !pickup->gameObject().activeInHierarchy()) return;
        const float x = pickup->transform().position().x;
        if (!withinWalk(x, -0.5f)) return;
        const float d = std::fabs(x - heroPos.x);
        if (d < dropBest && d < dropReach) {
            dropBest = d;
            dropX = x;
        }
    };
    if (ListCoins::current())
        for (const Coin* coin : ListCoins::current()->coins())
            consider(coin, coin->collectable());
    for (const MaterialItems* material : gm.parts()._materials)
        consider(material, material->canEat());
    for (const ItemsDrop* item : gm.parts()._itemsDrop)
        consider(item, item->canEat());
    // A drop the hero walks at without getting anywhere is left where it lies.
    stuckFrames_ = (moving_ != 0 && std::fabs(heroPos.x - lastHeroX_) < 0.01f) ? stuckFrames_ + 1 : 0;
    lastHeroX_ = heroPos.x;
    if (stuckFrames_ > stuckLimit) ignoreDropsUntil_ = frames_ + 180;
    if (dropBest < std::numeric_limits<float>::max() && frames_ >= ignoreDropsUntil_) {
        moveToward(gm, heroPos.x, dropX, 0.3f);
        return;
    }
    if (shown(gm.parts().boxGameStart)) {
        moveToward(gm, heroPos.x, gm.parts().boxGameStart->transform().position().x, 0.0f);
        return;
    }
    stopMoving(gm);
}
