#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Vec3.h"

class HeroControls;
class GameObject;

// One of the two touch areas that walk the hero (left and right), with a knob that follows the finger.
// The front-end (or a test) reports the pointer entering, moving over and leaving the area.
class MoveController : public Behaviour {
  public:
    // The controls it walks the hero with, the knob, and which way this area walks; set by the builder.
    struct Parts {
        HeroControls* controls = nullptr;
        GameObject* circleSprite = nullptr;
        bool isButtonLeft = false;
    };

    static constexpr float btnCircleDistance = 0.5f;

    // Whether the left area walked the hero last (the two areas share one finger).
    static bool isBtnLeftClick() { return isBtnLeftClick_; }

    void wire(const Parts& parts) { parts_ = parts; }
    const Parts& parts() const { return parts_; }

    // Reads the pointer: a press on the area or a held finger sliding onto it, the finger over it, the
    // release. A finger that went down on another control (attack, a skill) is that control's alone.
    void update() override;
    void onDisable() override;
    void onPointerEnter();
    // The pointer's canvas x while it is over the area.
    void onPointerOver(float pointerX);
    // Released after a press that walked the hero through this area last.
    void onPointerUp();
    // Returns the knob without stopping the hero.
    void onUp();

  private:
    Parts parts_;
    bool padPress_ = false; // this press began on a move area or on no control at all
    bool entered_ = false;  // this press walked the hero through this area
    bool wasOver_ = false;  // the held pointer was over the area last frame

    static bool isBtnLeftClick_;
};
