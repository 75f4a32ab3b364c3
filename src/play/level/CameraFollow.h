#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Vec3.h"

class GameObject;
class Transform;

// Eases the camera after the hero inside the current section's limits and drags the far background at
// half the camera's travel.
class CameraFollow : public Behaviour {
  public:
    // The camera of the level scene; set when it is created, cleared when it goes.
    static CameraFollow* current() { return current_; }

    Transform* target = nullptr;
    float smoothSpeed = 0.08f;
    Vec3 offset{0.0f, 2.0f, -10.0f};
    Vec3 desiredPosition;
    Vec3 smoothedPosition;
    float zoneLeft = 0.0f;
    float zoneRight = 20.0f;
    GameObject* layerBG2 = nullptr;
    Vec3 posBefore;
    Vec3 camMovementAmount;
    bool isMove = true;

    CameraFollow();
    ~CameraFollow() override;

    void lateUpdate() override;

  private:
    static CameraFollow* current_;
};
