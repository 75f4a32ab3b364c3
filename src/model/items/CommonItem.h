#pragma once
#include <string>

#include "platform/store/RecordJson.h"

namespace Common {

// What kind of reward an entry pays; the values are stored.
enum class ItemTypeUI {
    GOLD = 0,
    RUBY = 1,
    RES = 2,
    SKIP = 3,
    KEY = 4,
    ENERGY = 5,
    SCROLL = 6,
    MAINITEM = 7,
    SCROLL_RANDOM = 8
};

// A reward record used by gifts, the shop, the black market and purchases to pay out any kind of reward.
class Item {
  public:
    std::string code;
    ItemTypeUI type = ItemTypeUI::GOLD;
    int number = 0;

    void fields(RecordFields& f) {
        f("code", code);
        f("type", type);
        f("number", number);
    }
};

} // namespace Common
