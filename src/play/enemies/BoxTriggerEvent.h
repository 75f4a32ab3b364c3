#pragma once
#include "platform/core/Behaviour.h"

class Enemy;

// On an enemy's attack box: the hero walking into it takes the blow.
class BoxTriggerEvent : public Behaviour {
  public:
    struct Parts {
        Enemy* parent = nullptr;
        bool isSkill = false; // a skill box also pushes the hero away
    };

    void wire(const Parts& parts) { parts_ = parts; }
    const Parts& parts() const { return parts_; }

    void onTriggerEnter2D(Collider2D& other) override;

  private:
    Parts parts_;
};
