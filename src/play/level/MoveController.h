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
    bool padPress_ = false; // this press began on a move area or on no control at all
    bool entered_ = false;  // this press walked the hero through this area
    bool wasOver_ = false;  // the held pointer was over the area last frame
};
