/*
 * Holds the widgets of one health bar, the health that counts as full and the share last shown.
 */
#pragma once
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Current.h"

class Image;
class Text;

// The boss health bar.
class BossInfo : public Behaviour {
  public:
    // The bar's pieces, made by the level scene.
    struct Parts {
        Text* txtName = nullptr;
        Image* hpFill = nullptr;
        Image* avatar = nullptr;
    };

    static BossInfo* current();

    // Copies the pointers only; the bar never deletes the widgets, and a null one is skipped when
    // drawing.
    void wire(const Parts& parts) { parts_ = parts; }
    const Parts& parts() const { return parts_; }
    int totalHp() const { return totalHp_; }
    float percent() const { return percent_; }

    void onSetup(const std::string& name, int hp, const std::string& avatarSprite);
    void updateUI(int hp);

    void awake() override;
    void onDestroy() override;

  private:
    Parts parts_;
    // Stays 0 until onSetup(), and updateUI() shows an empty bar for it.
    int totalHp_ = 0;
    float percent_ = 1.0f;

    static Current<BossInfo> current_;
};
