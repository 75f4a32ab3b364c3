#pragma once
#include <array>

#include "model/chests/ChestType.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Routine.h"
#include "platform/core/RoutineHandle.h"

class ChestManager;
class Text;

// The free keys of the silver, golden and diamond chests: each comes back a fixed real time after the last
// free open, measured from the moment stored under "COUNTDOWN-KEY1".."3", so closed time counts too.
class ChestCountDown : public Behaviour {
  public:
    struct Parts {
        std::array<Text*, freeChestKinds> countDowns{};
        ChestManager* chestManager = nullptr;
    };
    void wire(const Parts& parts) { parts_ = parts; }
    const Parts& parts() const { return parts_; }

    // A countdown routine of that kind is running.
    bool counting(int kind) const { return counting_.at(static_cast<size_t>(kind)); }

    // For each free kind without a key held and without a free key waiting: a countdown that ran out sets
    // the free key, one still running is shown second by second.
    void checkTime();
    // Seconds since the countdown of `kind` started. Never stored: starts now. A start in the future (the
    // device clock was set back) also starts now, so moving the clock can neither bring a free key early
    // nor stretch the wait beyond its period.
    static int secondsPassed(int kind);

    // Leaving the screen stops the routines; the next check counts on from the stored moment.
    void onDisable() override;

  private:
    Routine countDown(int kind, int remaining);

    Parts parts_;
    std::array<bool, freeChestKinds> counting_{};
    std::array<RoutineHandle, freeChestKinds> routines_{};
};
