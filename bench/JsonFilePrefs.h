#pragma once
#include <filesystem>
#include <map>

#include "platform/store/PrefsBackend.h"

// The naive store the SQLite one is measured against: every key in one JSON file, rewritten and synced
// to disk on each set.
class JsonFilePrefs : public PrefsBackend {
public:
    explicit JsonFilePrefs(std::filesystem::path file) : file_(std::move(file)) {}
    std::optional<PrefValue> get(const std::string& key) override;
    void set(const std::string& key, const PrefValue& value) override;
    void remove(const std::string& key) override;
    std::vector<std::pair<std::string, PrefValue>> all() override;

private:
    void rewrite();
    std::filesystem::path file_;
    std::map<std::string, PrefValue> values_;
};
