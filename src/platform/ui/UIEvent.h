#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

// A list of listeners that widgets raise (a click, a new value). Listeners may add or remove listeners,
// or tear down the widget, while it is being raised: those added now wait for the next raise, those
// removed now are not called any more.
template <class... Args> class UIEvent {
  public:
    using Listener = std::function<void(Args...)>;
    using ListenerId = uint64_t;

    UIEvent() = default;
    UIEvent(const UIEvent&) = delete;
    UIEvent& operator=(const UIEvent&) = delete;
    ~UIEvent() { removeAllListeners(); }

    // Returns an id for removeListener. An empty function is ignored (id 0).
    ListenerId addListener(Listener fn) {
        if (!fn) return 0;
        auto entry = std::make_shared<Entry>();
        entry->id = ++lastId_;
        entry->fn = std::move(fn);
        entries_.push_back(std::move(entry));
        return lastId_;
    }

    void removeListener(ListenerId id) {
        for (auto it = entries_.begin(); it != entries_.end(); ++it)
            if ((*it)->id == id) {
                (*it)->removed = true;
                entries_.erase(it);
                return;
            }
    }

    void removeAllListeners() {
        for (auto& entry : entries_)
            entry->removed = true;
        entries_.clear();
    }

    std::size_t listenerCount() const { return entries_.size(); }

    void invoke(Args... args) {
        // Walks a copy: the list may change under it, and `this` may be gone after any call.
        const std::vector<std::shared_ptr<Entry>> snapshot = entries_;
        for (const auto& entry : snapshot)
            if (!entry->removed) entry->fn(args...);
    }

  private:
    struct Entry {
        ListenerId id = 0;
        Listener fn;
        bool removed = false;
    };

    std::vector<std::shared_ptr<Entry>> entries_;
    ListenerId lastId_ = 0;
};
