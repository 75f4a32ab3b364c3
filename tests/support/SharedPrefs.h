#pragma once
#include <memory>

#include "platform/store/MemoryPrefs.h"

// Stored settings that outlive the engine using them: several engines in one test (a second start of
// the game), or a look at what a finished session saved.
class SharedPrefs : public PrefsBackend {
  public:
    explicit SharedPrefs(std::shared_ptr<MemoryPrefs> store) : store_(std::move(store)) {}
    std::optional<PrefValue> get(const std::string& key) override { return store_->get(key); }
    void set(const std::string& key, const PrefValue& value) override { store_->set(key, value); }
    void remove(const std::string& key) override { store_->remove(key); }
    std::vector<std::pair<std::string, PrefValue>> all() override { return store_->all(); }

  private:
    std::shared_ptr<MemoryPrefs> store_;
};
