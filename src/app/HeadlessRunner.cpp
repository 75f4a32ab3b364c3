#include "app/HeadlessRunner.h"

#include <charconv>
#include <cstdio>

#include "data/DataHolder.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/store/SqlitePrefs.h"
#include "progression/PlayerData.h"
#include "scenes/GameScenes.h"
#include "scenes/GameStatics.h"

std::unique_ptr<PrefsBackend> HeadlessRunner::openStore(const std::filesystem::path& dataDir) {
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    if (ec || !std::filesystem::is_directory(dataDir))
        throw StoreError(dataDir.string() + ": cannot use as the data folder" + (ec ? " (" + ec.message() + ")" : ""));
    return std::make_unique<SqlitePrefs>(dataDir / "prefs.db");
}

namespace {
// One entry per line: control characters are written as escapes (JSON texts never hold them raw).
std::string escaped(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '\n') out += "\\n";
        else if (c == '\t') out += "\\t";
        else if (c == '\r') out += "\\r";
        else out += c;
    }
    return out;
}
} // namespace

int HeadlessRunner::printSave(PrefsBackend& store) {
    for (const auto& [key, value] : store.all()) {
        switch (value.type) {
        case PrefValue::Type::Int:
            std::printf("%s\tint\t%d\n", key.c_str(), value.intValue);
            break;
        case PrefValue::Type::Float: {
            char buf[32];
            auto end = std::to_chars(buf, buf + sizeof buf, value.floatValue).ptr;
            std::printf("%s\tfloat\t%.*s\n", key.c_str(), static_cast<int>(end - buf), buf);
            break;
        }
        case PrefValue::Type::String:
            std::printf("%s\tstring\t%s\n", escaped(key).c_str(), escaped(value.stringValue).c_str());
            break;
        }
    }
    return 0;
}

int HeadlessRunner::run(const CommandLine& options, std::unique_ptr<PrefsBackend> store, bool describePlayer) {
    EngineOptions engineOptions;
    engineOptions.prefs = std::move(store);
    engineOptions.resetStatics = GameStatics::resetHooks();
    engineOptions.developerAids = options.dev;
    Engine engine(std::move(engineOptions));
    GameScenes::registerAll();
    SceneManager::loadScene(GameScenes::startScene);
    for (int i = 0; i < options.frames; ++i) engine.stepFixed();
    if (describePlayer) {
        if (DataHolder* holder = DataHolder::Instance()) {
            const PlayerData& p = *holder->playerData;
            const std::string who = p.name.empty() ? "Player (no name yet)" : "Player " + p.name;
            std::printf("%s: level %d, gold %d, ruby %d, energy %d\n", who.c_str(), p.level + 1, p.gold, p.ruby,
                        p.energy);
        }
    }
    return 0;
}
