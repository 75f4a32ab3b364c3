#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "platform/core/Handle.h"

class Engine;
class Enemy;
class GameManager;
class LevelRun;
class RubyEat;
struct Vec3;

// A scripted player for one level. It only does what a player can: the move, jump and attack handlers,
// the skill buttons when they are ready, walking into the next turn's start trigger and over drops, jumping
// for rubies in the air, and pressing the buttons of messages, the tutorial overlay, the result screen and
// the level-up popup. It lives outside the scenes, so it carries on when the level scene is loaded again
// (the tutorial's restart).
class AutoPilot {
  public:
    enum class Continue { None, Ruby, Video };

    struct Result {
        std::string outcome; // "win", "lose" or "error"
        std::string reason;  // for errors
        int stars = 0;
        int timeLeft = 0;
        // What the level added to the player record: the result's tallies and any level-up reward.
        int gold = 0;
        int ruby = 0;
        int exp = 0;
        // Kills of the level played, not of the tutorial that may have come before it.
        int kills = 0;
        uint64_t frames = 0;

        // result=win stars=3 time_left=... or result=error reason=...
        std::string line() const;
    };

    explicit AutoPilot(Continue continueMode = Continue::None) : continueMode_(continueMode) {}

    // Sets the selection and opens "GamePlay" on an engine whose data holder has started.
    static void openLevel(int map, int level, int difficulty);
    // Steps fixed frames, playing, until the result screen has finished (stars counted, the level-up popup
    // closed, its reward paid), the level reports broken content, or maxFrames pass (an error "timeout").
    Result play(Engine& engine, uint64_t maxFrames = 60ull * 60 * 15);
    // One fixed frame stepped by the caller (a window also draws it); false when no frame can be had.
    using Frame = std::function<bool()>;
    // The same with the caller's frames; no frame to be had ends the run as an error.
    Result play(const Frame& frame, uint64_t maxFrames = 60ull * 60 * 15);
    // The run of the level last played; it outlives the level scene.
    const std::shared_ptr<LevelRun>& levelRun() const { return run_; }
    // After a result: presses Home and steps until the main menu runs. False when it never came.
    bool leaveToMenu(Engine& engine, uint64_t maxFrames = 60ull * 20);
    bool leaveToMenu(const Frame& frame, uint64_t maxFrames = 60ull * 20);

    // One frame's decisions, before the engine steps it. Returns the result once there is one.
    std::optional<Result> beforeFrame();

  private:
    void startLevel(GameManager* gm);
    bool pressMessages();
    bool handleResult(std::optional<Result>& out);
    bool closeLevelUp();
    void fight(GameManager& gm);
    bool chaseRuby(GameManager& gm, const Vec3& heroPos, float reach);
    // Inside the hero's walking range, widened by slack (negative: narrowed).
    bool withinWalk(float x, float slack) const;
    std::pair<float, float> walkRange() const;
    void moveToward(GameManager& gm, float heroX, float x, float tolerance);
    void stopMoving(GameManager& gm);
    void releaseAttack(GameManager& gm);
    void useSkills(GameManager& gm, float distance);
    Result finish(const std::string& outcome);
    Result error(const std::string& reason);

    Continue continueMode_;
    uint64_t frames_ = 0;
    int moving_ = 0; // -1, 0, 1: the direction held now
    bool attacking_ = false;
    // The level scene being played; a handle, so a new scene is never taken for the old one at its address.
    Handle<GameManager> level_;
    // The level's run, kept so its earnings still read after the level scene went.
    std::shared_ptr<LevelRun> run_;
    bool realLevel_ = false; // not the tutorial
    // The player record when the level began, to report what the level added.
    int killsAtStart_ = 0;
    int goldAtStart_ = 0;
    int rubyAtStart_ = 0;
    uint64_t resultShownAt_ = 0;
    uint64_t loseShownAt_ = 0;
    bool continueTried_ = false;
    uint64_t lastJump_ = 0;
    uint64_t lastPress_ = 0;
    float lastHeroX_ = 0.0f;
    int stuckFrames_ = 0;
    uint64_t ignoreDropsUntil_ = 0;
    // A ruby in the air still there after a few jumps under it is out of reach; left until it goes.
    const RubyEat* jumpedFor_ = nullptr;
    int jumpsUnder_ = 0;
    std::set<const RubyEat*> givenUp_;
    int overRuby_ = 0;
    const RubyEat* stepOffFor_ = nullptr;
    float stepOffX_ = 0.0f;
    float floorY_ = 0.0f; // the lowest the hero's feet have been in this level
};
