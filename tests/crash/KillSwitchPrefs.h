#pragma once
#include <csignal>
#include <cstdint>
#include <memory>

#include "platform/store/PrefsBackend.h"

// A store that dies (SIGKILL, no clean-up) just before its n-th write: a set, a delete or the end of a
// kept scope. Everything else goes straight to the real store underneath.
class KillSwitchPrefs : public PrefsBackend {
  public:
    KillSwitchPrefs(std::unique_ptr<PrefsBackend> store, int64_t killAt)
        : store_(std::move(store)), killAt_(killAt) {}

    int64_t writes() const { return writes_; }

    std::optional<PrefValue> get(const std::string& key) override { return store_->get(key); }
    void set(const std::string& key, const PrefValue& value) override {
        tick();
        store_->set(key, value);
    }
    void remove(const std::string& key) override {
        tick();
        store_->remove(key);
    }
    std::vector<std::pair<std::string, PrefValue>> all() override { return store_->all(); }
    bool hasTransactions() const override { return store_->hasTransactions(); }
    void beginScope(int depth) override { store_->beginScope(depth); }
    void endScope(int depth, bool keep) override {
        if (keep) tick();
        store_->endScope(depth, keep);
    }

  private:
    void tick() {
        if (++writes_ == killAt_) std::raise(SIGKILL);
    }

    std::unique_ptr<PrefsBackend> store_;
    int64_t killAt_;
    int64_t writes_ = 0;
};
