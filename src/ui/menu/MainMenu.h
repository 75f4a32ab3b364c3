#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Current.h"

class Button;
class GameObject;

// The main menu's buttons and the screens they open. A screen is a panel shown over the menu; its Back
// button hides it again. A screen not built yet leaves its panel empty and its button only clicks.
class MainMenu : public Behaviour {
  public:
    static MainMenu* current() { return current_.get(); }

    // The menu buttons and the screens they open.
    struct Parts {
        Button* btnPlay = nullptr;
        Button* btnSkills = nullptr;
        Button* btnUpgrade = nullptr;
        Button* btnInventory = nullptr;
        Button* btnTreasure = nullptr;
        Button* btnMissions = nullptr;
        Button* btnAchievements = nullptr;
        Button* btnShop = nullptr;
        Button* btnEvents = nullptr;
        Button* btnSettings = nullptr;
        Button* btnMarket = nullptr;

        GameObject* selectLevel = nullptr;  // the level map
        GameObject* upgradeSkill = nullptr; // the skill tree
        GameObject* upgradeItem = nullptr;  // the equipment upgrade screen
        GameObject* accessories = nullptr;  // the inventory screen
        GameObject* treasure = nullptr;
        GameObject* missions = nullptr;
        GameObject* achievements = nullptr;
        GameObject* shop = nullptr;
        GameObject* eventPop = nullptr;
        GameObject* setting = nullptr;
        GameObject* market = nullptr; // the black market
    };

    // Takes the buttons and screens and binds each button to its screen.
    void wire(const Parts& parts);
    const Parts& parts() const { return parts_; }

    // Shows a screen with the popup sound; a screen that is not there only clicks.
    void open(GameObject* screen);
    // Hides a screen with the back sound.
    void close(GameObject* screen);
    // Every screen hidden: the menu itself.
    void closeAll();

    void awake() override { current_.set(this); }
    void onDestroy() override { current_.clear(this); }

  private:
    void bindButtons();

    static Current<MainMenu> current_;
    Parts parts_;
};
