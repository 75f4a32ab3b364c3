#pragma once
#include "platform/core/Behaviour.h"

class Enemy;

// The shield charge's hit box: a third of the boss's damage and a push.
class ShieldManBox : public Behaviour {
  public:
    struct Parts {
        Enemy* parent = nullptr;
    };

    void wire(const Parts& parts) { parts_ = parts; }
    const Parts& parts() const { return parts_; }

    void onTriggerEnter2D(Collider2D& other) override;

  private:
    Parts parts_;
};
