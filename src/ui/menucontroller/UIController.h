#pragma once
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Current.h"
#include "platform/core/Routine.h"

class GameObject;

// The menu scene's opening: decides what the player sees first (name entry, the level map for the next
// level, the screen the result asked for, or the rating check and the 3-ruby bonus), and the quit dialog on
// the back key.
class UIController : public Behaviour {
  public:
    // The menu scene's controller, found in the loaded scenes on first use and remembered.
    static UIController* current() { return current_.find(); }
    static constexpr int bonusRuby = 3;

    // The screens and popups the opening and the back key show.
    struct Parts {
        GameObject* eventPop = nullptr;
        GameObject* starterPack = nullptr;
        GameObject* upgradePop = nullptr;
        GameObject* selectLevel = nullptr;
        GameObject* outSlotItem = nullptr;
        GameObject* accessories = nullptr;
        GameObject* prePlay = nullptr;
        GameObject* enterName = nullptr;
        GameObject* bonus3Ruby = nullptr;
        GameObject* quitGame = nullptr;
        GameObject* upgradeItem = nullptr;
        GameObject* upgradeSkill = nullptr;
    };

    void wire(const Parts& parts) { parts_ = parts; }
    const Parts& parts() const { return parts_; }
    // Set by the quit dialog's Quit button; the front-end ends the application when it sees it.
    static bool quitRequested() { return quitRequested_; }
    static void clearQuitRequest() { quitRequested_ = false; }

    void awake() override { current_.set(this); }
    void onDestroy() override { current_.clear(this); }
    // The menu opening.
    void start() override;
    // The back key; not while a tour runs (its Skip is the way out).
    void update() override;

    // The rating popup when the player record allows it, then the pending 3-ruby bonus.
    void checkRate();
    void showStarterPack();
    // After the upgrade tour: the starter pack once the upgrade popup is closed.
    void showStarterPackAfterTut();
    // The pre-play room warning: the inventory on its material tab.
    void onExtendClickFromPrePlay();
    // Shows the panels again once the inventory screen is closed.
    void waitToCloseAccessoriCor(std::vector<GameObject*> panels);

    // Quit dialog buttons.
    void onQuit();
    void onCancelQuit();

  private:
    static Current<UIController> current_;
    static bool quitRequested_;
    Parts parts_;

    static void show(GameObject* screen);
    Routine starterPackAfterTut();
    Routine showAfterAccessories(std::vector<GameObject*> panels);
};
