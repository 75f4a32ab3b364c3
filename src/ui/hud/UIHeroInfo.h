#pragma once
#include <cstdint>

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Current.h"
#include "platform/core/Signal.h"

class Animator;
class GameObject;
class Image;
class Text;

// The hero panel: health and experience bars, the player level and the hit counter of the combo.
class UIHeroInfo : public Behaviour {
  public:
    // The panel of the level scene; set when it is created, cleared when it goes.
    static UIHeroInfo* current() { return current_.get(); }

    struct Parts {
        Image* imgHP = nullptr;
        Image* imgEXP = nullptr;
        Text* txtHP = nullptr;
        Text* txtEXP = nullptr;
        Text* txtLevel = nullptr;
        Animator* comboAnimator = nullptr;
        Text* txtCombo = nullptr;
    };

    UIHeroInfo();
    ~UIHeroInfo() override;

    void updateUIHP(int hp);
    void updateUIEXP();
    // One more hit landed by the hero (called by the enemy taking it).
    void comboCount();
    void comborestart();
    // The combo text stays this long after the last hit, then fades out over comboFadeTime.
    static constexpr float comboShowTime = 1.2f;
    static constexpr float comboFadeTime = 0.4f;
    void update() override;

    // Full health, shown as 100 %.
    int32_t fullHealth() const { return fullHealth_; }
    float hpPercent() const { return hpPercent_; }
    float expPercent() const { return expPercent_; }
    // The current combo and the best of this level.
    int32_t combo() const { return combo_; }
    int32_t comboMax() const { return comboMax_; }

    const Parts& parts() const { return parts_; }

    // The panel under the level's HUD canvas: avatar, health and experience bars, level, combo counter.
    static UIHeroInfo& build(GameObject& canvas);

  private:
    Parts parts_;
    int32_t fullHealth_ = 0;
    float hpPercent_ = 0.0f;
    float expPercent_ = 0.0f;
    int32_t combo_ = 0;
    int32_t comboMax_ = 0;
    float lastComboHit_ = 0.0f;
    std::vector<Connection> listeners_;

    static Current<UIHeroInfo> current_;
};
