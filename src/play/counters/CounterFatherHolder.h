#pragma once
#include <memory>

#include "platform/core/Behaviour.h"

class CounterFather;

// Gives a scene its counters hub: the hub exists (and the player record raises its notifications) exactly
// while this object does.
class CounterFatherHolder : public Behaviour {
  public:
    CounterFather* hub() const { return hub_.get(); }

    void awake() override;
    void onDestroy() override;
    ~CounterFatherHolder() override;

  private:
    std::unique_ptr<CounterFather> hub_;
};
