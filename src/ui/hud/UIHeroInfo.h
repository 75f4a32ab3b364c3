#pragma once
#include <cstdint>

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Signal.h"

class Animator;
class GameObject;
class Image;
class Text;

// The hero panel: health and experience bars, the player level and the hit counter of the combo.
class UIHeroInfo : public Behaviour {
  public:
    // The panel of the level scene; set when it is created, cleared when it goes.
    static UIHeroInfo* current() { return current_; }

    int32_t HP = 0; // full health, shown as 100 %
    Image* imgHP = nullptr;
    Image* imgEXP = nullptr;
    Text* txtHP = nullptr;
    Text* txtEXP = nullptr;
    float HPPercent = 0.0f;
    float EXPPercent = 0.0f;
    Text* txtLevel = nullptr;
    Animator* _comboCount = nullptr;
    Text* txtCombo = nullptr;
    int32_t count = 0;    // current combo
    int32_t comboMax = 0; // best combo of this level

    UIHeroInfo();
    ~UIHeroInfo() override;

    void updateUIHP(int hp);
    void updateUIEXP();
    // One more hit landed by the hero (called by the enemy taking it).
    void comboCount();
    void comborestart();

    // The panel under the level's HUD canvas: avatar, health and experience bars, level, combo counter.
    static UIHeroInfo& build(GameObject& canvas);

  private:
    std::vector<Connection> listeners_;

  private:
    static UIHeroInfo* current_;
};
