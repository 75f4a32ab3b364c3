/*
 * Turns the recorded attempts into counts, chapter summaries and lines of key=value text.
 * Summaries are computed from the whole list on each call and nothing is cached, so a later
 * attempt shows up in the next summary. The order in which attempts were added matters: it decides
 * the entry level, the days spent and which win came first.
 */
#include "ui/autopilot/CampaignReport.h"

#include <algorithm>
#include <cstdio>

namespace {
// Rounds to a whole number without a percent sign: 18 of 20 gives "90", 1 of 3 gives "33". An
// empty whole gives "-" instead of a division by zero.
std::string percent(int part, int whole) {
    if (whole <= 0) return "-";
    char text[16];
    std::snprintf(text, sizeof text, "%.0f", 100.0 * part / whole);
    return text;
}
} // namespace

std::string CampaignAttempt::line() const {
    return "level=" + name() + " difficulty=" + std::to_string(difficulty) +
           " try=" + std::to_string(tryNumber) + " result=" + result + " stars=" + std::to_string(stars) +
           " time_left=" + std::to_string(timeLeft) + " hero_level=" + std::to_string(heroLevel) +
           " gold=" + std::to_string(gold) + " ruby=" + std::to_string(ruby) +
           " energy=" + std::to_string(energy);
}

// Counts attempts whatever their result, so wins and errors are included along with defeats.
int CampaignReport::triesAt(int map, int level, int difficulty) const {
    return static_cast<int>(std::count_if(attempts_.begin(), attempts_.end(), [&](const CampaignAttempt& a) {
        return a.map == map && a.level == level && a.difficulty == difficulty;
    }));
}

CampaignChapter CampaignReport::chapter(int map, int difficulty) const {
    CampaignChapter c;
    c.map = map;
    c.difficulty = difficulty;
    bool entered = false;
    double firstDay = 0.0;
    double lastDay = 0.0;
    for (const CampaignAttempt& a : attempts_) {
        if (a.map != map || a.difficulty != difficulty) continue;
        if (!entered) {
            entered = true;
            c.heroLevelAtEntry = a.heroLevelBefore;
            firstDay = a.dayBefore;
        }
        // Set before replays are skipped below, so a replay still extends the chapter's days.
        lastDay = a.dayAfter;
        auto level = std::find_if(c.attempts.begin(), c.attempts.end(),
                                  [&](const auto& entry) { return entry.first == a.name(); });
        if (level == c.attempts.end()) {
            c.attempts.emplace_back(a.name(), 0);
            level = c.attempts.end() - 1;
        }
        // The pointer difference is the index of this attempt, so only earlier ones are searched.
        // It works because the loop variable is a reference into attempts_; a copy would break it.
        const bool wonBefore = std::any_of(
            attempts_.begin(), attempts_.begin() + (&a - attempts_.data()), [&](const CampaignAttempt& b) {
                return b.won() && b.name() == a.name() && b.difficulty == a.difficulty;
            });
        // Attempts after the first win (none in a campaign) count as replays, not as tries.
        if (wonBefore) continue;
        // Two defeats and then a win at 1-5 give 3 tries, one level played and one cleared. As 5 %
        // 5 is 0, the level counts both among the first five and as a boss, but not as a first-try
        // win.
        ++level->second;
        const bool first = level->second == 1;
        const bool boss = a.level % CampaignChapter::bossEvery == 0;
        if (first) {
            ++c.levelsPlayed;
            if (a.level <= CampaignChapter::bossEvery) ++c.firstFiveLevels;
            if (boss) ++c.bossLevels;
        }
        if (!a.won()) continue;
        ++c.cleared;
        // The clamp keeps the index between 1 and 3, so a win recorded with 0 stars counts as one
        // star.
        c.stars[static_cast<size_t>(std::clamp(a.stars, 1, 3))] += 1;
        if (first) {
            ++c.firstTryWins;
            if (a.level <= CampaignChapter::bossEvery) ++c.firstFiveFirstTryWins;
            if (boss) ++c.bossFirstTryWins;
        }
    }
    for (const auto& [name, tries] : c.attempts)
        c.maxAttempts = std::max(c.maxAttempts, tries);
    c.days = lastDay - firstDay;
    return c;
}

std::string CampaignChapter::line() const {
    std::string tries;
    // Joins the levels in the order they were first played, such as "1-1:1,1-2:3"; a chapter
    // without attempts prints "-" so that the field is not left empty.
    for (const auto& [name, count] : attempts)
        tries += (tries.empty() ? "" : ",") + name + ":" + std::to_string(count);
    char dayText[32];
    std::snprintf(dayText, sizeof dayText, "%.2f", days);
    return "chapter=" + std::to_string(map) + " difficulty=" + std::to_string(difficulty) +
           " levels=" + std::to_string(levelsPlayed) + " cleared=" + std::to_string(cleared) +
           " attempts=" + (tries.empty() ? "-" : tries) + " first_try=" + std::to_string(firstTryWins) + "/" +
           std::to_string(levelsPlayed) + " first_try_rate=" + percent(firstTryWins, levelsPlayed) +
           " first_five_rate=" + percent(firstFiveFirstTryWins, firstFiveLevels) +
           " boss_first_try=" + std::to_string(bossFirstTryWins) + "/" + std::to_string(bossLevels) +
           " stars3=" + std::to_string(stars[3]) + " stars2=" + std::to_string(stars[2]) +
           " stars1=" + std::to_string(stars[1]) + " max_attempts=" + std::to_string(maxAttempts) +
           " hero_level_at_entry=" + std::to_string(heroLevelAtEntry) + " days=" + dayText;
}
