#pragma once
#include <vector>

#include "model/items/MainItemType.h"
#include "model/items/NItem.h"
#include "model/items/OptionItem.h"

// An equipment definition. The first option is the piece's main stat (the one the upgrade screen shows).
class MainItem : public NItem {
  public:
    MainItemType itemType = MainItemType::ARMOR;
    std::vector<OptionItem> optionItem;

    void fields(RecordFields& f) {
        NItem::fields(f);
        f("itemType", itemType);
        f("optionItem", optionItem);
    }

    MainItemType getItemType() const { return itemType; }
};
