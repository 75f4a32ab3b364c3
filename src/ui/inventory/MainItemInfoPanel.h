#pragma once
#include <utility>
#include <vector>

#include "model/progression/MainItemInven.h"
#include "ui/inventory/ItemInfoPanel.h"

class MainItem;

// Info panel of one equipment piece: level, one line per option, sell value, and the Equip / UnEquip
// button that puts the piece on or takes it off.
class MainItemInfoPanel : public ItemInfoPanel {
  public:
    static constexpr const char* equipText = "Equip";
    static constexpr const char* unEquipText = "UnEquip";

    // Its own widgets, set once by the builder.
    struct Parts {
        Text* levelTxt = nullptr;
        Text* slotTxt = nullptr;
        // One line per option of the definition, in list order; the lines not needed are hidden.
        std::vector<Text*> optionTxts;
        Button* equipBtn = nullptr;
        Text* equipTxt = nullptr;
    };
    void wire(Parts parts) { parts_ = std::move(parts); }
    const Parts& parts() const { return parts_; }
    // The piece shown.
    const MainItemInven& item() const { return item_; }

    void init(const MainItemInven& piece);
    void setUI() override;
    // Equip toggle: off when this piece is the one in its slot, else on (replacing what the slot held).
    void onEquip();
    void onSell() override;

  private:
    Parts parts_;
    MainItemInven item_;
    // The piece as the inventory holds it now, or none once it is gone.
    const MainItemInven* held() const;
    const MainItem* define() const;
};
