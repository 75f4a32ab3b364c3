#pragma once
#include <string>

#include "platform/core/Behaviour.h"

class Image;
class Text;

// The boss health bar.
class BossInfo : public Behaviour {
  public:
    Text* txtName = nullptr;
    Image* HP_fill = nullptr;
    Image* avatar = nullptr;
    int HP = 0; // the total
    float percent = 1.0f;

    static BossInfo* current();

    void onSetup(const std::string& name, int hp, const std::string& avatarSprite);
    void updateUI(int hp);

    void awake() override;
    void onDestroy() override;

  private:

  private:
    static BossInfo* current_;
};
