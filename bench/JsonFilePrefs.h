#pragma once
#include <filesystem>
#include <map>

#include "platform/store/PrefsBackend.h"

// The naive store the SQLite one is measured against: every key in one JSON file, rewritten on each set
// to a temporary file that is renamed over the old one. Unsynced it survives the game dying, as the
// SQLite store (WAL, synchronous=NORMAL) does; synced (the file, then its folder) it survives power loss too.
class JsonFilePrefs : public PrefsBackend {
  public:
    JsonFilePrefs(std::filesystem::path file, bool sync) : file_(std::move(file)), sync_(sync) {}
    std::optional<PrefValue> get(const std::string& key) override;
    void set(const std::string& key, const PrefValue& value) override;
    void remove(const std::string& key) override;
    std::vector<std::pair<std::string, PrefValue>> all() override;

  private:
    void rewrite();
    std::filesystem::path file_;
    bool sync_;
    std::map<std::string, PrefValue> values_;
};
