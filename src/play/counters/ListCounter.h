#pragma once
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Current.h"

class Counter;

// The scene's counters that a direct currency change (a video reward) refreshes in one call.
class ListCounter : public Behaviour {
  public:
    static ListCounter* current() { return current_.get(); }

    // The counters a refresh redraws; set by the builder.
    struct Parts {
        std::vector<Counter*> counter;
    };

    void wire(const Parts& parts) { parts_ = parts; }
    const Parts& parts() const { return parts_; }

    void UpdateData();

    void awake() override { current_.set(this); }
    void onDestroy() override { current_.clear(this); }

  private:
    Parts parts_;
    static Current<ListCounter> current_;
};
