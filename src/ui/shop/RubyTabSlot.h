#pragma once
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Signal.h"

class Button;
class GameObject;
class Image;
class Text;
namespace Shop {
struct SingleItem;
}

// One ruby pack of the shop's ruby tab (offer rubys[id]): its name, amount, price and, until it is first
// bought, the first-time bonus banner.
class RubyTabSlot : public Behaviour {
  public:
    struct Parts {
        int id = 0;
        Text* titleTxt = nullptr;
        GameObject* firstTimeBanner = nullptr;
        Text* desInBanner = nullptr;
        Image* item = nullptr;
        Text* numberTxt = nullptr;
        Text* price = nullptr;
        Button* btnBuy = nullptr;
    };
    void wire(const Parts& parts);
    const Parts& parts() const { return parts_; }

    // "First time buy \n<color=#28FF00FF>+50%</color>"
    static std::string bannerText(int firstTimeBonus);
    // "100" or, with the first-time bonus, "100<color=#28FF00FF> +50</color>".
    static std::string amountText(const Shop::SingleItem& offer, bool firstTime);

    bool isFirstTime() const { return isFirstTime_; }
    void refresh();
    void onClickBuy();

    void start() override { refresh(); }
    void onEnable() override;
    void onDisable() override;

  private:
    const Shop::SingleItem* offer() const;

    Parts parts_;
    bool isFirstTime_ = false;
    Connection bought_;
};
