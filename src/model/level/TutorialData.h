#pragma once
#include <string>
#include <vector>

#include "model/data/DataModel.h"

// Which menu tours are done. The list is read by position: START, SHOP_EVENT, UPGRADE, SKILL, ACESSORIES,
// MISSION_VIDGIFT.
class TutorialData : public DataModel {
  public:
    struct Tutorial {
        int type = 0;   // a TutorialManager tour kind (START 1 ... MISSION_VIDGIFT 6)
        int status = 0; // 0 not done, 1 done

        void fields(RecordFields& f) {
            f("type", type);
            f("status", status);
        }
    };

    std::vector<Tutorial> tutorials;

    std::string typeName() const override { return "TutorialData"; }
    void fields(RecordFields& f) override { f("tutorials", tutorials); }
    void initFirstTime() override;

    // The first entry of that kind takes the status; the record is saved.
    void setTutorial(int type, int value);
    bool doneAllTutorial() const;
    // A tour is still pending; the skill tour only counts once the player record's level is 2 or more.
    bool hasTutorial() const;
    bool hasTutorial(int playerLevel) const;

    // The skill tree tour's kind.
    static constexpr int typeSkill = 3;
};
