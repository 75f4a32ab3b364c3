#pragma once
#include "model/items/NItem.h"

// A material definition; minDrop..maxDrop is the amount range of level drops.
class ResourceItem : public NItem {
  public:
    int minDrop = 0;
    int maxDrop = 0;

    void fields(RecordFields& f) {
        NItem::fields(f);
        f("minDrop", minDrop);
        f("maxDrop", maxDrop);
    }
};
