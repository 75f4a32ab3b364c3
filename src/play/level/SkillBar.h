#pragma once
#include <array>

class ButtonTimeCountDown;
class GameManager;
class PetAnimation;
class SkillData;

// The level's five skill buttons: which are usable this level, and what a press does once its cool-down
// is over and the level runs. Owned by the level controller, whose hero, run and camera it acts on.
class SkillBar {
  public:
    // The buttons in this order.
    enum SkillButton { spinButton = 0, punchButton = 1, beamButton = 2, petButton = 3, powerUpButton = 4 };

    // The buttons and the pet the pet button calls; set by the builder.
    struct Parts {
        std::array<ButtonTimeCountDown*, 5> btnTimeCountDowns{};
        PetAnimation* _petAnim = nullptr;
    };

    // 0 punch skill, 1-3 the beam skill by its variant, 4 spin skill, 5 pet summon.
    static constexpr std::array<const char*, 6> spr_button{"skill/fast-punch",  "skill/fast-shoot",
                                                           "skill/energy-wave", "skill/spirit-orb",
                                                           "skill/tornado",     "skill/summon"};

    explicit SkillBar(GameManager& level) : level_(level) {}

    void wire(const Parts& parts) { parts_ = parts; }
    const Parts& parts() const { return parts_; }

    // The level's opening: the buttons of the skills learned (or all of them, lent) become usable.
    void setUp(SkillData* skills, bool lendAll);

    void skillSingle();
    void skillUpgrade();
    void skillBeam();
    void callPetSupport();
    void powerUp();

  private:
    bool skillButtonReady(int index, bool needActive) const;
    void setupSkillButton(int index, bool usable, int sprite);

    GameManager& level_;
    Parts parts_;
};
