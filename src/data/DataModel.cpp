/*
 * Keeps a record as JSON text in PlayerPrefs under its prefKey(). Loading restores the stored text
 * or starts the record afresh, and both loading paths write the record back when its contents come
 * from elsewhere.
 */
#include "data/DataModel.h"

#include "platform/core/Log.h"
#include "platform/store/ContentLoader.h"
#include "platform/store/PlayerPrefs.h"

std::string DataModel::toJson() { return RecordJson::write(*this); }

void DataModel::save() { PlayerPrefs::setString(prefKey(), toJson()); }

void DataModel::loadFromPref() {
    const std::string key = prefKey();
    const std::string stored = PlayerPrefs::getString(key);
    if (!stored.empty()) {
        RecordJson::Parsed parsed = RecordJson::parseObject(stored);
        // Only text that parses is read into the record. Anything else is copied aside first,
        // because save() below overwrites the same key.
        if (parsed.error.empty()) {
            RecordJson::read(*this, parsed.value);
            return;
        }
        // Keep the unreadable text for the player (or support) rather than losing it silently.
        PlayerPrefs::setString(key + ".corrupt", stored);
        Log::error("stored record " + key + " is unreadable (" + parsed.error + "); kept as " + key +
                   ".corrupt and started over");
    }
    // Reached when the key holds no text or unreadable text; saving at once means the next load
    // finds a valid record.
    initFirstTime();
    save();
}

bool DataModel::loadFromJson(const std::string& jsonData) {
    // Parsed in full before the record is touched, so bad input changes neither the record nor the
    // store.
    RecordJson::Parsed parsed = RecordJson::parseObject(jsonData);
    if (!parsed.error.empty()) {
        Log::error("record " + typeName() + " not restored: " + parsed.error);
        return false;
    }
    RecordJson::read(*this, parsed.value);
    save();
    return true;
}

void DataModel::loadAuthored() { loadContent(*this, "data/" + typeName()); }
