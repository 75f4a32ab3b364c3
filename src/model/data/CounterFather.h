#pragma once
#include <cstddef>
#include <utility>

#include "platform/core/Signal.h"

// The hub of the player record's six change notifications; every shown counter listens to them.
// The player record only raises them while a hub exists (current() is not null).
class CounterFather {
  public:
    enum class Kind { Gold = 0, Ruby = 1, Energy = 2, Skip = 3, PlayerStat = 4, PlayerName = 5 };
    using Notification = Signal<>;
    using Listener = Notification::Listener;
    using ListenerId = Notification::ListenerId;

    static Notification& notification(Kind kind);
    static ListenerId addListener(Kind kind, Listener listener) {
        return notification(kind).addListener(std::move(listener));
    }
    static void removeListener(Kind kind, ListenerId id) { notification(kind).removeListener(id); }
    static std::size_t listenerCount(Kind kind) { return notification(kind).listenerCount(); }

    // The hub of the current scene, none when the scene has none.
    static CounterFather* current() { return current_; }

    // The scene owns the hub; creating one makes it the current hub.
    CounterFather();
    ~CounterFather();
    CounterFather(const CounterFather&) = delete;
    CounterFather& operator=(const CounterFather&) = delete;

    static void changeGold() { notification(Kind::Gold).emit(); }
    static void changeRuby() { notification(Kind::Ruby).emit(); }
    static void changeEnergy() { notification(Kind::Energy).emit(); }
    static void changeSkip() { notification(Kind::Skip).emit(); }
    static void changePlayerStat() { notification(Kind::PlayerStat).emit(); }
    static void changeName() { notification(Kind::PlayerName).emit(); }

    // A new engine starts without listeners or hub.
    static void resetStatics();

  private:
    static constexpr std::size_t kindCount = 6;
    static Notification notifications_[kindCount];
    static CounterFather* current_;
};
