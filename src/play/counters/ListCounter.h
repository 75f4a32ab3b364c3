#pragma once
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Current.h"

class Counter;

// The scene's counters that a direct currency change (a video reward) refreshes in one call.
class ListCounter : public Behaviour {
  public:
    static ListCounter* current() { return current_.get(); }

    std::vector<Counter*> counter;

    void UpdateData();

    void awake() override { current_.set(this); }
    void onDestroy() override { current_.clear(this); }

  private:
    static Current<ListCounter> current_;
};
