/*
 * Plays the campaign unattended, level after level, and reports how it went. Each round settles
 * the menu, lets the policy collect and spend, picks the first uncleared level from the stored
 * high scores, waits for energy and pays it, then hands the level to a fresh AutoPilot and returns
 * to the menu. The attempt goes into the report, which later rounds read to limit tries. The run
 * ends when nothing is left to clear, when a limit is reached or when something fails.
 */
#include "ui/autopilot/CampaignPilot.h"

#include <cstdio>

#include "model/data/TutorialManager.h"
#include "model/holder/DataHolder.h"
#include "model/level/HighScore.h"
#include "model/progression/CountDownEnergy.h"
#include "model/progression/PlayerData.h"
#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "ui/levelmap/PrePlay.h"
#include "ui/levelmap/SelectLevel.h"

namespace {
// Frames of the menu between two levels: its start-up, badges and tours settle.
constexpr int menuFrames = 3;
constexpr double millisPerDay = 86'400'000.0;

PlayerData* player() {
    DataHolder* holder = DataHolder::current();
    return holder ? holder->playerData() : nullptr;
}

// A player closes the menu tours: the pilot buys what it wants on its own.
void settleMenu(Engine& engine) {
    // A tour can begin on any of these frames, so one is looked for before each step and once more
    // after the last.
    for (int i = 0; i < menuFrames; ++i) {
        if (TutorialManager::isTutorialing())
            if (TutorialManager* tour = TutorialManager::current()) tour->skip();
        engine.stepFixed();
    }
    if (TutorialManager::isTutorialing())
        if (TutorialManager* tour = TutorialManager::current()) tour->skip();
}

// The next level a player aiming for `difficulty` plays: chapter by chapter, each cleared on easy first,
// then on every harder mode up to the aim, as the level map unlocks them.
struct Step {
    int map = 1;
    int level = 1;
    int difficulty = 0;
};

// Scans from the start on every call, so a lost level comes up again until it has a star. With aim
// 1 the order is chapter 1 on difficulty 0, chapter 1 on difficulty 1, then chapter 2 on
// difficulty 0. Returns false, with next untouched, once all have a star.
bool nextLevel(int aim, Step& next) {
    for (int m = 1; m <= CampaignPilot::chapterCount; ++m)
        for (int d = 0; d <= aim; ++d)
            for (int l = 1; l <= CampaignPilot::levelsPerChapter; ++l) {
                const auto best =
                    HighScore::current().getRecord(std::to_string(m) + "-" + std::to_string(l), d);
                if (!best || best->numStar < 1) {
                    next = {m, l, d};
                    return true;
                }
            }
    return false;
}

double daysSince(int64_t startMillis) {
    return static_cast<double>(Clock::utcMillis() - startMillis) / millisPerDay;
}
} // namespace

// Moves the clock on one regeneration interval at a time until a level can be paid for, and
// returns the number of moves. Moves that added nothing count too, so the result alone does not
// tell whether there is enough energy; payLevel settles that.
int CampaignPilot::waitForEnergy() {
    PlayerData* p = player();
    if (p == nullptr) return 0;
    int waits = 0;
    // Each return adds one step of regeneration; a few returns that add nothing mean it never will.
    for (int idle = 0; p->energy() < PrePlay::energyCost && idle < 3; ++waits) {
        const int before = p->energy();
        Clock::advanceMillis(static_cast<int64_t>(CountDownEnergy::interval) * 1000);
        CountDownEnergy returning;
        returning.checkEnergy();
        // Any gain resets the count, so only three empty returns in a row end the wait.
        idle = p->energy() > before ? 0 : idle + 1;
    }
    return waits;
}

bool CampaignPilot::payLevel() {
    PlayerData* p = player();
    // The play is counted only after the energy was really spent.
    if (p == nullptr || !p->spendEnergy(PrePlay::energyCost)) return false;
    p->increasePlayCount();
    return true;
}

