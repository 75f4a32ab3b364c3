#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Signal.h"

class GameObject;

// The row of small icons telling which bonuses are in force this level: the skill tree's drop bonuses,
// and the hero's own as the level announces them.
class BonusIconControl : public Behaviour {
  public:
    // One icon per bonus, filled by the builder.
    struct Parts {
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
    };

    static BonusIconControl* current() { return current_; }

    BonusIconControl();
    ~BonusIconControl() override;

    void wire(const Parts& parts) { parts_ = parts; }
    const Parts& parts() const { return parts_; }

    // Shows the icons of the drop bonuses in force; none is hidden.
    void showDropBonuses(bool coin, bool exp, bool material);
    // The hero's health, attack or defence bonus came in force (visible) or ended.
    void showHeroBonuses(bool hp, bool att, bool def, bool visible);

    void start() override;

  private:
    Parts parts_;
    // Connected from construction: the hero may announce its bonus before this row wakes.
    Connection heroBonus_;

    static BonusIconControl* current_;
};
