#pragma once
#include <cstdint>
#include <string>

#include "ui/inventory/InventoryPopup.h"

class Button;
class Image;
class NItem;
class Text;

// Base of the four item info panels: the definition's picture and texts, a Sell and a Close button. While
// shown it redraws on every inventory refresh, so it always reads the item as the record now holds it.
class ItemInfoPanel : public InventoryPopup {
  public:
    // The widgets every info panel has, set once by the builder.
    struct InfoParts {
        Image* icon = nullptr;
        Text* nameTxt = nullptr;
        Text* rarityTxt = nullptr;
        Text* desTxt = nullptr;
        Text* sellValueTxt = nullptr;
        Button* sellBtn = nullptr;
        Button* closeBtn = nullptr;
    };
    void wireInfo(const InfoParts& parts) { infoParts_ = parts; }
    const InfoParts& infoParts() const { return infoParts_; }

    void onEnable() override;
    void onDisable() override;

    virtual void setUI() = 0;
    // The Sell button.
    virtual void onSell() = 0;

  protected:
    // Picture, name and rarity word in the rarity's colour, description; the code alone when the
    // catalogue lacks it.
    void showDefine(const NItem* define, const std::string& code);

  private:
    InfoParts infoParts_;
    uint64_t refreshListener_ = 0;
};
