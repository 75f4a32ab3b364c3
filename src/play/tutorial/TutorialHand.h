#pragma once
#include "platform/core/Behaviour.h"
#include "platform/ui/Vec2.h"

class GameObject;
class Transform;

// The tutorial level's pointer once the overlay has gone: at the screen's edge on the side where the
// start trigger lies from the hero, pointing the new player that way, until the first turn has begun.
class TutorialHand : public Behaviour {
  public:
    // Centres on the level's canvas: clear of the hero panel, the move pad and the skill buttons.
    static constexpr Vec2 rightPlace{1080.0f, 300.0f};
    static constexpr Vec2 leftPlace{200.0f, 300.0f};
    static constexpr Vec2 size{110.0f, 90.0f};
    static constexpr const char* rightSprite = "ui/arrow-right";
    static constexpr const char* leftSprite = "ui/arrow-left";

    // The trigger to walk into and who walks; the level controller's start trigger and hero when unset.
    struct Parts {
        GameObject* target = nullptr;
        Transform* walker = nullptr;
    };

    void wire(const Parts& parts) { parts_ = parts; }
    const Parts& parts() const { return parts_; }

    // After the camera: turns toward the trigger, or hides once the fight has begun.
    void lateUpdate() override;
    bool pointsRight() const { return pointsRight_; }

    // A hidden pointer on the canvas, on top of the level's controls but never taking a press.
    static TutorialHand& build(GameObject& canvas);

  private:
    Parts parts_;
    bool pointsRight_ = true;
};
