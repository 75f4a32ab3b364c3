#include "platform/store/PrefsTransaction.h"

#include <exception>
#include <map>
#include <optional>

#include "platform/core/Log.h"
#include "platform/store/PlayerPrefs.h"

namespace {
struct Scope {
    // The value each key had before this scope first changed it (none: missing). A back end with
    // transactions of its own undoes the sets itself; then only the keys matter.
    std::map<std::string, std::optional<PrefValue>> before;
};

struct State {
    std::vector<Scope> open;
    PrefsBackend* store = nullptr;
    uint64_t generation = 0;
    PrefsTransaction::RollbackListener listener;
};

State& state() {
    static State s;
    return s;
}

void tellRolledBack(const Scope& scope) {
    State& s = state();
    if (!s.listener || scope.before.empty()) return;
    std::vector<std::string> keys;
    keys.reserve(scope.before.size());
    for (const auto& entry : scope.before)
        keys.push_back(entry.first);
    // Runs while an exception unwinds: nothing may escape.
    try {
        s.listener(keys);
    } catch (const std::exception& e) {
        Log::error(std::string("stored settings: reloading after a rollback failed (") + e.what() + ")");
    }
}
} // namespace

PrefsTransaction::PrefsTransaction() : exceptions_(std::uncaught_exceptions()) {
    State& s = state();
    PrefsBackend& store = PlayerPrefs::backend();
    depth_ = static_cast<int>(s.open.size()) + 1;
    generation_ = s.generation;
    store.beginScope(depth_);
    s.store = &store;
    s.open.emplace_back();
}

PrefsTransaction::~PrefsTransaction() noexcept(false) {
    State& s = state();
    if (generation_ != s.generation) return;
    if (static_cast<int>(s.open.size()) != depth_) {
        Log::error("stored settings: transaction scopes ended out of order");
        return;
    }
    end(std::uncaught_exceptions() <= exceptions_);
}

void PrefsTransaction::end(bool keep) {
    State& s = state();
    // Kept or not, what a reader holds may now differ from the store (a rollback undoes sets).
    PlayerPrefs::changed();
    PrefsBackend& store = *s.store;
    Scope scope = std::move(s.open.back());
    s.open.pop_back();
    if (keep) {
        try {
            store.endScope(depth_, true);
        } catch (const std::exception& e) {
            // The back end has rolled the transaction back: the action is lost as a whole.
            tellRolledBack(scope);
            if (std::uncaught_exceptions() == 0) throw;
            Log::error(std::string("stored settings: commit failed (") + e.what() + ")");
            return;
        }
        // Joining the parent: its rollback must also undo (and report) what this scope set.
        if (!s.open.empty()) s.open.back().before.merge(scope.before);
        return;
    }
    try {
        store.endScope(depth_, false);
        if (!store.hasTransactions()) {
            for (const auto& [key, value] : scope.before) {
                if (value)
                    store.set(key, *value);
                else
                    store.remove(key);
            }
        }
    } catch (const std::exception& e) {
        Log::error(std::string("stored settings: rollback failed (") + e.what() + ")");
    }
    tellRolledBack(scope);
}

int PrefsTransaction::depth() {
    return static_cast<int>(state().open.size());
}

void PrefsTransaction::setRollbackListener(RollbackListener listener) {
    state().listener = std::move(listener);
}

void PrefsTransaction::noteWrite(const std::string& key) {
    State& s = state();
    if (s.open.empty()) return;
    auto& before = s.open.back().before;
    if (before.count(key)) return;
    before.emplace(key, s.store->hasTransactions() ? std::optional<PrefValue>{} : s.store->get(key));
}

void PrefsTransaction::abandon() {
    State& s = state();
    s.open.clear();
    s.store = nullptr;
    ++s.generation;
}
