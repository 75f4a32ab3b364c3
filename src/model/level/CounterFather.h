#pragma once
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

// The hub of the player record's six change notifications; every shown counter listens to them.
// The player record only raises them while a hub exists (current() is not null).
class CounterFather {
  public:
    enum class Kind { Gold = 0, Ruby = 1, Energy = 2, Skip = 3, PlayerStat = 4, PlayerName = 5 };
    using Listener = std::function<void()>;
    using ListenerId = uint64_t;

    // One notification: a list of listeners taking no arguments.
    class Notification {
      public:
        ListenerId add(Listener listener);
        void remove(ListenerId id);
        // Calls every listener present when the call starts and still present when its turn comes.
        void invoke() const;
        size_t size() const { return listeners_.size(); }
        void clear() { listeners_.clear(); }

      private:
        std::vector<std::pair<ListenerId, Listener>> listeners_;
    };

    static Notification onChangeGold;
    static Notification onChangeRuby;
    static Notification onChangeEnergy;
    static Notification onChangeSkip;
    static Notification onChangePlayerStat;
    static Notification onChangePlayerName;

    static Notification& notification(Kind kind);
    static ListenerId addListener(Kind kind, Listener listener) {
        return notification(kind).add(std::move(listener));
    }
    static void removeListener(Kind kind, ListenerId id) { notification(kind).remove(id); }

    // The hub of the current scene, none when the scene has none.
    static CounterFather* current() { return current_; }

    // The scene owns the hub; creating one makes it the current hub.
    CounterFather();
    ~CounterFather();
    CounterFather(const CounterFather&) = delete;
    CounterFather& operator=(const CounterFather&) = delete;

    static void changeGold() { onChangeGold.invoke(); }
    static void changeRuby() { onChangeRuby.invoke(); }
    static void changeEnergy() { onChangeEnergy.invoke(); }
    static void changeSkip() { onChangeSkip.invoke(); }
    static void changePlayerStat() { onChangePlayerStat.invoke(); }
    static void changeName() { onChangePlayerName.invoke(); }

    // A new engine starts without listeners or hub.
    static void resetStatics();


  private:
    static ListenerId nextId_;

  private:
    static CounterFather* current_;
};
