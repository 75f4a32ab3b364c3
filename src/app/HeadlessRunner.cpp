#include "app/HeadlessRunner.h"

#include <charconv>
#include <cstdio>

#include "model/holder/DataHolder.h"
#include "model/progression/PlayerData.h"
#include "platform/core/Engine.h"
#include "platform/core/ProcessExit.h"
#include "platform/store/DataFolderLock.h"
#include "platform/store/MemoryPrefs.h"
#include "platform/store/SqlitePrefs.h"
#include "ui/scenes/GameScenes.h"

namespace {
void makeDataFolder(const std::filesystem::path& dataDir) {
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    if (ec || !std::filesystem::is_directory(dataDir))
        throw StoreError(dataDir.string() + ": cannot use as the data folder" +
                         (ec ? " (" + ec.message() + ")" : ""));
}
} // namespace

std::unique_ptr<DataFolderLock> HeadlessRunner::lockDataFolder(const std::filesystem::path& dataDir) {
    makeDataFolder(dataDir);
    return std::make_unique<DataFolderLock>(dataDir);
}

std::unique_ptr<PrefsBackend> HeadlessRunner::openStore(const std::filesystem::path& dataDir) {
    makeDataFolder(dataDir);
    return std::make_unique<SqlitePrefs>(dataDir / "prefs.db");
}

std::unique_ptr<PrefsBackend> HeadlessRunner::openSavedStore(const std::filesystem::path& dataDir) {
    std::error_code ec;
    const auto folder = std::filesystem::status(dataDir, ec);
    if (std::filesystem::exists(folder) && !std::filesystem::is_directory(folder))
        throw StoreError(dataDir.string() + ": cannot use as the data folder (not a folder)");
    const std::filesystem::path file = dataDir / "prefs.db";
    const auto status = std::filesystem::status(file, ec);
    // Nothing saved yet: an empty save, and nothing is made to show it.
    if (status.type() == std::filesystem::file_type::not_found ||
        (std::filesystem::is_regular_file(status) && std::filesystem::file_size(file, ec) == 0 && !ec))
        return std::make_unique<MemoryPrefs>();
    return std::make_unique<SqlitePrefs>(file, SqlitePrefs::Access::ReadOnly);
}

namespace {
// One entry per line, keys and values alike: control characters are written as escapes (JSON texts never
// hold them raw), so a key or text can neither break the line nor reach the terminal.
std::string escaped(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '\n')
            out += "\\n";
        else if (c == '\t')
            out += "\\t";
        else if (c == '\r')
            out += "\\r";
        else if (u < 0x20 || u == 0x7f) {
            static const char hex[] = "0123456789abcdef";
            out += "\\x";
            out += hex[u >> 4];
            out += hex[u & 15];
        } else {
            out += c;
        }
    }
    return out;
}
} // namespace

int HeadlessRunner::printSave(PrefsBackend& store) {
    for (const auto& [key, value] : store.all()) {
        std::string line = escaped(key);
        switch (value.type) {
        case PrefValue::Type::Int:
            line += "\tint\t" + std::to_string(value.intValue);
            break;
        case PrefValue::Type::Float: {
            char buf[32];
            auto end = std::to_chars(buf, buf + sizeof buf, value.floatValue).ptr;
            line += "\tfloat\t" + std::string(buf, end);
            break;
        }
        case PrefValue::Type::String:
            line += "\tstring\t" + escaped(value.stringValue);
            break;
        }
        line += '\n';
        // Written whole: a NUL inside a text would end a printf string early.
        std::fwrite(line.data(), 1, line.size(), stdout);
    }
    return 0;
}

int HeadlessRunner::run(const CommandLine& options, std::unique_ptr<PrefsBackend> store,
                        bool describePlayer) {
    EngineOptions engineOptions;
    engineOptions.prefs = std::move(store);
    engineOptions.developerAids = options.dev;
    const auto engine = GameScenes::start(std::move(engineOptions), options.frames);
    if (describePlayer) {
        if (DataHolder* holder = DataHolder::current()) {
            const PlayerData& p = *holder->playerData();
            const std::string who = p.name().empty() ? "Player (no name yet)" : "Player " + p.name();
            std::printf("%s: level %d, gold %d, ruby %d, energy %d\n", who.c_str(), p.shownLevel(), p.gold(),
                        p.ruby(), p.energy());
        }
    }
    // Nothing is left to write: the process ends here, the scenes not taken apart (but in leak-checked
    // builds, where the engine goes as the scope ends).
    ProcessExit::end(0);
    return 0;
}
