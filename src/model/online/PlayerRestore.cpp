/*
 * Replaces the live player record with a restored text in two phases. The text is first parsed,
 * checked for the required members and read into a copy; each failure there logs its reason and
 * returns false before the live record is touched. Only then is the record loaded, its stats
 * recomputed and saved, and the counters and listeners told, so that they hear of it after the
 * change.
 */
#include "model/online/PlayerRestore.h"

#include "model/data/Announcements.h"
#include "model/data/CounterFather.h"
#include "model/progression/PlayerData.h"
#include "platform/core/Log.h"
#include "platform/store/RecordJson.h"

bool PlayerRestore::apply(PlayerData& player, const std::string& text) {
    const RecordJson::Parsed parsed = RecordJson::parseObject(text);
    if (!parsed.error.empty()) {
        Log::warning("the restored text is no player record: " + parsed.error);
        return false;
    }
    for (const char* member : required)
        if (!parsed.value.contains(member)) {
            Log::warning(std::string("the restored text is no player record: it has no ") + member);
            return false;
        }
    // Tried on a copy first: a member of the wrong type or out of range would be half taken.
    PlayerData scratch = player;
    const auto problems = RecordJson::read(scratch, parsed.value);
    if (!problems.empty()) {
        Log::warning("the restored text is no player record: " + problems.front().line());
        return false;
    }
    if (!player.loadFromJson(text)) return false;
    player.reCalStat();
    player.save();
    // Without a current counter object the record is still restored and the announcements below
    // still go out.
    if (CounterFather::current() != nullptr) {
        CounterFather::changeGold();
        CounterFather::changeRuby();
        CounterFather::changeEnergy();
        CounterFather::changeSkip();
        CounterFather::changeName();
    }
    Announcements::get().currencyChanged.emit();
    Announcements::get().vipGiftsChanged.emit();
    Announcements::get().growthGiftsChanged.emit();
    return true;
}
