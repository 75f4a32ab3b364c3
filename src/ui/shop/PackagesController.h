#pragma once
#include <array>

#include "platform/core/Behaviour.h"

class Button;
class RectTransform;

// The package pager: six pages side by side in one container, which slides (at most 50 px a frame) to
// put the current page in view; Next and Back show only where there is a page to go to.
class PackagesController : public Behaviour {
  public:
    static constexpr int pageCount = 6;
    static constexpr std::array<float, pageCount> posx = {1336, 882, 428, -26, -480, -934};
    static constexpr float step = 50;

    struct Parts {
        RectTransform* holder = nullptr;
        Button* nextBtn = nullptr;
        Button* backBtn = nullptr;
    };
    // Takes the container where it shows the first page.
    void wire(const Parts& parts);

    int curID() const { return curID_; }
    bool moving() const { return moving_; }
    // The container's x now, in the pages' measure (posx[0] where it was built, with the first page shown).
    float holderX() const;

    void next();
    void back();
    void start() override;
    void update() override;

  private:
    void go(int id);
    void showButtons();

    Parts parts_;
    int curID_ = 0;
    bool moving_ = false;
    float origin_ = 0; // the container's own x less the pages' measure
};
