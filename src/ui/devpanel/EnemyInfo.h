#pragma once
#include <string>

#include "platform/core/Behaviour.h"

class Enemy;
class GameObject;
class Text;
struct RectTransformData;

// One row of the developer panel's enemy list: a kind at one level with its fighting numbers.
class EnemyInfo : public Behaviour {
  public:
    struct Parts {
        Text* txtName = nullptr;
        Text* txtAtt = nullptr;
        Text* txtDef = nullptr;
        Text* txtHP = nullptr;
    };

    void setInfo(const Enemy& enemy);
    const Parts& parts() const { return parts_; }

    // A row with its four texts side by side, under parent.
    static EnemyInfo& build(GameObject& parent, const std::string& name, const RectTransformData& rect);

  private:
    Parts parts_;
};
