#pragma once
#include "model/items/ItemInven.h"

// One owned stack of a material (1..100 units), or a sell request carrying the count to sell.
class ResourceItemInven : public ItemInven {
  public:
    int number = 0;

    void fields(RecordFields& f) override {
        ItemInven::fields(f);
        f("number", number);
    }
};
