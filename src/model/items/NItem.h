#pragma once
#include <string>

#include "model/items/ItemColor.h"
#include "platform/store/RecordJson.h"

// Base of every item definition: read-only design data looked up by code.
class NItem {
  public:
    std::string code; // unique item code, key of all lookups
    std::string name;
    ItemColor color = ItemColor::WHITE;
    std::string icon; // sprite name, e.g. "item/ARMOR-TITAN-GREEN"
    std::string description;
    int sellValue = 0; // gold paid for one unit

    NItem() = default;
    NItem(const NItem& other) = default;
    NItem& operator=(const NItem& other) = default;
    virtual ~NItem() = default;

    void fields(RecordFields& f) {
        f("code", code);
        f("name", name);
        f("color", color);
        f("icon", icon);
        f("description", description);
        f("sellValue", sellValue);
    }

    // "Sell for: " followed by sellValue.
    std::string getSellValue() const { return "Sell for: " + std::to_string(sellValue); }
    int getSell() const { return sellValue; }
    void setSellValue(int value) { sellValue = value; }
    const std::string& getDes() const { return description; }
    void setDes(const std::string& des) { description = des; }
};
