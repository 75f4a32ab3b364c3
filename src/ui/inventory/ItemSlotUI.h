#pragma once
#include <string>

#include "model/items/CommonItem.h"
#include "platform/core/Behaviour.h"

class AttritionItemInven;
class Button;
class GameObject;
class Image;
class MainItemInven;
class NItem;
class ResourceItemInven;
class ScrollItemInven;
class Text;
struct RectTransformData;

// One cell of an inventory grid or of the worn-equipment row: a held item, an open empty cell, or a locked
// one. It remembers the item by key and looks it up again when tapped, so a cell never points at an item
// that has gone.
class ItemSlotUI : public Behaviour {
  public:
    enum class State { Item, Open, Locked };

    // Its images, texts and button, set once by build().
    struct Parts {
        Image* bg = nullptr;
        Image* icon = nullptr;
        Text* levelTxt = nullptr;
        Text* numberTxt = nullptr;
        GameObject* equippedMark = nullptr;
        GameObject* lockMark = nullptr;
        Button* button = nullptr;
    };
    void wire(const Parts& parts) { parts_ = parts; }
    const Parts& parts() const { return parts_; }

    State state() const { return state_; }
    Common::ItemTypeUI type() const { return type_; }
    // The item it shows; empty unless state() is Item.
    const std::string& key() const { return key_; }
    const std::string& code() const { return code_; }

    void setMainItem(const MainItemInven& piece, const NItem* define, bool equipped);
    void setScrollItem(const ScrollItemInven& scroll, const NItem* define);
    void setResItem(const ResourceItemInven& stack, const NItem* define);
    void setAttrItem(const AttritionItemInven& stack, const NItem* define);
    // An empty cell; `emptySprite` is what an empty cell shows (the worn row shows the slot's outline).
    void setOpen(const std::string& emptySprite = "");
    void setLocked();

    // Tapped: opens the info panel of the item it shows, if the inventory still holds it.
    void onClick();

    // Makes a cell with its images, texts and button under the parent; its button opens the info panel.
    static ItemSlotUI& build(GameObject& parent, const std::string& name, const RectTransformData& rect);

  private:
    Parts parts_;
    State state_ = State::Open;
    Common::ItemTypeUI type_ = Common::ItemTypeUI::MAINITEM;
    std::string key_;
    std::string code_;

    void showItem(Common::ItemTypeUI kind, const std::string& itemKey, const std::string& itemCode,
                  const NItem* define);
};
