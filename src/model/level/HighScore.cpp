/*
 * Keeps the parsed list in step with the stored JSON text. Both getRecord() and setRecord() call
 * load() first, which parses only when the text has changed since the last time. data() does not
 * load, so it shows the list as the last such call left it.
 */
#include "model/level/HighScore.h"

#include "platform/store/PlayerPrefs.h"
#include "platform/store/StoredRecord.h"

HighScoreData HighScore::data_;

HighScore& HighScore::current() {
    static HighScore instance;
    return instance;
}

void HighScore::load() {
    std::string text = PlayerPrefs::getString(key);
    // An empty text or an empty list never takes this shortcut, so the default record can be put
    // in place.
    if (!text.empty() && text == parsedText_ && !data_.listHighScore.empty()) return;
    HighScoreData parsed;
    switch (StoredRecord::read(key, text, parsed)) {
    case StoredRecord::Outcome::Read:
        break;
    case StoredRecord::Outcome::Repaired:
        // The repaired list is written back, and its text becomes the one the next load() compares
        // with.
        text = RecordFields::toJson(parsed).dump();
        PlayerPrefs::setString(key, text);
        break;
    case StoredRecord::Outcome::Missing:
    case StoredRecord::Outcome::Unreadable:
        // A torn text must not stop the game (it is kept aside): play goes on from the first level.
        parsed = HighScoreData{};
        RecordJson::read(parsed, RecordJson::parseDocument(defaultText));
        text = defaultText;
        PlayerPrefs::setString(key, text);
        break;
    }
    data_ = std::move(parsed);
    parsedText_ = text;
}

// The pointer refers into the vector: appending a record or loading again can invalidate it.
HighScoreLevel* HighScore::find(const std::string& levelName, int difficult) {
    for (HighScoreLevel& r : data_.listHighScore)
        if (r.levelName == levelName && r.difficult == difficult) return &r;
    return nullptr;
}

std::optional<HighScoreLevel> HighScore::getRecord(const std::string& levelName, int difficult) {
    load();
    // Returns a copy, which later changes to the list do not touch.
    if (const HighScoreLevel* r = find(levelName, difficult)) return *r;
    return std::nullopt;
}

void HighScore::setRecord(const std::string& levelName, int time, int numStar, int difficult) {
    // Without this, storing the whole list could overwrite records from a text replaced in the
    // meantime.
    load();
    if (HighScoreLevel* r = find(levelName, difficult)) {
        r->time = time;
        r->numStar = numStar;
    } else {
        data_.listHighScore.push_back({levelName, time, numStar, difficult});
    }
    // Remembering the text just written spares the next load() a parse.
    parsedText_ = RecordFields::toJson(data_).dump();
    PlayerPrefs::setString(key, parsedText_);
}
