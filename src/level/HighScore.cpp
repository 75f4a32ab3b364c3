/*
 * Keeps the best results as one JSON text in PlayerPrefs, with a parsed list in static data. Both
 * getRecord and setRecord call load first, which parses again only when the stored text has
 * changed. Records are identified by level name and difficulty together.
 */
#include "level/HighScore.h"

#include "platform/core/Log.h"
#include "platform/store/PlayerPrefs.h"

HighScoreData HighScore::data;

HighScore& HighScore::getInstance() {
    static HighScore instance;
    return instance;
}

void HighScore::load() {
    std::string text = PlayerPrefs::getString(key);
    if (text.empty()) {
        PlayerPrefs::setString(key, defaultText);
        text = defaultText;
    }
    // An empty list is parsed again even if the text is the same.
    if (text == parsedText_ && !data.listHighScore.empty()) return;
    HighScoreData parsed;
    nlohmann::ordered_json json = nlohmann::ordered_json::parse(text, nullptr, false);
    if (!json.is_object()) {
        // A torn text must not stop the game: play goes on from the first level, and the text is only
        // replaced once a new record is written.
        Log::error("highScore: stored best results are unreadable; starting a new list");
        json = nlohmann::ordered_json::parse(defaultText);
    }
    RecordFields reader = RecordFields::reader(json);
    parsed.fields(reader);
    data = std::move(parsed);
    parsedText_ = text;
}

// The pointer leads into the list itself, so a later load or an added record can invalidate it;
// getRecord therefore returns a copy.
HighScoreLevel* HighScore::find(const std::string& levelName, int difficult) {
    for (HighScoreLevel& r : data.listHighScore)
        if (r.levelName == levelName && r.difficult == difficult) return &r;
    return nullptr;
}

std::optional<HighScoreLevel> HighScore::getRecord(const std::string& levelName, int difficult) {
    load();
    if (const HighScoreLevel* r = find(levelName, difficult)) return *r;
    return std::nullopt;
}

// Replaces an existing record without comparing, so the caller decides whether the new result is
// better.
void HighScore::setRecord(const std::string& levelName, int time, int numStar, int difficult) {
    load();
    if (HighScoreLevel* r = find(levelName, difficult)) {
        r->time = time;
        r->numStar = numStar;
    } else {
        data.listHighScore.push_back({levelName, time, numStar, difficult});
    }
    // Remembering the written text lets the next load skip parsing it.
    parsedText_ = RecordFields::toJson(data).dump();
    PlayerPrefs::setString(key, parsedText_);
}
