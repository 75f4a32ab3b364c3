#pragma once
#include <map>

#include "platform/store/PrefsBackend.h"

// Stored settings held in memory, for tests and tools.
class MemoryPrefs : public PrefsBackend {
  public:
    std::optional<PrefValue> get(const std::string& key) override;
    void set(const std::string& key, const PrefValue& value) override;
    void remove(const std::string& key) override;
    std::vector<std::pair<std::string, PrefValue>> all() override;

  private:
    std::map<std::string, PrefValue> values_;
};
