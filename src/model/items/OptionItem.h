#pragma once
#include <string>

#include "model/items/IncreaTarget.h"
#include "model/items/TypeBonus.h"
#include "platform/store/RecordJson.h"

// One bonus of an equipment definition; every option grows with the piece's level by increaPerlevel.
class OptionItem {
  public:
    float value = 0.0f; // amount at item level 0
    TypeBonus type = TypeBonus::ADD;
    IncreaTarget increTarget = IncreaTarget::DEF;
    float increaPerlevel = 0.0f;

    void fields(RecordFields& f) {
        f("value", value);
        f("type", type);
        f("increTarget", increTarget);
        f("increaPerlevel", increaPerlevel);
    }

    TypeBonus getType() const { return type; }
    IncreaTarget getTarget() const { return increTarget; }

    // value + increaPerlevel × curLevel in single precision, truncated toward zero.
    int getValue(int curLevel) const;
    // "Defense", "Attack", "Hp", "Speed", "Crit Damage"; empty for the other targets.
    std::string getTypeString() const;
    // "+20" or "+12.5%" for the amount at curLevel.
    std::string getOldString(int curLevel) const;
    std::string getNewString(int curLevel) const { return getOldString(curLevel + 1); }
    // The amount gained over level 0, as "+6" or "+5%".
    std::string getBonusString(int curLevel) const;
    std::string getOpDes(int curLevel) const { return getOldString(curLevel) + " " + getTypeString(); }
    // One rich-text line for info panels.
    std::string getOpDesRichText(int curLevel) const;

    // Amount at curLevel, not truncated.
    float amountAt(int curLevel) const { return value + increaPerlevel * static_cast<float>(curLevel); }
    // Shortest ordinary decimal text of a single-precision number ("20", "12.5").
    static std::string formatAmount(float amount);
};
