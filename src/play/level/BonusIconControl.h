#pragma once
#include "platform/core/Behaviour.h"

class GameObject;

// The row of small icons telling which bonuses are in force this level.
class BonusIconControl : public Behaviour {
  public:
    static BonusIconControl* current() { return current_; }

    GameObject* exp = nullptr;
    GameObject* speedDown = nullptr;
    GameObject* hp = nullptr;
    GameObject* def = nullptr;
    GameObject* att = nullptr;
    GameObject* speedUp = nullptr;
    GameObject* coin = nullptr;
    GameObject* timeUp = nullptr;
    GameObject* toxic = nullptr;
    GameObject* mar = nullptr;

    BonusIconControl();
    ~BonusIconControl() override;

    void start() override;

  private:
    static BonusIconControl* current_;
};
