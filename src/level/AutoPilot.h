#pragma once
#include <cstdint>
#include <optional>
#include <string>

class Engine;
class Enemies;
class GameManager;

// A scripted player for one level. It only does what a player can: the move, jump and attack handlers,
// the skill buttons when they are ready, walking into the next turn's start trigger and over drops, and
// pressing the buttons of messages, the tutorial overlay and the result screen. It lives outside the
// scenes, so it carries on when the level scene is loaded again (the tutorial's restart, a replay).
class AutoPilot {
public:
    enum class Continue { None, Ruby, Video };

    struct Result {
        std::string outcome; // "win", "lose" or "error"
        std::string reason;  // for errors
        int stars = 0;
        int timeLeft = 0;
        int gold = 0;
        int ruby = 0;
        int exp = 0;
        int kills = 0;
        uint64_t frames = 0;

        // result=win stars=3 time_left=... or result=error reason=...
        std::string line() const;
    };

    explicit AutoPilot(Continue continueMode = Continue::None) : continueMode_(continueMode) {}

    // Sets the selection and opens "GamePlay" on an engine whose data holder has started.
    static void openLevel(int map, int level, int difficulty);
    // Steps fixed frames, playing, until the result screen shows a final result, the level reports broken
    // content, or maxFrames pass (an error "timeout").
    Result play(Engine& engine, uint64_t maxFrames = 60ull * 60 * 15);

    // One frame's decisions, before the engine steps it. Returns the result once there is one.
    std::optional<Result> beforeFrame();

private:
    bool pressMessages();
    bool handleResult(std::optional<Result>& out);
    void fight(GameManager& gm);
    void moveToward(GameManager& gm, float heroX, float x, float tolerance);
    void stopMoving(GameManager& gm);
    void useSkills(GameManager& gm, float distance);
    Result finish(const std::string& outcome);

    Continue continueMode_;
    uint64_t frames_ = 0;
    int moving_ = 0; // -1, 0, 1: the direction held now
    bool attacking_ = false;
    int killsAtStart_ = -1;
    uint64_t loseShownAt_ = 0;
    bool continueTried_ = false;
    uint64_t lastJump_ = 0;
    uint64_t lastPress_ = 0;
    float lastHeroX_ = 0.0f;
    int stuckFrames_ = 0;
    uint64_t ignoreDropsUntil_ = 0;
    const GameManager* level_ = nullptr;
};
