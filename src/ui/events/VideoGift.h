#pragma once
#include <vector>

#include "platform/core/Behaviour.h"
#include "ui/events/GiftSlotUI.h"

class Button;
class GameObject;

// The day's row of video gifts: each is paid after a rewarded video and opens the next. A collected gift
// shows its mark instead of its button; a locked one's button is greyed.
class VideoGift : public Behaviour {
  public:
    struct Parts {
        std::vector<GiftSlotUI> gifts;
        std::vector<Button*> rewardBtns;
        std::vector<GameObject*> rewarded;
    };

    void wire(const Parts& parts) { parts_ = parts; }
    const Parts& parts() const { return parts_; }
    int curId() const { return curId_; }

    void onEnable() override;
    void redraw();
    // Asks for a rewarded video for gift id.
    void watch(int id);
    // The video of gift id was watched to its end; a second arrival pays nothing.
    void watchVideoSuccess(int id);
    void watchVideoFail();

  private:
    Parts parts_;
    int curId_ = 0;
};
