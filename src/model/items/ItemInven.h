#pragma once
#include <string>

#include "platform/store/RecordJson.h"

// An owned item: names its definition by code and carries a key unique on the device (code + "|" + number).
// It holds no copy of the definition; every display, price and stat reads the definition by code.
class ItemInven {
  public:
    std::string code;
    std::string key;

    ItemInven() = default;
    ItemInven(const ItemInven&) = default;
    ItemInven& operator=(const ItemInven&) = default;
    virtual ~ItemInven() = default;

    virtual void fields(RecordFields& f) {
        f("code", code);
        f("key", key);
    }
};
