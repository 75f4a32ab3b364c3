#pragma once
#include "model/items/MainItemType.h"
#include "model/progression/MainItemInven.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Routine.h"
#include "platform/core/RoutineHandle.h"

class Button;
class GameObject;
class Image;
class MainItemInven;
class Text;
class UpgradeUIController;

// One row of the upgrade screen: the piece worn in its slot, its main stat now and after the next level,
// and the paid attempts with gold or ruby.
class SubItemInUpgrade : public Behaviour {
  public:
    // How long the success or failure effect stays up.
    static constexpr float effectTime = 1.0f;
    // A price out of reach: the button is dimmed this much and its press says why.
    static constexpr float disabledAlpha = 0.45f;
    static constexpr const char* notEnoughGoldText = "Not enough gold!";
    static constexpr const char* notEnoughRubyText = "Not enough ruby!";

    struct Parts {
        Image* icon = nullptr;
        Text* type = nullptr;
        Text* oldStat = nullptr;
        Text* newStat = nullptr;
        Text* goldCost = nullptr;
        Text* rubyCost = nullptr;
        Text* level = nullptr;
        Button* buyGold = nullptr;
        Button* buyRuby = nullptr;
        GameObject* successEffect = nullptr;
        GameObject* failEffect = nullptr;
    };

    // The row of slot `typeItem`; a controller redraws all rows after an attempt.
    void wire(const Parts& parts, MainItemType typeItem, UpgradeUIController* controller);
    const Parts& parts() const { return parts_; }

    // Takes the piece worn in the slot and draws it.
    void setUI();
    // The buy buttons: one paid attempt each.
    void onClickGold();
    void onClickRuby();

    // Shown again: a leftover effect (its hide stopped with the screen) goes, then the row draws.
    void onEnable() override;

  private:
    // One paid attempt, by gold or by ruby: a lost attempt shows the fail effect, a gained level the
    // success effect; a price out of reach shows shortText.
    void attempt(Outcome<UpgradeOutcome> (MainItemInven::*upgrade)(), const char* shortText);
    void drawEmpty();
    void setBuyable(Button* button, Text* price, bool can);
    void showEffect(GameObject* effect);
    void redrawAll();
    Routine hideEffect(GameObject* effect);

    Parts parts_;
    MainItemType typeItem_ = MainItemType::ARMOR;
    MainItemInven* item_ = nullptr;
    UpgradeUIController* controller_ = nullptr;
    RoutineHandle effectRoutine_;
};
