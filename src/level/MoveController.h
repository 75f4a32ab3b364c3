#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Vec3.h"

class GameManager;
class GameObject;

// One of the two touch areas that walk the hero (left and right), with a knob that follows the finger.
// The front-end (or a test) reports the pointer entering, moving over and leaving the area.
class MoveController : public Behaviour {
  public:
    float marginBottom = 0.0f;
    float marginLeft = 0.0f;
    bool isObjPardding = false;
    GameManager* _gameManager = nullptr;
    bool isButtonLeft = false;
    GameObject* circleSprite = nullptr;

    static Vec3 posBefore;
    static bool isBtnLeftClick;
    static constexpr float btnCircleDistance = 0.5f;

    void start() override;
    // Reads the pointer: a press on the area, the finger over it, the release.
    void update() override;
    void onPointerEnter();
    // The pointer's canvas x while it is over the area.
    void onPointerOver(float pointerX);
    // Released after a press that began on the area.
    void onPointerUp();
    // Returns the knob without stopping the hero.
    void onUp();

  private:
    bool pressed_ = false;
};
