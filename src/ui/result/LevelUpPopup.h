#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Routine.h"

class Animator;
class AudioSource;
class GameObject;
class Text;
class Transform;

// Shows the levels and stats before and after a level-up, and pays its reward.
class LevelUpPopup : public Behaviour {
public:
    static LevelUpPopup* current() { return current_; }

    Animator* _animator = nullptr;
    GameObject* group = nullptr;
    Text* bef_level = nullptr;
    Text* cur_level = nullptr;
    Text* bef_att = nullptr;
    Text* cur_att = nullptr;
    Text* bef_def = nullptr;
    Text* cur_def = nullptr;
    Text* bef_hp = nullptr;
    Text* cur_hp = nullptr;
    Text* ruby_bonus = nullptr;
    Text* coin_bonus = nullptr;
    int rd_coin = 0;
    int rd_ruby = 0;
    AudioSource* _audio = nullptr;
    // The level to compare with when there is no level controller (set when a level is skipped).
    int cacheOldLevel = 0;

    LevelUpPopup();
    ~LevelUpPopup() override;

    // Gold and ruby for reaching `newLevel` (0-based): paid once whatever the levels gained.
    static int rewardGold(int newLevel) { return 500 + 50 * newLevel; }
    static int rewardRuby(int newLevel) { return 25 + 5 * newLevel; }

    // Fills the texts for oldLevel -> newLevel (0-based), pays the reward, shows `group`.
    void showLevelUp(int oldLevel, int newLevel);
    // "close", then hide `group` 0.3 s later.
    void onClose();

    static GameObject& build(Transform& canvas);

private:
    Routine hideGroup();

  private:
    static LevelUpPopup* current_;
};
