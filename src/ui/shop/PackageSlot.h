#pragma once
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"

class Button;
class Image;
class RectTransform;
class Text;
namespace Shop {
struct Package;
}

// One package of the shop (the package of its own name): a tile per reward, the old and the real price,
// the sale-off badge and the title icon of its kind.
class PackageSlot : public Behaviour {
  public:
    struct Parts {
        std::string name;
        Text* priceTxt = nullptr;     // the undiscounted price, struck through
        Text* realPriceTxt = nullptr; // on the buy button
        Text* saleOffValue = nullptr;
        Image* titleIcon = nullptr;
        std::vector<std::string> titleSprites; // by kind: starter, material, diamond, plantium, super, rich
        RectTransform* holder = nullptr;       // the reward tiles go here
        Button* btnBuy = nullptr;
    };
    void wire(const Parts& parts);
    const Parts& parts() const { return parts_; }

    // The title icon's index by package name, -1 for a name of no kind.
    static int titleSpriteId(const std::string& name);
    // "Sale off\n50%"
    static std::string saleOffText(int price, int realPrice);

    const Shop::Package* packageData() const { return packageData_; }
    void onClickBuy();
    void start() override;

  private:
    Parts parts_;
    const Shop::Package* packageData_ = nullptr;
    bool built_ = false;
};
