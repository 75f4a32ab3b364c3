#pragma once
#include <vector>

#include "model/data/Refusal.h"
#include "platform/core/Behaviour.h"

class Button;
class GameObject;
class Image;
class Skill;
class SkillSave;
class SkillSlotUI;
class Text;

// The skill tree screen: the nodes, and the detail panel of the selected skill with its buy buttons.
class SkillTreeManager : public Behaviour {
  public:
    struct Parts {
        std::vector<SkillSlotUI*> skillSlotUIs;
        Image* iconPreview = nullptr;
        Text* name = nullptr;
        Text* level = nullptr;
        Text* des = nullptr;
        Text* coolDown = nullptr;
        Button* upGold = nullptr;
        Text* goldCost = nullptr;
        Button* upRuby = nullptr;
        Text* rubyCost = nullptr;
        Text* lvlReq = nullptr;
        Button* restoreBtn = nullptr;
        std::vector<GameObject*> skillLevelNode; // the 10 level pips
        GameObject* warningSkillLine = nullptr;  // asks before a fork locks its other lines
    };

    void wire(const Parts& parts) { parts_ = parts; }
    const Parts& parts() const { return parts_; }

    void onClick(SkillSave* skill);
    // The buy buttons: 0 gold, 1 ruby. The first level of a fork's line asks first.
    void requestSkillUpgrade(int type);
    // Buys one level; a shortfall shows the message popup and changes nothing.
    void upgradeSkill();
    void setUI();
    void setSkillNode(int level);
    void init();

    void onEnable() override;

  private:
    void showRefusal(Refusal refusal);

    Parts parts_;
    // The selected skill; the refusal handling reads these under their old names.
    SkillSave* curSkill = nullptr;
    const Skill* sk = nullptr;
    int typeUpgrade = 0; // 0 gold, 1 ruby
};
