/*
 * Loads all stored values of one save into a map and lists, as lines of text, the rules they
 * break. The checks go from the presence of the start-up keys, through parsing, to the totals the
 * sessions should have produced and a comparison with the audit before. The last snapshot and the
 * count of gift days stay in the object, so one instance has to follow one save through its
 * sessions in order.
 */
#include "crash/SaveAudit.h"

#include <algorithm>
#include <array>

#include "crash/CrashSession.h"
#include "model/items/MainItemType.h"
#include "model/progression/AchievementData.h"
#include "model/progression/Inventory.h"
#include "model/progression/PlayerData.h"
#include "platform/store/RecordJson.h"
#include "platform/store/SqlitePrefs.h"
#include "support/StoredKeys.h"

namespace {
const auto& recordKeys = stored_keys::records;
const auto& dailyKeys = stored_keys::daily;
} // namespace

SaveAudit::SaveAudit(std::vector<std::string> levelCodes, std::string materialCode, int materialSellValue)
    : levelCodes_(std::move(levelCodes)), materialCode_(std::move(materialCode)),
      materialSellValue_(materialSellValue) {
}

// The keys a first start has to leave together. RESITEM_ID and highScore are not among them: check
// reads the first as 0 when it is missing and parses the second only when it is stored.
std::vector<std::string> SaveAudit::startUpKeys() const {
    std::vector<std::string> keys(std::begin(recordKeys), std::end(recordKeys));
    for (const std::string& code : levelCodes_)
        keys.push_back("LevelData" + code);
    keys.insert(keys.end(), std::begin(dailyKeys), std::end(dailyKeys));
    keys.push_back("MAINITEM_ID");
    return keys;
}

