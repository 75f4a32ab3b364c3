/*
 * Keeps the settings in a sorted map, so all() lists them by key; reads hand out copies, and an
 * absent key gives nullopt.
 */
#include "platform/store/MemoryPrefs.h"

std::optional<PrefValue> MemoryPrefs::get(const std::string& key) {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

void MemoryPrefs::set(const std::string& key, const PrefValue& value) {
    values_[key] = value;
}

void MemoryPrefs::remove(const std::string& key) {
    values_.erase(key);
}

std::vector<std::pair<std::string, PrefValue>> MemoryPrefs::all() {
    return {values_.begin(), values_.end()};
}
