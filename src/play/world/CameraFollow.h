#pragma once
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Vec3.h"

class GameObject;
class RenderCamera;
class Transform;

// Eases the camera after the hero inside the current section's limits and drags the far background at
// half the camera's travel.
class CameraFollow : public Behaviour {
  public:
    // What the camera follows and drags, and how it eases; set by the builder.
    struct Parts {
        Transform* target = nullptr;
        GameObject* layerBG2 = nullptr;
        float smoothSpeed = 0.08f;
        Vec3 offset{0.0f, 2.0f, -10.0f};
    };

    // The camera of the level scene; set when it is created, cleared when it goes.
    static CameraFollow* current() { return current_; }

    CameraFollow();
    ~CameraFollow() override;

    void wire(const Parts& parts) { parts_ = parts; }
    const Parts& parts() const { return parts_; }

    // The section the camera may travel in; the level moves its limits as turns open the way.
    float zoneLeft() const { return zoneLeft_; }
    float zoneRight() const { return zoneRight_; }
    void setZoneLeft(float x) { zoneLeft_ = x; }
    void setZoneRight(float x) { zoneRight_ = x; }

    // An enemy's heavy blow stops the camera; the hero's next move lets it follow again.
    bool isMove() const { return isMove_; }
    void setMove(bool follow) { isMove_ = follow; }

    // Where the picture is taken from: the camera's point, moved sideways just enough that the hero stays
    // within heroClearance units of the centre, clear of the controls at the screen's lower corners. Only
    // the picture moves; the camera's own point (which the fight reads) is left as it is.
    static constexpr float heroClearance = 5.5f;
    Vec3 viewPosition() const;

    // The authored shakes: the camera animator's states, how long each lasts and how hard it shakes the
    // picture (world units).
    struct Shake {
        const char* state;
        float seconds;
        float strength;
    };
    static const std::vector<Shake>& shakes();
    // Shakes the picture as the named state does (an unknown one not at all).
    void shake(const std::string& state);

    void lateUpdate() override;

  private:
    void follow();

    Parts parts_;
    float zoneLeft_ = 0.0f;
    float zoneRight_ = 20.0f;
    bool isMove_ = true;
    RenderCamera* view_ = nullptr;

    static CameraFollow* current_;
};
