#pragma once
#include <vector>

#include "platform/core/Behaviour.h"
#include "ui/events/GiftSlotUI.h"

class Button;
class GameObject;
class Image;
class Text;

namespace Event {

// The 28-day login calendar: a day that can be collected is highlighted, a collected one greyed with its
// mark. Opening selects the first day not yet collected; the detail shows the selected day's gift and the
// collect button is usable only while that day can be collected.
class DailyGiftManager : public Behaviour {
  public:
    struct Day {
        Button* button = nullptr;
        Image* back = nullptr;
        GiftSlotUI gift;
        GameObject* collected = nullptr;
    };
    struct Parts {
        std::vector<Day> days;
        Text* dayTitle = nullptr;
        GiftSlotUI detail;
        Button* btnCollect = nullptr;
    };

    void wire(const Parts& parts) { parts_ = parts; }
    const Parts& parts() const { return parts_; }
    int curId() const { return curId_; }

    void onEnable() override;
    void redraw();
    void select(int id);
    void collect();

  private:
    Parts parts_;
    int curId_ = 0;
};

} // namespace Event
