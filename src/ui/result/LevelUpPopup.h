#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Current.h"
#include "platform/core/Routine.h"

class Animator;
class AudioSource;
class GameObject;
class Text;
class Transform;

// Shows the levels and stats before and after a level-up, and pays its reward.
class LevelUpPopup : public Behaviour {
  public:
    static LevelUpPopup* current() { return current_.get(); }

    struct Parts {
        Animator* animator = nullptr;
        GameObject* group = nullptr; // shown while open
        Text* levelBefore = nullptr;
        Text* levelAfter = nullptr;
        Text* attackBefore = nullptr;
        Text* attackAfter = nullptr;
        Text* defenseBefore = nullptr;
        Text* defenseAfter = nullptr;
        Text* hpBefore = nullptr;
        Text* hpAfter = nullptr;
        Text* rubyBonus = nullptr;
        Text* coinBonus = nullptr;
        AudioSource* audio = nullptr;
    };

    LevelUpPopup();
    ~LevelUpPopup() override;

    // Gold and ruby for reaching `newLevel` (0-based): paid once whatever the levels gained.
    static int rewardGold(int newLevel) { return 500 + 50 * newLevel; }
    static int rewardRuby(int newLevel) { return 25 + 5 * newLevel; }

    // Fills the texts for oldLevel -> newLevel (0-based), pays the reward, shows `group`.
    void showLevelUp(int oldLevel, int newLevel);
    // "close", then hide `group` 0.3 s later.
    void onClose();

    // The level to compare with when there is no level controller (set when a level is skipped).
    int cacheOldLevel() const { return cacheOldLevel_; }
    void setCacheOldLevel(int level) { cacheOldLevel_ = level; }

    const Parts& parts() const { return parts_; }

    static GameObject& build(Transform& canvas);

  private:
    Routine hideGroup();

    Parts parts_;
    int rewardCoin_ = 0;
    int rewardRuby_ = 0;
    int cacheOldLevel_ = 0;

    static Current<LevelUpPopup> current_;
};
