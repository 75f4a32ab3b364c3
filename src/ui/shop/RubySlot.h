#pragma once
#include <string>

#include "platform/core/Behaviour.h"

class Button;
class GameObject;
class Text;
namespace Shop {
struct SingleItem;
}

// One energy offer of the shop (staminas[id]), paid in ruby: amount, price in ruby and the bonus banner.
class RubySlot : public Behaviour {
  public:
    struct Parts {
        int id = 0;
        Text* itemToBuy = nullptr; // the offer's name
        Text* number = nullptr;
        Text* price = nullptr;
        GameObject* bonusBanner = nullptr;
        Text* bonusText = nullptr;
        GameObject* notEnoughtRuby = nullptr;
        Button* btnBuy = nullptr;
    };
    void wire(const Parts& parts);
    const Parts& parts() const { return parts_; }
    void setNotEnoughtRuby(GameObject* notice) { parts_.notEnoughtRuby = notice; }

    // "Bonus: <color=#28FF00FF>10%</color>"
    static std::string bonusBannerText(int bonusValue);
    // "100" without a bonus, "100<color=#28FF00FF>+10</color>" with one.
    static std::string amountText(const Shop::SingleItem& offer);

    void refresh();
    void onClickBuy();
    void start() override { refresh(); }
    void onEnable() override { refresh(); }

  private:
    const Shop::SingleItem* offer() const;
    Parts parts_;
};
