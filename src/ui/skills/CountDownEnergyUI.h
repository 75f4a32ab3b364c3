#pragma once
#include "model/data/CounterFather.h"
#include "model/progression/CountDownEnergy.h"
#include "platform/core/Behaviour.h"

class Text;

// The energy countdown beside the energy counter: runs the regeneration while its screen is shown and
// shows the time to the next 10 energy, hidden while energy is full.
class CountDownEnergyUI : public Behaviour {
  public:
    struct Parts {
        Text* countDownText = nullptr;
    };

    void wire(const Parts& parts) { parts_ = parts; }
    const Parts& parts() const { return parts_; }

    void start() override;
    void onEnable() override;
    void update() override;
    void onDisable() override;

  private:
    // Settles and restarts the countdown, never inside itself (settling adds energy, which notifies).
    void check();
    void show();

    Parts parts_;
    CountDownEnergy countDown_;
    bool started_ = false;
    bool checking_ = false;
    CounterFather::ListenerId energyListener_ = 0;
};
