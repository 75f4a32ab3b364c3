/*
 * Moves records between memory, the stored settings and JSON text, with the record's own fields()
 * driving both directions. Loading from the settings writes back only when the stored text was
 * repaired or could not be used.
 */
#include "model/data/DataModel.h"

#include "platform/core/Log.h"
#include "platform/store/ContentLoader.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/StoredRecord.h"

std::string DataModel::toJson() {
    return RecordJson::write(*this);
}

void DataModel::save() {
    PlayerPrefs::setString(prefKey(), toJson());
}

void DataModel::loadFromPref() {
    const std::string key = prefKey();
    switch (StoredRecord::read(key, PlayerPrefs::getString(key), *this)) {
    case StoredRecord::Outcome::Read:
        return;
    case StoredRecord::Outcome::Repaired:
        // The original is kept aside; from now on the store holds what the game plays with.
        save();
        return;
    case StoredRecord::Outcome::Missing:
    // Nothing usable is stored, so the first-run state is built and saved at once, and the next
    // load has a record to read.
    case StoredRecord::Outcome::Unreadable:
        initFirstTime();
        save();
        return;
    }
}

bool DataModel::loadFromJson(const std::string& jsonData) {
    const JsonDocument parsed = RecordJson::parseDocument(jsonData);
    // A text that fails to parse returns before a field is touched. Past this point a bad member
    // is only logged, and the record is still saved.
    if (!parsed.error().empty()) {
        Log::error("record " + typeName() + " not restored: " + parsed.error());
        return false;
    }
    for (const RecordFields::Problem& p : RecordJson::read(*this, parsed))
        Log::error("record " + typeName() + " restored: member " + p.line());
    save();
    return true;
}

void DataModel::loadAuthored() {
    loadContent(*this, "data/" + typeName());
}
