#pragma once
#include <vector>

#include "ui/popups/PopupsBase.h"

class Button;
class ShowRewardButton;

// The small "Free rewards" window of the main menu: one offer a row, each paid by a rewarded video.
class FreeRewardsPopup : public PopupsBase {
  public:
    struct Parts {
        std::vector<ShowRewardButton*> offers;
        Button* close = nullptr;
    };
    void wire(const Parts& parts) { parts_ = parts; }
    const Parts& parts() const { return parts_; }

    void open();
    void close();
    bool isShowing() const;

  private:
    Parts parts_;
};
