#pragma once
#include <array>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Signal.h"

class Button;
class GameObject;

// The menu's shop: four tabs (packages, ruby, energy, single offers), the restore button, and the notices
// of a refused request (inventory full) while the menu is loaded.
class ShopScreen : public Behaviour {
  public:
    enum class Tab { Packages = 0, Ruby = 1, Energy = 2, Offers = 3 };
    static constexpr int tabCount = 4;
    // What the player reads when restoring is not possible here.
    static std::string restoreNotSupported(const std::string& platform);

    struct Parts {
        std::array<Button*, tabCount> tabs{};
        std::array<GameObject*, tabCount> pages{};
        Button* btnRestore = nullptr;
    };
    void wire(const Parts& parts);

    Tab tab() const { return tab_; }
    void showTab(Tab tab);
    void restore();

    void awake() override;
    void onEnable() override { showTab(tab_); }

  private:
    Parts parts_;
    Tab tab_ = Tab::Packages;
    Connection inventoryFull_;
};
