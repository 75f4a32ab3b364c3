/*
 * Holds what active and passive skills share: the level test, the filling of the description text
 * and the reading of a price from a comma-separated list.
 */
#include "model/progression/Skill.h"

#include <charconv>

#include "model/data/Records.h"
#include "model/progression/PlayerData.h"
#include "platform/core/Log.h"

// Without records or a player the skill counts as locked.
bool Skill::isUnlock() const {
    const Records::Parts* records = Records::current();
    if (records == nullptr || !records->playerData) return false;
    return levelReq <= records->playerData->level();
}

// The search goes on behind the inserted text, so each token is replaced once, and a value that
// itself contained the token could not loop forever.
std::string Skill::detailWith(const std::string& valueText) const {
    std::string text = detailSkill;
    const std::string token = "#VALUE";
    for (size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + valueText.size()))
        text.replace(at, token.size(), valueText);
    return text;
}

// Skips curLevel commas to reach the entry: with "100,200,300" level 1 skips one and reads 200.
// The top level has no next price and gives -1 without a log line, while a list that is too short
// is logged.
int Skill::priceAt(const std::string& prices, int curLevel) const {
    if (curLevel == maxLevel) return -1;
    size_t start = 0;
    for (int i = 0; i < curLevel && start != std::string::npos; ++i) {
        start = prices.find(',', start);
        if (start != std::string::npos) ++start;
    }
    if (curLevel < 0 || start == std::string::npos) {
        Log::error("skill " + code + ": no price for level " + std::to_string(curLevel));
        return -1;
    }
    size_t end = prices.find(',', start);
    if (end == std::string::npos) end = prices.size();
    // from_chars would fail on a leading space, as in "100, 200".
    while (start < end && prices[start] == ' ')
        ++start;
    int price = 0;
    auto [ptr, ec] = std::from_chars(prices.data() + start, prices.data() + end, price);
    // A negative entry is rejected as well, since callers take any value below 0 as "no price".
    if (ec != std::errc() || ptr == prices.data() + start || price < 0) {
        Log::error("skill " + code + ": price for level " + std::to_string(curLevel) + " is not a price");
        return -1;
    }
    return price;
}
