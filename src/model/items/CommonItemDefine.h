#pragma once
#include <string>
#include <vector>

#include "model/items/CommonItem.h"
#include "platform/store/RecordJson.h"

namespace Common {

// Display table of reward entries (read-only design table, assets/data/Common.ItemDefine.json).
class ItemDefine {
  public:
    struct Vector2 {
        float x = 1.0f;
        float y = 1.0f;
        void fields(RecordFields& f) {
            f("x", x);
            f("y", y);
        }
        bool operator==(const Vector2&) const = default;
    };

    struct Item {
        std::string name;
        std::string code;
        ItemTypeUI type = ItemTypeUI::GOLD;
        std::string icon;
        Vector2 scale;
        void fields(RecordFields& f) {
            f("name", name);
            f("code", code);
            f("type", type);
            f("icon", icon);
            f("scale", scale);
        }
    };

    std::vector<Item> items;
    // Both indexed by rarity value; used for rewards that give a random scroll of one rarity.
    std::vector<std::string> scrollIcons;
    std::vector<std::string> scrollName;

    void fields(RecordFields& f) {
        f("items", items);
        f("scrollIcons", scrollIcons);
        f("scrollName", scrollName);
    }

    void load();

    // First entry of that type, else none.
    const Item* getItem(ItemTypeUI type) const;
    // Sprite of a reward entry; empty when there is none.
    std::string getIcon(ItemTypeUI type, const std::string& code) const;
    std::string getName(ItemTypeUI type, const std::string& code) const;
    // The entry's scale, (1, 1) when there is no entry.
    Vector2 getScale(ItemTypeUI type) const;

  private:
    template <class Field>
    std::string describe(ItemTypeUI type, const std::string& code, const std::vector<std::string>& byRarity,
                         Field field) const;
};

} // namespace Common