std::vector<std::string> SaveAudit::check(const std::filesystem::path& file) {
    std::vector<std::string> problems;
    auto problem = [&](const std::string& what) { problems.push_back(what); };

    std::map<std::string, PrefValue> stored;
    {
        // The store lives only in this block, so it is closed before the checks, which work on the
        // copied values.
        SqlitePrefs store(file);
        for (auto& [key, value] : store.all())
            stored.emplace(key, value);
    }
    // A missing key and a key of another type both read as an empty text here, and as 0 in number
    // below.
    auto text = [&](const std::string& key) {
        auto it = stored.find(key);
        return it == stored.end() || it->second.type != PrefValue::Type::String ? std::string()
                                                                                : it->second.stringValue;
    };
    auto number = [&](const std::string& key) {
        auto it = stored.find(key);
        return it == stored.end() || it->second.type != PrefValue::Type::Int ? 0 : it->second.intValue;
    };

    // A first start is stored whole or not at all.
    const bool started = stored.count("PlayerData") != 0;
    for (const std::string& key : startUpKeys()) {
        if (started && !stored.count(key)) problem("started, but " + key + " is missing");
        if (!started && stored.count(key)) problem("not started, but " + key + " is stored");
    }
    // Without a player record there are no totals to compare; last_ and the gift days stay as they
    // were for the next audit.
    if (!started) return problems;

    std::vector<std::string> jsonKeys(std::begin(recordKeys), std::end(recordKeys));
    for (const std::string& code : levelCodes_)
        jsonKeys.push_back("LevelData" + code);
    if (stored.count("highScore")) jsonKeys.push_back("highScore");
    for (const std::string& key : jsonKeys) {
        const RecordJson::Parsed parsed = RecordJson::parseObject(text(key));
        if (!parsed.error.empty()) problem(key + " does not parse: " + parsed.error);
    }

    PlayerData player;
    Inventory inventory;
    AchievementData achievementData;
    RecordJson::read(player, RecordJson::parseObject(text("PlayerData")).value);
    RecordJson::read(inventory, RecordJson::parseObject(text("Inventory")).value);
    RecordJson::read(achievementData, RecordJson::parseObject(text("AchievementData")).value);

    // A type may have no slot, and EMPTY stands for nothing worn; any other text must be the key
    // of a piece in the inventory.
    for (int t = 0; t < mainItemTypeCount; ++t) {
        const std::string* slot = player.slotOf(static_cast<MainItemType>(t));
        if (slot && *slot != "EMPTY" && !inventory.getMainItemByKey(*slot))
            problem("the worn " + *slot + " is not in the inventory");
    }

    Snapshot now;
    now.gold = player.gold();
    now.level = player.level();
    now.exp = player.exp();
    now.levelsPassed = player.totalLevelPassed();
    now.mainItemIds = number("MAINITEM_ID");
    now.materialIds = number("RESITEM_ID");
    for (const auto& a : achievementData.achievements())
        now.achievements[a.code] = a.done;

    // Each action moves several totals at once; a half-stored action leaves them disagreeing.
    auto expectEqual = [&](const std::string& what, int got, int want) {
        if (got != want) problem(what + " is " + std::to_string(got) + ", expected " + std::to_string(want));
    };
    // A code missing from the record reads as 0 through operator[], so it agrees only with a total
    // of 0.
    expectEqual("achievement PASS-LEVEL", now.achievements["PASS-LEVEL"], now.levelsPassed);
    expectEqual("achievement REACH-LEVEL", now.achievements["REACH-LEVEL"], now.level);
    // Each of these achievements must equal the summed levels of the pieces whose code contains
    // the kind: two ARMOR pieces at levels 2 and 3 ask for 5.
    for (const char* kind : {"ARMOR", "SHOE", "PANTS", "GLOVER"}) {
        int levels = 0;
        for (const MainItemInven& piece : inventory.mainItems())
            if (piece.code.find(kind) != std::string::npos) levels += piece.level;
        expectEqual(std::string("achievement UP-") + kind, now.achievements[std::string("UP-") + kind],
                    levels);
    }
    int held = 0;
    for (const ResourceItemInven& stack : inventory.resourceItems())
        if (stack.code == materialCode_) held += stack.number;
    // Units no longer held count as sold. After 4 levels 12 units were received; with 5 held, 7
    // were sold, and at a sell value of 2 the gold must be 1000 + 60 * 4 + 14 = 1254.
    const int received = CrashSession::levelMaterial * now.levelsPassed;
    const int sold = received - held;
    if (sold < 0) problem(std::to_string(held) + " units held of " + std::to_string(received) + " received");
    expectEqual("gold", now.gold,
                CrashSession::startGold +
                    (CrashSession::levelGold + CrashSession::levelStarBonus) * now.levelsPassed +
                    materialSellValue_ * sold);

    // One daily gift opens per day whose resets were stored.
    const std::string giftDay = text("DAILYGIFT");
    // Any change of the stored day counts, a step back in the calendar too; the first stored day
    // differs from the initial empty text and counts as 1. Two changes between two audits would
    // count as one, so each day needs its own audit.
    if (giftDay != lastGiftDay_) {
        lastGiftDay_ = giftDay;
        ++giftDays_;
    }
    const int open = static_cast<int>(std::count_if(player.dailyGift().begin(), player.dailyGift().end(),
                                                    [](int s) { return s != PlayerData::giftLocked; }));
    // Days beyond the last gift open nothing more, hence the cap.
    expectEqual("open daily gifts", open, std::min(giftDays_, PlayerData::dailyGiftCount));

    if (last_) {
        const Snapshot& was = *last_;
        auto notBack = [&](const std::string& what, int before, int after) {
            if (after < before)
                problem(what + " went back from " + std::to_string(before) + " to " + std::to_string(after));
        };
        notBack("gold", was.gold, now.gold);
        notBack("level", was.level, now.level);
        // Experience may fall when a level is gained, so it is compared only while the level stays
        // the same.
        if (now.level == was.level) notBack("experience", was.exp, now.exp);
        notBack("levels passed", was.levelsPassed, now.levelsPassed);
        notBack("MAINITEM_ID", was.mainItemIds, now.mainItemIds);
        notBack("RESITEM_ID", was.materialIds, now.materialIds);
        // The loop runs over the earlier codes, so an achievement that vanished reads as 0 now and
        // is reported if it had progress.
        for (const auto& [code, done] : was.achievements)
            notBack("achievement " + code, done, now.achievements[code]);
    }
    // Kept even when problems were found, so the next audit compares with this save and does not
    // repeat the same loss.
    last_ = now;
    return problems;
}
