#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

// What an object announces (a click, a changed balance, a learned skill) to whoever listens, without
// knowing them: lower layers emit, higher layers connect. Listeners may connect or disconnect others, or
// tear down the emitter, while it emits: those connected now wait for the next emit, those disconnected
// now are not called any more.
//
// Two ways to listen: `addListener` for a listener that lives as long as the signal (a widget's own
// handler), and `connect` for one that may go first (a badge listening to a record): the returned
// Connection disconnects it when destroyed.
// Disconnects its listener from a signal when destroyed or reset; movable, not copyable. Outliving the
// signal is harmless.
class Connection {
  public:
    Connection() = default;
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    Connection(Connection&& other) noexcept
        : state_(std::move(other.state_)), remove_(other.remove_), id_(std::exchange(other.id_, 0)) {}
    Connection& operator=(Connection&& other) noexcept {
        if (this != &other) {
            reset();
            state_ = std::move(other.state_);
            remove_ = other.remove_;
            id_ = std::exchange(other.id_, 0);
        }
        return *this;
    }
    ~Connection() { reset(); }

    void reset() {
        if (std::shared_ptr<void> state = state_.lock()) remove_(state.get(), id_);
        state_.reset();
        id_ = 0;
    }
    bool connected() const { return id_ != 0 && !state_.expired(); }

  private:
    template <class... Args> friend class Signal;
    using Remove = void (*)(void* state, uint64_t id);
    Connection(std::weak_ptr<void> state, Remove remove, uint64_t id)
        : state_(std::move(state)), remove_(remove), id_(id) {}

    std::weak_ptr<void> state_;
    Remove remove_ = nullptr;
    uint64_t id_ = 0;
};

template <class... Args> class Signal {
    struct Entry {
        uint64_t id = 0;
        std::function<void(Args...)> fn;
        bool removed = false;
    };
    struct State {
        std::vector<std::shared_ptr<Entry>> entries;
        uint64_t lastId = 0;
    };

  public:
    using Listener = std::function<void(Args...)>;
    using ListenerId = uint64_t;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;
    ~Signal() { removeAllListeners(); }

    // Returns an id for removeListener. An empty function is ignored (id 0).
    ListenerId addListener(Listener fn) {
        if (!fn) return 0;
        auto entry = std::make_shared<Entry>();
        entry->id = ++state_->lastId;
        entry->fn = std::move(fn);
        state_->entries.push_back(std::move(entry));
        return state_->lastId;
    }

    [[nodiscard]] Connection connect(Listener fn) {
        const ListenerId id = addListener(std::move(fn));
        if (id == 0) return {};
        return Connection(
            std::weak_ptr<void>(state_),
            [](void* state, uint64_t listener) { remove(*static_cast<State*>(state), listener); }, id);
    }

    void removeListener(ListenerId id) { remove(*state_, id); }

    void removeAllListeners() {
        for (auto& entry : state_->entries)
            entry->removed = true;
        state_->entries.clear();
    }

    std::size_t listenerCount() const { return state_->entries.size(); }

    void emit(Args... args) {
        // Walks a copy: the list may change under it, and `this` may be gone after any call.
        const std::vector<std::shared_ptr<Entry>> snapshot = state_->entries;
        for (const auto& entry : snapshot)
            if (!entry->removed) entry->fn(args...);
    }

  private:
    static void remove(State& state, ListenerId id) {
        for (auto it = state.entries.begin(); it != state.entries.end(); ++it)
            if ((*it)->id == id) {
                (*it)->removed = true;
                state.entries.erase(it);
                return;
            }
    }

    std::shared_ptr<State> state_ = std::make_shared<State>();
};