CampaignPilot::Played CampaignPilot::play(Engine& engine, const Options& options,
                                          const std::function<void(const std::string&)>& print) {
    const int64_t startMillis = Clock::utcMillis();
    Played played;
    const auto summarize = [&](int map, int difficulty) {
        const CampaignChapter chapter = played.report.chapter(map, difficulty);
        // A stop before the first attempt in a new chapter or mode leaves nothing to sum up, and
        // no line is printed.
        if (chapter.levelsPlayed > 0) print(chapter.line());
    };
    Step next;
    // Chapters start at 1, so map 0 means no level has been chosen yet.
    Step last{0, 0, -1};
    // A maxRuns of zero or less sets no limit.
    for (int runs = 0; options.maxRuns <= 0 || runs < options.maxRuns; ++runs) {
        settleMenu(engine);
        options.policy.collect();
        options.policy.spend();
        if (!nextLevel(options.difficulty, next)) {
            played.finished = true;
            break;
        }
        // Going from chapter 1 on difficulty 0 to chapter 1 on difficulty 1 also closes a block,
        // so its line is printed before the new mode starts.
        if (last.map != 0 && (next.map != last.map || next.difficulty != last.difficulty))
            summarize(last.map, last.difficulty);
        last = next;
        const int map = next.map;
        const int level = next.level;
        // The picking order should follow the unlocks; a locked mode here means the two disagree,
        // so the run counts as broken.
        if (!SelectLevel::difficultyUnlocked(map, next.difficulty)) {
            print("stopped reason=difficulty " + std::to_string(next.difficulty) + " is locked on chapter " +
                  std::to_string(map));
            played.broken = true;
            break;
        }
        const int tries = played.report.triesAt(map, level, next.difficulty);
        // nextLevel keeps returning a level that is not won, so this is what ends a hopeless one.
        // The run is then neither finished nor broken.
        if (tries >= options.triesPerLevel) {
            print("stopped reason=" + std::to_string(tries) + " defeats at " + std::to_string(map) + "-" +
                  std::to_string(level) + " difficulty=" + std::to_string(next.difficulty));
            break;
        }

        played.energyWaits += waitForEnergy();
        PlayerData* p = player();
        if (p == nullptr || !payLevel()) {
            print("stopped reason=no energy came back");
            played.broken = true;
            break;
        }
        CampaignAttempt attempt;
        attempt.map = map;
        attempt.level = level;
        attempt.difficulty = next.difficulty;
        attempt.tryNumber = tries + 1;
        // Taken before the level opens, to set against the values read after it.
        attempt.heroLevelBefore = p->shownLevel();
        attempt.dayBefore = daysSince(startMillis);

        AutoPilot::openLevel(map, level, next.difficulty);
        AutoPilot pilot(options.policy.continueMode(p->ruby()));
        const AutoPilot::Result result = pilot.play(engine, options.maxFramesPerLevel);
        // After an error there may be no result screen to leave, so Home is not tried.
        const bool home = result.outcome != "error" && pilot.leaveToMenu(engine);
        // Looked up again, since scenes were loaded after the first lookup.
        p = player();
        attempt.result = result.outcome;
        attempt.stars = result.stars;
        attempt.timeLeft = result.timeLeft;
        if (p != nullptr) {
            attempt.heroLevel = p->shownLevel();
            // These are the player's totals after the level, not what the level earned.
            attempt.gold = p->gold();
            attempt.ruby = p->ruby();
            attempt.energy = p->energy();
        }
        attempt.dayAfter = daysSince(startMillis);
        // Added before the error check, so a failed attempt is in the report too.
        played.report.add(attempt);
        if (result.outcome == "error") {
            print(attempt.line() + " reason=" + result.reason);
            played.broken = true;
            break;
        }
        print(attempt.line());
        if (!home) {
            print("stopped reason=the result screen never led home");
            played.broken = true;
            break;
        }
    }
    // The loop sums up a block only when the next one begins, so the last block is printed here.
    if (last.map != 0) summarize(last.map, last.difficulty);
    played.days = daysSince(startMillis);
    char days[32];
    std::snprintf(days, sizeof days, "%.2f", played.days);
    // Levels cleared in the mode aimed for; the easier passes before it are in the chapter lines.
    int cleared = 0;
    for (int m = 1; m <= chapterCount; ++m)
        cleared += played.report.chapter(m, options.difficulty).cleared;
    print("campaign policy=" + options.policy.name() + " difficulty=" + std::to_string(options.difficulty) +
          " seed=" + std::to_string(options.seed) +
          " attempts=" + std::to_string(played.report.attempts().size()) +
          " cleared=" + std::to_string(cleared) + " finished=" + (played.finished ? "yes" : "no") +
          " energy_waits=" + std::to_string(played.energyWaits) + " days=" + days);
    return played;
}
